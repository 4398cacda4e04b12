// norvale-loan --scenario FILE: the file's values are the defaults, the
// command line's options override them, the schedule is the window's CSV
// export of that scenario byte for byte, and a wrong file is refused in
// words with status 1.
#include "CliProcess.h"

#include "loan/scenario/ScenarioFile.h"
#include "windows/schedule/ScheduleExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;

namespace {

scenario::Scenario scenarioWithEverything()
{
    scenario::Scenario s;
    s.loan = {180'000'00, calc::Frequency::Monthly, 240, 5'125'000};
    s.firstDate = QDate(2027, 1, 31);
    s.extras = schedule::ExtraPayments(25'00, {{12, 2'000'00}, {30, 150'50}}, {600'00, 12, 6});
    s.structure.rateChanges = {{61, 6'000'000}};
    s.structure.interestOnly = 6;
    return s;
}

// Saves the scenario as its file bytes and returns the path, or an empty string if the file cannot
// be opened or written.
QString saved(const QTemporaryDir &folder, const scenario::Scenario &s, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scenario::scenarioFileBytes(s)) < 0)
        return {};
    return path;
}

// The file the schedule window's Export... writes for the scenario.
QByteArray windowExport(const scenario::Scenario &s, const QString &path)
{
    // The report holds the schedule both with and without the extras, built on the same rate
    // changes and interest-only periods.
    schedulewindow::ScheduleReport report;
    report.withoutExtras = std::make_shared<const schedule::Schedule>(
        schedule::buildSchedule(s.loan, {}, s.structure));
    report.schedule = std::make_shared<const schedule::Schedule>(
        schedule::buildSchedule(s.loan, s.extras, s.structure));
    report.dates = schedule::PaymentDates(s.firstDate, s.loan.frequency);
    QString error;
    // If the export fails, the error is only logged. The file then reads as empty or stale, and
    // the comparison fails.
    if (!schedulewindow::exportSchedule(report, {path, schedulewindow::ExportFormat::Csv}, &error))
        qWarning() << error;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCommandLineScenario : public QObject {
    Q_OBJECT

private slots:
    void scheduleIsTheWindowsExport()
    {
        QTemporaryDir folder;
        const scenario::Scenario s = scenarioWithEverything();
        const QByteArray window = windowExport(s, folder.filePath("window.csv"));
        // Checks the CSV header first, so the comparison cannot pass on two empty outputs.
        QVERIFY(window.startsWith("Period,Date,"));
        const CliRun cli = runCli({"schedule", "--scenario", saved(folder, s, "s.norvale-loan")});
        QCOMPARE(cli.status, 0);
        QCOMPARE(cli.out, window);
    }

    // Each row gives the options laid over the saved scenario, and the plain command line that
    // must print the same output.
    void optionsOverrideTheFile_data()
    {
        QTest::addColumn<QStringList>("overrides");
        QTest::addColumn<QStringList>("sameAs");
        const QStringList loan{"--amount", "180000.00", "--count", "240", "--frequency", "monthly"};
        QTest::newRow("rate") << QStringList{"--rate", "4.5"}
                              << (QStringList{"payment", "--rate", "4.5"} + loan);
        QTest::newRow("count and frequency")
            << QStringList{"--count", "26", "--frequency", "biweekly"}
            << QStringList{"payment", "--amount", "180000", "--rate", "5.125", "--count", "26",
                           "--frequency", "biweekly"};
        // The one-off replaces both of the file's one-offs, at payments 12 and 30. The plain line
        // repeats every other value the file holds.
        QTest::newRow("a one-off replaces the file's")
            << QStringList{"--one-off", "2:100", "--summary"}
            << QStringList{"schedule",     "--amount",  "180000",         "--rate", "5.125",
                           "--count",      "240",       "--first-date",   "2027-01-31",
                           "--extra",      "25",        "--one-off",      "2:100",
                           "--recurring",  "600:12:6",  "--rate-change",  "61:6",
                           "--interest-only", "6",      "--summary"};
    }

    void optionsOverrideTheFile()
    {
        QFETCH(QStringList, overrides);
        QFETCH(QStringList, sameAs);
        QTemporaryDir folder;
        const QString file = saved(folder, scenarioWithEverything(), "s.norvale-loan");
        // The command is the first word of the plain line, so both runs use the same one.
        const CliRun withFile = runCli(QStringList{sameAs.first(), "--scenario", file} + overrides);
        const CliRun plain = runCli(sameAs);
        QCOMPARE(plain.status, 0);
        QCOMPARE(withFile.status, 0);
        QCOMPARE(withFile.out, plain.out);
    }

    void compareTakesTheFilesOffers()
    {
        QTemporaryDir folder;
        scenario::Scenario s;
        offers::Offer a;
        a.name = QStringLiteral("Bank, \"A\"");
        a.loan = {200'000'00, calc::Frequency::Monthly, 360, 6'250'000};
        // The fees mean 1 point and 900.00 paid, as the plain line's points=1 and fees-paid=900
        // give.
        a.fees = {1'000'000, 900'00, 0};
        offers::Offer b;
        b.name = QStringLiteral("B");
        b.loan = {200'000'00, calc::Frequency::Monthly, 300, 5'990'000};
        s.offers = {a, b};
        const QString file = saved(folder, s, "offers.norvale-loan");
        const CliRun withFile = runCli({"compare", "--scenario", file, "--format", "json"});
        const CliRun plain = runCli(
            {"compare", "--format", "json", "--offer",
             "amount=200000,rate=6.25,count=360,points=1,fees-paid=900,name=NAME", "--offer",
             "amount=200000,rate=5.99,count=300,name=B"});
        QCOMPARE(withFile.status, 0);
        QCOMPARE(plain.status, 0);
        // The name has a comma, which --offer cannot carry: the file's goes whole.
        QCOMPARE(withFile.out, QByteArray(plain.out).replace("\"NAME\"", "\"Bank, \\\"A\\\"\""));
    }

    void wrongFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("words");
        QTest::newRow("not a scenario") << QByteArray("{\"format\": \"csv\", \"version\": 1}")
                                        << "format: \"csv\" is not \"norvale-loan-scenario\"";
        QTest::newRow("a rate in words")
            << QByteArray("{\"format\": \"norvale-loan-scenario\", \"version\": 1, \"amount\": "
                          "\"1000.00\", \"rate\": \"five\", \"count\": 12, \"frequency\": "
                          "\"Monthly 12\"}")
            << "rate: \"five\" is not a rate";
        QTest::newRow("newer") << QByteArray("{\"format\": \"norvale-loan-scenario\", \"version\": 7}")
                               << "made by a newer version (7)";
    }

    // A bad scenario file is refused with status 1, nothing on standard output, and the expected
    // words on standard error.
    void wrongFilesAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, words);
        QTemporaryDir folder;
        QFile file(folder.filePath("wrong.norvale-loan"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const CliRun run = runCli({"payment", "--scenario", file.fileName()});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    }

    // An unreadable file is a value fault (status 1). --scenario given with no path is a usage
    // fault (status 2).
    void aMissingFileOrValue()
    {
        const CliRun missing = runCli({"schedule", "--scenario", "/nonexistent/s.norvale-loan"});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.contains("/nonexistent/s.norvale-loan cannot be read"));
        const CliRun noValue = runCli({"schedule", "--scenario"});
        QCOMPARE(noValue.status, 2);
    }
};

QTEST_GUILESS_MAIN(TestCommandLineScenario)
#include "tst_CommandLineScenario.moc"
