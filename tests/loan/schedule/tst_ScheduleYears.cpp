// A schedule summed by year and in all: calendar years with dates, loan
// years of the frequency's payments a year without, and the "by year" CSV.
// Expected figures come from tests/loan/schedule/reference.py (exact fractions,
// its own dates), not from the library.
#include "loan/schedule/YearSubtotals.h"

#include <QTest>

using norvale::calc::Frequency;
using namespace norvale::schedule;

namespace {

// year, payments, paid, interest, principal, extra, balance at year end
struct YearRow {
    // Holds one year's subtotal as plain values. year is the calendar year when the schedule has
    // dates and the loan-year number (1, 2, …) when it does not. All money fields are integer
    // cents, and paid includes extra: in the December row, 143229 interest + 21003 principal =
    // 164232 paid.
    int year;
    qint64 payments;
    Cents paid;
    Cents interest;
    Cents principal;
    Cents extra;
    Cents endBalance;

    // The defaulted comparison checks all seven fields member by member, so QCOMPARE can compare
    // whole rows. The toString specialisation below prints both rows when they differ.
    bool operator==(const YearRow &) const = default;
};

// Flattens a YearSubtotal into the comparable shape. The payment count and the paid sum come from
// the subtotal's own methods rather than stored fields. The brace order must follow YearRow's
// declaration order, because this is aggregate initialisation.
YearRow rowOf(const YearSubtotal &year)
{
    return {year.year,           year.payments(),        year.sums.paid(), year.sums.interest,
            year.sums.principal, year.sums.extra,        year.endBalance};
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the library's value types and the row
// lists through the data-driven test.
Q_DECLARE_METATYPE(Loan)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(QList<YearRow>)

namespace QTest {
// QCOMPARE calls this on a mismatch to print a row. QTest frees the returned buffer with delete[],
// so it must come from qstrdup.
template <> char *toString(const YearRow &row)
{
    // Each placeholder is replaced in turn. The substituted values are digits only, so no later
    // placeholder can appear inside an earlier value. Cents print as raw integers, for example
    // 164232 rather than 1642.32.
    return qstrdup(QByteArray("{%1, %2, %3, %4, %5, %6, %7}")
                       .replace("%1", QByteArray::number(row.year))
                       .replace("%2", QByteArray::number(row.payments))
                       .replace("%3", QByteArray::number(row.paid))
                       .replace("%4", QByteArray::number(row.interest))
                       .replace("%5", QByteArray::number(row.principal))
                       .replace("%6", QByteArray::number(row.extra))
                       .replace("%7", QByteArray::number(row.endBalance))
                       .constData());
}
} // namespace QTest

class TestScheduleYears : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a loan (cents, frequency, payment count, rate in millionths of a percent, so
    // 6'875'000 is 6.875 %), the extras, the first payment date, and the expected years. An
    // invalid QDate means there is no calendar, and years become loan years.
    void yearsAsTheReferenceSumsThem_data()
    {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<ExtraPayments>("extras");
        QTest::addColumn<QDate>("firstPayment");
        QTest::addColumn<QList<YearRow>>("expected");
    // A first payment on 17 December leaves 2026 only one payment. The 360 payments then split as
    // 1 + 29 × 12 + 11, so the loan ends in 2056 with 11 payments.
    QTest::newRow("monthly from 17 December, calendar years")
        << Loan{25000000, Frequency::Monthly, 360, 6'875'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate::fromString("2026-12-17", Qt::ISODate)
        << QList<YearRow>{{2026, 1, 164232, 143229, 21003, 0, 24978997}, {2027, 12, 1970784, 1709165, 261619, 0, 24717378}, {2028, 12, 1970784, 1690599, 280185, 0, 24437193}, {2029, 12, 1970784, 1670719, 300065, 0, 24137128}, {2030, 12, 1970784, 1649427, 321357, 0, 23815771}, {2031, 12, 1970784, 1626623, 344161, 0, 23471610}, {2032, 12, 1970784, 1602203, 368581, 0, 23103029}, {2033, 12, 1970784, 1576050, 394734, 0, 22708295}, {2034, 12, 1970784, 1548040, 422744, 0, 22285551}, {2035, 12, 1970784, 1518043, 452741, 0, 21832810}, {2036, 12, 1970784, 1485917, 484867, 0, 21347943}, {2037, 12, 1970784, 1451511, 519273, 0, 20828670}, {2038, 12, 1970784, 1414665, 556119, 0, 20272551}, {2039, 12, 1970784, 1375203, 595581, 0, 19676970}, {2040, 12, 1970784, 1332942, 637842, 0, 19039128}, {2041, 12, 1970784, 1287680, 683104, 0, 18356024}, {2042, 12, 1970784, 1239210, 731574, 0, 17624450}, {2043, 12, 1970784, 1187297, 783487, 0, 16840963}, {2044, 12, 1970784, 1131706, 839078, 0, 16001885}, {2045, 12, 1970784, 1072163, 898621, 0, 15103264}, {2046, 12, 1970784, 1008402, 962382, 0, 14140882}, {2047, 12, 1970784, 940110, 1030674, 0, 13110208}, {2048, 12, 1970784, 866976, 1103808, 0, 12006400}, {2049, 12, 1970784, 788651, 1182133, 0, 10824267}, {2050, 12, 1970784, 704768, 1266016, 0, 9558251}, {2051, 12, 1970784, 614935, 1355849, 0, 8202402}, {2052, 12, 1970784, 518726, 1452058, 0, 6750344}, {2053, 12, 1970784, 415690, 1555094, 0, 5195250}, {2054, 12, 1970784, 305342, 1665442, 0, 3529808}, {2055, 12, 1970784, 187167, 1783617, 0, 1746191}, {2056, 11, 1806794, 60603, 1746191, 0, 0}};
    // Every payment adds 200.00 extra, and payment 12 adds a further 10,000.00. That makes 2027's
    // extra 12 × 20000 + 1000000 = 1240000 cents. The loan ends in 2039. The last year has 10
    // payments but only 9 × 20000 of extra, so the final payment carries none.
    QTest::newRow("monthly with extras ends early")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000} << ExtraPayments{20000, QList<OneOffExtra>{{12, 1000000}}} << QDate::fromString("2027-01-31", Qt::ISODate)
        << QList<YearRow>{{2027, 12, 2184040, 862299, 81741, 1240000, 8678259}, {2028, 12, 1184040, 741896, 202144, 240000, 8236115}, {2029, 12, 1184040, 701615, 242425, 240000, 7753690}, {2030, 12, 1184040, 657670, 286370, 240000, 7227320}, {2031, 12, 1184040, 609721, 334319, 240000, 6653001}, {2032, 12, 1184040, 557402, 386638, 240000, 6026363}, {2033, 12, 1184040, 500317, 443723, 240000, 5342640}, {2034, 12, 1184040, 438034, 506006, 240000, 4596634}, {2035, 12, 1184040, 370076, 573964, 240000, 3782670}, {2036, 12, 1184040, 295928, 648112, 240000, 2894558}, {2037, 12, 1184040, 215024, 729016, 240000, 1925542}, {2038, 12, 1184040, 126751, 817289, 240000, 868253}, {2039, 10, 900667, 32414, 688253, 180000, 0}};
    // With no date, the 30 payments group as 12, 12 and 6. The one-off extra on payment 14 lands
    // in loan year 2, which covers payments 13 to 24.
    QTest::newRow("monthly without dates: loan years of 12")
        << Loan{10000000, Frequency::Monthly, 30, 8'750'000} << ExtraPayments{0, QList<OneOffExtra>{{14, 50000}}} << QDate()
        << QList<YearRow>{{1, 12, 4467948, 727347, 3740601, 0, 6259399}, {2, 12, 4517948, 382824, 4085124, 50000, 2124275}, {3, 6, 2177803, 53528, 2124275, 0, 0}};
    QTest::newRow("weekly without dates: loan years of 52")
        << Loan{1500000, Frequency::Weekly, 120, 12'500'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate()
        << QList<YearRow>{{1, 52, 749008, 151661, 597347, 0, 902653}, {2, 52, 749008, 72223, 676785, 0, 225868}, {3, 16, 230512, 4644, 225868, 0, 0}};
    // The first payment falls on 25 December 2023, so later payments come every seven days. 2024
    // then holds 53 of them, and 53 × 14404 = 763412 paid. The four years add to 1 + 53 + 52 + 14
    // = 120.
    QTest::newRow("weekly over year ends: 53 payments in 2024")
        << Loan{1500000, Frequency::Weekly, 120, 12'500'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate::fromString("2023-12-25", Qt::ISODate)
        << QList<YearRow>{{2023, 1, 14404, 3606, 10798, 0, 1489202}, {2024, 53, 763412, 152365, 611047, 0, 878155}, {2025, 52, 749008, 68966, 680042, 0, 198113}, {2026, 14, 201704, 3591, 198113, 0, 0}};
    // The first year counts 28 and 29 February plus March to December, which gives 2 + 306 = 308
    // payments. The years add to 308 + 365 + 365 + 162 = 1200.
    QTest::newRow("daily over leap years")
        << Loan{25000000, Frequency::Daily365, 1200, 6'000'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate::fromString("2024-02-28", Qt::ISODate)
        << QList<YearRow>{{2024, 308, 7070756, 1116790, 5953966, 0, 19046034}, {2025, 365, 8379305, 921893, 7457412, 0, 11588622}, {2026, 365, 8379305, 460786, 7918519, 0, 3670103}, {2027, 162, 3719495, 49392, 3670103, 0, 0}};
    // Daily360 without a calendar uses loan years of 360 payments, giving 360 + 360 + 280 = 1000.
    QTest::newRow("daily 360 without a calendar: loan years of 360")
        << Loan{9999999, Frequency::Daily360, 1000, 4'125'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate()
        << QList<YearRow>{{1, 360, 3810240, 341654, 3468586, 0, 6531413}, {2, 360, 3810240, 195587, 3614653, 0, 2916760}, {3, 280, 2963975, 47215, 2916760, 0, 0}};
    // Constant counts 24 payments a year here, so 30 payments give one full year and then 6.
    QTest::newRow("constant frequency: 24 a year")
        << Loan{100000, Frequency::Constant, 30, 1'500'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate()
        << QList<YearRow>{{1, 24, 99936, 23655, 76281, 0, 23719}, {2, 6, 24980, 1261, 23719, 0, 0}};
    // One annual payment carries the whole year's interest: 100000 cents × 12.345 % = 12345 cents.
    QTest::newRow("one payment")
        << Loan{100000, Frequency::Annually, 1, 12'345'000} << ExtraPayments{0, QList<OneOffExtra>{}} << QDate::fromString("2025-06-30", Qt::ISODate)
        << QList<YearRow>{{2025, 1, 112345, 12345, 100000, 0, 0}};
    }

    // Builds the schedule, groups its rows by the year that PaymentDates assigns, and compares row
    // by row. It then checks that the year ranges tile the schedule and agree with the totals.
    void yearsAsTheReferenceSumsThem()
    {
        QFETCH(Loan, loan);
        QFETCH(ExtraPayments, extras);
        QFETCH(QDate, firstPayment);
        QFETCH(QList<YearRow>, expected);
        const Schedule schedule = buildSchedule(loan, extras);
        QVERIFY(schedule.isValid());
        const QList<YearSubtotal> years = yearSubtotals(schedule, PaymentDates(firstPayment, loan.frequency));
        QList<YearRow> got;
        for (const YearSubtotal &year : years)
            got << rowOf(year);
        // The size is compared first, so a wrong year count fails cleanly instead of indexing past
        // the end of either list.
        QCOMPARE(got.size(), expected.size());
        for (qsizetype k = 0; k < got.size(); ++k)
            QCOMPARE(got[k], expected[k]);

        // The years cover every row once, in order, and add up to the totals row.
        QCOMPARE(years.first().firstRow, 0);
        // lastRow is an inclusive row index, so the final year must end on rowCount() - 1.
        QCOMPARE(years.last().lastRow, schedule.rowCount() - 1);
        // Each year must start right after the previous one ends, with no gap and no overlap.
        for (qsizetype k = 1; k < years.size(); ++k)
            QCOMPARE(years[k].firstRow, years[k - 1].lastRow + 1);
        // The expected years' paid sum must equal both scheduleTotals and the schedule's own
        // summary. This ties the grouping to the figures the schedule reports.
        const RowTotals totals = scheduleTotals(schedule);
        Cents paid = 0;
        for (const YearRow &year : expected)
            paid += year.paid;
        QCOMPARE(totals.paid(), paid);
        QCOMPARE(totals.paid(), schedule.summary().totalPaid);
        QCOMPARE(totals.interest, schedule.summary().totalInterest);
        QCOMPARE(totals.extra, schedule.summary().totalExtra);
        // Extra payments go to the balance, so scheduled principal plus extra together repay
        // exactly the amount borrowed.
        QCOMPARE(totals.principal + totals.extra, loan.amount);
    }

    // A count of 0 payments makes the schedule invalid. Grouping it, even with a default
    // PaymentDates, must give no years and all-zero totals.
    void anInvalidScheduleHasNoYears()
    {
        const Schedule schedule = buildSchedule(Loan{100000, Frequency::Monthly, 0, 5'000'000});
        QVERIFY(!schedule.isValid());
        QVERIFY(yearSubtotals(schedule, {}).isEmpty());
        QCOMPARE(scheduleTotals(schedule), RowTotals{});
    }

    void byYearCsvIsPlainData()
    {
        // 1,200.00 at 0 % over 14 monthly payments from 15 November 2024, 50.00
        // extra with payment 2: 2024 holds two payments, 2025 the rest.
        const Schedule schedule = buildSchedule(Loan{120000, Frequency::Monthly, 14, 0}, ExtraPayments{0, {{2, 5000}}});
        // The two payments of 2024 are 85.71 each plus the 50.00 extra: 171.42 + 50.00 = 221.42
        // paid, and 1200.00 − 221.42 = 978.58 remains. The CSV uses CRLF line ends, a dot decimal
        // point with two places, and no currency sign or grouping.
        const QByteArray csv = yearsCsv(yearSubtotals(schedule, PaymentDates(QDate(2024, 11, 15), Frequency::Monthly)));
        QCOMPARE(csv, QByteArray("Year,Payments,Paid,Interest,Principal,Extra,Balance at year end\r\n"
                                 "2024,2,221.42,0.00,171.42,50.00,978.58\r\n"
                                 "2025,12,978.58,0.00,978.58,0.00,0.00\r\n"));
        // Without dates the first column counts loan years.
        QVERIFY(yearsCsv(yearSubtotals(schedule, {})).contains("\r\n1,12,"));
    }
};

// The test needs no QApplication or QCoreApplication, only the test runner.
QTEST_APPLESS_MAIN(TestScheduleYears)
#include "tst_ScheduleYears.moc"
