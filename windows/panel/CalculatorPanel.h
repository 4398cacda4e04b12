// The calculator panel: the four inputs, the term of the loan and the three
// results, and the calculation pass that turns the inputs into the results.
// The panel also holds the calculator's state: the frequency and the last
// values of the latest pass.
#pragma once

#include "loan/core/Frequency.h"
#include "loan/core/LoanField.h"
#include "loan/core/LoanModel.h"
#include "loan/core/NumberLocale.h"

#include <QFrame>

#include <exception>

class QLabel;

namespace norvale {

class AmountEdit;
class FixedDecimalEdit;
class FrequencyList;

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    explicit CalculatorPanel(QWidget *parent = nullptr,
                             calc::NumberLocale locale = calc::NumberLocale::fromSystem());

    // The calculation pass. Throws what fails (calc::ConversionError,
    // calc::MathError); catches nothing. sender matters only when it is the
    // frequency list, whose text is then checked first.
    void calculate(QObject *sender);
    // The results step that ends every pass.
    void showResults();
    // Puts a value into the field of an input and runs the pass that leaving
    // the field runs. False, changing nothing, when the value is not finite.
    // Never throws: a failed pass is handled as when the user leaves a field.
    bool applyValue(calc::LoanField field, double value);
    // Puts a whole loan into the four inputs and runs one pass over them
    // (a scenario opened or an edit undone). Never throws, as applyValue.
    void showLoan(const calc::LoanInputs &inputs);
    // The default inputs in the fields, the list and the frequency.
    void setDefaultInputs();
    // The reset: default inputs, focus to the amount field, a pass.
    void reset(QObject *sender);
    // After a pass failed with a math error: tells the user, puts the default
    // inputs back and, once the window is shown, the focus in the amount.
    void recoverFromMathError();
    static bool isMathError(std::exception_ptr error);
    // The panel's own answer to a pass that failed: a math error is recovered
    // from here; anything else is reported by passFailedUnexpectedly.
    void handlePassFailure(std::exception_ptr error);

    // Puts a text in the frequency list without starting a pass.
    void setFrequencyTextFromCode(const QString &text);
    QString frequencyText() const;
    calc::Frequency frequency() const { return m_frequency; }
    // Sets the frequency from the list's text; a text that is no frequency
    // leaves it as it is.
    void setFrequencyFromText();

    // The inputs of the latest pass, kept in the settings file.
    double lastLoan() const { return m_lastLoan; }
    double lastInterest() const { return m_lastInterest; }
    double lastTerm() const { return m_lastTerm; }
    double lastPayment() const { return m_lastPayment; }
    void setLastLoan(double value) { m_lastLoan = value; }
    void setLastInterest(double value) { m_lastInterest = value; }
    void setLastTerm(double value) { m_lastTerm = value; }
    void setLastPayment(double value) { m_lastPayment = value; }

    AmountEdit *edtLoan() const { return m_edtLoan; }
    FrequencyList *cbFrequency() const { return m_cbFrequency; }
    FixedDecimalEdit *edtTerm() const { return m_edtTerm; }
    FixedDecimalEdit *edtInterest() const { return m_edtInterest; }
    AmountEdit *edtPayment() const { return m_edtPayment; }
    AmountEdit *edtInterestPaid() const { return m_edtInterestPaid; }
    AmountEdit *edtTotalPaid() const { return m_edtTotalPaid; }
    QLabel *lblTerm() const { return m_lblTerm; }

    const calc::NumberLocale &numberLocale() const { return m_locale; }

    // The loan of the latest pass that succeeded, for the windows that work
    // on it; a value they request is applied as by applyValue.
    calc::LoanModel *loanModel() const { return m_loanModel; }

    static QString mathErrorCaption();
    static QString mathErrorText();

signals:
    // A pass failed for a reason other than the arithmetic (reason says
    // which, for the record); the window shows its general error.
    void passFailedUnexpectedly(const QString &reason);
    // A calculation pass begins, whatever started it and however it ends.
    void passStarted();

private:
    void setUpPanel();
    void createLabels();
    void createFields();
    void nameFieldsAfterLabels();
    void chainTabOrder();
    void connectPasses();
    void showTermLabel(const QString &text);

    calc::NumberLocale m_locale;
    // Until a pass or the settings set it, the first row of the table.
    calc::Frequency m_frequency = calc::Frequency::Constant;
    double m_lastLoan = 0;
    double m_lastInterest = 0;
    double m_lastTerm = 0;
    double m_lastPayment = 0;

    calc::LoanModel *m_loanModel = nullptr;
    AmountEdit *m_edtLoan = nullptr;
    FrequencyList *m_cbFrequency = nullptr;
    FixedDecimalEdit *m_edtTerm = nullptr;
    FixedDecimalEdit *m_edtInterest = nullptr;
    AmountEdit *m_edtPayment = nullptr;
    AmountEdit *m_edtInterestPaid = nullptr;
    AmountEdit *m_edtTotalPaid = nullptr;
    QLabel *m_lblTerm = nullptr;
};

} // namespace norvale
