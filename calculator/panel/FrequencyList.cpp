#include "calculator/panel/FrequencyList.h"

#include "calculator/core/Frequency.h"
#include "calculator/panel/FocusExit.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace norvale {

namespace {

// Rows of a fixed height, drawn by the style's own delegate.
class RowHeightDelegate : public QAbstractItemDelegate {
public:
    RowHeightDelegate(QAbstractItemDelegate *drawing, int height, QObject *parent)
        : QAbstractItemDelegate(parent), m_drawing(drawing), m_height(height)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        m_drawing->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {m_drawing->sizeHint(option, index).width(), m_height};
    }

private:
    QAbstractItemDelegate *m_drawing;
    int m_height;
};

// What a screen reader is told about the list. Qt's own interface for an
// editable combo box gives its text as its name on Linux, so the list would
// be announced as "Monthly 12"; this one names it after its label, keeps the
// text as its value, and otherwise does what Qt's does: the dropped-down
// rows and the edit box as children, the edit box holding the focus, and
// one action that drops the list down or closes it.
class FrequencyListAccessible : public QAccessibleWidget {
public:
    explicit FrequencyListAccessible(FrequencyList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox), m_list(list)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return m_list->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(m_list->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(m_list->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == m_list->view())
            return 0;
        if (child->object() == m_list->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QRect edit(m_list->lineEdit()->mapToGlobal(QPoint(0, 0)), m_list->lineEdit()->size());
        return edit.contains(x, y) ? child(1) : nullptr;
    }
    // The list is the focus proxy of its edit box, which is where the caret is.
    QAccessibleInterface *focusChild() const override { return child(1); }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (m_list->view()->isVisible())
            m_list->hidePopup();
        else
            m_list->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    FrequencyList *m_list;
};

QAccessibleInterface *frequencyListAccessible(const QString &, QObject *object)
{
    if (auto *list = qobject_cast<FrequencyList *>(object))
        return new FrequencyListAccessible(list);
    return nullptr;
}

} // namespace

FrequencyList::FrequencyList(QWidget *parent)
    : QComboBox(parent), m_exitWatch(new FocusExitWatch(this, [this] { emit exited(); }))
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(frequencyListAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: a typed character stays what it is.
    setCompleter(nullptr);
    // The rows in the user's language; the text that goes to the settings
    // file and the arithmetic is the stored English one (storedText()).
    for (const QString &stored : calc::frequencyListTexts())
        addItem(calc::frequencyShownText(*calc::frequencyFromText(stored)));
    setMaxVisibleItems(count());
    view()->setItemDelegate(new RowHeightDelegate(view()->itemDelegate(), rowHeight, this));
    connect(this, &QComboBox::activated, this, &FrequencyList::changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        followText(text);
        emit changed();
    });
}

void FrequencyList::followText(const QString &text)
{
    const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0 && item != currentIndex())
        setCurrentIndex(item);
}

QString FrequencyList::storedText() const
{
    return calc::frequencyStoredText(currentText());
}

void FrequencyList::setTextFromCode(const QString &stored)
{
    const auto frequency = calc::frequencyFromText(stored);
    const QString text = frequency ? calc::frequencyShownText(*frequency) : stored;
    followText(text);
    if (currentText() != text)
        setEditText(text);
}

void FrequencyList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    m_exitWatch->focusOut(event);
}

} // namespace norvale
