// The what-if inputs beside the schedule: extra payments (an amount with
// every payment, an amount every N-th payment and a list of one-off extras), an optional first
// payment date, and "Solve for": the number of payments, the rate or the amount that a payment the
// user can afford gives. It takes the main window's loan and says what changed; the schedule and
// the main window do the rest.
//
// Every accepted edit is passed on at once: a schedule of the longest loan
// builds in well under a millisecond, so nothing is deferred.
#pragma once

#include "loan/core/LoanField.h"
#include "loan/core/LoanModel.h"
#include "loan/core/NumberLocale.h"
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/LoanStructure.h"
#include "loan/whatif/SolveAnswer.h"

#include <QDate>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace norvale::whatif {

class LenderConventionsPanel;
class LoanStructurePanel;
class OneOffExtrasEditor;

class WhatIfPanel : public QWidget {
    Q_OBJECT
public:
    explicit WhatIfPanel(QWidget *parent = nullptr,
                         calc::NumberLocale locale = calc::NumberLocale::fromSystem());

    const schedule::LoanInputs &loan() const { return m_inputs; }
    // The extras as last passed on: only those the current loan can take.
    const schedule::ExtraPayments &extras() const { return m_extras; }
    // Invalid when no first payment date is set.
    QDate firstPaymentDate() const;
    // The latest answer of "Solve for"; solved is false before the first.
    const SolveAnswer &answer() const { return m_answer; }
    // The "Loan structure" group at the panel's foot.
    LoanStructurePanel *structurePanel() const { return m_structurePanel; }
    // The "Lender's conventions" group below it.
    LenderConventionsPanel *conventionsPanel() const { return m_conventionsPanel; }

    // Follows the main window's loan: takes each loan it publishes (and the
    // current one), and asks it to take a solved value the user uses.
    void followLoan(calc::LoanModel *model);

public slots:
    // The main window's loan, after each successful calculation pass. Extras
    // beyond its last payment are left out, and a shown answer is solved
    // again for it.
    void setLoan(const norvale::schedule::LoanInputs &inputs);
    // The payment at which the schedule with the extras ends (0: none), so
    // one-off extras after it can be shown as not reached.
    void setScheduleEnd(qint64 lastPayment);
    // Shows these extras in the fields and the list, then passes them on
    // once (a scenario opened or an edit undone).
    void setExtras(const norvale::schedule::ExtraPayments &extras);
    // An invalid date: no dates.
    void setFirstPaymentDate(QDate date);

signals:
    void extrasChanged(const norvale::schedule::ExtraPayments &extras);
    // An invalid date: no dates.
    void firstPaymentDateChanged(QDate date);
    // Passed on from the "Loan structure" group.
    void structureChanged(const norvale::schedule::LoanStructure &structure);
    // Passed on from the "Lender's conventions" group.
    void conventionsChanged(const norvale::schedule::LenderConventions &conventions);
    // "Use these values": put value into the main window's field and run
    // its calculation pass.
    void useValueRequested(norvale::calc::LoanField field, double value);

private:
    // Building (WhatIfPanelLayout.cpp).
    void createControls();
    void keepFieldsReadable();
    QGroupBox *createExtrasGroup();
    QFormLayout *createRecurringRows(QWidget *group);
    QGroupBox *createDateGroup();
    QGroupBox *createSolveGroup();
    void connectControls();

    void readPerPaymentExtra();
    void readRecurringExtra();
    // Checks the recurring extra typed against the loan: says in its message
    // line why it is left out (refused, or starting after the last payment)
    // and gives what the loan can take, none then.
    schedule::RecurringExtra checkRecurringExtra();
    void passOnExtras();
    // Tells the one-off editor the loan's start and last payment dates, which
    // its dated extras must fall between.
    void showExtraDates();
    void showDateNote();
    void passOnDate();
    void solve();
    void clearAnswer();
    void showAnswer(const SolveAnswer &answer);
    void useAnswer();
    // After "Use these values": what the main window now holds.
    void showUsedAnswer();
    void bringIntoView(QWidget *widget);
    calc::LoanField chosenUnknown() const;
    qint64 loanPaymentCount() const;

    calc::NumberLocale m_locale;
    schedule::LoanInputs m_inputs;
    schedule::Cents m_perPayment = 0;
    schedule::Cents m_recurringAmount = 0;
    // Why the recurring amount typed is refused; empty when it is not.
    QString m_recurringRefusal;
    schedule::ExtraPayments m_extras;
    SolveAnswer m_answer;
    bool m_answerShown = false;
    // The answer was put in the main window; the next loan is its result.
    bool m_answerUsed = false;
    // While setExtras fills the fields, their edits are not passed on one by one.
    bool m_showingExtras = false;

    QLineEdit *m_perPaymentEdit = nullptr;
    QLabel *m_perPaymentMessage = nullptr;
    QLineEdit *m_recurringEdit = nullptr;
    QSpinBox *m_recurringEvery = nullptr;
    QSpinBox *m_recurringFrom = nullptr;
    QLabel *m_recurringMessage = nullptr;
    OneOffExtrasEditor *m_oneOffs = nullptr;
    QCheckBox *m_hasFirstDate = nullptr;
    QDateEdit *m_firstDate = nullptr;
    QLabel *m_dateNote = nullptr;
    QLineEdit *m_affordable = nullptr;
    QButtonGroup *m_unknowns = nullptr;
    QPushButton *m_solve = nullptr;
    QLabel *m_answerLabel = nullptr;
    QPushButton *m_useValues = nullptr;
    LoanStructurePanel *m_structurePanel = nullptr;
    LenderConventionsPanel *m_conventionsPanel = nullptr;
};

} // namespace norvale::whatif
