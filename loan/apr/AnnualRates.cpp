/*
 * Checks that the totals can give a rate at all, then solves the periodic rate with solveRate over
 * balanceAt, starting from flows.guess(). The APR scales that rate by unit-periods a year. The
 * APRC is solved a second time over yearBalanceAt when the flows carry year times; otherwise it is
 * compounded from the periodic rate.
 */
#include "loan/apr/AnnualRates.h"

#include "loan/apr/RateSolver.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::apr {

namespace {

// Gives tr() the AnnualRates translation context without a QObject.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(AnnualRates)
};

} // namespace

schedule::Result<AnnualRates> annualRatesOf(const CashFlows &flows, AprcNeed need)
{
    using Failure = schedule::Result<AnnualRates>;
    if (flows.totalAdvanced() <= 0)
        return Failure::failure(Words::tr("Nothing is advanced, so there is no rate."));
    if (flows.totalPaid() <= 0)
        return Failure::failure(Words::tr("Nothing is paid back, so there is no rate."));
    if (flows.totalPaid() < flows.totalAdvanced())
        return Failure::failure(Words::tr("The payments come to less than the amount financed, "
                                          "so no positive rate balances them."));
    AnnualRates rates;
    // Equal totals leave every field at its default, so both rates read 0 %.
    if (flows.totalPaid() == flows.totalAdvanced())
        return rates;

    const auto periodic =
        solveRate([&flows](long double i) { return flows.balanceAt(i); }, flows.guess());
    if (!periodic)
        return Failure::failure(periodic.message());
    rates.periodicRate = *periodic;
    // For example, 0.005 a month times 12 gives an APR of 6.
    rates.apr = 100 * rates.periodicRate * flows.perYear();
    if (flows.hasYears()) {
        const auto yearly = solveRate([&flows](long double x) { return flows.yearBalanceAt(x); },
                                      flows.yearGuess());
        // Optional keeps the APR and records the reason, with aprc left at 0.
        if (!yearly && need == AprcNeed::Required)
            return Failure::failure(yearly.message());
        if (yearly)
            rates.aprc = 100 * *yearly;
        else
            rates.aprcProblem = yearly.message();
    } else {
        // Payments whole unit-periods apart: the periodic rate compounded
        // over a year is the effective annual rate.
        rates.aprc = 100 * std::expm1(flows.perYear() * std::log1p(rates.periodicRate));
        if (!std::isfinite(rates.aprc) && need == AprcNeed::Optional) {
            rates.aprc = 0;
            rates.aprcProblem = Words::tr("The effective annual rate is too large to write.");
        }
    }
    return rates;
}

QString aprText(long double percent, int decimals)
{
    // Fixed notation; QString::number always writes "." decimals.
    return QString::number(static_cast<double>(percent), 'f', decimals);
}

} // namespace norvale::apr
