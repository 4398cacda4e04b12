// A number field with a fixed number of decimals, centred. Its value is read
// from the text each time; digits are typed into the fixed layout.
#pragma once

#include "loan/core/FixedDecimalTyping.h"
#include "loan/core/NumberLocale.h"

#include <QLineEdit>

namespace norvale {

class FocusExitWatch;

class FixedDecimalEdit : public QLineEdit {
    Q_OBJECT
public:
    FixedDecimalEdit(int decimals, calc::NumberLocale locale, QWidget *parent = nullptr);

    // The text read as a number, rounded to double. Throws
    // calc::ConversionError when the text is no number, calc::MathError
    // (overflow) when it is too large for a double.
    double value() const;
    // Writes the value with the field's decimals; the text is replaced only
    // when it differs.
    void setValue(double value);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    const calc::NumberLocale &numberLocale() const { return m_locale; }

signals:
    // The focus moved to another control of the window.
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    calc::TextEdit editState() const;
    void apply(const std::optional<calc::TextEdit> &edit);

    int m_decimals;
    calc::NumberLocale m_locale;
    calc::FixedDecimalTyping m_typing;
    FocusExitWatch *m_exitWatch;
};

} // namespace norvale
