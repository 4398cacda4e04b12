// norvale-loan run as a separate process, the way scripts run it: its
// figures against exact fractions (reference.py beside this test), every
// wrong command line with its status and its one line on standard error,
// the formats against each other, a closed pipe, a full disk, the locale,
// and the libraries it loads.
#include "CliProcess.h"

#include "loan/core/Frequency.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/ScheduleText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace norvale::schedule;

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows that its
// partner slot, of the same name without the suffix, reads with QFETCH.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void figuresMatchTheReference_data();
    void figuresMatchTheReference();
    void wrongInputsFailWithOneLine_data();
    void wrongInputsFailWithOneLine();
    void csvOfTheReferenceLoan();
    void otherFormatsHoldTheCsvFigures();
    void tsvIsTheClipboardTextAcrossBlocks();
    void userLocaleChangesNothing();
    void helpAndVersion_data();
    void helpAndVersion();
    void closedPipeEndsQuietly();
    void fullDiskSaysSoInOneLine();
    void linksNoWidgetsOrNetwork();
};

// The loan of the format checks: extras, one-offs and dates, monthly.
const QStringList extrasLoan{"--amount",  "25000",     "--rate",       "7.125",     "--count",
                             "60",        "--extra",   "50",           "--one-off", "12:1000",
                             "--one-off", "30:2500.5", "--first-date", "2024-01-31"};

