/*
 * Sums schedule rows, either once over the whole schedule or in runs of consecutive rows that
 * share a year. Each run records its first and last row, its sums, and the balance and cumulative
 * interest after its last row. The runs can then be written as CSV, one line per year, or
 * collected into a byte array.
 */
#include "calculator/schedule/YearSubtotals.h"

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

} // namespace

RowTotals scheduleTotals(const Schedule &schedule)
{
    RowTotals sums;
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
    const qint64 perYear = std::max(1, paymentsPerYear(schedule.loan().frequency));
    for (qsizetype index = 0; index < rows; ++index) {
        const ScheduleRow row = schedule.row(index);
        // With payment dates the year is the calendar year of the row's date. Without them it is
        // the loan year counted from 1, so at 12 payments a year periods 1 to 12 give year 1 and
        // period 13 gives (13 - 1) / 12 + 1 = 2. The max with 1 keeps the division defined if
        // paymentsPerYear gives zero.
        const int year = calendar ? dates.dateOf(row.period).year()
                                  : static_cast<int>((row.period - 1) / perYear + 1);
        // A new subtotal starts whenever the year differs from the previous row's, so only
        // adjacent rows are grouped together.
        if (years.isEmpty() || years.last().year != year) {
            YearSubtotal next;
            next.year = year;
            next.calendarYear = calendar;
            next.firstRow = index;
            years.append(next);
        }
        YearSubtotal &current = years.last();
        current.lastRow = index;
        add(current.sums, row);
        current.endBalance = row.balance;
        current.endCumulativeInterest = row.cumulativeInterest;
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
    return device.write(bytes) == bytes.size();
}

QByteArray yearsCsv(const QList<YearSubtotal> &years)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeYearsCsv(buffer, years);
    return bytes;
}

} // namespace norvale::schedule
