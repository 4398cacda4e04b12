// norvale-loan with a lender's conventions: the four published loans as the
// command line prints them (figures from conventions_rows() and
// conv_schedule() in tests/loan/schedule/reference.py, which reproduce the
// published ones named in tst_LenderConventions.cpp), the CSV rows a day
// count and a dated extra give, and the options refused with their status.
#include "CliProcess.h"

#include <QTest>

namespace {

// Splits standard output at each newline, so an expected line matches only a whole printed line;
// the trailing newline leaves an empty last entry, which no expected line equals.
QStringList printedLines(const CliRun &run)
{
    return QString::fromUtf8(run.out).split(u'\n');
}

} // namespace

class TestCommandLineConventions : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the command's arguments and lines that must each appear somewhere in the
    // output, in any order; printed lines that a row does not list are not checked, so the
    // monthly-compounding row says nothing about a conventions line.
    void publishedLoans_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");

        // Rounding the payment up to a multiple of 1.00 gives 4385.00 for the regular payments,
        // while the last payment is smaller, at 4381.02.
        QTest::newRow("100,000 at 5% compounded twice a year, payment up to 1.00")
            << QStringList{"payment",   "--amount", "100000",        "--rate", "5",
                           "--count",   "24",       "--compounding", "2",      "--payment-rounding",
                           "up-to:1.00"}
            << QStringList{"payment: 4385.00", "last_payment: 4381.02",
                           "conventions: compounded 2 times a year, payment rounded up to 1.00"};
        QTest::newRow("500,000 at 5% compounded twice a year over 300 months")
            << QStringList{"payment", "--amount", "500000",        "--rate", "5",
                           "--count", "300",      "--compounding", "2"}
            << QStringList{"payment: 2908.02", "last_payment: 2911.02"};
        // With compounding 12 times a year on monthly payments, the expected figures are those of
        // a loan with no conventions at all.
        QTest::newRow("the same compounded monthly is the plain loan")
            << QStringList{"payment", "--amount", "500000",        "--rate", "5",
                           "--count", "300",      "--compounding", "12"}
            << QStringList{"payment: 2922.95", "last_payment: 2922.89",
                           "total_interest: 376884.94"};
        // With --summary, schedule prints key: value lines such as payment: and total_interest:
        // instead of the CSV rows that theCsvCountsTheDays reads.
        QTest::newRow("180,000 at 7.75% with interest rounded half even")
            << QStringList{"schedule", "--summary", "--amount",
                           "180000",   "--rate",    "7.75",
                           "--count",  "360",       "--interest-rounding",
                           "half-even"}
            << QStringList{"payment: 1289.54", "last_payment: 1292.54",
                           "total_interest: 284237.40"};
        // A day count with a start date adds start_date, conventions and payoff_date lines; here
        // the last payment, 2276.35, differs from the regular 1798.65.
        QTest::newRow("300,000 at 6% actual/365 from 2025-01-01")
            << QStringList{"schedule",    "--summary",  "--amount",     "300000",
                           "--rate",      "6",          "--count",      "360",
                           "--day-count", "actual/365", "--start-date", "2025-01-01"}
            << QStringList{"payment: 1798.65",          "last_payment: 2276.35",
                           "total_interest: 347991.70", "start_date: 2025-01-01",
                           "conventions: Actual/365",   "payoff_date: 2055-01-01"};
        // The two dated extras, 5000 and 10000, add up to the total_extra of 15000.00, and the
        // loan ends after 50 payments instead of the 60 asked for.
        QTest::newRow("a dated extra between payments under actual/365")
            << QStringList{"schedule",       "--summary",
                           "--amount",       "100000",
                           "--rate",         "6",
                           "--count",        "60",
                           "--day-count",    "actual/365",
                           "--start-date",   "2025-01-01",
                           "--one-off-date", "2025-03-01:5000",
                           "--one-off-date", "2025-03-17:10000"}
            << QStringList{"payment: 1933.28", "payments: 50", "last_payment: 1705.21",
                           "total_interest: 11435.93", "total_extra: 15000.00"};
    }

    void publishedLoans()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        const CliRun run = runCli(arguments);
        // On a nonzero status the message is the program's standard error.
        QVERIFY2(run.status == 0, run.err.constData());
        const QStringList printed = printedLines(run);
        // A missing line fails with that line followed by the whole output, so the nearest printed
        // figure can be seen.
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + u'\n' + run.out));
    }

    // --first-date alone is enough for a day count here, whereas a day count with no date at all
    // is refused in wrongOptionsAreRefused. Each row follows from the one before: 1933.28 - 509.59
    // = 1423.69 of principal and 100000 - 1423.69 = 98576.31; then 98576.31 - 1479.56 - 5000 =
    // 92096.75 and 92096.75 - 1488.62 - 10000 = 80608.13, while cumulative interest goes 509.59,
    // 963.31, 1407.97.
    void theCsvCountsTheDays()
    {
        // Rows 1 to 3 of the reference: January's 31 days, February's 28,
        // and March's 31 lowered on the 17th by the extra.
        const CliRun run =
            runCli({"schedule", "--amount", "100000", "--rate", "6", "--count", "60", "--day-count",
                    "actual/365", "--first-date", "2025-02-01", "--one-off-date", "2025-03-01:5000",
                    "--one-off-date", "2025-03-17:10000"});
        QCOMPARE(run.status, 0);
        const QStringList lines = printedLines(run);
        // trimmed() drops a trailing carriage return or spaces, and value() yields an empty string
        // when fewer lines were printed, so a short output fails the comparison instead of
        // indexing past the end.
        QCOMPARE(lines.value(0).trimmed(),
                 "Period,Date,Payment,Interest,Principal,Extra,Balance,Cumulative interest");
        QCOMPARE(lines.value(1).trimmed(),
                 "1,2025-02-01,1933.28,509.59,1423.69,0.00,98576.31,509.59");
        QCOMPARE(lines.value(2).trimmed(),
                 "2,2025-03-01,1933.28,453.72,1479.56,5000.00,92096.75,963.31");
        QCOMPARE(lines.value(3).trimmed(),
                 "3,2025-04-01,1933.28,444.66,1488.62,10000.00,80608.13,1407.97");
    }

    void theStartDateIsTheAprsLoanDate()
    {
        // The first period's odd days count from the start date, as from
        // --loan-date: the two say the same.
        const QStringList loan{"apr",     "--amount", "100000",   "--rate", "6",
                               "--count", "360",      "--points", "1"};
        const CliRun byStart =
            runCli(loan + QStringList{"--start-date", "2025-01-15", "--first-date", "2025-03-01"});
        const CliRun byLoanDate =
            runCli(loan + QStringList{"--loan-date", "2025-01-15", "--first-date", "2025-03-01"});
        // whole has neither date, so it has no odd first period; its output must differ from the
        // dated runs.
        const CliRun whole = runCli(loan);
        QCOMPARE(byStart.status, 0);
        // The outputs are compared byte for byte, so the two options must give identical text, not
        // just the same APR.
        QCOMPARE(byStart.out, byLoanDate.out);
        QVERIFY(byStart.out != whole.out);
    }

    // Each row gives the arguments, the exit status and words the English error must contain.
    // Status 2 goes with an option that is malformed, unknown or lacks the date it needs; status 1
    // goes with options that parse but do not fit the loan or each other, such as a zero
    // compounding or a date after the last payment.
    void wrongOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");

        const QStringList schedule{"schedule", "--amount", "1000", "--rate", "5", "--count", "12"};
        QTest::newRow("a day count without dates")
            << (schedule + QStringList{"--day-count", "actual/360"}) << 2 << "--start-date";
        QTest::newRow("payment: a day count without a start date")
            << QStringList{"payment", "--amount", "1000",        "--rate", "5",
                           "--count", "12",       "--day-count", "30/360"}
            << 2 << "--start-date";
        // The message for an unknown day count names accepted choices, among them actual/actual.
        QTest::newRow("an unknown day count")
            << (schedule + QStringList{"--day-count", "actual/364", "--start-date", "2025-01-01"})
            << 2 << "actual/actual";
        QTest::newRow("compounding with a day count")
            << (schedule + QStringList{"--day-count", "actual/365", "--start-date", "2025-01-01",
                                       "--compounding", "2"})
            << 1 << "period only";
        QTest::newRow("compounding 0 times")
            << (schedule + QStringList{"--compounding", "0"}) << 1 << "--compounding";
        QTest::newRow("a rounding multiple of 0")
            << (schedule + QStringList{"--payment-rounding", "up-to:0"}) << 1 << "0.00";
        // A multiple of 1.005 has three decimals, so it is refused as a malformed option with
        // status 2, unlike the multiple of 0, which parses and is refused with status 1.
        QTest::newRow("a rounding multiple with three decimals")
            << (schedule + QStringList{"--payment-rounding", "up-to:1.005"}) << 2
            << "--payment-rounding";
        QTest::newRow("an unknown interest rounding")
            << (schedule + QStringList{"--interest-rounding", "bankers"}) << 2 << "half-even";
        // 2025-02-30 is not a calendar date, so the option fails to parse.
        QTest::newRow("a start date that is not a date")
            << (schedule + QStringList{"--start-date", "2025-02-30"}) << 2 << "--start-date";
        QTest::newRow("a dated extra without its amount")
            << (schedule +
                QStringList{"--first-date", "2025-01-01", "--one-off-date", "2025-03-01"})
            << 2 << "DATE:AMOUNT";
        QTest::newRow("a dated extra without dates")
            << (schedule + QStringList{"--one-off-date", "2025-03-01:100"}) << 2 << "--start-date";
        QTest::newRow("a dated extra after the last payment")
            << (schedule +
                QStringList{"--first-date", "2025-01-01", "--one-off-date", "2026-03-01:100"})
            << 1 << "after the last payment";
        QTest::newRow("a start after the first payment")
            << (schedule + QStringList{"--first-date", "2025-01-01", "--start-date", "2025-02-01"})
            << 1 << "not before its first payment";
        // A day count needs calendar dates, and the daily-360 frequency has none, so the message
        // mentions 360.
        QTest::newRow("a day count on daily 360")
            << QStringList{"schedule",   "--amount",     "1000",        "--rate",    "5",
                           "--count",    "12",           "--frequency", "daily-360", "--day-count",
                           "actual/365", "--start-date", "2025-01-01"}
            << 1 << "360";
    }

    void wrongOptionsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, words);
        // LANGUAGE=en keeps the messages in English, so the expected words match whatever locale
        // the tests run under.
        const CliRun run = runCli(arguments, {QStringLiteral("LANGUAGE=en")});
        QCOMPARE(run.status, status);
        // A refused run prints nothing on standard output; only standard error carries the
        // message.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCommandLineConventions)
#include "tst_CommandLineConventions.moc"
