// The comparison on paper, for the PDF export and the printer alike: a
// title, the table with each row's best marked, the crossings in words and
// the chart, on one page.
#pragma once

#include "calculator/core/NumberLocale.h"
#include "calculator/offers/OfferComparison.h"

class QPagedPaintDevice;

namespace norvale::offerswindow {

inline const char *const comparisonTitle =
    QT_TRANSLATE_NOOP("ComparisonDocument", "Compare Offers");

// False when painting could not start or the device failed on the way.
bool paintComparisonDocument(QPagedPaintDevice &device, const offers::Comparison &comparison,
                             const calc::NumberLocale &locale);

} // namespace norvale::offerswindow
