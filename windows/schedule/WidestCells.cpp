#include "windows/schedule/WidestCells.h"

#include <algorithm>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

namespace {

Cents magnitude(Cents cents)
{
    return cents < 0 ? -cents : cents;
}

} // namespace

QStringList widestCells(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                        const PaymentDates &dates, const QList<YearSubtotal> &years,
                        const RowTotals &totals, const CellFormat &format)
{
    // The largest magnitude in each column, from the years' own (gathered
    // in their one pass over the rows), their sums and the totals: the text
    // of the largest amount is the widest (digits and separators only grow
    // with it).
    QList<Cents> largest(columns.size(), 0);
    const auto take = [&](ScheduleColumn column, Cents cents) {
        const qsizetype at = columns.indexOf(column);
        if (at >= 0)
            largest[at] = std::max(largest[at], magnitude(cents));
    };
    const qsizetype rows = schedule.isValid() ? schedule.rowCount() : 0;
    for (const YearSubtotal &year : years) {
        for (qsizetype c = 0; c < columns.size(); ++c)
            largest[c] = std::max(largest[c], cellCents(year.largest, columns[c]));
        take(ScheduleColumn::Payment, year.sums.payment);
        take(ScheduleColumn::Interest, year.sums.interest);
        take(ScheduleColumn::Principal, year.sums.principal);
        take(ScheduleColumn::Extra, year.sums.extra);
    }
    take(ScheduleColumn::Payment, totals.payment);
    take(ScheduleColumn::Interest, totals.interest);
    take(ScheduleColumn::Principal, totals.principal);
    take(ScheduleColumn::Extra, totals.extra);

    QStringList texts;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        switch (columns[c]) {
        case ScheduleColumn::Period: texts << QString::number(std::max<qsizetype>(rows, 1)); break;
        // 28 December: two-digit day and month in every short form.
        case ScheduleColumn::Date:
            texts << format.date(dates.hasDates() ? dates.dateOf(std::max<qsizetype>(rows, 1))
                                                  : QDate(2000, 12, 28));
            if (dates.hasDates())
                texts.last() = std::max(
                    texts.last(), format.date(QDate(dates.dateOf(1).year(), 12, 28)),
                    [](const QString &a, const QString &b) { return a.size() < b.size(); });
            break;
        case ScheduleColumn::Rate: texts << format.rate(schedule.highestRate()); break;
        default: texts << format.money(largest[c]); break;
        }
    }
    return texts;
}

} // namespace norvale::schedulewindow