// Splits output into lines, drops the empty piece after the final newline and strips a trailing
// carriage return. For example, "a\r\nb\r\n" gives "a" and "b". It serves the CSV, summary, table
// and piped outputs alike.
QList<QByteArray> csvLines(const QByteArray &csv)
{
    QList<QByteArray> lines = csv.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

void TestCommandLine::figuresMatchTheReference_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    // Row names give the amount in cents and the rate in thousandths of a percent. The frequency
    // arguments are spelt in mixed case and with counts ("Weekly 52", "aNNUALLY 1"), and each
    // still runs with status 0. The payment command prints both totals and the main_window totals,
    // which differ by a few cents here.
    QTest::newRow("payment monthly 10000000 x 360 at 8750") << QStringList{"payment", "--amount", "100000.00", "--rate", "8.750", "--count", "360", "--frequency", "monthly"} << 0 << "payment: 786.70\n" "payments: 360\n" "last_payment: 787.67\n" "total_interest: 183212.97\n" "total_paid: 283212.97\n" "payoff_years: 30.00\n" "main_window_total_interest: 183212.15\n" "main_window_total_paid: 283212.15\n";
    QTest::newRow("payment weekly 1500000 x 260 at 12500") << QStringList{"payment", "--amount", "15000.00", "--rate", "12.500", "--count", "260", "--frequency", "Weekly 52"} << 0 << "payment: 77.65\n" "payments: 260\n" "last_payment: 79.16\n" "total_interest: 5190.51\n" "total_paid: 20190.51\n" "payoff_years: 5.00\n" "main_window_total_interest: 5190.08\n" "main_window_total_paid: 20190.08\n";
    QTest::newRow("payment yearly 80000000 x 25 at 4375") << QStringList{"payment", "--amount", "800000.00", "--rate", "4.375", "--count", "25", "--frequency", "aNNUALLY 1"} << 0 << "payment: 53259.24\n" "payments: 25\n" "last_payment: 53259.41\n" "total_interest: 531481.17\n" "total_paid: 1331481.17\n" "payoff_years: 25.00\n" "main_window_total_interest: 531481.09\n" "main_window_total_paid: 1331481.09\n";
    QTest::newRow("payment twice-monthly 750000 x 120 at 3000") << QStringList{"payment", "--amount", "7500.00", "--rate", "3.000", "--count", "120", "--frequency", "twice-monthly"} << 0 << "payment: 67.34\n" "payments: 120\n" "last_payment: 67.80\n" "total_interest: 581.26\n" "total_paid: 8081.26\n" "payoff_years: 5.00\n" "main_window_total_interest: 581.23\n" "main_window_total_paid: 8081.23\n";
    // Schedule summaries with extras or one-offs add the total_extra, interest_saved,
    // payments_saved and payoff_date lines. Here twelve monthly dates from 2024-01-31 end on
    // 2024-12-31.
    QTest::newRow("summary monthly 500000 x 12 at 6500")
        << QStringList{"schedule",  "--summary", "--amount",     "5000.00",   "--rate",  "6.500",
                       "--count",   "12",        "--frequency",  "monthly",   "--extra", "25.00",
                       "--one-off", "3:100.00",  "--first-date", "2024-01-31"}
        << 0
        << "payment: 431.48\n"
           "payments: 12\n"
           "last_payment: 42.43\n"
           "total_interest: 163.71\n"
           "total_paid: 5163.71\n"
           "payoff_years: 1.00\n"
           "total_extra: 375.00\n"
           "interest_saved: 14.07\n"
           "payments_saved: 0\n"
           "payoff_date: 2024-12-31\n";
    // Without extras, one-offs or a date, the summary stops at payoff_years. Here the loan ends
    // after 10948 of the 10950 payments asked for.
    QTest::newRow("summary daily-365 25000000 x 10950 at 6000")
        << QStringList{"schedule", "--summary", "--amount", "250000.00",   "--rate",
                       "6.000",    "--count",   "10950",    "--frequency", "daily-365"}
        << 0
        << "payment: 49.24\n"
           "payments: 10948\n"
           "last_payment: 16.85\n"
           "total_interest: 289047.13\n"
           "total_paid: 539047.13\n"
           "payoff_years: 29.99\n";
    // Two one-offs on payment 10 are both accepted. Paying early cuts the 120 payments to 80, so
    // payments_saved is 40.
    QTest::newRow("summary twice-monthly 750000 x 120 at 3000")
        << QStringList{"schedule",  "--summary", "--amount",   "7500.00",      "--rate",
                       "3.000",     "--count",   "120",        "--frequency",  "twice-monthly",
                       "--extra",   "10.00",     "--one-off",  "10:500.00",    "--one-off",
                       "10:250.00", "--one-off", "60:1000.00", "--first-date", "2023-02-14"}
        << 0
        << "payment: 67.34\n"
           "payments: 80\n"
           "last_payment: 18.90\n"
           "total_interest: 378.76\n"
           "total_paid: 7878.76\n"
           "payoff_years: 3.33\n"
           "total_extra: 2540.00\n"
           "interest_saved: 202.50\n"
           "payments_saved: 40\n"
           "payoff_date: 2026-05-29\n";
    // A one-off of one cent on the final payment is accepted, yet both total_extra and
    // interest_saved print as 0.00.
    QTest::newRow("summary quarterly 300000 x 20 at 19999")
        << QStringList{"schedule",  "--summary", "--amount",     "3000.00",     "--rate",
                       "19.999",    "--count",   "20",           "--frequency", "quarterly",
                       "--one-off", "20:0.01",   "--first-date", "2023-11-30"}
        << 0
        << "payment: 240.72\n"
           "payments: 20\n"
           "last_payment: 240.82\n"
           "total_interest: 1814.50\n"
           "total_paid: 4814.50\n"
           "payoff_years: 5.00\n"
           "total_extra: 0.00\n"
           "interest_saved: 0.00\n"
           "payments_saved: 0\n"
           "payoff_date: 2028-08-30\n";
    // The inverse of the first monthly row: a payment of 786.70 over 360 payments on 100000.00
    // solves back to 8.750%.
    QTest::newRow("solve rate")
        << QStringList{"solve",   "rate", "--amount",  "100000.00",
                       "--count", "360",  "--payment", "786.70"}
        << 0
        << "rate: 8.750\n"
           "answer: 360 payments of 786.70 repay 100000.00 at an annual rate of 8.750%.\n";
    QTest::newRow("solve amount")
        << QStringList{"solve", "amount", "--rate", "8.75", "--count", "360", "--payment", "1000"}
        << 0
        << "amount: 127113.19\n"
           "answer: 360 payments of 1000.00 at an annual rate of 8.750% repay 127113.19.\n";
    // The final payment of 796.09 is below the regular 1000.00, because it only clears what is
    // left.
    QTest::newRow("solve count monthly")
        << QStringList{"solve", "count",       "--amount", "100000.00", "--rate",
                       "8.75",  "--frequency", "monthly",  "--payment", "1000.00"}
        << 0
        << "count: 180\n"
           "answer: A payment of 1000.00 repays 100000.00 in 180 payments (15.00 years); the last "
           "one is 796.09.\n";
    QTest::newRow("solve count daily-365")
        << QStringList{"solve", "count",       "--amount",  "250000.00", "--rate",
                       "6",     "--frequency", "daily-365", "--payment", "50.00"}
        << 0
        << "count: 10498\n"
           "answer: A payment of 50.00 repays 250000.00 in 10498 payments (28.76 years); the last "
           "one is 36.03.\n";
}

