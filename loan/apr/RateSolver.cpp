/*
 * Finds the periodic rate where a balance function crosses zero, by Newton steps kept inside a
 * bracket that starts as zero to infinity and narrows with each evaluation. Until some rate
 * overshoots, a step that Newton cannot make multiplies the rate by four; after that, such a step
 * halves the bracket.
 */
#include "loan/apr/RateSolver.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace norvale::apr {

namespace {

constexpr long double tolerance = 1e-12L;
// A rate of 1e4 per period is a million per cent; a step beyond it fails.
constexpr long double highestRate = 1e4L;
constexpr int maxSteps = 400;

QString noRateMessage()
{
    return QCoreApplication::translate("RateSolver",
                                       "No rate up to a million per cent per period makes the "
                                       "payments worth the amount financed.");
}

} // namespace

schedule::Result<long double> solveRate(const std::function<BalanceAt(long double)> &balance,
                                        long double guess)
{
    using Solved = schedule::Result<long double>;
    // Written as not-less-than, so a NaN balance at zero is refused as well.
    if (!(balance(0).value < 0))
        return Solved::failure(noRateMessage());
    // The bracket: below low the balance is negative, above high positive;
    // high is unknown until a rate overshoots.
    long double low = 0;
    long double high = std::numeric_limits<long double>::infinity();
    long double rate = guess > 0 && std::isfinite(guess) ? guess : 0.01L;
    for (int step = 0; step < maxSteps; ++step) {
        const BalanceAt at = balance(rate);
        // An overflowed or NaN balance is taken as too high a rate.
        if (!std::isfinite(at.value))
            high = rate;
        else if (at.value == 0)
            return rate;
        else if (at.value < 0)
            low = rate;
        else
            high = rate;
        long double next = rate - at.value / at.slope;
        if (!(at.slope > 0) || !std::isfinite(next) || !(next > low && next < high))
            next = std::isfinite(high) ? (low + high) / 2 : rate * 4;
        if (next > highestRate)
            return Solved::failure(noRateMessage());
        const long double change = std::fabs(next - rate);
        rate = next;
        if (change <= tolerance * rate || (std::isfinite(high) && high - low <= tolerance * high))
            return rate;
    }
    // After maxSteps steps the last rate is returned as the result.
    return rate;
}

} // namespace norvale::apr
