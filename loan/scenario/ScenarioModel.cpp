/*
 * Holds the scenario the windows share. Each setter compares the new part with the stored one
 * using that part's operator==, returns early when they are equal, and otherwise stores the part
 * and emits its signal. replace assigns the whole scenario, including the unknown keys kept from a
 * file.
 */
#include "loan/scenario/ScenarioModel.h"

namespace norvale::scenario {

ScenarioModel::ScenarioModel(QObject *parent) : QObject(parent) {}

void ScenarioModel::setLoan(const schedule::Loan &loan)
{
    if (loan == m_scenario.loan)
        return;
    m_scenario.loan = loan;
    emit loanChanged();
}

void ScenarioModel::setFirstDate(QDate date)
{
    if (date == m_scenario.firstDate)
        return;
    m_scenario.firstDate = date;
    emit firstDateChanged();
}

void ScenarioModel::setExtras(const schedule::ExtraPayments &extras)
{
    if (extras == m_scenario.extras)
        return;
    m_scenario.extras = extras;
    emit extrasChanged();
}

void ScenarioModel::setStructure(const schedule::LoanStructure &structure)
{
    if (structure == m_scenario.structure)
        return;
    m_scenario.structure = structure;
    emit structureChanged();
}

void ScenarioModel::setConventions(const schedule::LenderConventions &conventions)
{
    if (conventions == m_scenario.conventions)
        return;
    m_scenario.conventions = conventions;
    emit conventionsChanged();
}

void ScenarioModel::setOffers(const QList<offers::Offer> &offers, bool currentLoan)
{
    // offers and currentLoan are compared together, so changing only currentLoan still emits
    // offersChanged.
    if (offers == m_scenario.offers && currentLoan == m_scenario.currentLoan)
        return;
    m_scenario.offers = offers;
    m_scenario.currentLoan = currentLoan;
    // Keys kept for offers a newer program wrote go with the offers they
    // belong to; an offer list of another length drops those past its end.
    m_scenario.otherOfferKeys = m_scenario.otherOfferKeys.mid(0, offers.size());
    emit offersChanged();
}

void ScenarioModel::replace(const Scenario &scenario)
{
    // No comparison is made here, so replaced() is emitted even when the new scenario equals the
    // old one.
    m_scenario = scenario;
    emit replaced();
}

} // namespace norvale::scenario
