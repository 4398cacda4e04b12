// The "Loan structure" group below the what-if inputs: rate changes,
// interest-only payments at the start, a balloon (amortized over more
// payments, or a payment typed), what extras do (shorten the term or lower
// the payment) and accelerated biweekly payments. Each accepted edit is
// passed on at once as a LoanStructure; a refused entry is said in words
// next to its field and leaves that part out until it is corrected.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/LoanStructure.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace norvale::whatif {

class RateChangesEditor;

class LoanStructurePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LoanStructurePanel(calc::NumberLocale locale, QWidget *parent = nullptr);

    // The structure as last passed on.
    const schedule::LoanStructure &structure() const { return m_structure; }

    // The main window's loan: its count bounds the fields, and accelerated
    // biweekly payments need a monthly loan.
    void setLoan(const schedule::LoanInputs &inputs);
    // The payment that repays the loan (0: not known).
    void setScheduleEnd(qint64 lastPayment);
    // Shows a structure in the fields and the list, then passes it on once
    // (a scenario opened or an edit undone).
    void setStructure(const schedule::LoanStructure &structure);

signals:
    void structureChanged(const norvale::schedule::LoanStructure &structure);

private:
    void createControls();
    void connectControls();
    void nameBalloonValue(int kind);
    // The balloon the fields ask for, saying why in its message line when
    // the entry is refused (then no balloon).
    void readBalloon(schedule::LoanStructure &structure);
    void passOn();

    calc::NumberLocale m_locale;
    qint64 m_count = 0;
    bool m_monthly = true;
    schedule::LoanStructure m_structure;
    // While setStructure fills the fields, their edits are not passed on one by one.
    bool m_showingStructure = false;

    RateChangesEditor *m_rateChanges = nullptr;
    QSpinBox *m_interestOnly = nullptr;
    QLabel *m_interestOnlyMessage = nullptr;
    QComboBox *m_balloonKind = nullptr;
    QLineEdit *m_balloonValue = nullptr;
    QLabel *m_balloonValueLabel = nullptr;
    QLabel *m_balloonMessage = nullptr;
    QComboBox *m_extraEffect = nullptr;
    QCheckBox *m_biweekly = nullptr;
    QLabel *m_biweeklyNote = nullptr;
};

} // namespace norvale::whatif
