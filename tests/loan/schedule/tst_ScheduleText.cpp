// Payment dates, the schedule's columns, the CSV file and the clipboard
// text. Expected dates and the CSV text come from reference.py, except the
// twice-a-month dates, which are written out by hand.
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/ScheduleText.h"

#include <QBuffer>
#include <QTest>

using namespace norvale::schedule;
using norvale::calc::Frequency;

// Checks the payment-date calendar and the text forms of a loan schedule through data-driven Qt
// Test slots. PaymentDates maps a first date and a Frequency to the due date of each 1-based
// period. buildSchedule turns a Loan, with amounts in cents, and optional ExtraPayments into rows.
// scheduleColumns picks the columns from the schedule and the dates, and scheduleCsv,
// writeScheduleCsv and scheduleTabText then render the rows in that column order. Each *_data slot
// fills a table that its namesake slot reads with QFETCH, once per row, and the writers must get
// the same PaymentDates the columns were chosen from.
class TestScheduleText : public QObject {
    Q_OBJECT
private slots:
    void dueDates_data();
    void dueDates();
    void twiceAMonthDates_data();
    void twiceAMonthDates();
    void twiceAMonthKeepsTwoFixedDays();
    void noDatesWithoutACalendar_data();
    void noDatesWithoutACalendar();
    void csvHeaders_data();
    void csvHeaders();
    void csvMatchesTheReference();
    void csvDatesTwiceAMonth();
    void csvWithExtrasCarriesTheExtraColumn();
    void csvOfNoScheduleIsTheHeaderOnly();
    void csvReportsADeviceThatFails();
    void csvFieldsAreQuotedOnlyWhenNeeded_data();
    void csvFieldsAreQuotedOnlyWhenNeeded();
    void tabTextUsesTheFormatterAndTheSelection();
};

