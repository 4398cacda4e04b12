// norvale-loan schedule with loan structures: the summary's figures (from
// tests/loan/schedule/structure_reference.py) and the options refused in words.
#include "CliProcess.h"

#include <QTest>

class TestCommandLineStructure : public QObject {
    Q_OBJECT

private slots:
    void summaryShowsTheStructuresFigures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("lines");

        // Base loan for the first row; the QStringList + puts the structure options after it on
        // the command line.
        const QStringList mortgage{"--amount", "300000", "--rate", "6.5", "--count", "360"};
        // Each "--rate-change" is PAYMENT:RATE, so this loan changes its rate from payment 61 and
        // again from payment 121.
        QTest::newRow("adjustable-rate mortgage with two changes")
            << (mortgage + QStringList{"--rate-change", "61:7.25", "--rate-change", "121:5.875"})
            << QStringList{"payment: 1896.20", "payments: 360", "last_payment: 1822.50",
                           "total_interest: 372725.80", "payment_at_end: 1821.50"};
        QTest::newRow("5-year car loan with a balloon over 7 years")
            << QStringList{"--amount", "35000", "--rate",         "7.9",
                           "--count",  "60",    "--balloon-over", "84"}
            << QStringList{"payment: 543.78", "last_payment: 12578.72", "total_interest: 9661.74",
                           "balloon: 12578.72"};
        QTest::newRow("lower payment after a 10,000 one-off")
            << QStringList{"--amount", "250000",    "--rate",   "6",       "--count",
                           "360",      "--one-off", "24:10000", "--recast"}
            << QStringList{"payment: 1498.88", "payments: 360", "total_interest: 278929.26",
                           "payment_at_end: 1437.36"};
        // Besides its own figures, the summary here compares the accelerated schedule with the
        // monthly one of the same amount, rate and count.
        QTest::newRow("accelerated biweekly")
            << QStringList{"--amount",
                           "250000",
                           "--rate",
                           "6",
                           "--count",
                           "360",
                           "--accelerated-biweekly"}
            << QStringList{"payment: 749.44", "payments: 638", "total_interest: 227564.29",
                           "monthly_payments: 360", "interest_saved_vs_monthly: 62029.08"};
        QTest::newRow("interest-only start of 24")
            << QStringList{"--amount", "500000", "--rate",          "5",
                           "--count",  "120",    "--interest-only", "24"}
            << QStringList{"payment: 6329.96", "total_interest: 157676.13"};
    }

    // Runs the CLI with "schedule --summary" plus the row's options and requires exit status 0.
    // Stdout is split on newlines, so each expected line must equal one whole printed line, not
    // just be part of one. Printed lines the row does not list are not checked.
    void summaryShowsTheStructuresFigures()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, lines);
        const CliRun run = runCli(QStringList{"schedule", "--summary"} + options);
        QCOMPARE(run.status, 0);
        const QStringList printed = QString::fromUtf8(run.out).split(u'\n');
        // On a miss, the failure message gives the missing line followed by the whole output.
        for (const QString &line : lines)
            QVERIFY2(printed.contains(line), qPrintable(line + u'\n' + run.out));
    }

    // Each row gives options added to a fixed valid loan, the exit status expected and text that
    // must appear in stderr. Status 2 rows are options whose form is wrong: a missing part, too
    // many decimals, or both balloon options. Status 1 rows are well-formed values that this loan
    // cannot take.
    void wrongStructureOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");

        QTest::newRow("rate change without a rate")
            << QStringList{"--rate-change", "61"} << 2 << "PAYMENT:RATE";
        QTest::newRow("rate change at payment 1")
            << QStringList{"--rate-change", "1:5"} << 1 << "--rate-change 1 is below 2";
        QTest::newRow("rate with seven decimals")
            << QStringList{"--rate-change", "12:5.1234567"} << 2 << "up to six decimals";
        QTest::newRow("two balloons")
            << QStringList{"--balloon-over", "400", "--balloon-payment", "500"} << 2 << "give one";
        QTest::newRow("interest only for the whole loan")
            << QStringList{"--interest-only", "360"} << 1 << "fewer than";
        QTest::newRow("balloon over fewer payments")
            << QStringList{"--balloon-over", "120"} << 1 << "more payments";
        QTest::newRow("biweekly from a weekly loan")
            << QStringList{"--frequency", "weekly", "--accelerated-biweekly"} << 1 << "monthly";
    }

    void wrongStructureOptionsAreRefused()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, words);
        // 100000 at 6 over 360 payments is valid alone, so any refusal comes from the added
        // options. For example, "--interest-only 360" is not fewer than the count of 360, and
        // "--balloon-over 120" is not more than it.
        const CliRun run =
            runCli(QStringList{"schedule", "--amount", "100000", "--rate", "6", "--count", "360"} +
                   options);
        QCOMPARE(run.status, status);
        // A refused run must print nothing on stdout, not even part of a schedule.
        QVERIFY(run.out.isEmpty());
        // "words" only has to appear somewhere in stderr; on a miss, the whole stderr is shown.
        QVERIFY2(QString::fromUtf8(run.err).contains(words), run.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCommandLineStructure)
#include "tst_CommandLineStructure.moc"
