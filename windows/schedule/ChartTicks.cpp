/*
 * Chooses a step of 1, 2 or 5 times a power of ten from the range and the tick budget, widens the
 * axis outward to multiples of that step and lists each tick from low to high.
 */
#include "windows/schedule/ChartTicks.h"

#include <algorithm>
#include <cmath>

namespace norvale::schedulewindow {

AxisTicks niceTicks(double minimum, double maximum, int maxTicks, bool wholeSteps)
{
    maxTicks = std::max(1, maxTicks);
    // An empty, reversed or NaN range becomes one unit wide, so rough is positive and its log10 is
    // defined.
    if (!(maximum > minimum))
        maximum = minimum + 1;
    const double rough = (maximum - minimum) / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Range 0 to 37 with 5 ticks: rough 7.4, power 1, and 1, 2 and 5 all fall short, so the step
    // stays 10 and the ticks are 0, 10, 20, 30 and 40.
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    // Range 0 to 3 with 10 ticks would give a step of 0.5; it is raised to 1.
    if (wholeSteps)
        step = std::max(step, 1.0);

    AxisTicks ticks;
    ticks.step = step;
    ticks.low = std::floor(minimum / step) * step;
    ticks.high = std::ceil(maximum / step) * step;
    if (ticks.high <= ticks.low)
        ticks.high = ticks.low + step;
    // Counted rather than summed, so no rounding drift adds or drops a tick.
    const auto count = static_cast<qsizetype>(std::llround((ticks.high - ticks.low) / step));
    for (qsizetype k = 0; k <= count; ++k)
        ticks.values << ticks.low + static_cast<double>(k) * step;
    return ticks;
}

} // namespace norvale::schedulewindow
