#include "windows/panel/AmountEdit.h"

#include "loan/core/NumberText.h"
#include "windows/panel/FocusExit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>

namespace norvale {

namespace {

// Control+letter types a control character (copy, cut, paste among them),
// which the field refuses. Shift+Insert, Ctrl+Insert and Shift+Delete still
// reach the clipboard.
bool isControlCharacter(const QKeyEvent *event)
{
    return (event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A &&
           event->key() <= Qt::Key_Z;
}

} // namespace

AmountEdit::AmountEdit(calc::NumberLocale locale, QWidget *parent)
    : QLineEdit(parent), m_locale(std::move(locale)),
      m_exitWatch(new FocusExitWatch(this, [this] { leave(); }))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    refresh();
}

void AmountEdit::setValue(long double value)
{
    if (value == m_value)
        return;
    m_value = value;
    refresh();
}

void AmountEdit::refresh()
{
    setText(m_editing ? calc::amountEditingText(m_value, m_locale)
                      : calc::currencyText(m_value, m_locale));
}

void AmountEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from another window the field is still being edited.
    if (m_editing)
        return;
    QString editingText;
    try {
        editingText = calc::amountEditingText(m_value, m_locale);
    } catch (...) {
        emit failed(std::current_exception());
        return;
    }
    m_editing = true;
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setText(editingText);
    // Like the platform's edit fields: the whole text is selected unless a
    // mouse click placed the caret, also when the program puts the focus here.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    try {
        m_exitWatch->focusOut(event);
    } catch (...) {
        emit failed(std::current_exception());
    }
}

QString AmountEdit::groupingMessage() const
{
    const QString &decimal = m_locale.decimalSeparator;
    const QString plain = QStringLiteral("1000") + decimal + QStringLiteral("50");
    const QString grouped = QStringLiteral("1") + m_locale.thousandsSeparator +
                            QStringLiteral("000") + decimal + QStringLiteral("50");
    return tr("\"%1\" is not an amount: type %2 or %3").arg(text(), grouped, plain);
}

void AmountEdit::showEntryProblem(const QString &message)
{
    setAccessibleDescription(message);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // A balloon of its own under the field: Qt's tool tip would vanish with
    // the focus change that brought the field back.
    if (!m_problem) {
        m_problem = new QLabel(this, Qt::ToolTip);
        m_problem->setObjectName(QStringLiteral("lblEntryProblem"));
        m_problem->setForegroundRole(QPalette::ToolTipText);
        m_problem->setBackgroundRole(QPalette::ToolTipBase);
        m_problem->setAutoFillBackground(true);
        m_problem->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_problem->setMargin(3);
        connect(this, &QLineEdit::textEdited, m_problem, &QWidget::hide);
    }
    m_problem->setText(message);
    m_problem->adjustSize();
    m_problem->move(mapToGlobal(QPoint(0, height() + 2)));
    m_problem->show();
}

void AmountEdit::clearEntryProblem()
{
    if (accessibleDescription().isEmpty())
        return;
    setAccessibleDescription({});
    if (m_problem)
        m_problem->hide();
}

void AmountEdit::hideEvent(QHideEvent *event)
{
    if (m_problem)
        m_problem->hide();
    QLineEdit::hideEvent(event);
}

void AmountEdit::leave()
{
    // A group separator that groups nothing was meant as a decimal point:
    // the text stays as typed and the field keeps the focus until the user
    // says what was meant; no figure is taken from it.
    if (!calc::groupsDigitsInThrees(text(), m_locale)) {
        setFocus(Qt::OtherFocusReason);
        showEntryProblem(groupingMessage());
        return;
    }
    clearEntryProblem();
    m_editing = false;
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (const std::optional<long double> entry = calc::parseAmountEntry(text(), m_locale)) {
        m_value = *entry;
        refresh();
        emit exited();
        return;
    }
    // Not a number: back to the amount it had, without a word.
    refresh();
    emit exited();
    setFocus(Qt::OtherFocusReason);
}

bool AmountEdit::fitsLengthLimit(const QString &typed) const
{
    QString after = text();
    if (hasSelectedText())
        after.remove(selectionStart(), selectedText().size());
    after += typed;
    const qsizetype allowed =
        typedLengthLimit + after.count(m_locale.decimalSeparator) + after.count(u'-');
    return after.size() <= allowed;
}

bool AmountEdit::acceptsTyped(const QString &typed) const
{
    if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9')
        return true;
    if (typed == m_locale.thousandsSeparator)
        return true;
    if (typed == m_locale.decimalSeparator)
        return !text().contains(m_locale.decimalSeparator);
    if (typed == u"-")
        return !text().contains(u'-');
    return false;
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: QLineEdit::keyPressEvent(event); return;
    default: break;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (isControlCharacter(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed[0].isPrint()) {
        // Moving the caret, Delete, Shift+Insert and the like.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (isReadOnly() || (acceptsTyped(typed) && fitsLengthLimit(typed))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace norvale
