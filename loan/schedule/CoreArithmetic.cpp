/*
 * Forwards to the calculator core's payment and rate divisor, turning a calc::MathError from the
 * payment arithmetic into an empty result.
 */
#include "loan/schedule/CoreArithmetic.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/LoanMath.h"

namespace norvale::schedule::core {

std::optional<double> mainWindowPayment(int count, calc::Frequency frequency, double amount,
                                        double rate)
{
    try {
        return calc::calcPayment(count, frequency, amount, rate);
    } catch (const calc::MathError &) {
        return std::nullopt;
    }
}

int rateDivisor(calc::Frequency frequency)
{
    return calc::periodicRateDivisor(frequency);
}

} // namespace norvale::schedule::core
