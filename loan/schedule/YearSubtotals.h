// A schedule's rows summed by year, for the table's year rows, the printed
// page and the "by year" CSV, and its totals row. Years are calendar years
// when the schedule has dates, else runs of the frequency's payments a year
// counted from the first payment (loan years).
#pragma once

#include "loan/schedule/Money.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"

#include <QIODevice>
#include <QList>

namespace norvale::schedule {

// The sums of a run of rows.
struct RowTotals {
    Cents payment = 0;
    Cents interest = 0;
    Cents principal = 0;
    Cents extra = 0;
    // Payments and extras together.
    Cents paid() const { return payment + extra; }

    bool operator==(const RowTotals &) const = default;
};

struct YearSubtotal {
    // The calendar year (2027), or the loan year counted from 1.
    int year = 0;
    bool calendarYear = false;
    // Row indexes, inclusive (0 is payment 1).
    qsizetype firstRow = 0;
    qsizetype lastRow = 0;
    RowTotals sums;
    // After the year's last payment.
    Cents endBalance = 0;
    Cents endCumulativeInterest = 0;
    // The largest magnitude of each amount in the year's rows (period 0),
    // which sizes the columns that show them.
    ScheduleRow largest;

    qsizetype payments() const { return lastRow - firstRow + 1; }
    bool operator==(const YearSubtotal &) const = default;
};

// Every row of a valid schedule summed; zeros for an invalid one.
RowTotals scheduleTotals(const Schedule &schedule);

// The years in order, each with at least one payment; empty for an
// invalid schedule. Calendar years when dates has dates; otherwise each
// loan year holds paymentsPerYear(frequency) payments (the last may hold
// fewer).
QList<YearSubtotal> yearSubtotals(const Schedule &schedule, const PaymentDates &dates);

// "Year,Payments,Paid,Interest,Principal,Extra,Balance at year end", then a
// line a year, in the schedule CSV's form ("." decimals, no grouping, CRLF).
bool writeYearsCsv(QIODevice &device, const QList<YearSubtotal> &years);
QByteArray yearsCsv(const QList<YearSubtotal> &years);

} // namespace norvale::schedule
