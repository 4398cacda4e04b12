#include "calculator/schedulewindow/PrintMargins.h"

#include <QPrinter>

#include <algorithm>

namespace norvale::schedulewindow {

// Raises any page margin narrower than leastPrintMarginMillimetres to that value and leaves wider
// ones as chosen. The printer's layout is touched only when some side actually changed.
void keepPrintMargins(QPrinter &printer)
{
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](qreal side) { return std::max(side, leastPrintMarginMillimetres); };
    const QMarginsF kept(atLeast(chosen.left()), atLeast(chosen.top()), atLeast(chosen.right()),
                         atLeast(chosen.bottom()));
    if (kept != chosen)
        printer.setPageMargins(kept, QPageLayout::Millimeter);
}

} // namespace norvale::schedulewindow
