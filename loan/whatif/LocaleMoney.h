// Amounts in cents as the main window writes them for people (the locale's
// currency form).
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/Money.h"

namespace norvale::whatif {

// "$1,234.56", "1.234,56 €"; the plain form for an amount too large for that.
schedule::MoneyFormatter localeMoney(const calc::NumberLocale &locale);

} // namespace norvale::whatif
