// The comparison in the plain form files and scripts read: CSV with one
// row per figure and one column per offer (the window's export and the
// command line write the same).
#pragma once

#include "loan/offers/ComparisonTable.h"

#include <QString>

namespace norvale::offers {

// "figure,Offer A,Offer B" then "payment,786.70,1021.33"...; keys
// untranslated, values plain ("." decimals, no grouping), words as they are.
QString comparisonCsv(const Comparison &comparison);

} // namespace norvale::offers
