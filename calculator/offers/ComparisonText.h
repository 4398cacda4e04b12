// The comparison in the plain forms files and scripts read: CSV with one
// row per figure and one column per offer (the window's export and the
// command line write the same), and JSON with the crossings too.
#pragma once

#include "calculator/offers/ComparisonTable.h"

#include <QString>

namespace norvale::offers {

// "figure,Offer A,Offer B" then "payment,786.70,1021.33"...; keys
// untranslated, values plain ("." decimals, no grouping), words as they are.
QString comparisonCsv(const Comparison &comparison);
// {"horizon_years": 5, "offers": [{"name": ..., "payment": 786.70, ...}],
//  "crossings": [...]}: numbers as JSON numbers (APR and APRC with three
// decimals), words as strings.
QString comparisonJson(const Comparison &comparison);

} // namespace norvale::offers
