// norvale-loan's CSV against the schedule window's CSV export, byte for
// byte: the same inputs go to the window's export code and to the program,
// with extras, one-offs, first payment dates and a lender's conventions.
#include "CliProcess.h"

#include "loan/core/Frequency.h"
#include "loan/schedule/Schedule.h"
#include "windows/schedule/ScheduleExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;
using schedule::Cents;
using schedule::OneOffExtra;

// Registers LenderConventions with the meta-type system so it can be a QTest data column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(schedule::LenderConventions)

class TestCommandLineExport : public QObject {
    Q_OBJECT

private slots:
    void csvIsTheWindowsExport_data();
    void csvIsTheWindowsExport();
};

// The file the schedule window's Export... writes for these inputs.
QByteArray windowExport(const schedule::LoanInputs &inputs, const schedule::ExtraPayments &extras,
                        QDate firstPayment, const schedule::LenderConventions &conventions,
                        const QString &path)
{
    // Inputs that make no loan give empty bytes, which fail the caller's check that the export
    // starts with the CSV header.
    const auto loan = schedule::loanFromInputs(inputs);
    if (!loan)
        return {};
    schedulewindow::ScheduleReport report;
    // The schedule without extras is built in every case, with the same conventions and first
    // payment as the schedule with extras.
    report.withoutExtras = std::make_shared<const schedule::Schedule>(
        schedule::buildSchedule(*loan, {}, {}, conventions, firstPayment));
    // When extras.isEmpty(), both report fields share one schedule object rather than building the
    // same schedule twice.
    report.schedule = extras.isEmpty()
                          ? report.withoutExtras
                          : std::make_shared<const schedule::Schedule>(schedule::buildSchedule(
                                *loan, extras, {}, conventions, firstPayment));
    // As the window dates them: a start date alone puts the first payment
    // one period after it.
    report.dates = schedule::PaymentDates(report.schedule->dates().firstPayment, loan->frequency);
    QString error;
    // A failed export is only logged; if no file was written the read below returns empty bytes,
    // and the caller's header check fails.
    if (!schedulewindow::exportSchedule(report, {path, schedulewindow::ExportFormat::Csv}, &error))
        qWarning() << error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// conventionOptions are the command-line options that must give the program the same conventions
// as the conventions column gives the window; any --one-off-date entries among them also become
// dated extras on the window's side.
void TestCommandLineExport::csvIsTheWindowsExport_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("rate");
    QTest::addColumn<Cents>("perPayment");
    QTest::addColumn<QList<OneOffExtra>>("oneOffs");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<schedule::LenderConventions>("conventions");
    QTest::addColumn<QStringList>("conventionOptions");
    QTest::newRow("mortgage, no extras, no dates")
        << 100000.0 << "Monthly 12" << 360 << 8.75 << Cents{0} << QList<OneOffExtra>{} << QDate()
        << schedule::LenderConventions() << QStringList();
    // One-off extras are a payment number and an amount in Cents; payment 12 appears twice, with
    // 100000 and 1, so both sides get the repeated number as given.
    QTest::newRow("monthly from 31 January with extras and one-offs")
        << 25000.0 << "Monthly 12" << 60 << 7.125 << Cents{5000}
        << QList<OneOffExtra>{{12, 100000}, {30, 250050}, {12, 1}} << QDate(2024, 1, 31)
        << schedule::LenderConventions() << QStringList();
    QTest::newRow("twice a month from the 31st, one-off only")
        << 7500.0 << "Bimonthly 24" << 120 << 3.0 << Cents{0} << QList<OneOffExtra>{{10, 75000}}
        << QDate(2024, 1, 31) << schedule::LenderConventions() << QStringList();
    QTest::newRow("daily over 30 years with a daily extra")
        << 250000.0 << "Daily 365" << 10950 << 6.0 << Cents{25} << QList<OneOffExtra>{}
        << QDate(2024, 2, 28) << schedule::LenderConventions() << QStringList();
    // Daily 360 has no calendar, so this row has no first payment date.
    QTest::newRow("daily 360, which has no calendar")
        << 1000.55 << "Daily 360" << 400 << 12.5 << Cents{0} << QList<OneOffExtra>{} << QDate()
        << schedule::LenderConventions() << QStringList();
    QTest::newRow("balloon at a rate, annually")
        << 20.0 << "Annually 1" << 600 << 1.0 << Cents{0} << QList<OneOffExtra>{}
        << QDate(2000, 2, 29) << schedule::LenderConventions() << QStringList();
    // Each conventions object is set field by field for the window, and the option list in the
    // same row must state the same settings to the program.
    schedule::LenderConventions actual;
    actual.dayCount = schedule::DayCount::Actual365;
    actual.startDate = QDate(2025, 1, 1);
    QTest::newRow("actual/365 from a start date, extras on dates")
        << 300000.0 << "Monthly 12" << 360 << 6.0 << Cents{0} << QList<OneOffExtra>{} << QDate()
        << actual
        << QStringList{"--day-count",    "actual/365",       "--start-date",   "2025-01-01",
                       "--one-off-date", "2025-03-17:10000", "--one-off-date", "2026-01-01:500"};
    schedule::LenderConventions canadian;
    canadian.compoundingPerYear = 2;
    canadian.paymentRounding = schedule::PaymentRounding::UpToMultiple;
    // A multiple of 100 in Cents is the 1.00 of the matching up-to:1.00 option.
    canadian.paymentMultiple = 100;
    QTest::newRow("compounded twice a year, payment up to 1.00")
        << 100000.0 << "Monthly 12" << 24 << 5.0 << Cents{0} << QList<OneOffExtra>{} << QDate()
        << canadian << QStringList{"--compounding", "2", "--payment-rounding", "up-to:1.00"};
    schedule::LenderConventions thirty;
    thirty.dayCount = schedule::DayCount::Thirty360;
    thirty.startDate = QDate(2024, 1, 20);
    thirty.interestRounding = schedule::InterestRounding::HalfEven;
    // UpToCent is what the program's --payment-rounding up must select for the two outputs to
    // match.
    thirty.paymentRounding = schedule::PaymentRounding::UpToCent;
    QTest::newRow("30/360 with an odd first period, half even, up to the cent")
        << 25000.0 << "Monthly 12" << 60 << 7.125 << Cents{5000} << QList<OneOffExtra>{{12, 100000}}
        << QDate(2024, 3, 1) << thirty
        << QStringList{"--day-count",         "30/360",    "--start-date",       "2024-01-20",
                       "--interest-rounding", "half-even", "--payment-rounding", "up"};
}

