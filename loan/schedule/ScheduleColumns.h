// The schedule's columns, shared by the table, the CSV file, the clipboard
// and the printed page so that all four agree on order and titles.
#pragma once

#include "loan/schedule/Money.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace norvale::schedule {

enum class ScheduleColumn {
    Period,
    Date,
    // The annual rate of the row's interest, shown when the rate changes.
    Rate,
    Payment,
    Interest,
    Principal,
    Extra,
    Balance,
    CumulativeInterest,
};

// Period[, Date][, Rate], Payment, Interest, Principal[, Extra], Balance,
// Cumulative interest.
QList<ScheduleColumn> scheduleColumns(bool withDates, bool withExtras, bool withRate = false);
// The columns a schedule needs: Date when dates has dates, Extra when the
// schedule has extras, Rate when a rate change applies.
QList<ScheduleColumn> scheduleColumns(const Schedule &schedule, const PaymentDates &dates);

// "Period", "Date", ..., "Cumulative interest": the header of the data
// (CSV, the copied text), English in every language.
QString columnTitle(ScheduleColumn column);

// The same title in the user's language, for the table and the printout.
QString columnShownTitle(ScheduleColumn column);

// How amounts and dates are written in cells.
struct CellFormat {
    MoneyFormatter money = plainCentsText;
    std::function<QString(QDate)> date = [](QDate date) { return date.toString(Qt::ISODate); };
    // A rate in millionths of a percent; "8.750" unless told otherwise.
    std::function<QString(qint64)> rate = rateText;
    // The separator rate writes, for words that quote a rate.
    QString decimalSeparator = QStringLiteral(".");
};

// The amount a money column holds for a row; 0 for Period and Date.
Cents cellCents(const ScheduleRow &row, ScheduleColumn column);
// The text of one cell: the period as a plain number, dates and amounts
// through format.
QString cellText(const ScheduleRow &row, ScheduleColumn column, const PaymentDates &dates,
                 const CellFormat &format);
// The same, with the Rate column's text, which only the schedule knows.
QString cellText(const Schedule &schedule, const ScheduleRow &row, ScheduleColumn column,
                 const PaymentDates &dates, const CellFormat &format);

} // namespace norvale::schedule
