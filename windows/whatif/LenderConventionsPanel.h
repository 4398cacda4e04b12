// The "Lender's conventions" group below the loan structure: the start date
// (the day the money is paid out), the day count, how often interest
// compounds, and how the payment and each interest are rounded, so the
// schedule can match a lender's statement row by row. Each change is passed
// on at once; an option the loan cannot take is said in words beside the
// fields and left out until it is corrected.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Loan.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace norvale::whatif {

class LenderConventionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LenderConventionsPanel(calc::NumberLocale locale, QWidget *parent = nullptr);

    // The conventions as last passed on.
    const schedule::LenderConventions &conventions() const { return m_conventions; }

    // The main window's loan: its frequency decides what the options can be.
    void setLoan(const schedule::LoanInputs &inputs);
    // Shows these conventions in the fields, then passes them on once (a
    // scenario opened or an edit undone).
    void setConventions(const schedule::LenderConventions &conventions);

signals:
    void conventionsChanged(const norvale::schedule::LenderConventions &conventions);

private:
    void createControls();
    void connectControls();
    void passOn();

    calc::NumberLocale m_locale;
    calc::Frequency m_frequency = calc::defaults::frequency;
    schedule::LenderConventions m_conventions;
    // While setConventions fills the fields, their edits are not passed on one by one.
    bool m_showing = false;

    QCheckBox *m_hasStartDate = nullptr;
    QDateEdit *m_startDate = nullptr;
    QComboBox *m_dayCount = nullptr;
    QSpinBox *m_compounding = nullptr;
    QComboBox *m_paymentRounding = nullptr;
    QLineEdit *m_multiple = nullptr;
    QComboBox *m_interestRounding = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace norvale::whatif