// Each row gives a first date, a frequency, a 1-based period and its due date. Period 1 is the
// first date itself, so period n lies n - 1 steps after it. The day of month always comes from the
// first date, never from the previous clamped date: from 31 January 2023, payment 2 clamps to 28
// February, but payment 3 is back on 31 March.
void TestScheduleText::dueDates_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("due");

    QTest::newRow("monthly from 31 January clamps to February's end, payment 1")
        << QDate(2023, 1, 31) << Frequency::Monthly << 1
        << QDate::fromString("2023-01-31", Qt::ISODate);
    QTest::newRow("monthly from 31 January clamps to February's end, payment 2")
        << QDate(2023, 1, 31) << Frequency::Monthly << 2
        << QDate::fromString("2023-02-28", Qt::ISODate);
    QTest::newRow("monthly from 31 January clamps to February's end, payment 3")
        << QDate(2023, 1, 31) << Frequency::Monthly << 3
        << QDate::fromString("2023-03-31", Qt::ISODate);
    QTest::newRow("monthly from 31 January clamps to February's end, payment 4")
        << QDate(2023, 1, 31) << Frequency::Monthly << 4
        << QDate::fromString("2023-04-30", Qt::ISODate);
    QTest::newRow("monthly from 31 January clamps to February's end, payment 13")
        << QDate(2023, 1, 31) << Frequency::Monthly << 13
        << QDate::fromString("2024-01-31", Qt::ISODate);
    QTest::newRow("monthly from 31 January in a leap year, payment 2")
        << QDate(2024, 1, 31) << Frequency::Monthly << 2
        << QDate::fromString("2024-02-29", Qt::ISODate);
    QTest::newRow("monthly from 31 January in a leap year, payment 3")
        << QDate(2024, 1, 31) << Frequency::Monthly << 3
        << QDate::fromString("2024-03-31", Qt::ISODate);
    QTest::newRow("monthly from the 29th, payment 2")
        << QDate(2023, 1, 29) << Frequency::Monthly << 2
        << QDate::fromString("2023-02-28", Qt::ISODate);
    QTest::newRow("monthly from the 29th, payment 3")
        << QDate(2023, 1, 29) << Frequency::Monthly << 3
        << QDate::fromString("2023-03-29", Qt::ISODate);
    QTest::newRow("monthly from the 29th, payment 14")
        << QDate(2023, 1, 29) << Frequency::Monthly << 14
        << QDate::fromString("2024-02-29", Qt::ISODate);
    // Quarterly steps clamp the same way: 30 November plus three months is 29 February 2024, and
    // three months later the day returns to 30, giving 30 May.
    QTest::newRow("quarterly from 30 November, payment 2")
        << QDate(2023, 11, 30) << Frequency::Quarterly << 2
        << QDate::fromString("2024-02-29", Qt::ISODate);
    QTest::newRow("quarterly from 30 November, payment 3")
        << QDate(2023, 11, 30) << Frequency::Quarterly << 3
        << QDate::fromString("2024-05-30", Qt::ISODate);
    QTest::newRow("quarterly from 30 November, payment 5")
        << QDate(2023, 11, 30) << Frequency::Quarterly << 5
        << QDate::fromString("2024-11-30", Qt::ISODate);
    QTest::newRow("biannually from 31 August, payment 2")
        << QDate(2023, 8, 31) << Frequency::Biannually << 2
        << QDate::fromString("2024-02-29", Qt::ISODate);
    QTest::newRow("biannually from 31 August, payment 3")
        << QDate(2023, 8, 31) << Frequency::Biannually << 3
        << QDate::fromString("2024-08-31", Qt::ISODate);
    QTest::newRow("biannually from 31 August, payment 4")
        << QDate(2023, 8, 31) << Frequency::Biannually << 4
        << QDate::fromString("2025-02-28", Qt::ISODate);
    // Annually from a leap day clamps to 28 February in the common years and returns to 29
    // February in 2028.
    QTest::newRow("annually from 29 February, payment 2")
        << QDate(2024, 2, 29) << Frequency::Annually << 2
        << QDate::fromString("2025-02-28", Qt::ISODate);
    QTest::newRow("annually from 29 February, payment 4")
        << QDate(2024, 2, 29) << Frequency::Annually << 4
        << QDate::fromString("2027-02-28", Qt::ISODate);
    QTest::newRow("annually from 29 February, payment 5")
        << QDate(2024, 2, 29) << Frequency::Annually << 5
        << QDate::fromString("2028-02-29", Qt::ISODate);
    // Daily365 steps whole calendar days, leap day included: from 28 February 2024, payment 366 is
    // 365 days on, passes 29 February and lands on 27 February 2025.
    QTest::newRow("daily over a leap day, payment 2")
        << QDate(2024, 2, 28) << Frequency::Daily365 << 2
        << QDate::fromString("2024-02-29", Qt::ISODate);
    QTest::newRow("daily over a leap day, payment 3")
        << QDate(2024, 2, 28) << Frequency::Daily365 << 3
        << QDate::fromString("2024-03-01", Qt::ISODate);
    QTest::newRow("daily over a leap day, payment 366")
        << QDate(2024, 2, 28) << Frequency::Daily365 << 366
        << QDate::fromString("2025-02-27", Qt::ISODate);
    QTest::newRow("daily over a leap day, payment 10950")
        << QDate(2024, 2, 28) << Frequency::Daily365 << 10950
        << QDate::fromString("2054-02-19", Qt::ISODate);
    // Weekly and biweekly steps are fixed day counts: weekly payment 53 is 52 × 7 = 364 days after
    // 25 December 2023, which in the 366-day 2024 is 23 December; biweekly payment 27 is 26 × 14,
    // the same 364 days.
    QTest::newRow("weekly over the year end, payment 2")
        << QDate(2023, 12, 25) << Frequency::Weekly << 2
        << QDate::fromString("2024-01-01", Qt::ISODate);
    QTest::newRow("weekly over the year end, payment 53")
        << QDate(2023, 12, 25) << Frequency::Weekly << 53
        << QDate::fromString("2024-12-23", Qt::ISODate);
    QTest::newRow("biweekly, payment 2") << QDate(2023, 12, 25) << Frequency::Biweekly << 2
                                         << QDate::fromString("2024-01-08", Qt::ISODate);
    QTest::newRow("biweekly, payment 27") << QDate(2023, 12, 25) << Frequency::Biweekly << 27
                                          << QDate::fromString("2024-12-23", Qt::ISODate);
}

