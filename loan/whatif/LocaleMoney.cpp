#include "loan/whatif/LocaleMoney.h"

#include "loan/core/NumberText.h"

namespace norvale::whatif {

schedule::MoneyFormatter localeMoney(const calc::NumberLocale &locale)
{
    return [locale](schedule::Cents cents) {
        try {
            return calc::currencyText(schedule::unitsFromCents(cents), locale);
        } catch (...) {
            // Too large for the currency form: the plain form still says it.
            return schedule::plainCentsText(cents);
        }
    };
}

} // namespace norvale::whatif
