// The payment frequency list: an editable drop-down list whose change event
// fires only for what the user does (typing, picking an item), never for a
// text put there by the program. A screen reader announces it by its
// accessible name, its text being its value.
#pragma once

#include <QComboBox>

namespace norvale {

class FocusExitWatch;

class FrequencyList : public QComboBox {
    Q_OBJECT
public:
    explicit FrequencyList(QWidget *parent = nullptr);

    // Height of a row of the dropped-down list, in pixels.
    static constexpr int rowHeight = 15;

    // Puts a stored text (English, as the settings file has it) in the edit
    // box, in the user's language, without a change event.
    void setTextFromCode(const QString &stored);

    // The text as stored: the English text of the frequency shown or typed
    // (in English or the user's language), else the text as typed.
    QString storedText() const;

signals:
    // The user edited the text or picked an item (its text is in place).
    void changed();
    // The focus moved to another control of the window.
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Makes the item that matches the text, if any, the current one. With
    // the two in step, leaving the list never "activates" an item by itself.
    void followText(const QString &text);

    FocusExitWatch *m_exitWatch;
};

} // namespace norvale
