#include "FrequencyList.h"

#include "FocusExit.h"
#include "Frequency.h"

#include <QLineEdit>

namespace norvale {

FrequencyList::FrequencyList(QWidget *parent)
    : QComboBox(parent), m_exitWatch(new FocusExitWatch(this, [this] { emit exited(); }))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // No completion: a typed character stays what it is.
    setCompleter(nullptr);
    addItems(calc::frequencyListTexts());
    setMaxVisibleItems(count());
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

void FrequencyList::setTextFromCode(const QString &text)
{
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
