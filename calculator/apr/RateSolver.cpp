/*
 * Finds the rate at which a caller's balance function crosses zero from below, first bracketing
 * the crossing and then refining with Newton steps held inside the bracket. The function must be
 * negative at zero and turn positive somewhere up to the ceiling.
 */
#include "calculator/apr/RateSolver.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::apr {

namespace {

constexpr long double tolerance = 1e-12L;
constexpr long double highestRate = 1e4L;
constexpr int maxSteps = 400;

QString noRateMessage()
{
    return QCoreApplication::translate("RateSolver",
                                       "No rate up to a million per cent per period makes the "
                                       "payments worth the amount financed.");
}

} // namespace

schedule::Result<long double> solveRate(const std::function<long double(long double)> &balance)
{
    long double low = 0;
    long double lowValue = balance(low);
    // Written as a negation so that a NaN also fails.
    if (!(lowValue < 0))
        return schedule::Result<long double>::failure(noRateMessage());
    long double high = 1;
    long double highValue = balance(high);
    // The bracket grows fourfold: 1, 4, 16, … 16384; if that last value is still not positive, the
    // next check fails.
    while (!(highValue > 0)) {
        if (!std::isfinite(highValue) || high >= highestRate)
            return schedule::Result<long double>::failure(noRateMessage());
        low = high;
        lowValue = highValue;
        high *= 4;
        highValue = balance(high);
    }
    // First guess where the straight line through the bracket's ends
    // crosses zero.
    long double rate = low - lowValue * (high - low) / (highValue - lowValue);
    for (int step = 0; step < maxSteps; ++step) {
        const long double value = balance(rate);
        if (value == 0)
            return rate;
        if (value < 0)
            low = rate;
        else
            high = rate;
        // A central-difference slope, with a step floor so rates near zero still get a nonzero
        // step.
        const long double h = std::max(rate, 1e-9L) * 1e-6L;
        const long double slope = (balance(rate + h) - balance(rate - h)) / (2 * h);
        long double next = rate - value / slope;
        // Bisection whenever Newton's step has a non-positive slope or would leave the bracket, so
        // the bracket keeps shrinking.
        if (!(slope > 0) || !(next > low && next < high))
            next = (low + high) / 2;
        const long double change = std::fabs(next - rate);
        rate = next;
        if (change <= tolerance * rate || high - low <= tolerance * high)
            return rate;
    }
    // After 400 steps the last estimate is returned as a success.
    return rate;
}

} // namespace norvale::apr
