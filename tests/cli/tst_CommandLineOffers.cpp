// norvale-loan apr and compare run as a script runs them: the published APR
// examples from flows files, loans with fees and dates (figures from
// tests/loan/apr/reference.py and tests/loan/offers/reference.py), the comparison's
// CSV and JSON, and usage errors as one line on standard error with
// nothing on standard output.
#include "tests/cli/CliProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes text to a file in folder and returns its path, or an empty path when the file cannot be
// opened or is written short; the caller then passes that empty path to --flows.
QString flowsFile(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// Builds a flows CSV with a header, the advance on its date with an empty payment, then count
// payment rows one month apart from first; with first 1978-02-10 and count 24 the payments run to
// 1980-01-10.
QByteArray monthly(const char *advance, const char *amount, QDate first, int count,
                   const char *payment)
{
    QByteArray text = QByteArray("date,advance,payment\n") + advance + "," + amount + ",\n";
    for (int k = 0; k < count; ++k)
        text += first.addMonths(k).toString(Qt::ISODate).toUtf8() + ",," + payment + "\n";
    return text;
}

// Shared by compareCsv and the bad-horizon error row, which takes mid(1, 4), the two --offer
// options with their values.
const QStringList pointsAgainstPlain{
    "compare",
    "--offer",
    "amount=200000,rate=6.5,count=360,points=2,fees-paid=1500,name=Points",
    "--offer",
    "amount=200000,rate=6.875,count=360,frequency=monthly,name=Plain",
    "--horizon-years",
    "7"};

} // namespace

