// Saving the comparison: CSV (the command line's form) or PDF (the printed
// page), chosen by the file's suffix or the save dialog's filter, written
// through the schedule window's atomic export writer.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/OfferComparison.h"

#include "platform/Desktop.h"

namespace norvale::offerswindow {

enum class ComparisonFormat { Csv, Pdf };

QVector<FileFilter> comparisonFilters();
// The path with its suffix, and the format it asks for.
struct ComparisonTarget {
    QString path;
    ComparisonFormat format = ComparisonFormat::Csv;
};
ComparisonTarget comparisonTargetFor(const QString &fileName, int selectedFilter);

bool exportComparison(const offers::Comparison &comparison, const calc::NumberLocale &locale,
                      const ComparisonTarget &target, QString *error);

} // namespace norvale::offerswindow
