// The widest text each schedule column can hold, for sizing the table's and
// the printed page's columns: the largest amount of a money column over
// every row, year and the totals (a big one-off extra in the middle of a
// loan is wider than the first or the last row's), the last period number,
// a date of the widest form.
#pragma once

#include "loan/schedule/ScheduleColumns.h"
#include "loan/schedule/YearSubtotals.h"

#include <QStringList>

namespace norvale::schedulewindow {

// One text per column, in columns' order, written by format. years are the
// schedule's (yearSubtotals), which hold each year's largest amounts.
QStringList widestCells(const schedule::Schedule &schedule,
                        const QList<schedule::ScheduleColumn> &columns,
                        const schedule::PaymentDates &dates,
                        const QList<schedule::YearSubtotal> &years,
                        const schedule::RowTotals &totals, const schedule::CellFormat &format);

} // namespace norvale::schedulewindow
