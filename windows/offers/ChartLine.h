// A chart line with the points the eye cannot tell apart dropped: points
// at most `tolerance` (in device pixels, measured up or down) from the line
// that replaces them. A smooth curve of hundreds of points draws with a few
// dozen; a dashed, antialiased pen then strokes far fewer segments.
#pragma once

#include <QList>
#include <QPointF>

namespace norvale::offerswindow {

// points: x strictly increasing. Keeps the first and the last point.
QList<QPointF> simplifiedLine(const QList<QPointF> &points, qreal tolerance);

} // namespace norvale::offerswindow
