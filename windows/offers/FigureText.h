// The comparison's cells for people: money in the user's currency form,
// counts grouped, percentages and years with two decimals in the locale,
// and the best value of a row marked in words as well as by a sign.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/offers/ComparisonTable.h"

#include <QString>

namespace norvale::offerswindow {

// "$1,264.14".
QString figureText(const offers::FigureCell &cell, offers::FigureKind kind,
                   const calc::NumberLocale &locale);
// "$1,264.14 ★" for the best of a row.
QString markedFigureText(const offers::FigureCell &cell, offers::FigureKind kind,
                         const calc::NumberLocale &locale);
// What a screen reader says: "$1,264.14, best of the offers".
QString spokenFigureText(const offers::FigureCell &cell, offers::FigureKind kind,
                         const calc::NumberLocale &locale);

} // namespace norvale::offerswindow
