/*
 * Raises each side of the page's chosen margins to at least leastPrintMarginMillimetres, measured
 * in millimetres; sides already wider stay as chosen.
 */
#include "windows/common/PrintMargins.h"

#include <QPagedPaintDevice>

#include <algorithm>

namespace norvale::schedulewindow {

void keepPrintMargins(QPagedPaintDevice &page)
{
    const QMarginsF chosen = page.pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](qreal side) { return std::max(side, leastPrintMarginMillimetres); };
    const QMarginsF kept(atLeast(chosen.left()), atLeast(chosen.top()), atLeast(chosen.right()),
                         atLeast(chosen.bottom()));
    // A 4 mm left side becomes 10 mm; when all four sides already reach 10 mm the layout is left
    // untouched.
    if (kept != chosen)
        page.setPageMargins(kept, QPageLayout::Millimeter);
}

} // namespace norvale::schedulewindow
