// The comparison on paper, for the PDF export and the printer alike: a
// title, the table with each row's best marked, the crossings in words and
// the chart, flowing onto further pages as needed, within the device's page
// layout and at least 10 mm from the paper's edges.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/OfferComparison.h"

class QPagedPaintDevice;

namespace norvale::offerswindow {

inline const char *const comparisonTitle =
    QT_TRANSLATE_NOOP("ComparisonDocument", "Compare Offers");

// False when painting could not start or the device failed on the way.
bool paintComparisonDocument(QPagedPaintDevice &device, const offers::Comparison &comparison,
                             const calc::NumberLocale &locale);

} // namespace norvale::offerswindow
