// Numbers as the command line writes them: "." decimals, no grouping, no
// currency sign, whatever the user's locale, so that scripts read them.
#pragma once

#include "loan/core/NumberLocale.h"

#include <QString>

namespace norvale::cli {

// The C locale's separators without grouping or currency sign.
calc::NumberLocale plainNumberLocale();

// An amount as the main window's fields bring it to the cent, in plain form:
// "786.70", "-12.00". Throws calc::MathError where the window's field does.
QString plainAmountText(long double value);

// Years with two decimals, as the window's term label writes them: "30.00".
QString plainYearsText(long double years);

} // namespace norvale::cli
