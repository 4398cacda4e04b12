// Comparing the offered version with the installed one, and the file name
// that the download address suggests.
#include "update/page/DownloadFileName.h"
#include "update/page/VersionCompare.h"

#include <QTest>

using namespace norvale::update;

// Data-driven QtTest cases pin the behaviour of isNewerVersion in its two formats and of
// downloadFileName. Each _data slot builds a table of named rows, and Qt runs the matching test
// slot once per row. QFETCH pulls each column by name and QCOMPARE checks the call against the
// expected column. The BuildNumber rows fix a numeric, component-by-component comparison,
// including unequal component counts and unreadable components. The SimpleString rows fix a plain
// text ordering, and the file-name rows fix taking the text after the last slash.
class TestPageVersion : public QObject {
    Q_OBJECT
private slots:
    void comparesBuildNumbers_data();
    void comparesBuildNumbers();
    void comparesSimpleStrings_data();
    void comparesSimpleStrings();
    void namesDownloadFile_data();
    void namesDownloadFile();
};

void TestPageVersion::comparesBuildNumbers_data()
{
    // These column names and types must match the QFETCH lines in comparesBuildNumbers; a mismatch
    // only fails when the test runs.
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");

    QTest::newRow("higher minor") << "1.00"
                                  << "1.01" << true;
    // "1.0" and "1.00" read as the same numbers 1 and 0, so equal values with fewer digits are not
    // newer.
    QTest::newRow("same value, fewer digits") << "1.00"
                                              << "1.0" << false;
    QTest::newRow("numbers, not digits: 10 after 9") << "1.9"
                                                     << "1.10" << true;
    // Offered has three components and installed two; the row expects false, so the extra ".1"
    // does not make the offered version newer.
    QTest::newRow("extra offered component is never looked at") << "1.00"
                                                                << "1.00.1" << false;
    // With the offered version shorter, its last component 5 is set against the installed third
    // component 1. Since 5 is not below 1, the row expects true; the next row uses 6 and expects
    // false.
    QTest::newRow("last offered component meets the next installed one") << "1.5.1"
                                                                         << "1.5" << true;
    QTest::newRow("last offered component above the next installed one") << "1.5.6"
                                                                         << "1.5" << false;
    // An empty offered version is never newer, even against a non-empty installed one.
    QTest::newRow("empty offered version") << "1.00"
                                           << "" << false;
    QTest::newRow("equal") << "2.1.15"
                           << "2.1.15" << false;
    QTest::newRow("higher third component") << "2.1.15"
                                            << "2.1.16" << true;
    // Majors 2 and 1 differ, so the minor 99 is never compared.
    QTest::newRow("lower major decides before minor") << "2.0"
                                                      << "1.99" << false;
    QTest::newRow("higher major decides before minor") << "1.99"
                                                       << "2.0" << true;
    QTest::newRow("offered major only") << "1.00"
                                        << "2" << true;
    // Empty installed against "1" counts as an upgrade, which is the reverse of the empty-offered
    // row above.
    QTest::newRow("empty installed version") << ""
                                             << "1" << true;
    // "1.a" reads as 1.0, so 1.1 is higher.
    QTest::newRow("unreadable installed component counts as 0") << "1.a"
                                                                << "1.1" << true;
    // "1.beta" reads as 1.0, which is below the installed 1.1.
    QTest::newRow("unreadable offered component counts as 0") << "1.1"
                                                              << "1.beta" << false;
    // A "$" prefix reads hexadecimal, so "$A" is 10, which is above 9.
    QTest::newRow("hexadecimal component") << "1.9"
                                           << "1.$A" << true;
    // 99999999999 does not fit 32 bits, so it reads as 0 and 1.0 is below 1.1.
    QTest::newRow("component beyond 32 bits counts as 0") << "1.1"
                                                          << "1.99999999999" << false;
    // The row expects that a component of -1 is not newer than 0.
    QTest::newRow("negative component") << "1.0"
                                        << "1.-1" << false;
    // "1." splits into "1" and an empty component that reads as 0, so 1.1 is newer.
    QTest::newRow("trailing dot reads an empty component") << "1."
                                                           << "1.1" << true;
}

void TestPageVersion::comparesBuildNumbers()
{
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(VersionFormat::BuildNumber, installed, offered), newer);
}

void TestPageVersion::comparesSimpleStrings_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");

    // Text order compares character by character: at the third character, '1' is below '9', so
    // "1.10" sorts lower and is not newer.
    QTest::newRow("1.10 sorts before 1.9") << "1.9"
                                           << "1.10" << false;
    QTest::newRow("1.9 sorts after 1.10") << "1.10"
                                          << "1.9" << true;
    // When one text is a prefix of the other, the longer text is the greater one.
    QTest::newRow("longer text that begins with the other") << "1.0"
                                                            << "1.0a" << true;
    QTest::newRow("shorter text that the other begins with") << "1.0a"
                                                             << "1.0" << false;
    QTest::newRow("equal") << "1.0"
                           << "1.0" << false;
    QTest::newRow("anything after empty") << ""
                                          << "1" << true;
    // Ordering is by character code, and 'B' (0x42) is below 'a' (0x61), so "1.0B" is not newer
    // than "1.0a".
    QTest::newRow("capital before small letter") << "1.0a"
                                                 << "1.0B" << false;
    // Latin-1 0xE9 is above 'z' (0x7A); the row expects the code to be compared as unsigned, so a
    // value above 0x7F does not sort as negative.
    QTest::newRow("high byte is greater, not negative")
        << "1.0z" << QString::fromLatin1("1.0\xe9") << true;
}

void TestPageVersion::comparesSimpleStrings()
{
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    QCOMPARE(isNewerVersion(VersionFormat::SimpleString, installed, offered), newer);
}

void TestPageVersion::namesDownloadFile_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("after the last slash") << "http://h/dl/v1/setup.exe"
                                          << "setup.exe";
    QTest::newRow("no slash gives the whole address") << "setup.exe"
                                                      << "setup.exe";
    QTest::newRow("empty address") << ""
                                   << "";
    // The slash inside the query is the last slash, so only "b" remains.
    QTest::newRow("query stays part of the name") << "http://h/get.php?f=a/b"
                                                  << "b";
    // Without a slash in the query, the query text stays in the name as it is.
    QTest::newRow("query without slash stays") << "http://h/get.php?f=1"
                                               << "get.php?f=1";
    QTest::newRow("slash at the end gives nothing") << "http://h/dl/"
                                                    << "";
    // Every character is 'n', so this row checks only that the length is capped at 1000.
    QTest::newRow("name cut to 1000 characters")
        << "http://h/" + QString(1200, u'n') << QString(1000, u'n');
}

void TestPageVersion::namesDownloadFile()
{
    QFETCH(QString, url);
    QFETCH(QString, fileName);
    QCOMPARE(downloadFileName(url), fileName);
}

// QTEST_APPLESS_MAIN builds main() without a QApplication, because these functions work on plain
// strings only.
QTEST_APPLESS_MAIN(TestPageVersion)
#include "tst_PageVersion.moc"
