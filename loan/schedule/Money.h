// Money in whole cents, rounded half-up (half away from zero), with exact
// integer arithmetic, and its plain text ("1234.56": "." and two decimals,
// no grouping), the form files and spreadsheets read whatever the locale.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/Result.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <optional>

namespace norvale::schedule {

using Cents = qint64;

// The largest amount any figure may reach: 92,233,720,368,547,758.07.
inline constexpr Cents maxCents = std::numeric_limits<Cents>::max();

// numerator / denominator rounded half away from zero; denominator > 0.
// Exact for every 128-bit numerator; the quotient must fit in 64 bits.
Cents divideHalfUp(__int128 numerator, qint64 denominator);

// value rounded half-up to the cent. Exact for every double (value × 100 is
// exact in extended precision), so 0.125 gives 0.13 and 1.005, which is
// stored just below, gives 1.00. Empty for NaN, infinity or a value beyond
// the range of Cents.
std::optional<Cents> centsFromValue(long double value);

// The amount in units as a long double, e.g. 123456 → 1234.56.
long double unitsFromCents(Cents cents);

// "-1234.56": "." and exactly two decimals, no grouping, no currency sign.
QString plainCentsText(Cents cents);

// The amount as a user would type it: "1234.56", "1234,56".
QString typedMoneyText(Cents cents, const calc::NumberLocale &locale);

// Writes an amount for people; the window passes its locale's form.
using MoneyFormatter = std::function<QString(Cents)>;

// Reads an amount typed by the user, in the locale's form or the plain one:
// an optional sign and currency symbol, digits grouped in threes by the
// locale's group separator or not grouped at all, and the locale's decimal
// separator ("." is read as one too where the locale does not group with
// it). A separator anywhere else is refused, so "1,5" is never 15. Digits
// after the second decimal round the amount half-up. Empty text, any other
// character or an amount beyond the range of Cents fail with a message that
// quotes the text and shows the form expected.
Result<Cents> readMoneyText(QStringView text, const calc::NumberLocale &locale);
// The same for a locale with these separators and no currency symbol.
Result<Cents> readMoneyText(QStringView text, QStringView decimalSeparator = u".",
                            QStringView groupSeparator = u",");

} // namespace norvale::schedule
