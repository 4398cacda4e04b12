// A series' line reduced to the vertices that matter at the pixel scale: a
// long loan's smooth curve drawn through a vertex in every pixel column is
// costly to stroke with a wide, antialiased pen, yet most of those vertices
// lie on the straight line between their neighbours.
#pragma once

#include <QList>
#include <QPointF>

namespace norvale::schedulewindow {

// The polyline without the vertices that lie within `tolerance` (in pixels)
// of the simplified line (Douglas-Peucker): the first and last vertex stay,
// and no dropped vertex is farther than `tolerance` from the result.
QList<QPointF> simplifiedPolyline(const QList<QPointF> &vertices, qreal tolerance);

} // namespace norvale::schedulewindow
