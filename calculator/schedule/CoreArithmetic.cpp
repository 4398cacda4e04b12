/*
 * Passes the schedule's calls to the calculator core: a MathError becomes an empty payment, and
 * frequency indices are checked against the core's table.
 */
#include "calculator/schedule/CoreArithmetic.h"

#include "calculator/core/CalcErrors.h"
#include "calculator/core/Frequency.h"
#include "calculator/core/LoanMath.h"

namespace norvale::schedule::core {

std::optional<double> mainWindowPayment(int count, int frequency, double amount, double rate)
{
    try {
        return calc::calcPayment(count, frequency, amount, rate);
    } catch (const calc::MathError &) {
        // Only MathError becomes empty; any other exception from the core still leaves this call.
        return std::nullopt;
    }
}

int rateDivisor(int frequency)
{
    return calc::periodicRateDivisor(frequency);
}

int paymentsPerYear(int frequency)
{
    return calc::termLabelDivisor(frequency);
}

bool isFrequency(int frequency)
{
    return frequency >= 0 && frequency < static_cast<int>(calc::frequencyTable.size());
}

} // namespace norvale::schedule::core
