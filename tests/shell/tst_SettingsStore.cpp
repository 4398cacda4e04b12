// The six keys of the settings file: their order, number forms and defaults.
#include "loan/core/NumberLocale.h"
#include "shell/settings/ProfileFile.h"
#include "shell/SettingsStore.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;

// Drives readStoredValues and writeStoredValues through a ProfileFile in a temporary folder. Text
// is checked in the written file and values after reading back, under fixed or Qt-derived number
// locales.
class TestSettingsStore : public QObject {
    Q_OBJECT

    static QByteArray normalised(QByteArray content)
    {
        // Turns CRLF into LF, so the comparison holds whichever line ending the file was written
        // with.
        content.replace("\r\n", "\n");
        return content;
    }

    // Reads under a United States locale; each refused value's message goes
    // to reports.
    static StoredValues readUnderEnglish(const ProfileFile &file, QStringList &reports)
    {
        // The callback rethrows each reported error to reach its what() text. Only std::exception
        // is caught here, so anything else thrown would leave the callback.
        return readStoredValues(file, calc::NumberLocale::unitedStates(),
                                [&](std::exception_ptr error) {
                                    try {
                                        std::rethrow_exception(error);
                                    } catch (const std::exception &e) {
                                        reports << QString::fromUtf8(e.what());
                                    }
                                });
    }

private slots:
    // No file exists at the path. Every value must still come back as its default, and the counter
    // proves the missing file itself is not reported.
    void missingFileGivesDefaults()
    {
        QTemporaryDir dir;
        ProfileFile file(dir.filePath(QStringLiteral("kelvo.Ini")));
        int reports = 0;
        const StoredValues values = readStoredValues(file, calc::NumberLocale::unitedStates(),
                                                     [&](std::exception_ptr) { ++reports; });
        QCOMPARE(values.loan, 100000.0);
        QCOMPARE(values.interest, 8.75);
        QCOMPARE(values.term, 360.0);
        QCOMPARE(values.payment, 786.7);
        QCOMPARE(values.frequency, QStringLiteral("Monthly 12"));
        QCOMPARE(values.run, false);
        QCOMPARE(reports, 0);
    }

