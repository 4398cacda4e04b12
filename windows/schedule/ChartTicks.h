// Axis ticks a reader takes in at a glance: steps of 1, 2 or 5 times a
// power of ten, covering the data range.
#pragma once

#include <QList>

namespace norvale::schedulewindow {

struct AxisTicks {
    // The axis runs from low to high; both are multiples of step.
    double low = 0;
    double high = 1;
    double step = 1;
    QList<double> values;
};

// At most maxTicks + 1 ticks from a multiple of the step at or below
// minimum to one at or above maximum. With wholeSteps the step is at least
// 1 (periods and whole currency units have no fractions worth a tick).
AxisTicks niceTicks(double minimum, double maximum, int maxTicks, bool wholeSteps);

} // namespace norvale::schedulewindow
