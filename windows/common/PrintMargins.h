// The margins a printed page keeps: the page layout the user chose in the
// print dialog, widened where it is narrower than a reader's thumb. Printers
// report only their unprintable edge (3 to 4 mm), which leaves figures at
// the very rim of the paper.
#pragma once

class QPagedPaintDevice;

namespace norvale::schedulewindow {

inline constexpr double leastPrintMarginMillimetres = 10.0;

void keepPrintMargins(QPagedPaintDevice &page);

} // namespace norvale::schedulewindow
