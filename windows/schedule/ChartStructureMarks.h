// Where the chart marks a loan structure: a line where each rate change
// starts, labelled with the new rate, and a mark on the balloon payment.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/Schedule.h"

#include <QList>
#include <QString>

namespace norvale::schedulewindow {

struct StructureMark {
    enum class Kind { RateChange, Balloon };
    Kind kind = Kind::RateChange;
    // The chart's point: a rate change at payment k marks point k − 1, the
    // balance it starts from; the balloon marks the balance it pays off.
    qsizetype point = 0;
    QString label;

    bool operator==(const StructureMark &) const = default;
};

// The marks of schedule, in point order; none for a plain loan.
QList<StructureMark> structureMarks(const schedule::Schedule &schedule,
                                    const calc::NumberLocale &locale);

} // namespace norvale::schedulewindow