class TestCommandLineOffers : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the flows text, the options after --flows, and the first line the apr command
    // must print.
    void publishedExamples_data()
    {
        QTest::addColumn<QByteArray>("flows");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("24 monthly payments")
            << monthly("1978-01-10", "5000", QDate(1978, 2, 10), 24, "230.00")
            << QStringList{"--unit", "monthly"} << "apr: 9.69";
        QTest::newRow("odd first period")
            << monthly("1978-02-10", "6000", QDate(1978, 4, 1), 36, "200.00")
            << QStringList{"--unit", "months:1"} << "apr: 11.82";
        // This flows text has no header line, unlike the ones monthly() builds.
        QTest::newRow("single payment after 255 days")
            << QByteArray("1978-01-03,1000,\n1978-09-15,,1080.00\n")
            << QStringList{"--unit", "days:255"} << "apr: 11.45";
        // With --method eu the first line is labelled aprc instead of apr.
        QTest::newRow("EU, 546 days")
            << QByteArray("1994-01-01,1000,\n1995-07-01,,1200\n")
            << QStringList{"--unit", "yearly", "--method", "eu"} << "aprc: 12.96";
    }
    void publishedExamples()
    {
        QFETCH(QByteArray, flows);
        QFETCH(QStringList, options);
        QFETCH(QString, firstLine);
        QTemporaryDir folder;
        const CliRun run =
            runCli(QStringList{"apr", "--flows", flowsFile(folder, "flows.csv", flows)} + options);
        QCOMPARE(run.status, 0);
        // section at index 0 keeps only the first output line, so later lines do not take part.
        QCOMPARE(QString::fromUtf8(run.out).section(u'\n', 0, 0), firstLine);
        QVERIFY(run.err.isEmpty());
    }

    // The amount financed is the amount less points and fees paid, while fees financed are not
    // taken off: 200000 - 2% of 200000 - 1500 = 194500.00, and 25000 - 125 - 200 = 24675.00 in the
    // weekly row.
    void loansWithFees_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("apr");
        QTest::addColumn<QString>("amountFinanced");
        QTest::newRow("points and fees paid")
            << QStringList{"--amount", "200000",   "--rate", "6.5",         "--count",
                           "360",      "--points", "2",      "--fees-paid", "1500"}
            << "6.77" << "194500.00";
        QTest::newRow("fees financed")
            << QStringList{"--amount", "200000", "--rate",          "6.5",
                           "--count",  "360",    "--fees-financed", "5500"}
            << "6.76" << "200000.00";
        QTest::newRow("odd first period, long")
            << QStringList{"--amount",    "15000",      "--rate",       "11",
                           "--count",     "36",         "--fees-paid",  "250",
                           "--loan-date", "2024-01-10", "--first-date", "2024-03-01"}
            << "11.67" << "14750.00";
        QTest::newRow("weekly") << QStringList{"--amount",        "25000", "--rate",      "7.25",
                                               "--count",         "260",   "--frequency", "weekly",
                                               "--points",        "0.5",   "--fees-paid", "200",
                                               "--fees-financed", "100"}
                                << "7.98" << "24675.00";
    }
    void loansWithFees()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, apr);
        QFETCH(QString, amountFinanced);
        const CliRun run = runCli(QStringList{"apr", "--format", "json"} + options);
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // Rates and amounts are strings, as the text lines write them.
        QCOMPARE(json["apr"].toString(), apr);
        QCOMPARE(json["amount_financed"].toString(), amountFinanced);
        // The periodic rate is only checked to be a positive number.
        QVERIFY(json["periodic_rate"].toString().toDouble() > 0);
    }

    void compareCsv()
    {
        const CliRun run = runCli(pointsAgainstPlain);
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // The header names the offers as columns, and the first six lines must come in this order;
        // total-cost is amount plus interest plus fees, as in 200000 + 255085.82 + 5500.00 =
        // 460585.82.
        QCOMPARE(lines.mid(0, 6),
                 QStringList({"figure,Points,Plain", "payment,1264.14,1313.86",
                              "payments-made,360,360", "total-interest,255085.82,272986.70",
                              "total-fees,5500.00,0.00", "total-cost,460585.82,472986.70"}));
        // The horizon cost is looked for anywhere in the output, since its position is not fixed
        // here.
        QVERIFY(lines.contains(QStringLiteral("horizon-cost,292519.78,292301.72")));
    }

    void compareJsonWithRefinance()
    {
        const CliRun run =
            runCli({"compare", "--current-loan", "--format", "json", "--offer",
                    "amount=180000,rate=7.5,count=300,name=Current", "--offer",
                    "amount=180000,rate=6,count=300,points=1,fees-paid=3000,name=Refi"});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The offers array keeps the order the --offer options were given, so index 1 is Refi and
        // index 0 is Current.
        const QJsonObject refi = json["offers"].toArray()[1].toObject();
        // Where the cost lines cross: the interest saved covers the closing costs.
        QCOMPARE(refi["break_even_payment"].toInteger(), 22);
        // Fractional figures such as the simple break-even come as strings, while
        // break_even_payment is a JSON integer.
        QCOMPARE(refi["simple_break_even"].toString(), QStringLiteral("28.16"));
        QCOMPARE(refi["saving_per_payment"].toString(), QStringLiteral("170.44"));
        // No sentence in a value: null, and the words in a note beside it.
        const QJsonObject current = json["offers"].toArray()[0].toObject();
        QVERIFY(current["break_even_payment"].isNull());
        QCOMPARE(current["break_even_payment_note"].toString(), QStringLiteral("current loan"));
    }

    // Each row gives the arguments, the exit status and words the message must contain; status 2
    // marks malformed or conflicting options, and status 1 marks options that parse but fail on
    // their values or on reading a file.
    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        QTest::newRow("one date only")
            << QStringList{"apr",     "--amount", "100",         "--rate",    "5",
                           "--count", "12",       "--loan-date", "2024-01-01"}
            << 2 << "together";
        QTest::newRow("unknown method")
            << QStringList{"apr",     "--amount", "100",      "--rate", "5",
                           "--count", "12",       "--method", "uk"}
            << 2 << "--method";
        QTest::newRow("fees eat the loan")
            << QStringList{"apr",     "--amount", "100",         "--rate", "5",
                           "--count", "12",       "--fees-paid", "100"}
            << 1 << "nothing financed";
        QTest::newRow("unit without calendar")
            << QStringList{"apr", "--unit", "daily-360", "--flows", "/dev/null"} << 2
            << "no calendar";
        QTest::newRow("unknown unit")
            << QStringList{"apr", "--unit", "fortnights:2", "--flows", "/dev/null"} << 2
            << "--unit";
        QTest::newRow("flows and a loan")
            << QStringList{"apr", "--unit", "monthly", "--flows", "/dev/null", "--amount", "5"} << 2
            << "--flows takes no --amount";
        QTest::newRow("missing flows file")
            << QStringList{"apr", "--unit", "monthly", "--flows", "/nonexistent/flows.csv"} << 1
            << "cannot read";
        QTest::newRow("one offer")
            << QStringList{"compare", "--offer", "amount=1,rate=1,count=1"} << 2 << "2 to 4";
        QTest::newRow("offer without rate") << QStringList{"compare", "--offer", "amount=1,count=1",
                                                           "--offer", "amount=1,rate=1,count=1"}
                                            << 2 << "--offer 1: rate is missing";
        // The newline inside the offer value must appear as ? in the quoted text, so the message
        // stays on one line.
        QTest::newRow("offer with a newline")
            << QStringList{"compare", "--offer", "amount=1\nx,rate=1,count=1", "--offer",
                           "amount=1,rate=1,count=1"}
            << 2 << "\"1?x\"";
        // The horizon option comes first and the two offers follow, so only the zero horizon is
        // wrong.
        QTest::newRow("bad horizon")
            << QStringList{"compare", "--horizon-years", "0"} + pointsAgainstPlain.mid(1, 4) << 1
            << "--horizon-years";
    }
    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, words);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        const QString error = QString::fromUtf8(run.err);
        // Exactly one newline means the whole message is a single line ending in its newline.
        QCOMPARE(error.count(u'\n'), 1);
        // The message must begin with the program name and the command, as in "norvale-loan
        // compare: ".
        QVERIFY2(error.startsWith(QStringLiteral("norvale-loan %1: ").arg(arguments[0])),
                 qPrintable(error));
        QVERIFY2(error.contains(words), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineOffers)
#include "tst_CommandLineOffers.moc"
