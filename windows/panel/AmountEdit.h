// A currency amount field. It holds its value in extended precision and shows
// it as a currency amount of the user's locale; while it has the focus it
// shows the plain digits for editing and takes only what a number needs.
#pragma once

#include "loan/core/NumberLocale.h"

#include <QLineEdit>

#include <exception>

class QLabel;

namespace norvale {

class FocusExitWatch;

class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(calc::NumberLocale locale, QWidget *parent = nullptr);

    long double value() const { return m_value; }
    // Stores the value when it differs from the current one and shows it.
    // Throws calc::MathError after storing when it cannot be shown; the text
    // then keeps what it showed before.
    void setValue(long double value);

    const calc::NumberLocale &numberLocale() const { return m_locale; }

    // Characters typed while the field has the focus, beyond which only the
    // decimal separator and the minus add one each.
    static constexpr int typedLengthLimit = 12;

signals:
    // The focus moved to another control of the window, after the field
    // has taken in its text.
    void exited();
    // Entering or leaving, the amount could not be written (calc::MathError
    // for a value past what the field shows); the field keeps its value.
    void failed(std::exception_ptr error);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Takes in the text and tells the panel that the field was left.
    void leave();
    QString groupingMessage() const;
    // Says under the field, and to a screen reader, why it keeps the focus.
    void showEntryProblem(const QString &message);
    void clearEntryProblem();
    void refresh();
    bool acceptsTyped(const QString &typed) const;
    bool fitsLengthLimit(const QString &typed) const;

    calc::NumberLocale m_locale;
    long double m_value = 0;
    bool m_editing = false;
    FocusExitWatch *m_exitWatch;
    QLabel *m_problem = nullptr;
};

} // namespace norvale

// The failure signal carries the error as it was thrown.
Q_DECLARE_METATYPE(std::exception_ptr)
