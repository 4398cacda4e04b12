// The level payment of an amortising loan, in extended precision. Pure
// functions: no state, no Qt. Failures are MathError (CalcErrors.h).
#pragma once

namespace norvale::calc {

// Declared in Frequency.h, whose table this header does not need.
enum class Frequency;

// base raised to exponent as e^(ln(base) × exponent), with the exponent of e
// rounded to double and held at 88 at most. A base of 0 gives 0; a negative
// base is an invalid operation.
long double getPower(long double base, long double exponent);

// The payment per period for count payments at frequency of a loan of
// amount at the annual rate in percent, rounded to double. A count of 0
// gives 0; a rate of 0 spreads the amount evenly.
double calcPayment(int count, Frequency frequency, long double amount, long double rate);

// The number of periods a year that divide the annual rate, or 0 when the
// annual rate is used as it is ("Constant").
int periodicRateDivisor(Frequency frequency);

} // namespace norvale::calc
