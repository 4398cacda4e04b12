// The command line's rules, each over every place it applies: rates used
// as typed (six decimals, more refused in words), one number reader, one
// status for one kind of fault in English and German, data in English
// whatever the language, amounts exact to the cent up to their limit, the
// yearly totals the window exports, and a manual page that lists every
// option --help lists. Figures come from reference.py beside this test.
#include "CliProcess.h"

#include "loan/core/Frequency.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/YearSubtotals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale::schedule;

namespace {

// Environment for runs that must print in English: the C locale, with LANGUAGE cleared.
const QStringList english{"LC_ALL=C", "LANG=C", "LANGUAGE="};
// Environment for runs in German, set through all three locale variables.
const QStringList german{"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "LANGUAGE=de"};

// A 300000 loan over 360 payments; a row adds the command and the rate in front of these.
const QStringList mortgage{"--amount", "300000", "--count", "360"};

// Writes the flows text to flows.csv in the folder and returns its path, or an empty string if the
// file cannot be opened or the write is short. The folder must outlive every run that reads the
// path.
QString flowsFile(const QTemporaryDir &folder, const QByteArray &text)
{
    const QString path = folder.filePath("flows.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// Runs a shell line with the program as $0.
QByteArray shellOutput(const QString &line)
{
    // The program's path is passed after the script, so bash binds it to $0 and a line can call it
    // as "$0". Only standard output is kept: standard error and the exit status are dropped.
    QProcess shell;
    shell.start("bash", {"-c", line, cliPath()});
    shell.waitForFinished(60000);
    return shell.readAllStandardOutput();
}

} // namespace

class TestCommandLineRules : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the arguments and texts that must each begin some line of the output. The
    // expected figures come from the exact typed rate, so a rate cut to fewer decimals would fail
    // them.
    void ratesAreUsedAsTyped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        // 6.8125 % of 300000 over 360 monthly: 1958.27, the first interest
        // 1703.13 and 404982.27 in all (6.812 % would give 1958.17).
        QTest::newRow("payment --rate")
            << QStringList{"payment", "--rate", "6.8125"} + mortgage
            << QStringList{"payment: 1958.27", "total_interest: 404982.27"};
        // The summary must give the same payment and total interest as the payment command.
        QTest::newRow("schedule --summary --rate")
            << QStringList{"schedule", "--summary", "--rate", "6.8125"} + mortgage
            << QStringList{"payment: 1958.27", "total_interest: 404982.27"};
        // Row 1 traced: 300000 × 6.8125 / 1200 = 1703.125 interest, 1703.13 to the cent; 1958.27 −
        // 1703.13 = 255.14 principal; 300000 − 255.14 = 299744.86 left. The trailing \r is there
        // because CSV rows end in CRLF and the output is split on \n alone.
        QTest::newRow("schedule rows --rate")
            << QStringList{"schedule", "--rate", "6.8125"} + mortgage
            << QStringList{"1,1958.27,1703.13,255.14,299744.86,1703.13\r"};
        // From period 2 the rate is 6.8125, and the row must print it with all four decimals, not
        // rounded to two.
        QTest::newRow("schedule --rate-change, shown in the Rate column")
            << QStringList{"schedule", "--rate", "5", "--rate-change", "2:6.8125", "--count", "3",
                           "--amount", "300000"}
            << QStringList{"2,6.8125,"};
        QTest::newRow("solve --rate")
            << QStringList{"solve", "count", "--amount", "300000", "--rate", "6.8125",
                           "--payment", "1958.27"}
            // The schedule's own last payment is 1963.34: at 6.8125 % a payment of
            // 1958.27 needs a 361st of 5.10 (at 6.812 % it repays in 360).
            << QStringList{"count: 361", "answer: A payment of 1958.27 repays 300000.00 in 361 "
                                         "payments (30.08 years); the last one is 5.10."};
        // The APR's periodic rate comes from the cent-rounded payments: near
        // 6.8125 / 1200 = 0.0056770833, far from 6.812 / 1200 = 0.0056766667.
        QTest::newRow("apr --rate: the periodic rate is near 6.8125 / 1200")
            << QStringList{"apr", "--rate", "6.8125"} + mortgage
            << QStringList{"periodic_rate: 0.0056770"};
        // A point is 1 % of the amount: 0.0625 × 200000 / 100 = 125.00.
        QTest::newRow("apr --points: 0.0625 points of 200000")
            << QStringList{"apr", "--amount", "200000", "--rate", "6", "--count", "360",
                           "--points", "0.0625"}
            << QStringList{"points: 125.00"};
        // Offers 0.0005 points of rate apart must still print different payments side by side.
        QTest::newRow("compare offer rate")
            << QStringList{"compare", "--offer", "amount=300000,rate=6.8125,count=360", "--offer",
                           "amount=300000,rate=6.812,count=360"}
            << QStringList{"payment,1958.27,1958.17"};
        QTest::newRow("compare offer points")
            << QStringList{"compare", "--offer", "amount=200000,rate=6,count=360,points=0.0625",
                           "--offer", "amount=200000,rate=6,count=360"}
            << QStringList{"total-fees,125.00,0.00"};
        // Interest-free ties round half-up, exactly: 999.90 / 4 is 249.975.
        QTest::newRow("payment half-cent tie")
            << QStringList{"payment", "--amount", "999.90", "--rate", "0", "--count", "4"}
            << QStringList{"payment: 249.98"};
        // 1999.98 / 12 = 166.665, a half-cent tie, which rounds up to 166.67.
        QTest::newRow("payment half-cent tie, 12 payments")
            << QStringList{"payment", "--amount", "1999.98", "--rate", "0", "--count", "12"}
            << QStringList{"payment: 166.67"};
        // 50000 / 37 = 1351.35135…, which is 1351.35. At a zero rate every interest total must
        // print as 0.00, never with a minus sign.
        QTest::newRow("no negative zero")
            << QStringList{"payment", "--amount", "50000", "--rate", "0", "--count", "37"}
            << QStringList{"payment: 1351.35", "total_interest: 0.00",
                           "main_window_total_interest: 0.00"};
    }
    // Runs in English and needs status 0 with nothing on standard error. If a line is missing, the
    // failure message shows that line and the whole output.
    void ratesAreUsedAsTyped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        const CliRun run = runCli(arguments, english);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // Each expected text begins a line of the output.
        const QStringList printed = QString::fromUtf8(run.out).split(u'\n');
        for (const QString &line : lines)
            QVERIFY2(std::any_of(printed.begin(), printed.end(),
                                 [&](const QString &p) { return p.startsWith(line); }),
                     qPrintable(line + u'\n' + run.out));
        // The "-0.00" check applies to every row, not just the zero-rate ones.
        QVERIFY(!run.out.contains("-0.00"));
    }

