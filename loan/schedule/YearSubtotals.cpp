/*
 * Groups a schedule's rows into years and sums them, and also gives whole-schedule totals and the
 * by-year CSV. `yearOf` maps a row index to a year: the due date's calendar year when dates exist,
 * else the loan year from the period. Because that year never decreases down the rows, each year's
 * last row is found by binary search. One pass over that run then gives its sums, largest
 * magnitudes and closing balance and cumulative interest. `writeYearsCsv` builds the whole text
 * and writes it as UTF-8 in one call; `yearsCsv` runs it into memory.
 */
#include "loan/schedule/YearSubtotals.h"

#include <QBuffer>

namespace norvale::schedule {

namespace {

void add(RowTotals &sums, const ScheduleRow &row)
{
    sums.payment += row.payment;
    sums.interest += row.interest;
    sums.principal += row.principal;
    sums.extra += row.extra;
}

Cents magnitude(Cents cents)
{
    // Negative amounts are compared by size, so the largest value sizes a column by its width, not
    // its sign.
    return cents < 0 ? -cents : cents;
}

} // namespace

RowTotals scheduleTotals(const Schedule &schedule)
{
    RowTotals sums;
    // An invalid schedule is treated as having no rows, so its totals stay zero.
    const qsizetype rows = schedule.isValid() ? schedule.rowCount() : 0;
    for (qsizetype index = 0; index < rows; ++index)
        add(sums, schedule.row(index));
    return sums;
}

QList<YearSubtotal> yearSubtotals(const Schedule &schedule, const PaymentDates &dates)
{
    QList<YearSubtotal> years;
    if (!schedule.isValid())
        return years;
    const qsizetype rows = schedule.rowCount();
    const bool calendar = dates.hasDates();
    // At least 1, so the loan-year division below can never divide by zero.
    const qint64 perYear = std::max(1, paymentsPerYear(schedule.loan().frequency));
    const auto yearOf = [&](qsizetype index) {
        const qint64 period = schedule.row(index).period;
        // A loan year comes from the period; for example, 12 payments a year and period 13 give
        // (13 − 1) / 12 + 1 = 2.
        return calendar ? dates.dateOf(period).year()
                        : static_cast<int>((period - 1) / perYear + 1);
    };
    // Due dates only move forward: each year's last row is found by halving
    // instead of asking every row for its date (a million daily payments
    // are some 2,700 years).
    for (qsizetype first = 0; first < rows;) {
        YearSubtotal year;
        year.year = yearOf(first);
        year.calendarYear = calendar;
        year.firstRow = first;
        // Invariant: row `low` is in the year and rows after `high` are not. Rows after `high` are
        // in later years because years never go backwards.
        qsizetype low = first, high = rows - 1;
        while (low < high) {
            // Takes the upper middle: with the lower one, `low = middle` would not move when `high
            // == low + 1`, and the loop would never end.
            const qsizetype middle = low + (high - low + 1) / 2;
            if (yearOf(middle) == year.year)
                low = middle;
            else
                high = middle - 1;
        }
        year.lastRow = low;
        // Declared outside the loop so that, afterwards, it holds the year's last row. There is
        // always one, since `first <= low`.
        ScheduleRow row;
        // Starts from a default row, so each maximum begins at that row's values.
        ScheduleRow &most = year.largest;
        for (qsizetype index = first; index <= low; ++index) {
            row = schedule.row(index);
            add(year.sums, row);
            most.payment = std::max(most.payment, magnitude(row.payment));
            most.interest = std::max(most.interest, magnitude(row.interest));
            most.principal = std::max(most.principal, magnitude(row.principal));
            most.extra = std::max(most.extra, magnitude(row.extra));
            most.balance = std::max(most.balance, magnitude(row.balance));
            most.cumulativeInterest =
                std::max(most.cumulativeInterest, magnitude(row.cumulativeInterest));
        }
        year.endBalance = row.balance;
        year.endCumulativeInterest = row.cumulativeInterest;
        years.append(year);
        // The next year begins right after this one's last row, so every row lands in exactly one
        // year.
        first = low + 1;
    }
    return years;
}

bool writeYearsCsv(QIODevice &device, const QList<YearSubtotal> &years)
{
    // Data for other programs: the header stays in English whatever the
    // user's language, as the schedule CSV's does.
    QString text =
        QStringLiteral("Year,Payments,Paid,Interest,Principal,Extra,Balance at year end\r\n");
    for (const YearSubtotal &year : years) {
        const QStringList cells{
            QString::number(year.year),          QString::number(year.payments()),
            plainCentsText(year.sums.paid()),    plainCentsText(year.sums.interest),
            plainCentsText(year.sums.principal), plainCentsText(year.sums.extra),
            plainCentsText(year.endBalance)};
        text += cells.join(u',') + QStringLiteral("\r\n");
    }
    const QByteArray bytes = text.toUtf8();
    // True only when the device accepted every byte of the UTF-8 text.
    return device.write(bytes) == bytes.size();
}

QByteArray yearsCsv(const QList<YearSubtotal> &years)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of the write is not checked here; the returned bytes are whatever the buffer
    // received.
    writeYearsCsv(buffer, years);
    return bytes;
}

} // namespace norvale::schedule