void TestScheduleText::dueDates()
{
    QFETCH(QDate, first);
    QFETCH(Frequency, frequency);
    QFETCH(int, period);
    QFETCH(QDate, due);

    const PaymentDates dates(first, frequency);
    // Every row here has a valid first date and a calendar frequency, so dates must be on;
    // otherwise dateOf would return an invalid date, as noDatesWithoutACalendar shows.
    QVERIFY(dates.hasDates());
    QCOMPARE(dates.dateOf(period), due);
}

// Payments 1, 2, 3, ... from the first date: the first date's day d and
// d + 15 when d <= 15, d - 15 and d otherwise, each clamped to the month's end.
void TestScheduleText::twiceAMonthDates_data()
{
    QTest::addColumn<QList<QDate>>("dates");

    // A shorthand that keeps the long expected lists readable.
    const auto on = [](int year, int month, int day) { return QDate(year, month, day); };
    QTest::newRow("from the 1st: the 1st and the 16th")
        << QList<QDate>{on(2024, 1, 1), on(2024, 1, 16), on(2024, 2, 1), on(2024, 2, 16),
                        on(2024, 3, 1), on(2024, 3, 16)};
    QTest::newRow("from the 15th: the 30th clamps to 28 February")
        << QList<QDate>{on(2023, 1, 15), on(2023, 1, 30), on(2023, 2, 15), on(2023, 2, 28),
                        on(2023, 3, 15), on(2023, 3, 30), on(2023, 4, 15)};
    QTest::newRow("from the 15th in a leap year: 29 February")
        << QList<QDate>{on(2024, 1, 15), on(2024, 1, 30), on(2024, 2, 15), on(2024, 2, 29),
                        on(2024, 3, 15), on(2024, 3, 30)};
    QTest::newRow("from 14 February: the 29th clamps in February only")
        << QList<QDate>{on(2023, 2, 14), on(2023, 2, 28), on(2023, 3, 14), on(2023, 3, 29),
                        on(2023, 4, 14)};
    // From the 16th, d > 15 gives the pair 1st and 16th, so the first date is the later day and
    // payment 2 falls in the next month.
    QTest::newRow("from the 16th: the first date is the later day")
        << QList<QDate>{on(2023, 1, 16), on(2023, 2, 1), on(2023, 2, 16), on(2023, 3, 1),
                        on(2023, 3, 16)};
    QTest::newRow("from 17 December: the 2nd and the 17th over the year end")
        << QList<QDate>{on(2019, 12, 17), on(2020, 1, 2), on(2020, 1, 17), on(2020, 2, 2),
                        on(2020, 2, 17), on(2020, 3, 2), on(2020, 3, 17), on(2020, 4, 2),
                        on(2020, 4, 17), on(2020, 5, 2)};
    QTest::newRow("from the 29th: the 14th and the 29th, 28 February")
        << QList<QDate>{on(2023, 1, 29), on(2023, 2, 14), on(2023, 2, 28), on(2023, 3, 14),
                        on(2023, 3, 29), on(2023, 4, 14), on(2023, 4, 29)};
    QTest::newRow("from the 29th in a leap year: 29 February")
        << QList<QDate>{on(2024, 1, 29), on(2024, 2, 14), on(2024, 2, 29), on(2024, 3, 14)};
    QTest::newRow("from 30 November: the 15th and the 30th")
        << QList<QDate>{on(2023, 11, 30), on(2023, 12, 15), on(2023, 12, 30), on(2024, 1, 15),
                        on(2024, 1, 30), on(2024, 2, 15), on(2024, 2, 29), on(2024, 3, 15),
                        on(2024, 3, 30)};
    // From the 31st the pair is the 16th and the 31st, and the later day clamps to each month's
    // end: 29 February, 30 April.
    QTest::newRow("from the 31st: the 16th and the month's last day")
        << QList<QDate>{on(2024, 1, 31), on(2024, 2, 16), on(2024, 2, 29), on(2024, 3, 16),
                        on(2024, 3, 31), on(2024, 4, 16), on(2024, 4, 30), on(2024, 5, 16),
                        on(2024, 5, 31)};
    QTest::newRow("from the 31st, February of a common year")
        << QList<QDate>{on(2023, 1, 31), on(2023, 2, 16), on(2023, 2, 28), on(2023, 3, 16),
                        on(2023, 3, 31)};
    // The pair here is the 14th and the 29th; 29 March shows the day comes from the first date,
    // not from a February clamp.
    QTest::newRow("from 29 February: the 14th and the 29th, not the 28th")
        << QList<QDate>{on(2024, 2, 29), on(2024, 3, 14), on(2024, 3, 29), on(2024, 4, 14),
                        on(2024, 4, 29)};
}