// Each run must finish without crashing, leave standard error empty, exit with the row's status
// and print exactly the expected text.
void TestCommandLine::figuresMatchTheReference()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const CliRun run = runCli(arguments);
    QVERIFY(run.finished && !run.crashed);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromUtf8(run.out), expected);
}

void TestCommandLine::wrongInputsFailWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The basic loan appended to rows that test some other option.
    const QStringList loan{"--amount", "100000", "--rate", "8.75", "--count", "360"};
    // Rows with status 2 have a command line that cannot be parsed. Rows with status 1 parse, but
    // a value is refused.
    QTest::newRow("no command") << QStringList{} << 2 << "norvale-loan: a command is missing";
    QTest::newRow("unknown command")
        << QStringList{"pay"} << 2 << "norvale-loan: unknown command \"pay\"";
    QTest::newRow("missing amount") << QStringList{"payment", "--rate", "8.75", "--count", "360"}
                                    << 2 << "norvale-loan payment: --amount is missing";
    QTest::newRow("missing count") << QStringList{"schedule", "--amount", "1", "--rate", "1"} << 2
                                   << "norvale-loan schedule: --count is missing";
    QTest::newRow("grouped amount")
        << QStringList{"payment", "--amount", "100,000", "--rate", "8.75", "--count", "360"} << 2
        << "--amount \"100,000\" is not a plain decimal number";
    QTest::newRow("comma decimal rate")
        << QStringList{"payment", "--amount", "1000", "--rate", "8,75", "--count", "360"} << 2
        << "--rate \"8,75\" is not a plain decimal number";
    QTest::newRow("rate that is no number")
        << QStringList{"payment", "--amount", "1000", "--rate", "nan", "--count", "360"} << 2
        << "--rate \"nan\" is not a plain decimal number";
    QTest::newRow("fractional count")
        << QStringList{"payment", "--amount", "1000", "--rate", "1", "--count", "2.5"} << 2
        << "--count \"2.5\" is not a whole number";
    QTest::newRow("negative amount")
        << QStringList{"payment", "--amount", "-5", "--rate", "1", "--count", "12"} << 1
        << "--amount must not be negative";
    QTest::newRow("negative count")
        << QStringList{"schedule", "--amount", "5", "--rate", "1", "--count", "-12"} << 1
        << "--count -12 is below 1";
    QTest::newRow("no payments") << QStringList{"schedule", "--amount", "5", "--rate",
                                                "1",        "--count",  "0"}
                                 << 1 << "--count 0 is below 1";
    QTest::newRow("count above the schedule's limit")
        << QStringList{"schedule", "--amount", "5", "--rate", "1", "--count", "1000001"} << 1
        << "--count 1000001 is above the limit of 1000000 payments";
    // 2147483648 is just past the largest 32-bit int, and it is still reported as above the
    // payment limit rather than as some wrapped value.
    QTest::newRow("payment: count above the schedule's limit")
        << QStringList{"payment", "--amount", "5", "--rate", "1", "--count", "2147483648"} << 1
        << "--count 2147483648 is above the limit of 1000000 payments";
    QTest::newRow("unknown frequency")
        << (QStringList{"payment", "--frequency", "fortnightly"} + loan) << 2
        << "--frequency \"fortnightly\" is unknown";
    // Constant is refused with the same message as a frequency that does not exist.
    QTest::newRow("the hidden Constant frequency")
        << (QStringList{"payment", "--frequency", "Constant"} + loan) << 2
        << "--frequency \"Constant\" is unknown";
    QTest::newRow("unknown option") << (QStringList{"payment", "--term", "30"} + loan) << 2
                                    << "norvale-loan payment: unknown option --term";
    // The extra --rate 5 plus the loan's own --rate makes two.
    QTest::newRow("option twice") << (QStringList{"payment", "--rate", "5"} + loan) << 2
                                  << "--rate is given more than once";
    // --frequency is the last word, so nothing is left to be its value.
    QTest::newRow("option without its value")
        << (QStringList{"payment"} + loan + QStringList{"--frequency"}) << 2
        << "--frequency needs a value";
    QTest::newRow("flag given a value")
        << (QStringList{"schedule", "--summary=yes"} + loan) << 2 << "--summary takes no value";
    QTest::newRow("stray word") << (QStringList{"payment", "now"} + loan) << 2
                                << "unexpected word \"now\"";
    QTest::newRow("negative extra")
        << (QStringList{"schedule", "--extra", "-1"} + loan) << 1 << "--extra must not be negative";
    QTest::newRow("extra that is no amount") << (QStringList{"schedule", "--extra", "1e3"} + loan)
                                             << 2 << "--extra \"1e3\" is not a plain decimal";
    QTest::newRow("one-off without a colon") << (QStringList{"schedule", "--one-off", "12"} + loan)
                                             << 2 << "--one-off \"12\" is not PAYMENT:AMOUNT";
    QTest::newRow("one-off beyond the last payment")
        << (QStringList{"schedule", "--one-off", "361:100"} + loan) << 1
        << "--one-off \"361:100\": the loan has payments 1 to 360";
    QTest::newRow("one-off on payment 0") << (QStringList{"schedule", "--one-off", "0:100"} + loan)
                                          << 1 << "--one-off 0 is below 1";
    QTest::newRow("one-off of no amount") << (QStringList{"schedule", "--one-off", "3:ten"} + loan)
                                          << 2 << "--one-off \"ten\" is not a plain decimal";
    QTest::newRow("date of another form")
        << (QStringList{"schedule", "--first-date", "31/01/2024"} + loan) << 2
        << "--first-date \"31/01/2024\" is not a date";
    // 2023 is not a leap year, so the date is refused even though its form is right.
    QTest::newRow("date that does not exist")
        << (QStringList{"schedule", "--first-date", "2023-02-29"} + loan) << 2
        << "--first-date \"2023-02-29\" is not a date";
    QTest::newRow("unknown format") << (QStringList{"schedule", "--format", "xml"} + loan) << 2
                                    << "--format \"xml\" is unknown";
    QTest::newRow("solve for nothing")
        << (QStringList{"solve", "--payment", "900"} + loan) << 2 << "say what to solve for";
    // No loan is appended here; the refusal of "term" must come without any loan options.
    QTest::newRow("solve for the term")
        << QStringList{"solve", "term", "--payment", "900"} << 2 << "cannot solve for \"term\"";
    QTest::newRow("solve for a value that is given")
        << (QStringList{"solve", "count", "--payment", "900"} + loan) << 2
        << "--count is what is solved for";
    QTest::newRow("solve without a payment")
        << QStringList{"solve", "count", "--amount", "1000", "--rate", "5"} << 2
        << "--payment is missing";
    // The arithmetic's own refusals, in the schedule's and the solver's words.
    QTest::newRow("negative rate in a schedule")
        << QStringList{"schedule", "--amount", "100", "--rate", "-1", "--count", "12"} << 1
        << "norvale-loan schedule: --rate must not be negative";
    QTest::newRow("amount above the exact range")
        << QStringList{"schedule", "--amount", "1000000000000.01", "--rate", "8", "--count", "12"}
        << 1
        << "norvale-loan schedule: --amount 1000000000000.01 is above the limit of "
           "1000000000000, up to which payments are exact to the cent";
    // Worked check: 100000 × 8.75% ÷ 12 = 729.166…, shown as 729.17, and 700 is below it.
    QTest::newRow("payment below the first interest")
        << QStringList{"solve", "count", "--amount", "100000", "--rate", "8.75", "--payment", "700"}
        << 1
        << "norvale-loan solve: A payment of 700.00 does not cover the first period's interest of "
           "729.17: the loan is never repaid.";
}