    // The rate change is at period 2, so lines[2] is its row: lines[0] is the header, and the
    // trimmed output has one header and three rows.
    void theTableHoldsARateWithSixDecimals()
    {
        // The later rate writes wider than the higher one: every line keeps
        // one width.
        const CliRun run = runCli({"schedule", "--format", "table", "--amount", "1000", "--rate",
                                   "7.25", "--count", "3", "--rate-change", "2:6.812501"});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
        for (const QByteArray &line : lines)
            QCOMPARE(line.size(), lines.first().size());
        QVERIFY(lines[2].contains(" 6.812501 "));
    }

    // Each row is the arguments up to a number option, the bad value (behind any prefix), and the
    // arguments after it. The row also gives the expected status: 2 for text that is not a valid
    // number, 1 for a readable number out of range.
    void everyNumberIsReadOneWay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        const QStringList loan{"--amount", "1000", "--rate", "5", "--count", "12"};
        // before holds the arguments up to the value. prefix is the text in the value's own
        // argument that comes before the number, such as a period and colon or the earlier offer
        // keys. after holds the arguments that follow, such as the second offer that compare
        // needs.
        struct Reader {
            const char *name;
            QStringList before;
            QString prefix;
            QStringList after;
        };
        // Every option that reads an amount, as the option and as an offer key.
        const QList<Reader> money{
            {"payment --amount", {"payment", "--rate", "5", "--count", "12", "--amount"}, "", {}},
            {"schedule --extra", QStringList{"schedule"} + loan + QStringList{"--extra"}, "", {}},
            {"schedule --one-off", QStringList{"schedule"} + loan + QStringList{"--one-off"}, "3:",
             {}},
            {"schedule --balloon-payment",
             QStringList{"schedule"} + loan + QStringList{"--balloon-payment"}, "", {}},
            {"apr --fees-paid", QStringList{"apr"} + loan + QStringList{"--fees-paid"}, "", {}},
            {"apr --fees-financed", QStringList{"apr"} + loan + QStringList{"--fees-financed"}, "",
             {}},
            {"solve --payment",
             {"solve", "count", "--amount", "1000", "--rate", "5", "--payment"}, "", {}},
            {"compare offer amount", {"compare", "--offer"}, "rate=5,count=12,amount=",
             {"--offer", "amount=1000,rate=5,count=12"}},
            {"compare offer extra", {"compare", "--offer"}, "amount=1000,rate=5,count=12,extra=",
             {"--offer", "amount=1000,rate=5,count=12"}},
        };
        // Each amount reader gets the same bad values, so any option that parses money on its own
        // path shows up as a failing row.
        for (const Reader &reader : money) {
            const auto row = [&](const char *what, const QString &value, int status,
                                 const QString &words) {
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(reader.name, what)))
                    << reader.before + QStringList{reader.prefix + value} + reader.after << status
                    << words;
            };
            // Exponent notation is refused even though its value, 10, would be valid.
            row("exponent", "1e1", 2, "is not a plain decimal number");
            // Three decimals are refused with status 2 rather than rounded to a cent.
            row("sub-cent digits", "10.005", 2, "has more than two decimals");
            // In an offer a comma separates the keys.
            if (!reader.prefix.contains(u'='))
                row("grouping", "1,000", 2, "is not a plain decimal number");
            // A well-formed negative amount is a value fault, status 1, not a syntax fault.
            row("negative", "-10", 1, "must not be negative");
        }
        // Every option that reads a rate or a percentage.
        const QList<Reader> percent{
            {"payment --rate", {"payment", "--amount", "1000", "--count", "12", "--rate"}, "", {}},
            {"schedule --rate", {"schedule", "--amount", "1000", "--count", "12", "--rate"}, "",
             {}},
            {"solve --rate",
             {"solve", "count", "--amount", "1000", "--payment", "100", "--rate"}, "", {}},
            {"apr --rate", {"apr", "--amount", "1000", "--count", "12", "--rate"}, "", {}},
            {"schedule --rate-change", QStringList{"schedule"} + loan + QStringList{"--rate-change"},
             "2:", {}},
            {"apr --points", QStringList{"apr"} + loan + QStringList{"--points"}, "", {}},
            {"compare offer rate", {"compare", "--offer"}, "amount=1000,count=12,rate=",
             {"--offer", "amount=1000,rate=5,count=12"}},
            {"compare offer points", {"compare", "--offer"}, "amount=1000,count=12,rate=5,points=",
             {"--offer", "amount=1000,rate=5,count=12"}},
        };
        // Rates and points share one reader: six decimals are allowed, and the same bad values are
        // tried for each.
        for (const Reader &reader : percent) {
            const auto row = [&](const char *what, const QString &value, int status,
                                 const QString &words) {
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(reader.name, what)))
                    << reader.before + QStringList{reader.prefix + value} + reader.after << status
                    << words;
            };
            // 6.8125001 has seven decimals. It must be refused, not cut to 6.812500 and used.
            row("seven decimals, refused not cut", "6.8125001", 2, "up to six decimals");
            row("exponent", "5e0", 2, "is not a plain decimal number");
            row("negative", "-1", 1, "must not be negative");
        }
        // Counts and horizon years are read as whole numbers, so exponents and decimals are
        // refused with status 2.
        QTest::newRow("--count: exponent")
            << QStringList{"payment", "--amount", "1000", "--rate", "5", "--count", "1e2"} << 2
            << "is not a whole number";
        QTest::newRow("compare offer count: decimals")
            << QStringList{"compare", "--offer", "amount=1000,rate=5,count=12.5", "--offer",
                           "amount=1000,rate=5,count=12"}
            << 2 << "is not a whole number";
        QTest::newRow("--horizon-years: exponent")
            << QStringList{"compare", "--offer", "amount=1000,rate=5,count=12", "--offer",
                           "amount=1000,rate=5,count=12", "--horizon-years", "1e1"}
            << 2 << "is not a whole number";
    }
    // A refused number must print nothing on standard output and exactly one line on standard
    // error that contains the expected words.
    void everyNumberIsReadOneWay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, words);
        const CliRun run = runCli(arguments, english);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    }

    // An empty flows value means the row passes no --flows file. The words are checked only in the
    // English message.
    void oneStatusForOneFaultInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("flows");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        const QStringList loan{"--amount", "1000", "--rate", "5", "--count", "12"};
        // The first line is well formed and the second is not. Status 1 marks bad file content,
        // and the message must name --flows.
        QTest::newRow("a garbage line in a flows file is refused input")
            << QStringList{"apr", "--unit", "monthly"} << QByteArray("2024-01-01,100,\nx\n") << 1
            << "--flows";
        QTest::newRow("negative rate in schedule")
            << QStringList{"schedule", "--amount", "1000", "--rate", "-1", "--count", "12"}
            << QByteArray() << 1 << "--rate must not be negative";
        QTest::newRow("negative rate in compare")
            << QStringList{"compare", "--offer", "amount=1000,rate=-1,count=12", "--offer",
                           "amount=1000,rate=5,count=12"}
            << QByteArray() << 1 << "rate must not be negative";
        // Interest-only for 13 periods on a 12-payment loan. The message must name the last
        // period, 12.
        QTest::newRow("interest-only past the end")
            << QStringList{"schedule", "--interest-only", "13"} + loan << QByteArray() << 1
            << "12";
        QTest::newRow("one-off past the end")
            << QStringList{"schedule", "--one-off", "13:100"} + loan << QByteArray() << 1
            << "1 to 12";
        // One cent above 1000000000000, the largest amount the exact arithmetic takes. The message
        // names that limit.
        QTest::newRow("amount past the exact range")
            << QStringList{"payment", "--amount", "1000000000000.01", "--rate", "5", "--count",
                           "12"}
            << QByteArray() << 1 << "1000000000000";
        // A daily-360 loan has no calendar, so a first date is a usage fault (status 2), not a
        // value fault.
        QTest::newRow("a first date for daily 360, which has no calendar")
            << QStringList{"schedule", "--frequency", "daily-360", "--first-date", "2024-01-01"} +
                   loan
            << QByteArray() << 2 << "--first-date";
        QTest::newRow("an unknown option before the command")
            << QStringList{"--bogus"} << QByteArray() << 2 << "--bogus";
        QTest::newRow("an unknown option")
            << QStringList{"payment", "--bogus"} + loan << QByteArray() << 2 << "--bogus";
        QTest::newRow("a missing value")
            << QStringList{"payment"} + loan + QStringList{"--frequency"} << QByteArray() << 2
            << "--frequency";
        // A summary has no rows for a table, so --summary with --format table is refused as usage.
        QTest::newRow("a format with no rows to make a table of")
            << QStringList{"schedule", "--summary", "--format", "table"} + loan << QByteArray()
            << 2 << "--format";
        // The message must say what to change in option words, naming --frequency monthly.
        QTest::newRow("biweekly from a weekly loan, in command-line words")
            << QStringList{"schedule", "--frequency", "weekly", "--accelerated-biweekly"} + loan
            << QByteArray() << 1 << "--frequency monthly";
    }
    // The same arguments run in English and in German must give the same status, print nothing on
    // standard output, and print exactly one line on standard error.
    void oneStatusForOneFaultInEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, flows);
        QFETCH(int, status);
        QFETCH(QString, words);
        QTemporaryDir folder;
        // The flows file is written into the folder, which lives until both runs have finished.
        if (!flows.isEmpty())
            arguments << "--flows" << flowsFile(folder, flows);
        const CliRun plain = runCli(arguments, english);
        const CliRun local = runCli(arguments, german);
        for (const CliRun *run : {&plain, &local}) {
            QCOMPARE(run->status, status);
            QVERIFY(run->out.isEmpty());
            QCOMPARE(run->err.count('\n'), 1);
        }
        // The expected words are only checked in the English message. The German message only has
        // to differ from it.
        QVERIFY2(QString::fromUtf8(plain.err).contains(words), plain.err.constData());
        // The error line is the user's language; the option names stay.
        QVERIFY2(local.err != plain.err, local.err.constData());
        // The command line's messages must not use the window's words, such as "main window" or
        // "Type ".
        QVERIFY(!plain.err.contains("main window") && !plain.err.contains("Type "));
    }

    // Each row must print byte for byte the same data under English and German locales. Words
    // meant for the user may change, but the data may not.
    void dataIsEnglishInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QStringList refinance{"compare", "--current-loan", "--offer",
                                    "amount=180000,rate=7.5,count=300,name=Now", "--offer",
                                    "amount=180000,rate=7.4,count=300,fees-paid=9000,name=Dear"};
        // Payments that never pay the loan down: warnings in the data.
        const QStringList stuck{"schedule", "--amount", "1000", "--rate", "5", "--count", "5000"};
        // The compare rows pass --current-loan, with one offer named Now and a second, Dear, that
        // has 9000 in paid fees.
        QTest::newRow("compare CSV") << refinance;
        QTest::newRow("compare JSON") << refinance + QStringList{"--format", "json"};
        QTest::newRow("schedule JSON warnings") << stuck + QStringList{"--format", "json"};
        QTest::newRow("schedule summary warnings") << stuck + QStringList{"--summary"};
        QTest::newRow("solve answer")
            << QStringList{"solve", "count", "--amount", "1000", "--rate", "5", "--payment", "100"};
        // Only this row reads standard input. The same flows are piped into every row, and the
        // other commands leave them unread.
        QTest::newRow("apr note of a rate that does not exist")
            << QStringList{"apr", "--unit", "weekly", "--format", "json", "--flows", "-"};
    }
    void dataIsEnglishInEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        // Each argument is wrapped in single quotes for bash. env sets the locale variables just
        // for the program, which the line calls as "$0".
        const auto run = [&](const QStringList &environment) {
            QStringList words;
            for (const QString &argument : arguments)
                words << u'\'' + argument + u'\'';
            // The piped flows are 100 lent on one day and 150 paid back seven days later, as in
            // aprKeepsTheRateThatExists.
            return shellOutput(QStringLiteral("printf '2024-01-01,100,\\n2024-01-08,,150\\n' | "
                                              "env %1 \"$0\" %2")
                                   .arg(environment.join(u' '), words.join(u' ')));
        };
        const QByteArray plain = run(english);
        QVERIFY(!plain.isEmpty());
        // German output must match the English bytes exactly. This includes decimal points, which
        // a German locale would otherwise write as commas.
        QCOMPARE(run(german), plain);
        // No sentence stands in a JSON value where a figure belongs: each
        // offer's figure is a number, a numeric string, or null with a note.
        if (arguments.contains("compare") && arguments.contains("json")) {
            const QJsonArray offers = QJsonDocument::fromJson(plain).object()["offers"].toArray();
            QCOMPARE(offers.size(), 2);
            for (const QJsonValue &offer : offers) {
                const QJsonObject figures = offer.toObject();
                for (auto it = figures.begin(); it != figures.end(); ++it) {
                    // Names, the best marker and notes are text by design, so they are skipped.
                    if (it.key() == u"name" || it.key() == u"best" || it.key().endsWith(u"_note"))
                        continue;
                    // Figure keys use underscores, not the hyphens of the offer keys.
                    QVERIFY2(!it.key().contains(u'-'), qPrintable(it.key()));
                    // A string counts as a figure if it parses as a number, as amounts such as
                    // "1958.27" do.
                    bool number = it.value().isDouble();
                    if (it.value().isString())
                        it.value().toString().toDouble(&number);
                    // A null figure is allowed only when a matching key ending in _note explains
                    // it.
                    QVERIFY2(number || (it.value().isNull() &&
                                        figures.contains(it.key() + QStringLiteral("_note"))),
                             qPrintable(it.key()));
                }
            }
        }
    }

    void aprKeepsTheRateThatExists()
    {
        // 100 lent, 150 back a week later: 50 % a week, 2600 % a year by
        // the US method; the EU effective rate passes any rate tried.
        QTemporaryDir folder;
        // At 50 % a week, the US method gives 50 × 52 = 2600 % a year, which prints as 2600.00.
        const CliRun run = runCli({"apr", "--unit", "weekly", "--flows",
                                   flowsFile(folder, "2024-01-01,100,\n2024-01-08,,150\n")},
                                  english);
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // The first three output lines are joined with '|' so one comparison checks them in order,
        // and aprc prints none with its note instead of a number.
        QCOMPARE(lines.mid(0, 3).join(u'|').section(u':', 0, 4),
                 QStringLiteral("apr: 2600.00|aprc: none|aprc_note: No rate up to a million per "
                                "cent per period makes the payments worth the amount financed."));
        // In JSON the APR is the string "2600.00", and aprc is null with a note that is not empty.
        const CliRun json = runCli({"apr", "--unit", "weekly", "--format", "json", "--flows",
                                    flowsFile(folder, "2024-01-01,100,\n2024-01-08,,150\n")});
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(object["apr"].toString(), QStringLiteral("2600.00"));
        QVERIFY(object["aprc"].isNull());
        QVERIFY(!object["aprc_note"].toString().isEmpty());
    }

    // The first row passes an invalid date, matching its lack of --first-date, so the years are
    // counted from the loan's first payment. The second row's years run by calendar from a first
    // payment in March.
    void byYearIsTheWindowsTotalsByYear_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QDate>("firstPayment");
        QTest::newRow("loan years")
            << QStringList{"--extra", "100", "--one-off", "14:5000"} << QDate();
        QTest::newRow("calendar years from a date in March")
            << QStringList{"--first-date", "2024-03-15"} << QDate(2024, 3, 15);
    }
    void byYearIsTheWindowsTotalsByYear()
    {
        QFETCH(QStringList, options);
        QFETCH(QDate, firstPayment);
        // The arguments are 100000 at 8.75 % over 360 monthly payments, plus the row's options.
        const CliRun run = runCli(QStringList{"schedule", "--by-year", "--amount", "100000",
                                              "--rate", "8.75", "--count", "360"} +
                                  options);
        QCOMPARE(run.status, 0);
        // The window's export of the same schedule, by the code it uses.
        Loan loan{10'000'000, norvale::calc::Frequency::Monthly, 360, 8'750'000};
        const ExtraPayments extras =
            firstPayment.isValid() ? ExtraPayments{} : ExtraPayments{10000, {{14, 500000}}};
        const Schedule schedule = buildSchedule(loan, extras);
        const PaymentDates dates(firstPayment, loan.frequency);
        const QByteArray expected = yearsCsv(yearSubtotals(schedule, dates));
        // Checks the header first, so an empty or wrong expected file fails here rather than
        // matching an empty output.
        QVERIFY(expected.startsWith(
            "Year,Payments,Paid,Interest,Principal,Extra,Balance at year end\r\n"));
        QCOMPARE(run.out, expected);
    }

    // Each row is an amount up to 1000000000000.00 at a six-decimal rate, with the payment it must
    // print to the cent. For example, one biweekly payment at 5.0005 % is 1000000000000 × (1 +
    // 0.050005 / 26) = 1001923269230.77.
    void largeAmountsAreExactToTheCent_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("payment");
    QTest::newRow("1000000000000.00 at 5.000500 %, biweekly x 1") << QStringList{"--amount", "1000000000000.00", "--rate", "5.000500", "--count", "1", "--frequency", "biweekly"} << "1001923269230.77";
    QTest::newRow("1000000000000.00 at 6.812500 %, daily-365 x 12") << QStringList{"--amount", "1000000000000.00", "--rate", "6.812500", "--count", "12", "--frequency", "daily-365"} << "83434466668.40";
    QTest::newRow("1000000000000.00 at 5.000500 %, yearly x 60") << QStringList{"--amount", "1000000000000.00", "--rate", "5.000500", "--count", "60", "--frequency", "yearly"} << "52832613638.95";
    QTest::newRow("1000000000000.00 at 5.000500 %, twice-monthly x 14052") << QStringList{"--amount", "1000000000000.00", "--rate", "5.000500", "--count", "14052", "--frequency", "twice-monthly"} << "2083541666.67";
    QTest::newRow("958418779430.51 at 5.000500 %, daily-360 x 60") << QStringList{"--amount", "958418779430.51", "--rate", "5.000500", "--count", "60", "--frequency", "daily-360"} << "16041411657.50";
    // One monthly payment is the amount plus a month's interest: 1000000000000 × 4.641857 / 1200 =
    // 3868214166.67, and 1003868214166.67 in all.
    QTest::newRow("1000000000000.00 at 4.641857 %, monthly x 1") << QStringList{"--amount", "1000000000000.00", "--rate", "4.641857", "--count", "1", "--frequency", "monthly"} << "1003868214166.67";
    QTest::newRow("721837137909.75 at 5.000500 %, weekly x 60") << QStringList{"--amount", "721837137909.75", "--rate", "5.000500", "--count", "60", "--frequency", "weekly"} << "12386810131.40";
    QTest::newRow("645118851745.97 at 6.812500 %, daily-360 x 1") << QStringList{"--amount", "645118851745.97", "--rate", "6.812500", "--count", "1", "--frequency", "daily-360"} << "645240931528.68";
    QTest::newRow("378099555800.91 at 5.000500 %, twice-monthly x 12") << QStringList{"--amount", "378099555800.91", "--rate", "5.000500", "--count", "12", "--frequency", "twice-monthly"} << "31936642104.24";
    QTest::newRow("273102309690.87 at 5.000500 %, biweekly x 360") << QStringList{"--amount", "273102309690.87", "--rate", "5.000500", "--count", "360", "--frequency", "biweekly"} << "1052009485.79";
    QTest::newRow("431448821200.76 at 5.000500 %, quarterly x 360") << QStringList{"--amount", "431448821200.76", "--rate", "5.000500", "--count", "360", "--frequency", "quarterly"} << "5455946355.07";
    QTest::newRow("1000000000000.00 at 24.200910 %, twice-monthly x 60") << QStringList{"--amount", "1000000000000.00", "--rate", "24.200910", "--count", "60", "--frequency", "twice-monthly"} << "22295244189.88";
    }
    // Only the first line of output is checked, and it must be exactly this payment.
    void largeAmountsAreExactToTheCent()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, payment);
        const CliRun run = runCli(QStringList{"payment"} + options);
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromUtf8(run.out).section(u'\n', 0, 0), "payment: " + payment);
    }

    void theManualListsEveryOptionOfHelp()
    {
        // The manual page's path comes from the NORVALE_MANUAL_PAGE build macro. The page must
        // have an EXAMPLES section.
        QFile manual(QStringLiteral(NORVALE_MANUAL_PAGE));
        QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
        const QString page = QString::fromUtf8(manual.readAll());
        QVERIFY(page.contains(QStringLiteral("\n.SH EXAMPLES\n")));
        // Matches option lines in --help, which start with two spaces and then --name.
        static const QRegularExpression option(QStringLiteral("^  --([a-z-]+)"),
                                               QRegularExpression::MultilineOption);
        for (const char *command : {"payment", "schedule", "solve", "apr", "compare"}) {
            const CliRun help = runCli({command, "--help"}, english);
            QCOMPARE(help.status, 0);
            int listed = 0;
            for (const auto &match : option.globalMatch(QString::fromUtf8(help.out))) {
                const QString name = match.captured(1);
                // Manual pages write hyphens as \-, so --first-date is looked for as
                // \-\-first\-date.
                QVERIFY2(page.contains(QStringLiteral("\\-\\-") +
                                       QString(name).replace(u'-', QStringLiteral("\\-"))),
                         qPrintable(QStringLiteral("%1 --%2").arg(command, name)));
                ++listed;
            }
            // At least four options must match for each command, so a change to the --help layout
            // that the pattern no longer matches cannot pass with nothing checked.
            QVERIFY(listed >= 4);
        }
    }

    // Each row is a shell line that calls the program as "$0", with the text its standard output
    // must begin with.
    void commandWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("beginning");
        QTest::newRow("payment -h") << "\"$0\" payment -h" << "Usage: norvale-loan payment";
        QTest::newRow("help schedule")
            << "\"$0\" help schedule" << "Usage: norvale-loan schedule";
        // Everything after -- is a plain word, so count is read as what to solve for even though
        // it comes after the options.
        QTest::newRow("-- ends the options")
            << "\"$0\" solve --amount 1000 --rate 5 --payment 100 -- count" << "count: 11\n";
        // --flows - reads the flows from standard input, here measured in units of 255 days.
        QTest::newRow("--flows - reads standard input")
            << "printf '1978-01-03,1000,\\n1978-09-15,,1080.00\\n' | \"$0\" apr --unit days:255 "
               "--flows -"
            << "apr: 11.45\n";
        // In JSON the payment is a string with two decimals, while the count of payments is a
        // number.
        QTest::newRow("payment --format json")
            << "\"$0\" payment --amount 999.90 --rate 0 --count 4 --format json"
            << "{\n  \"payment\": \"249.98\",\n  \"payments\": 4,";
    }
    // Only the start of standard output is checked. The exit status and standard error are not.
    void commandWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, beginning);
        const QByteArray out = shellOutput(line);
        QVERIFY2(QString::fromUtf8(out).startsWith(beginning), out.constData());
    }
};

QTEST_GUILESS_MAIN(TestCommandLineRules)
#include "tst_CommandLineRules.moc"
