#include "windows/offers/ChartLine.h"

#include <algorithm>
#include <limits>

namespace norvale::offerswindow {

QList<QPointF> simplifiedLine(const QList<QPointF> &points, qreal tolerance)
{
    if (points.size() <= 2)
        return points;
    // From the last kept point (the anchor), the slopes that pass within
    // the tolerance of every point since narrow to [low, high]; a point
    // whose own slope falls outside cannot end the segment, so the one
    // before it is kept and becomes the anchor.
    QList<QPointF> kept{points.front()};
    QPointF anchor = points.front();
    QPointF previous = anchor;
    constexpr qreal unbounded = std::numeric_limits<qreal>::infinity();
    qreal low = -unbounded;
    qreal high = unbounded;
    for (qsizetype k = 1; k < points.size(); ++k) {
        const QPointF point = points[k];
        qreal run = point.x() - anchor.x();
        const qreal slope = (point.y() - anchor.y()) / run;
        if (slope < low || slope > high) {
            kept.append(previous);
            anchor = previous;
            low = -unbounded;
            high = unbounded;
            run = point.x() - anchor.x();
        }
        low = std::max(low, (point.y() - tolerance - anchor.y()) / run);
        high = std::min(high, (point.y() + tolerance - anchor.y()) / run);
        previous = point;
    }
    kept.append(points.back());
    return kept;
}

} // namespace norvale::offerswindow