void TestScheduleText::twiceAMonthDates()
{
    QFETCH(QList<QDate>, dates);

    // The expected lists give two dates a month for Frequency::Bimonthly, and the first entry
    // serves as both the first date and payment 1.
    const PaymentDates schedule(dates.first(), Frequency::Bimonthly);
    QList<QDate> due;
    for (qint64 period = 1; period <= dates.size(); ++period)
        due << schedule.dateOf(period);
    QCOMPARE(due, dates);
}

// Every first date of a common and a leap year, 30 years of payments: two a
// month on the same two days (clamped), 24 to a year, none lost or doubled.
void TestScheduleText::twiceAMonthKeepsTwoFixedDays()
{
    // Walks all 731 first dates of 2023 and 2024, so each day of month is a start in both a common
    // and a leap year.
    for (QDate first(2023, 1, 1); first.year() < 2025; first = first.addDays(1)) {
        const int d = first.day();
        // early is the smaller of the two fixed days and early + 15 the larger: a first date on
        // the 20th gives 5 and 20, one on the 31st gives 16 and 31, the 31 clamping to 28 or 29 in
        // February.
        const int early = d <= 15 ? d : d - 15;
        const PaymentDates schedule(first, Frequency::Bimonthly);
        QDate previous;
        // 720 periods is 30 years at 24 a year.
        for (qint64 period = 1; period <= 720; ++period) {
            const QDate due = schedule.dateOf(period);
            const int last = due.daysInMonth();
            const bool onEarly = due.day() == std::min(early, last);
            const bool onLate = due.day() == std::min(early + 15, last);
            // A due date on neither fixed day fails, and so does one not strictly after the
            // previous, which catches a repeated or out-of-order payment; the message names the
            // first date, the period and the due date.
            if (!(onEarly || onLate) || (previous.isValid() && due <= previous))
                QFAIL(qPrintable(QStringLiteral("from %1, payment %2 on %3")
                                     .arg(first.toString(Qt::ISODate))
                                     .arg(period)
                                     .arg(due.toString(Qt::ISODate))));
            // A year later, the same day of the same month.
            if (period > 24) {
                // Stepping back 24 periods must land in the same month one year earlier, so a year
                // holds 24 payments.
                const QDate yearBefore = schedule.dateOf(period - 24);
                QCOMPARE(due.month(), yearBefore.month());
                QCOMPARE(due.year(), yearBefore.year() + 1);
            }
            previous = due;
        }
        // Payment 1 must equal the first date even when that date is the later of the two days.
        QCOMPARE(schedule.dateOf(1), first);
    }
}

