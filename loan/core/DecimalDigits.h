// The decimal digits of an extended value, rounded the way the program's
// number texts round: to 18 significant digits first, then half away from
// zero to the digits asked for.
#pragma once

#include <QString>

#include <string>

namespace norvale::calc {

struct DecimalDigits {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // The value is 0.digits × 10^exponent: the number of digits before the
    // decimal point when the value is 1 or more.
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

inline constexpr int maxSignificantDigits = 18;

// value (finite) with at most precision significant digits (1..18) and at
// most decimals digits after the decimal point. A value that rounds to zero
// is a plain, non-negative zero.
DecimalDigits toDecimalDigits(long double value, int precision, int decimals = 4932);

// Adds one unit in the last digit of a digit string; a carry out of the
// first digit puts a 1 in front. Returns whether the string grew.
bool addOneInLastPlace(std::string &digits);

// "d.ddddE<exponent>": one digit, the further digits when there are any, the
// exponent without plus sign or leading zeros.
QString exponentText(const DecimalDigits &number, const QString &decimalSeparator);

// The digits with exactly the given number of decimals; no grouping, "-"
// in front of a negative number.
QString fixedText(const DecimalDigits &number, int decimals, const QString &decimalSeparator);

} // namespace norvale::calc
