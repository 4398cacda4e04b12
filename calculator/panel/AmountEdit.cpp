#include "calculator/panel/AmountEdit.h"

#include "calculator/core/NumberText.h"
#include "calculator/panel/FocusExit.h"

#include <QKeyEvent>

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

void AmountEdit::leave()
{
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