// Constant and Daily360 have no calendar, and reason is a fragment the no-calendar text must
// contain. The last row keeps Monthly, which has a calendar, but passes a null first date; its
// empty reason makes the slot expect hasCalendar true and skip the text check.
void TestScheduleText::noDatesWithoutACalendar_data()
{
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QString>("reason");

    QTest::newRow("constant") << Frequency::Constant << QDate(2024, 1, 1) << "Constant";
    QTest::newRow("daily 360") << Frequency::Daily360 << QDate(2024, 1, 1) << "360 days";
    QTest::newRow("no first date") << Frequency::Monthly << QDate() << "";
}

void TestScheduleText::noDatesWithoutACalendar()
{
    QFETCH(Frequency, frequency);
    QFETCH(QDate, first);
    QFETCH(QString, reason);

    const PaymentDates dates(first, frequency);
    // Either cause leaves dates off, and dateOf then returns an invalid date.
    QVERIFY(!dates.hasDates());
    QVERIFY(!dates.dateOf(1).isValid());
    // hasCalendar takes only the frequency, so the empty-reason row is the only one where it is
    // true.
    QCOMPARE(PaymentDates::hasCalendar(frequency), reason.isEmpty());
    if (!reason.isEmpty())
        QVERIFY2(PaymentDates::noCalendarReason(frequency).contains(reason),
                 qPrintable(PaymentDates::noCalendarReason(frequency)));
    // Without dates there is no Date column.
    const Schedule schedule = buildSchedule(Loan{10000, Frequency::Constant, 12, 1'000'000});
    QVERIFY(!scheduleColumns(schedule, dates).contains(ScheduleColumn::Date));
}

// Columns run Period, Date, Payment, Interest, Principal, Extra, Balance, Cumulative interest.
// Date appears only with dates, Extra only with extra payments, and the header line ends in CRLF.
void TestScheduleText::csvHeaders_data()
{
    QTest::addColumn<bool>("withDates");
    QTest::addColumn<bool>("withExtras");
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("plain") << false << false
                           << QByteArray("Period,Payment,Interest,Principal,Balance,"
                                         "Cumulative interest\r\n");
    QTest::newRow("with extras") << false << true
                                 << QByteArray("Period,Payment,Interest,Principal,Extra,"
                                               "Balance,Cumulative interest\r\n");
    QTest::newRow("with dates") << true << false
                                << QByteArray("Period,Date,Payment,Interest,Principal,Balance,"
                                              "Cumulative interest\r\n");
    QTest::newRow("with both") << true << true
                               << QByteArray("Period,Date,Payment,Interest,Principal,Extra,"
                                             "Balance,Cumulative interest\r\n");
}

void TestScheduleText::csvHeaders()
{
    QFETCH(bool, withDates);
    QFETCH(bool, withExtras);
    QFETCH(QByteArray, header);

    // A nonzero first ExtraPayments member brings the Extra column in, and a default ExtraPayments
    // leaves it out.
    const ExtraPayments extras = withExtras ? ExtraPayments{100, {}} : ExtraPayments{};
    const Schedule schedule = buildSchedule(Loan{100000, Frequency::Monthly, 12, 6'000'000}, extras);
    // A null QDate turns the dates off even though Monthly has a calendar.
    const PaymentDates dates(withDates ? QDate(2024, 1, 15) : QDate(), Frequency::Monthly);
    const QList<ScheduleColumn> columns = scheduleColumns(schedule, dates);
    // The overload that takes two flags must give the same list as the one that reads the schedule
    // and the dates.
    QCOMPARE(columns, scheduleColumns(withDates, withExtras));
    const QByteArray csv = scheduleCsv(schedule, columns, dates);
    QVERIFY(csv.startsWith(header));
    // One line per payment after the header, all ending CRLF.
    QCOMPARE(csv.count("\r\n"), schedule.rowCount() + 1);
    // Equal counts of "\r\n" and '\n' mean no line ends in a bare LF.
    QCOMPARE(csv.count('\n'), schedule.rowCount() + 1);
}

