// norvale-loan's CSV against the schedule window's CSV export, byte for
// byte: the same inputs go to the window's export code and to the program,
// with extras, one-offs and first payment dates.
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

class TestCommandLineExport : public QObject {
    Q_OBJECT

private slots:
    void csvIsTheWindowsExport_data();
    void csvIsTheWindowsExport();
};

// The file the schedule window's Export... writes for these inputs.
QByteArray windowExport(const schedule::LoanInputs &inputs, const schedule::ExtraPayments &extras,
                        QDate firstPayment, const QString &path)
{
    const auto loan = schedule::loanFromInputs(inputs);
    if (!loan)
        return {};
    schedulewindow::ScheduleReport report;
    report.withoutExtras =
        std::make_shared<const schedule::Schedule>(schedule::buildSchedule(*loan));
    report.schedule =
        extras.isEmpty()
            ? report.withoutExtras
            : std::make_shared<const schedule::Schedule>(schedule::buildSchedule(*loan, extras));
    report.dates = schedule::PaymentDates(firstPayment, loan->frequency);
    QString error;
    if (!schedulewindow::exportSchedule(report, {path, schedulewindow::ExportFormat::Csv}, &error))
        qWarning() << error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestCommandLineExport::csvIsTheWindowsExport_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("rate");
    QTest::addColumn<Cents>("perPayment");
    QTest::addColumn<QList<OneOffExtra>>("oneOffs");
    QTest::addColumn<QDate>("firstPayment");
    QTest::newRow("mortgage, no extras, no dates")
        << 100000.0 << "Monthly 12" << 360 << 8.75 << Cents{0} << QList<OneOffExtra>{} << QDate();
    QTest::newRow("monthly from 31 January with extras and one-offs")
        << 25000.0 << "Monthly 12" << 60 << 7.125 << Cents{5000}
        << QList<OneOffExtra>{{12, 100000}, {30, 250050}, {12, 1}} << QDate(2024, 1, 31);
    QTest::newRow("twice a month from the 31st, one-off only")
        << 7500.0 << "Bimonthly 24" << 120 << 3.0 << Cents{0} << QList<OneOffExtra>{{10, 75000}}
        << QDate(2024, 1, 31);
    QTest::newRow("daily over 30 years with a daily extra")
        << 250000.0 << "Daily 365" << 10950 << 6.0 << Cents{25} << QList<OneOffExtra>{}
        << QDate(2024, 2, 28);
    QTest::newRow("daily 360, which has no calendar")
        << 1000.55 << "Daily 360" << 400 << 12.5 << Cents{0} << QList<OneOffExtra>{} << QDate();
    QTest::newRow("balloon at a rate, annually") << 20.0 << "Annually 1" << 600 << 1.0 << Cents{0}
                                                 << QList<OneOffExtra>{} << QDate(2000, 2, 29);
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

    schedule::LoanInputs inputs;
    inputs.amount = amount;
    inputs.frequency = *calc::frequencyFromText(frequency);
    inputs.count = count;
    inputs.rate = rate;
    const schedule::ExtraPayments extras{perPayment, oneOffs};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray window = windowExport(inputs, extras, firstPayment, folder.filePath("s.csv"));
    QVERIFY(window.startsWith("Period,"));

    QStringList arguments{"schedule",
                          "--amount",
                          QString::number(amount, 'g', 17),
                          "--rate",
                          QString::number(rate, 'g', 17),
                          "--count",
                          QString::number(count),
                          "--frequency",
                          frequency};
    if (perPayment != 0)
        arguments << "--extra" << schedule::plainCentsText(perPayment);
    for (const OneOffExtra &oneOff : oneOffs)
        arguments << "--one-off"
                  << QString::number(oneOff.paymentNumber) + u':' +
                         schedule::plainCentsText(oneOff.amount);
    if (firstPayment.isValid())
        arguments << "--first-date" << firstPayment.toString(Qt::ISODate);
    const CliRun cli = runCli(arguments);
    QCOMPARE(cli.status, 0);
    QCOMPARE(cli.out.size(), window.size());
    QVERIFY(cli.out == window);
}

QTEST_GUILESS_MAIN(TestCommandLineExport)
#include "tst_CommandLineExport.moc"
