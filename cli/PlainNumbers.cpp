/*
 * Fixes a NumberLocale with "." decimals and no grouping or currency sign, and hands it to the
 * core's amount and term-years formatters.
 */
#include "cli/PlainNumbers.h"

#include "loan/core/NumberText.h"

namespace norvale::cli {

calc::NumberLocale plainNumberLocale()
{
    return {QStringLiteral("."), QString(), QString(), QStringLiteral("#"), QStringLiteral("-#")};
}

QString plainAmountText(long double value)
{
    return calc::amountEditingText(value, plainNumberLocale());
}

QString plainYearsText(long double years)
{
    return calc::termYearsText(years, plainNumberLocale());
}

} // namespace norvale::cli