void TestScheduleText::csvMatchesTheReference()
{
    // 100.10 over 4 monthly at 0, first payment 31 January 2024.
    const Schedule schedule = buildSchedule(Loan{10010, Frequency::Monthly, 4, 0});
    const PaymentDates dates(QDate(2024, 1, 31), Frequency::Monthly);
    // 100.10 over four is 25.025, written 25.03 for the first three payments; the last pays what
    // remains, 100.10 − 3 × 25.03 = 25.01, and leaves 0.00. Money has two decimals and no
    // separators, and the dates show the month-end clamp to 29 February and 30 April.
    QCOMPARE(scheduleCsv(schedule, scheduleColumns(schedule, dates), dates),
             QByteArray("Period,Date,Payment,Interest,Principal,Balance,Cumulative interest\r\n"
                        "1,2024-01-31,25.03,0.00,25.03,75.07,0.00\r\n"
                        "2,2024-02-29,25.03,0.00,25.03,50.04,0.00\r\n"
                        "3,2024-03-31,25.03,0.00,25.03,25.01,0.00\r\n"
                        "4,2024-04-30,25.01,0.00,25.01,0.00,0.00\r\n"));
}

void TestScheduleText::csvDatesTwiceAMonth()
{
    // 96.00 over 4 twice-monthly payments at 0 from 17 December 2019: the 17th
    // and the 2nd, over the year end.
    const Schedule schedule = buildSchedule(Loan{9600, Frequency::Bimonthly, 4, 0});
    const PaymentDates dates(QDate(2019, 12, 17), Frequency::Bimonthly);
    // 96.00 / 4 is exactly 24.00, so only the Date column varies, and it must follow the
    // twice-a-month calendar across the year end.
    QCOMPARE(scheduleCsv(schedule, scheduleColumns(schedule, dates), dates),
             QByteArray("Period,Date,Payment,Interest,Principal,Balance,Cumulative interest\r\n"
                        "1,2019-12-17,24.00,0.00,24.00,72.00,0.00\r\n"
                        "2,2020-01-02,24.00,0.00,24.00,48.00,0.00\r\n"
                        "3,2020-01-17,24.00,0.00,24.00,24.00,0.00\r\n"
                        "4,2020-02-02,24.00,0.00,24.00,0.00,0.00\r\n"));
}

void TestScheduleText::csvWithExtrasCarriesTheExtraColumn()
{
    // 1,000.00 over 12 months at 6% with 5,000.00 extra on payment 3, which
    // clears the balance (figures from the reference's schedule table).
    const Schedule schedule =
        buildSchedule(Loan{100000, Frequency::Monthly, 12, 6'000'000}, {0, {{3, 500000}}});
    // A default PaymentDates has no dates, so there is no Date column, and scheduleCsv is called
    // without a dates argument.
    const QByteArray csv = scheduleCsv(schedule, scheduleColumns(schedule, PaymentDates()));
    // Splitting on '\n' leaves the '\r' of each CRLF at the end of its line, hence the expected
    // endings.
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.size(), 5); // header, three payments, and the empty rest
    QCOMPARE(lines[1], QByteArray("1,86.07,5.00,81.07,0.00,918.93,5.00\r"));
    // The extra is capped at what remains: payment 2's interest is 13.78 − 5.00 − 4.19 = 4.59, so
    // the balance after it is 918.93 − (86.07 − 4.59) = 837.45; payment 3's principal of 81.88
    // leaves 755.57 as the extra, not the 5,000.00 asked.
    QCOMPARE(lines[3], QByteArray("3,86.07,4.19,81.88,755.57,0.00,13.78\r"));
}

void TestScheduleText::csvOfNoScheduleIsTheHeaderOnly()
{
    // Zero payments make the schedule invalid, and the writer still emits the header of the plain
    // columns.
    const Schedule schedule = buildSchedule(Loan{100000, Frequency::Monthly, 0, 6'000'000});
    QVERIFY(!schedule.isValid());
    QCOMPARE(scheduleCsv(schedule, scheduleColumns(false, false)),
             QByteArray("Period,Payment,Interest,Principal,Balance,Cumulative interest\r\n"));
}

