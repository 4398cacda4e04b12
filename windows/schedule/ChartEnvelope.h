// The chart's series reduced to the pixel columns of the plot: for each
// column the first, lowest, highest and last value of the points it covers.
// Painting draws at most four vertices a column, however many periods the
// loan has; the reduction runs once per schedule and plot width.
#pragma once

#include "loan/schedule/Schedule.h"

#include <QList>

namespace norvale::schedulewindow {

struct EnvelopeColumn {
    // The points the column covers, first to last.
    qsizetype firstPoint = 0;
    qsizetype lastPoint = 0;
    schedule::Cents first = 0;
    schedule::Cents low = 0;
    schedule::Cents high = 0;
    schedule::Cents last = 0;
};

enum class ChartSeries { Balance, CumulativeInterest };

// The value of a series at point p: point 0 is the loan before its first
// payment (the amount, no interest yet), point k the state after payment k.
schedule::Cents seriesValue(const schedule::Schedule &schedule, ChartSeries series, qsizetype point);
// Points 0..rowCount().
qsizetype pointCount(const schedule::Schedule &schedule);

// Point p of pointCount points falls in column p × columns / pointCount;
// with fewer points than columns each point has a column of its own.
QList<EnvelopeColumn> seriesEnvelope(const schedule::Schedule &schedule, ChartSeries series,
                                     int columns);

} // namespace norvale::schedulewindow