// Each message is matched as a substring, so a row may give only the tail. The whole of standard
// error must still be a single line that begins with the program name, and standard output must
// stay empty.
void TestCommandLine::wrongInputsFailWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments);
    QVERIFY(run.finished && !run.crashed);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith(QStringLiteral("norvale-loan")), qPrintable(err));
    QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));
}

// 100.10 at 0% over 4 payments: 100.10 ÷ 4 = 25.025, so three payments are 25.03 and the last
// takes the remaining 100.10 − 75.09 = 25.01. Without extras there is no Extra column, and lines
// end in CRLF. The dates keep to month ends: Jan 31, Feb 29 in the leap year, Mar 31, Apr 30.
void TestCommandLine::csvOfTheReferenceLoan()
{
    const CliRun run = runCli({"schedule", "--amount", "100.10", "--rate", "0", "--count", "4",
                               "--first-date", "2024-01-31"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("Period,Date,Payment,Interest,Principal,Balance,Cumulative "
                                 "interest\r\n1,2024-01-31,25.03,0.00,25.03,75.07,0.00\r\n2,2024-"
                                 "02-29,25.03,0.00,25.03,50.04,0.00\r\n3,2024-03-31,25.03,0.00,25."
                                 "03,25.01,0.00\r\n4,2024-04-30,25.01,0.00,25.01,0.00,0.00\r\n"));
    QCOMPARE(run.err, QByteArray());
}

void TestCommandLine::otherFormatsHoldTheCsvFigures()
{
    // The same loan in four outputs, so each can be checked against the CSV figures.
    const CliRun csv = runCli(QStringList{"schedule"} + extrasLoan);
    const CliRun json = runCli(QStringList{"schedule", "--format", "json"} + extrasLoan);
    const CliRun table = runCli(QStringList{"schedule", "--format", "table"} + extrasLoan);
    const CliRun summary = runCli(QStringList{"schedule", "--summary"} + extrasLoan);
    for (const CliRun *run : {&csv, &json, &table, &summary})
        QCOMPARE(run->status, 0);
    const QList<QByteArray> csvRows = csvLines(csv.out);
    // With extras given, the CSV gains an Extra column.
    QCOMPARE(
        csvRows.first(),
        QByteArray("Period,Date,Payment,Interest,Principal,Extra,Balance,Cumulative interest"));

    QJsonParseError error;
    const QJsonObject document = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray rows = document.value("rows").toArray();
    // The JSON has one row per CSV line after the header.
    QCOMPARE(rows.size(), csvRows.size() - 1);
    const QList<QByteArray> keys{"period",    "date",  "payment", "interest",
                                 "principal", "extra", "balance", "cumulative_interest"};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QJsonObject row = rows[k].toObject();
        QByteArrayList cells;
        for (const QByteArray &key : keys) {
            const QJsonValue value = row.value(QString::fromLatin1(key));
            // Amounts and dates are strings, so no reader rounds them.
            QVERIFY(key == "period" ? value.isDouble() : value.isString());
            // The period is the only number, rebuilt as an integer; every other cell is taken as
            // its string.
            cells << (value.isDouble() ? QByteArray::number(value.toInt())
                                       : value.toString().toUtf8());
        }
        // The rebuilt cells, joined with commas, must equal the CSV row byte for byte.
        QCOMPARE(cells.join(','), csvRows[k + 1]);
    }

    // The summary lines and the JSON summary say the same.
    const QJsonObject jsonSummary = document.value("summary").toObject();
    const QList<QByteArray> summaryLines = csvLines(summary.out);
    // One summary line per JSON summary key, so neither output has a figure the other lacks.
    QCOMPARE(summaryLines.size(), jsonSummary.size());
    for (const QByteArray &line : summaryLines) {
        const QString name = QString::fromUtf8(line.left(line.indexOf(": ")));
        const QJsonValue value = jsonSummary.value(name);
        // Counts are numbers, every other figure a string as the line has it.
        const QByteArray text = value.isDouble() ? QByteArray::number(value.toInteger())
                                                 : value.toString().toUtf8();
        QCOMPARE(text, line.mid(line.indexOf(": ") + 2));
        // Only payments and payments_saved are JSON numbers; the check fails if any other name
        // holds a number, or either of these a string.
        QCOMPARE(value.isDouble(), name.startsWith(u"payments"));
    }
    // The summary's payment count must equal the number of rows written.
    QCOMPARE(jsonSummary.value("payments").toInteger(), rows.size());

    // The table: one width for every line, the CSV's cells in its columns.
    const QList<QByteArray> tableLines = csvLines(table.out);
    QCOMPARE(tableLines.size(), csvRows.size());
    for (qsizetype k = 0; k < tableLines.size(); ++k) {
        QCOMPARE(tableLines[k].size(), tableLines.first().size());
        // Every line must be as wide as the first, so columns are padded to one width.
        if (k > 0)
            QCOMPARE(tableLines[k].simplified().replace(' ', ','), csvRows[k]);
    }
}

