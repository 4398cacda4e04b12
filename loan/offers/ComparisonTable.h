// The comparison as a table, one row per figure and one column per offer,
// the same for the window, its CSV and PDF, and the command line: each
// cell a number of a kind (money in cents, a count, a percentage, years)
// or words, and each row's best value marked.
#pragma once

#include "loan/offers/OfferComparison.h"

#include <QList>
#include <QString>

#include <optional>

namespace norvale::offers {

enum class FigureKind { Money, Count, Percent, Years, Payments, Decimal };

struct FigureCell {
    std::optional<long double> value;
    // Shown instead of a value ("never", why there is none); empty for a
    // blank cell.
    QString words;
    bool best = false;
};

struct FigureRow {
    // Untranslated, for CSV and JSON: "total-cost".
    QString key;
    // For people: "Total cost".
    QString label;
    FigureKind kind = FigureKind::Money;
    QList<FigureCell> cells;
};

// The offers' figures, then the horizon's, then with a current loan the
// refinance rows. Each figure row marks its lowest value (all of them when
// tied) once two offers have one.
QList<FigureRow> comparisonRows(const Comparison &comparison);

// A value in the plain form scripts read: "786.70", "360", "8.750", "30.00".
// Percentages with percentDecimals.
QString plainCellText(const FigureCell &cell, FigureKind kind, int percentDecimals = 2);

} // namespace norvale::offers
