#include "windows/schedule/ChartPolyline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace norvale::schedulewindow {

namespace {

// Distance of p from the segment a-b (from a itself when the segment is a point).
qreal distanceFromSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    if (length2 == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    const qreal t = std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

QList<QPointF> simplifiedPolyline(const QList<QPointF> &vertices, qreal tolerance)
{
    const qsizetype n = vertices.size();
    if (n <= 2)
        return vertices;
    std::vector<bool> keep(static_cast<size_t>(n), false);
    keep.front() = keep.back() = true;
    // Spans still to look at; an explicit stack, so a long series cannot
    // run the call stack out.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        qreal farthest = -1;
        qsizetype at = -1;
        for (qsizetype k = first + 1; k < last; ++k) {
            const qreal d = distanceFromSegment(vertices[k], vertices[first], vertices[last]);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (at < 0 || farthest <= tolerance)
            continue;
        keep[static_cast<size_t>(at)] = true;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
    QList<QPointF> kept;
    for (qsizetype k = 0; k < n; ++k)
        if (keep[static_cast<size_t>(k)])
            kept.append(vertices[k]);
    return kept;
}

} // namespace norvale::schedulewindow