void TestCommandLine::tsvIsTheClipboardTextAcrossBlocks()
{
    // 10,948 rows: written in several blocks, read back as one text.
    const CliRun tsv =
        runCli({"schedule", "--format", "tsv", "--amount", "250000", "--rate", "6", "--count",
                "10950", "--frequency", "daily-365", "--first-date", "2024-02-28"});
    QCOMPARE(tsv.status, 0);
    // The same loan as the command line, built here so the expected text comes from the schedule
    // code itself.
    Loan loan{25000000, {}, 10950, 6'000'000};
    // The text "Daily 365" gives the same frequency as daily-365 on the command line.
    loan.frequency = *norvale::calc::frequencyFromText(u"Daily 365");
    const Schedule schedule = buildSchedule(loan);
    const PaymentDates dates(QDate(2024, 2, 28), loan.frequency);
    const QString expected =
        scheduleTabText(schedule, scheduleColumns(schedule, dates), dates, CellFormat{});
    // The line count is checked first, so a short or repeated block shows as a wrong number of
    // lines before the full text is compared.
    QCOMPARE(QString::fromUtf8(tsv.out).count(u'\n'), 10949);
    QVERIFY(QString::fromUtf8(tsv.out) == expected);
}

void TestCommandLine::userLocaleChangesNothing()
{
    // All three variables are set, since any one of them can set number formatting.
    const QStringList german{"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "LC_NUMERIC=de_DE.UTF-8"};
    const QList<QStringList> commands{
        QStringList{"schedule"} + extrasLoan,
        QStringList{"schedule", "--format", "json"} + extrasLoan,
        {"payment", "--amount", "1234567.89", "--rate", "8.75", "--count", "360"},
        {"solve", "amount", "--rate", "8.75", "--count", "360", "--payment", "1000.50"},
    };
    for (const QStringList &arguments : commands) {
        // The C locale run is the baseline that the German run must match byte for byte.
        const CliRun plain = runCli(arguments, {"LC_ALL=C", "LANG=C"});
        const CliRun local = runCli(arguments, german);
        QCOMPARE(plain.status, 0);
        QCOMPARE(local.status, 0);
        QCOMPARE(local.out, plain.out);
        // Neither German nor English thousands grouping may appear in the payment command's
        // output.
        QVERIFY(!local.out.contains("1.234.567") && !local.out.contains("1,234,567"));
    }
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("beginning");
    QTest::newRow("program") << QStringList{"--help"} << "Usage: norvale-loan COMMAND";
    QTest::newRow("payment") << QStringList{"payment", "--help"} << "Usage: norvale-loan payment";
    // --help after other options still prints that command's help and exits 0.
    QTest::newRow("schedule, after other options")
        << QStringList{"schedule", "--amount", "5", "--help"} << "Usage: norvale-loan schedule";
    QTest::newRow("solve") << QStringList{"solve", "--help"} << "Usage: norvale-loan solve";
    // The version output is compared up to and including its newline, so it must be exactly this
    // line first.
    QTest::newRow("version") << QStringList{"--version"}
                             << "norvale-loan (Norvale Free Loan Calculator) " NORVALE_VERSION_TEXT
                                "\n";
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, beginning);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // Only the beginning is checked, so the help text below the usage line can change freely.
    QVERIFY2(QString::fromUtf8(run.out).startsWith(beginning), run.out.constData());
}

