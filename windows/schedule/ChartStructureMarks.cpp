/*
 * Turns a schedule's rate changes and its balloon into chart marks, each labelled for display; an
 * invalid schedule gets none.
 */
#include "windows/schedule/ChartStructureMarks.h"

#include "windows/schedule/StructureSummaryText.h"

#include <QCoreApplication>

namespace norvale::schedulewindow {

QList<StructureMark> structureMarks(const schedule::Schedule &schedule,
                                    const calc::NumberLocale &locale)
{
    QList<StructureMark> marks;
    if (!schedule.isValid())
        return marks;
    const qsizetype rows = schedule.rowCount();
    for (const schedule::RateChange &change : schedule.rateChanges()) {
        // A change the schedule never reaches (repaid early) is not drawn.
        if (change.paymentNumber > rows)
            break;
        // A change at payment 13 marks point 12, the balance after payment 12.
        marks.append({StructureMark::Kind::RateChange, change.paymentNumber - 1,
                      percentText(change.rateMillionths, locale)});
    }
    if (schedule.summary().balloon > 0)
        marks.append({StructureMark::Kind::Balloon, rows - 1,
                      QCoreApplication::translate("ChartStructureMarks", "Balloon")});
    return marks;
}

} // namespace norvale::schedulewindow
