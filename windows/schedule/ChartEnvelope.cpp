/*
 * Reduces a schedule's balance or cumulative-interest series to per-column first, low, high and
 * last values. It walks the points once, in order, filling each column as its points arrive.
 */
#include "windows/schedule/ChartEnvelope.h"

#include <algorithm>

namespace norvale::schedulewindow {

using schedule::Cents;

qsizetype pointCount(const schedule::Schedule &schedule)
{
    // An invalid schedule has no points, so every envelope of it is empty.
    return schedule.isValid() ? schedule.rowCount() + 1 : 0;
}

Cents seriesValue(const schedule::Schedule &schedule, ChartSeries series, qsizetype point)
{
    if (point == 0)
        return series == ChartSeries::Balance ? schedule.loan().amount : 0;
    const schedule::ScheduleRow row = schedule.row(point - 1);
    return series == ChartSeries::Balance ? row.balance : row.cumulativeInterest;
}

QList<EnvelopeColumn> seriesEnvelope(const schedule::Schedule &schedule, ChartSeries series,
                                     int columns)
{
    QList<EnvelopeColumn> envelope;
    const qsizetype points = pointCount(schedule);
    if (points == 0 || columns <= 0)
        return envelope;
    // There are never more columns than points, so each column gets at least one point.
    const qsizetype used = std::min<qsizetype>(columns, points);
    envelope.resize(used);
    qsizetype column = -1;
    for (qsizetype point = 0; point < points; ++point) {
        const Cents value = seriesValue(schedule, series, point);
        // Example: 10 points, 4 columns: points 0–2 go to column 0, 3–4 to 1, 5–7 to 2, 8–9 to 3.
        // at never falls and rises by at most one a point, so a change of at always starts the
        // next column.
        const qsizetype at = point * used / points;
        EnvelopeColumn &cell = envelope[at];
        if (at != column) {
            column = at;
            cell = {point, point, value, value, value, value};
            continue;
        }
        cell.lastPoint = point;
        cell.low = std::min(cell.low, value);
        cell.high = std::max(cell.high, value);
        cell.last = value;
    }
    return envelope;
}

} // namespace norvale::schedulewindow