void TestCommandLineExport::csvIsTheWindowsExport()
{
    QFETCH(double, amount);
    QFETCH(QString, frequency);
    QFETCH(int, count);
    QFETCH(double, rate);
    QFETCH(Cents, perPayment);
    QFETCH(QList<OneOffExtra>, oneOffs);
    QFETCH(QDate, firstPayment);
    QFETCH(schedule::LenderConventions, conventions);
    QFETCH(QStringList, conventionOptions);

    schedule::LoanInputs inputs;
    inputs.amount = amount;
    // The dereference assumes every frequency text in the data parses.
    inputs.frequency = *calc::frequencyFromText(frequency);
    inputs.count = count;
    inputs.rate = rate;
    schedule::ExtraPayments extras{perPayment, oneOffs};
    // --one-off-date DATE:AMOUNT among the options is a dated extra.
    for (qsizetype k = 0; k + 1 < conventionOptions.size(); ++k) {
        if (conventionOptions[k] == u"--one-off-date") {
            const QString value = conventionOptions[k + 1];
            extras.dated.append({QDate::fromString(value.section(u':', 0, 0), Qt::ISODate),
                                 *schedule::readMoneyText(value.section(u':', 1))});
        }
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray window =
        windowExport(inputs, extras, firstPayment, conventions, folder.filePath("s.csv"));
    QVERIFY(window.startsWith("Period,"));

    // 'g' with 17 significant digits prints enough digits for a double to read back as the same
    // value, so the program gets exactly the amount and rate the window used.
    QStringList arguments{"schedule",
                          "--amount",
                          QString::number(amount, 'g', 17),
                          "--rate",
                          QString::number(rate, 'g', 17),
                          "--count",
                          QString::number(count),
                          "--frequency",
                          frequency};
    // A per-payment extra of zero gets no --extra option, and each one-off goes as NUMBER:AMOUNT
    // in the same plain cents text.
    if (perPayment != 0)
        arguments << "--extra" << schedule::plainCentsText(perPayment);
    for (const OneOffExtra &oneOff : oneOffs)
        arguments << "--one-off"
                  << QString::number(oneOff.paymentNumber) + u':' +
                         schedule::plainCentsText(oneOff.amount);
    if (firstPayment.isValid())
        arguments << "--first-date" << firstPayment.toString(Qt::ISODate);
    arguments << conventionOptions;
    const CliRun cli = runCli(arguments);
    QCOMPARE(cli.status, 0);
    // Comparing sizes first reports the two lengths on a mismatch, where the byte comparison below
    // would only report failure.
    QCOMPARE(cli.out.size(), window.size());
    QVERIFY(cli.out == window);
}

QTEST_GUILESS_MAIN(TestCommandLineExport)
#include "tst_CommandLineExport.moc"
