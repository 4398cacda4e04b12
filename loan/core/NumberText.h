// The number texts of the calculator: how values are written for the user
// and read back from what the user typed.
#pragma once

#include "loan/core/NumberLocale.h"

#include <QString>

#include <optional>

namespace norvale::calc {

// --- Writing ------------------------------------------------------------

// General form with at most 15 significant digits and no trailing zeros;
// exponent form ("1E15", "1E-5") only from 10^15 up or below 0.0001.
QString generalFloatText(long double value, const NumberLocale &locale);

// The term of the loan in years: two decimals, at most 12 significant digits,
// exponent form beyond 12 digits before the decimal point ("30.00", "1E13").
QString termYearsText(long double years, const NumberLocale &locale);
// The term label: the years text with " year." after exactly one year and
// " years." otherwise.
QString termLabelText(long double years, const NumberLocale &locale);

// The amount of a currency field: brought to hundredths (ties to even), at
// most 12 significant digits, in the locale's currency form; from 10^12 on in
// exponent form ("2.83212146021E12"). A value whose magnitude × 100 reaches
// 2^63 cannot be brought to hundredths: MathError (invalid operation).
QString currencyText(long double value, const NumberLocale &locale);

// The text of a currency field while it is being edited: the displayed
// digits with the locale's separators, "-" in front of a negative value.
// Same failures as currencyText().
QString amountEditingText(long double value, const NumberLocale &locale);

// A whole number for people, grouped in the locale's way: "1,000,001".
QString wholeNumberText(qint64 value, const NumberLocale &locale);

// A fixed-decimal field's text: exactly decimals digits after the separator
// (none without decimals), rounded half away from zero, no grouping.
QString fixedDecimalText(double value, int decimals, const NumberLocale &locale);

// --- Reading ------------------------------------------------------------

// A decimal number: blanks around, a sign, digits with at most one of the
// locale's decimal separator, an optional exponent. ConversionError when the
// text is no number; MathError (overflow) when it is too large for a double.
double parseFloat(const QString &text, const NumberLocale &locale);

// A signed 32-bit decimal integer; ConversionError otherwise.
int parseInteger(const QString &text);

// What a currency field makes of its text on leaving: only digits and the
// decimal separator count, "-" at either end makes it negative, an empty
// text is 0. nullopt when what is left is no number.
std::optional<long double> parseAmountEntry(const QString &text, const NumberLocale &locale);

// Whether every group separator in an amount's text groups three digits
// before the decimal separator ("1.000,50", "1000,50"), or there is none.
// "1000.50" and "1.5" under a locale that groups with "." do not: the user
// meant a decimal point, and dropping it would make the amount 100 or 10
// times larger. Characters other than digits and the two separators are
// passed over, as leaving the field passes over them.
bool groupsDigitsInThrees(const QString &text, const NumberLocale &locale);

} // namespace norvale::calc
