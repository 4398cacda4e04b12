/*
 * Decides which columns a schedule shows and in what order, and turns a column and a row into a
 * title, an amount or a cell's text. scheduleColumns builds the list from three flags, or reads
 * those flags from the schedule and the payment dates. Callers walk that list, taking titles from
 * columnTitle or columnShownTitle and cells from cellText. cellText sends amounts through
 * cellCents and the formatter, and only the overload that takes the schedule can fill the Rate
 * column.
 */
#include "loan/schedule/ScheduleColumns.h"

#include <QCoreApplication>

namespace norvale::schedule {

QList<ScheduleColumn> scheduleColumns(bool withDates, bool withExtras, bool withRate)
{
    // Optional columns go into fixed places. With dates and extras but no rate change the list is
    // Period, Date, Payment, Interest, Principal, Extra, Balance, Cumulative interest: eight
    // columns.
    QList<ScheduleColumn> columns{ScheduleColumn::Period};
    if (withDates)
        columns << ScheduleColumn::Date;
    if (withRate)
        columns << ScheduleColumn::Rate;
    columns << ScheduleColumn::Payment << ScheduleColumn::Interest << ScheduleColumn::Principal;
    if (withExtras)
        columns << ScheduleColumn::Extra;
    columns << ScheduleColumn::Balance << ScheduleColumn::CumulativeInterest;
    return columns;
}

QList<ScheduleColumn> scheduleColumns(const Schedule &schedule, const PaymentDates &dates)
{
    return scheduleColumns(dates.hasDates(), schedule.hasExtras(), schedule.hasRateChanges());
}

QString columnTitle(ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Period: return QStringLiteral("Period");
    case ScheduleColumn::Date: return QStringLiteral("Date");
    case ScheduleColumn::Rate: return QStringLiteral("Rate");
    case ScheduleColumn::Payment: return QStringLiteral("Payment");
    case ScheduleColumn::Interest: return QStringLiteral("Interest");
    case ScheduleColumn::Principal: return QStringLiteral("Principal");
    case ScheduleColumn::Extra: return QStringLiteral("Extra");
    case ScheduleColumn::Balance: return QStringLiteral("Balance");
    case ScheduleColumn::CumulativeInterest: return QStringLiteral("Cumulative interest");
    }
    // Only a value outside the enumerators reaches this line, and it gets an empty title.
    return {};
}

QString columnShownTitle(ScheduleColumn column)
{
    // clang-format off
    static const char *const shown[] = {
        QT_TRANSLATE_NOOP("ScheduleColumns", "Period"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Date"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Payment"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Interest"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Principal"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Extra"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Balance"),
        QT_TRANSLATE_NOOP("ScheduleColumns", "Cumulative interest"),
    };
    // clang-format on
    Q_UNUSED(shown);
    // The English title is also the source text for the lookup. Each entry in shown must match
    // columnTitle's wording and the "ScheduleColumns" context exactly, or the English text comes
    // back. The array is there only so the strings are marked for translation.
    return QCoreApplication::translate("ScheduleColumns", columnTitle(column).toUtf8().constData());
}

Cents cellCents(const ScheduleRow &row, ScheduleColumn column)
{
    switch (column) {
    case ScheduleColumn::Payment: return row.payment;
    case ScheduleColumn::Interest: return row.interest;
    case ScheduleColumn::Principal: return row.principal;
    case ScheduleColumn::Extra: return row.extra;
    case ScheduleColumn::Balance: return row.balance;
    case ScheduleColumn::CumulativeInterest: return row.cumulativeInterest;
    case ScheduleColumn::Period:
    case ScheduleColumn::Date:
    case ScheduleColumn::Rate: break;
    }
    // Period, Date and Rate are not money columns, so they read as 0 here.
    return 0;
}

QString cellText(const ScheduleRow &row, ScheduleColumn column, const PaymentDates &dates,
                 const CellFormat &format)
{
    switch (column) {
    case ScheduleColumn::Period: return QString::number(row.period);
    case ScheduleColumn::Date: return format.date(dates.dateOf(row.period));
    // Without the schedule the rate is not known.
    case ScheduleColumn::Rate: return {};
    // Every remaining column is a money column, so its cents go through format.money.
    default: return format.money(cellCents(row, column));
    }
}

QString cellText(const Schedule &schedule, const ScheduleRow &row, ScheduleColumn column,
                 const PaymentDates &dates, const CellFormat &format)
{
    // Rate is the one column that needs the schedule; every other column is handed to the row-only
    // overload.
    if (column == ScheduleColumn::Rate)
        return format.rate(schedule.rateOf(row));
    return cellText(row, column, dates, format);
}

} // namespace norvale::schedule
