#include "loan/core/LoanMath.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/Frequency.h"

#include <cmath>

namespace norvale::calc {

namespace {

// Kept out of line so that the checks on the hot path stay small enough to
// be inlined: a payment costs little more than its logarithm and exponential.
[[noreturn, gnu::noinline, gnu::cold]] void fail(MathError::Kind kind)
{
    throw MathError(kind);
}

// Rounds an extended result to double; a finite value that does not fit is
// an overflow, the one failure rounding can bring.
inline double toDouble(long double value)
{
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value)) [[unlikely]]
        fail(MathError::Kind::Overflow);
    return rounded;
}

inline long double power(long double base, long double exponent)
{
    if (base == 0)
        return 0;
    // The conditions are tested rather than trapped: the logarithm of a
    // negative base is the only invalid operation this path can meet.
    if (base < 0 || std::isnan(base)) [[unlikely]]
        fail(MathError::Kind::InvalidOperation);
    const long double product = std::log(base) * exponent;
    if (std::isnan(product)) [[unlikely]]
        fail(MathError::Kind::InvalidOperation);
    double x = toDouble(product);
    if (x > 88)
        x = 88;
    return std::exp(static_cast<long double>(x));
}

} // namespace

int periodicRateDivisor(Frequency frequency)
{
    return traitsOf(frequency).periodicRateDivisor;
}

long double getPower(long double base, long double exponent)
{
    return power(base, exponent);
}

double calcPayment(int count, Frequency frequency, long double amount, long double rate)
{
    if (count == 0)
        return 0;
    if (rate == 0) {
        // Without interest the amount is simply spread over the payments.
        return toDouble(amount / count);
    }
    long double i = rate / 100;
    if (const int divisor = periodicRateDivisor(frequency))
        i = i / divisor;
    // Negated as extended: -count is exact even for the lowest count.
    const long double powered = power(1 + i, -static_cast<long double>(count));
    const long double numerator = amount * i;
    const long double denominator = 1 - powered;
    if (denominator == 0) [[unlikely]] {
        fail(numerator == 0 ? MathError::Kind::InvalidOperation : MathError::Kind::DivisionByZero);
    }
    // The payment is rounded to double here, exactly once.
    return toDouble(numerator / denominator);
}

} // namespace norvale::calc