    // Default values apart from run. The expected text fixes the order, the two sections, the
    // lower-case "term" key, numbers without trailing zeros (100000, 8.75) and true written as 1.
    void writesTheKeysInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
        ProfileFile file(path);
        StoredValues values;
        values.run = true;
        QVERIFY(writeStoredValues(file, values, calc::NumberLocale::unitedStates()).ok());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(normalised(written.readAll()),
                 QByteArray("[LastValues]\nLoan=100000\nInterest=8.75\nterm=360\nPayment=786.7\n"
                            "Frequency=Monthly 12\n[GeneralValues]\nRun=1\n"));
    }

    // The writer's scope ends before the path is opened again for reading. The raw Interest text
    // is checked to hold the comma, and a read under the same locale must give the doubles back
    // exactly.
    void commaLocaleRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
        StoredValues values;
        values.interest = 7.125;
        values.payment = 1234.5;
        {
            ProfileFile file(path);
            QVERIFY(writeStoredValues(file, values, calc::NumberLocale::germany()).ok());
        }
        ProfileFile file(path);
        QCOMPARE(file.value(QStringLiteral("LastValues"), QStringLiteral("Interest")),
                 std::optional<QString>(QStringLiteral("7,125")));
        const StoredValues back = readStoredValues(file, calc::NumberLocale::germany(), {});
        QCOMPARE(back.interest, 7.125);
        QCOMPARE(back.payment, 1234.5);
    }

    // A number that does not parse under the reading locale loses only its
    // own key: the reading goes on, and each bad value is reported once.
    void badNumbersFallBackOneByOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kelvo.Ini"));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        // Only Interest "8,7,5" and the empty term are reported and fall back to 8.75 and 360. Run
        // "0x1" produces no report and reads as true, while Loan, Payment and the frequency text
        // are kept as written.
        raw.write("[LastValues]\nLoan=250000\nInterest=8,7,5\nterm=\nPayment=99.5\n"
                  "Frequency=Fortnightly 26\n[GeneralValues]\nRun=0x1\n");
        raw.close();
        ProfileFile file(path);
        QStringList reports;
        const StoredValues values = readUnderEnglish(file, reports);
        QCOMPARE(reports, QStringList({QStringLiteral("'8,7,5' is not a valid floating point value"),
                                       QStringLiteral("'' is not a valid floating point value")}));
        QCOMPARE(values.loan, 250000.0);
        QCOMPARE(values.interest, 8.75);
        QCOMPARE(values.term, 360.0);
        QCOMPARE(values.payment, 99.5);
        QCOMPARE(values.frequency, QStringLiteral("Fortnightly 26"));
        QCOMPARE(values.run, true);
    }

    // The user changes the language between two runs: the loan comes back
    // whole, without a message, whichever decimal separator wrote it.
    void valuesSurviveAChangeOfLanguage_data()
    {
        QTest::addColumn<QString>("writtenUnder");
        QTest::addColumn<QString>("readUnder");
        // Four locales give 12 ordered pairs of differing writer and reader. Rows where the two
        // match are left to commaLocaleRoundTrip.
        const QStringList languages{QStringLiteral("en_US"), QStringLiteral("de_DE"),
                                    QStringLiteral("fr_FR"), QStringLiteral("es_ES")};
        for (const QString &written : languages)
            for (const QString &read : languages)
                if (written != read)
                    QTest::newRow(qPrintable(written + u'>' + read)) << written << read;
    }

    void valuesSurviveAChangeOfLanguage()
    {
        QFETCH(QString, writtenUnder);
        QFETCH(QString, readUnder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
        StoredValues values;
        // The loan has a fraction and more than three whole digits, so both a decimal separator
        // and any grouping would matter if written.
        values.loan = 1234567.5;
        values.interest = 6.25;
        values.term = 240;
        values.payment = 9024.17;
        values.frequency = QStringLiteral("Biweekly 26");
        {
            ProfileFile file(path);
            QVERIFY(writeStoredValues(file, values,
                                      calc::NumberLocale::fromQLocale(QLocale(writtenUnder)))
                        .ok());
        }
        ProfileFile file(path);
        int reports = 0;
        const StoredValues back =
            readStoredValues(file, calc::NumberLocale::fromQLocale(QLocale(readUnder)),
                             [&](std::exception_ptr) { ++reports; });
        // A read under the other separator must succeed silently: zero reports, every value equal.
        QCOMPARE(reports, 0);
        QCOMPARE(back.loan, values.loan);
        QCOMPARE(back.interest, values.interest);
        QCOMPARE(back.term, values.term);
        QCOMPARE(back.payment, values.payment);
        QCOMPARE(back.frequency, values.frequency);
    }

    // Only the other separator is tried, and only in the plain form:
    // grouping and anything else are still refused, with the locale's words.
    void otherFormsStayRefused_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("grouped with points") << QStringLiteral("1.000,50");
        QTest::newRow("two commas") << QStringLiteral("1,000,50");
        QTest::newRow("currency sign") << QStringLiteral("5,5 EUR");
        QTest::newRow("word") << QStringLiteral("ten");
    }

    void otherFormsStayRefused()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        // Only Interest is written. Each stored form must give exactly one report with the stored
        // text quoted, and the interest keeps its default.
        raw.write("[LastValues]\nInterest=" + stored.toUtf8() + "\n");
        raw.close();
        ProfileFile file(path);
        QStringList reports;
        const StoredValues values = readUnderEnglish(file, reports);
        QCOMPARE(reports, QStringList(QStringLiteral("'%1' is not a valid floating point value")
                                          .arg(stored)));
        QCOMPARE(values.interest, StoredValues().interest);
    }
};

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_SettingsStore.moc"