void TestCommandLine::closedPipeEndsQuietly()
{
    // A million payments are far more than a pipe holds: head has gone
    // long before the schedule is written.
    QProcess shell;
    // bash passes cliPath() as $0 to the -c script. PIPESTATUS[0] reports the CLI's own exit
    // status, not head's.
    shell.start("bash", {"-c",
                         "\"$0\" schedule --amount 100000000 --rate 0.1 --count 1000000 "
                         "--frequency daily-365 | head -n 3; echo \"status ${PIPESTATUS[0]}\"",
                         cliPath()});
    QVERIFY(shell.waitForFinished(120000));
    const QList<QByteArray> lines = csvLines(shell.readAllStandardOutput());
    // Three lines come from head and the fourth from echo.
    QCOMPARE(lines.size(), 4);
    // With no --first-date, the header has no Date column; compare csvOfTheReferenceLoan.
    QCOMPARE(lines[0], QByteArray("Period,Payment,Interest,Principal,Balance,Cumulative interest"));
    // Exit status 3, not 141 (a signal), and not a word on standard error.
    QCOMPARE(lines[3], QByteArray("status 3"));
    QCOMPARE(shell.readAllStandardError(), QByteArray());
}

void TestCommandLine::fullDiskSaysSoInOneLine()
{
    // Every command: one line naming the reason, status 3.
    const QStringList loan{"--amount", "100000", "--rate", "8.75", "--count", "360"};
    for (const QStringList &arguments :
         {QStringList{"schedule"} + loan, QStringList{"schedule", "--format", "json"} + loan,
          QStringList{"schedule", "--summary"} + loan, QStringList{"payment"} + loan,
          QStringList{"apr"} + loan, QStringList{"--help"},
          QStringList{"solve", "count", "--amount", "1000", "--rate", "5", "--payment", "100"},
          QStringList{"compare", "--offer", "amount=1,rate=1,count=1", "--offer",
                      "amount=1,rate=2,count=1"}}) {
        // Standard output goes to /dev/full, so every write fails with ENOSPC. The C locale keeps
        // the system's error text in English for the exact comparison.
        const CliRun run = runCli(arguments, {"LC_ALL=C", "LANG=C"}, "/dev/full");
        QVERIFY(run.finished && !run.crashed);
        QCOMPARE(run.status, 3);
        // The message is the same for every command, including apr and compare, which are run only
        // here.
        QCOMPARE(run.err,
                 QByteArray("norvale-loan: cannot write the output: No space left on device\n"));
    }
}

void TestCommandLine::linksNoWidgetsOrNetwork()
{
    QProcess ldd;
    // ldd lists the shared libraries the executable would load.
    ldd.start("ldd", {cliPath()});
    QVERIFY(ldd.waitForFinished(30000));
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    QVERIFY2(libraries.contains("libQt6Core.so"), qPrintable(libraries));
    // Matching is by name prefix, so every version and suffix of these libraries counts.
    for (const char *library : {"libQt6Gui", "libQt6Widgets", "libQt6Network", "libQt6PrintSupport",
                                "libQt6Svg", "libsodium", "libX11", "libxcb"})
        QVERIFY2(!libraries.contains(QLatin1String(library)), qPrintable(libraries));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so the test itself needs no GUI.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
