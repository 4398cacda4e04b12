// The two annual rates of a credit from its cash flows: the US APR by the
// actuarial method (periodic rate × unit-periods a year) and the EU APRC
// (the effective annual rate, times in years from the first drawdown).
#pragma once

#include "loan/apr/CashFlows.h"
#include "loan/schedule/Result.h"

namespace norvale::apr {

struct AnnualRates {
    // The rate per unit-period, as a fraction (0.0075 is 0.75 %).
    long double periodicRate = 0;
    // Both in percent.
    long double apr = 0;
    long double aprc = 0;
    // Why there is no APRC when AprcNeed::Optional let it be missing;
    // empty when aprc holds it.
    QString aprcProblem;
};

// Whether an APRC that cannot be found fails the whole answer.
enum class AprcNeed { Required, Optional };

// Fails in words when nothing is advanced or paid, when the payments come
// to less than the advances (no positive rate), or when no rate balances
// them. Payments that equal the advances give 0 %.
// With AprcNeed::Optional, an APRC that no rate gives (while the APR
// exists) is left as aprcProblem instead.
schedule::Result<AnnualRates> annualRatesOf(const CashFlows &flows,
                                            AprcNeed need = AprcNeed::Required);

// The APR as shown: two decimals (three in JSON), "." decimals.
QString aprText(long double percent, int decimals = 2);

} // namespace norvale::apr
