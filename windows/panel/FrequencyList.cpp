/*
 * Editable combo box of the payment frequencies. Each row shows a frequency in the user's
 * language, and storedText maps the current text back to the English one. A RowHeightDelegate
 * wraps the view's own delegate to give every row one height. The user's actions reach changed
 * through activated, or through textEdited, which first makes the matching row current.
 * setTextFromCode uses followText and setEditText, which emit neither; focus loss goes to a
 * FocusExitWatch that emits exited.
 */
#include "windows/panel/FrequencyList.h"

#include "loan/core/Frequency.h"
#include "windows/panel/FocusExit.h"
#include "platform/AccessibleComboBox.h"

#include <QAbstractItemView>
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
        // The style's width with the fixed rowHeight.
        return {m_drawing->sizeHint(option, index).width(), m_height};
    }

private:
    QAbstractItemDelegate *m_drawing;
    int m_height;
};

} // namespace

FrequencyList::FrequencyList(QWidget *parent)
    : QComboBox(parent), m_exitWatch(new FocusExitWatch(this, [this] { emit exited(); }))
{
    announceComboBoxesByName();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: a typed character stays what it is.
    setCompleter(nullptr);
    // The rows in the user's language; the text that goes to the settings
    // file and the arithmetic is the stored English one (storedText()).
    for (const QString &stored : calc::frequencyListTexts())
        addItem(calc::frequencyShownText(*calc::frequencyFromText(stored)));
    // Every row visible at once, with no scrolling.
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
    // Exact and case-sensitive: a text that differs from a row only in case selects no row.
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
    // A stored text that is no frequency goes into the edit box as it is.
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
