// The scenario the windows show: one value, changed a part at a time. Each
// setter changes its part only when the value differs and then tells it by
// the part's own signal, so a window that writes back what it was just told
// starts no loop. replaced() follows a whole new scenario (New, Open); the
// part signals are not sent for it.
#pragma once

#include "loan/scenario/Scenario.h"

#include <QObject>

namespace norvale::scenario {

class ScenarioModel : public QObject {
    Q_OBJECT
public:
    explicit ScenarioModel(QObject *parent = nullptr);

    const Scenario &scenario() const { return m_scenario; }

    void setLoan(const schedule::Loan &loan);
    void setFirstDate(QDate date);
    void setExtras(const schedule::ExtraPayments &extras);
    void setStructure(const schedule::LoanStructure &structure);
    void setConventions(const schedule::LenderConventions &conventions);
    void setOffers(const QList<offers::Offer> &offers, bool currentLoan);
    void replace(const Scenario &scenario);

signals:
    void loanChanged();
    void firstDateChanged();
    void extrasChanged();
    void structureChanged();
    void conventionsChanged();
    void offersChanged();
    void replaced();

private:
    Scenario m_scenario;
};

} // namespace norvale::scenario