void TestScheduleText::csvReportsADeviceThatFails()
{
    // The buffer is never opened, so any write to it fails.
    QBuffer closed;
    // ignoreMessage marks the QIODevice warning as expected, so it is not printed, and the test
    // fails if it never comes.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
    const Schedule schedule = buildSchedule(Loan{100000, Frequency::Monthly, 12, 6'000'000});
    // writeScheduleCsv returns false when the device refuses the bytes.
    QVERIFY(!writeScheduleCsv(closed, schedule, scheduleColumns(false, false)));

    // A large schedule goes out in several writes, every one checked.
    const Schedule daily = buildSchedule(Loan{25000000, Frequency::Daily365, 10950, 6'000'000});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writeScheduleCsv(buffer, daily, scheduleColumns(false, false)));
    // One line per schedule row plus the header.
    QCOMPARE(bytes.count('\n'), daily.rowCount() + 1);
    // The last row is period 10948, not the 10950 the Loan asks for, so the schedule's row count,
    // not the Loan's count, sets the number of lines.
    QVERIFY(bytes.endsWith("10948,16.85,0.00,16.85,0.00,289047.13\r\n"));
}

// A field is quoted only if it holds a comma, a double quote or a line break, and any quote inside
// is doubled.
void TestScheduleText::csvFieldsAreQuotedOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "Cumulative interest"
                           << "Cumulative interest";
    QTest::newRow("a comma") << "1,5"
                             << "\"1,5\"";
    QTest::newRow("a quote is doubled") << "say \"hi\""
                                        << "\"say \"\"hi\"\"\"";
    QTest::newRow("a line break") << "a\nb"
                                  << "\"a\nb\"";
}

void TestScheduleText::csvFieldsAreQuotedOnlyWhenNeeded()
{
    QFETCH(QString, field);
    QFETCH(QString, written);

    // csvField takes one field and returns it ready to join with commas.
    QCOMPARE(csvField(field), written);
}

void TestScheduleText::tabTextUsesTheFormatterAndTheSelection()
{
    const Schedule schedule = buildSchedule(Loan{10010, Frequency::Monthly, 4, 0});
    const PaymentDates dates(QDate(2024, 1, 31), Frequency::Monthly);
    // CellFormat carries the money and date callbacks that scheduleTabText uses for each cell.
    CellFormat format;
    // A locale-like form with a comma and a tab inside, which would split a
    // cell: it becomes a space.
    format.money = [](Cents cents) {
        // Cents split into whole units and two zero-padded cents, so 2503 becomes "$25,03\t" and 3
        // becomes "$0,03\t".
        return QStringLiteral("$%1,%2\t").arg(cents / 100).arg(cents % 100, 2, 10, QChar(u'0'));
    };
    // Dates come out as d.M.yyyy without zero padding, such as 29.2.2024.
    format.date = [](QDate date) { return date.toString(QStringLiteral("d.M.yyyy")); };
    const QList<ScheduleColumn> columns = scheduleColumns(schedule, dates);

    // The selection yields periods 2 and 4 only, each with all seven columns. The header line
    // always comes first, every line ends in a bare '\n', and the Period cell does not go through
    // the money callback.
    QCOMPARE(scheduleTabText(schedule, columns, dates, format, {{1, 1}, {3, 7}}),
             QStringLiteral("Period\tDate\tPayment\tInterest\tPrincipal\tBalance\t"
                            "Cumulative interest\n"
                            "2\t29.2.2024\t$25,03 \t$0,00 \t$25,03 \t$50,04 \t$0,00 \n"
                            "4\t30.4.2024\t$25,01 \t$0,00 \t$25,01 \t$0,00 \t$0,00 \n"));
    // No selection copies every row.
    QCOMPARE(scheduleTabText(schedule, columns, dates, format).count(u'\n'), 5);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, and the .moc include
// supplies the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestScheduleText)
#include "tst_ScheduleText.moc"
