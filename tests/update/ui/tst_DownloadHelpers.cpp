// The pure pieces of the download: the counts of the progress window, the
// local file names and the read-me window's layout.
#include "update/ui/LocalFileNames.h"
#include "update/ui/ProgressText.h"
#include "update/ui/ReadMeLayout.h"

#include "tests/support/TestMain.h"

#include <QTest>

using namespace norvale::update;

// Table-driven checks of the pure download helpers; each _data slot lists rows that the matching
// slot fetches by column name and compares with one QCOMPARE.
class TestDownloadHelpers : public QObject {
    Q_OBJECT
private slots:
    void commaText_data();
    void commaText();
    void percent_data();
    void percent();
    void plainName_data();
    void plainName();
    void filterExtension_data();
    void filterExtension();
    void readMeLayout_data();
    void readMeLayout();
};

void TestDownloadHelpers::commaText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits stay bare") << qint64(999) << "999";
    // Commas go every three digits from the right: 1234567 becomes 1,234,567.
    QTest::newRow("four digits get one comma") << qint64(1000) << "1,000";
    QTest::newRow("six digits") << qint64(100000) << "100,000";
    QTest::newRow("seven digits") << qint64(1234567) << "1,234,567";
    // Three billion is past the 32-bit range, so this row shows the value is taken as a full
    // qint64.
    QTest::newRow("beyond 32 bits") << qint64(3000000000) << "3,000,000,000";
}

void TestDownloadHelpers::commaText()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(commaGroupedText(value), text);
}

void TestDownloadHelpers::percent_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("percent");
    // The percent rounds down: 2 x 100 / 3 = 66.67 gives 66.
    QTest::newRow("rounded down") << qint64(2) << qint64(3) << 66;
    QTest::newRow("nothing yet") << qint64(0) << qint64(10) << 0;
    QTest::newRow("all of it") << qint64(500) << qint64(500) << 100;
    // 21,474,837 x 100 no longer fits 32 bits.
    QTest::newRow("just past the 32-bit product") << qint64(21474837) << qint64(21474837) << 100;
    // 21474837 x 100 / 42949674 is exactly 50, and only because the product is kept in 64 bits.
    QTest::newRow("half of 42 MB") << qint64(21474837) << qint64(42949674) << 50;
    QTest::newRow("past 2 GiB") << qint64(3000000000) << qint64(4000000000) << 75;
    // The percent is not capped at 100 when more arrives than was announced.
    QTest::newRow("more than announced") << qint64(150) << qint64(100) << 150;
}

void TestDownloadHelpers::percent()
{
    QFETCH(qint64, received);
    QFETCH(qint64, size);
    QFETCH(int, percent);
    QCOMPARE(downloadPercent(received, size), percent);
}

void TestDownloadHelpers::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain"); // empty: no usable name
    QTest::newRow("plain name") << "setup.exe"
                                << "setup.exe";
    // Only the part after the last backslash, slash or colon is kept; a part that is empty, "." or
    // ".." leaves no usable name.
    QTest::newRow("parent folder with backslash") << "..\\setup.exe"
                                                  << "setup.exe";
    QTest::newRow("parent folder with slash") << "../setup.exe"
                                              << "setup.exe";
    QTest::newRow("drive letter") << "C:setup.exe"
                                  << "setup.exe";
    QTest::newRow("drive and folders") << "C:\\Windows\\System32\\x.dll"
                                       << "x.dll";
    // Only an exact "." or ".." is refused, so three dots stay a name.
    QTest::newRow("three dots is a name") << "..."
                                          << "...";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    QTest::newRow("ends in parent folder") << "a\\..\\.."
                                           << "";
    QTest::newRow("ends in separator") << "folder\\"
                                       << "";
    QTest::newRow("ends in colon") << "C:"
                                   << "";
}

void TestDownloadHelpers::plainName()
{
    QFETCH(QString, name);
    QFETCH(QString, plain);
    // value_or maps "no usable name" to the empty string that the plain column uses for it.
    QCOMPARE(plainFileName(name).value_or(QString()), plain);
}

void TestDownloadHelpers::filterExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("used");
    // Filter index 0 appends .EXE, 1 appends .ZIP and 2 appends nothing, and only when the last
    // path component has no dot.
    QTest::newRow("application filter adds .EXE") << "/tmp/update" << 0 << "/tmp/update.EXE";
    QTest::newRow("zipped filter adds .ZIP") << "/tmp/update" << 1 << "/tmp/update.ZIP";
    QTest::newRow("all files adds nothing") << "/tmp/update" << 2 << "/tmp/update";
    QTest::newRow("own extension kept") << "/tmp/update.txt" << 0 << "/tmp/update.txt";
    QTest::newRow("dot in the folder only") << "/tmp/v1.2/update" << 0 << "/tmp/v1.2/update.EXE";
    // A backslash is treated as a separator too, so the dot in "v1.2" is not taken for the name's
    // extension.
    QTest::newRow("dot in a backslash folder") << "C:\\v1.2\\update" << 1 << "C:\\v1.2\\update.ZIP";
    // A trailing dot already counts as an extension, so nothing is appended.
    QTest::newRow("trailing dot counts") << "/tmp/update." << 0 << "/tmp/update.";
}

void TestDownloadHelpers::filterExtension()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, used);
    QCOMPARE(withFilterExtension(typed, filter), used);
}

void TestDownloadHelpers::readMeLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("button");
    // Every row fits this pattern: window = 80 % of the screen rounded down (1024 x 0.8 = 819.2
    // gives 819), memo at 10,10 sized window minus 25 by window minus 80, and a 68 x 22 button
    // centred at (819 - 68) / 2 = 375 and placed 14 below the memo (10 + 534 + 14 = 558).
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(819, 614) << QRect(10, 10, 794, 534)
                                << QRect(375, 558, 68, 22);
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(640, 480) << QRect(10, 10, 615, 400)
                               << QRect(286, 424, 68, 22);
    QTest::newRow("odd sizes round down") << QSize(1366, 767) << QSize(1092, 613)
                                          << QRect(10, 10, 1067, 533) << QRect(512, 557, 68, 22);
}

void TestDownloadHelpers::readMeLayout()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QRect, memo);
    QFETCH(QRect, button);
    // The namespace is spelled out because the slot's own name readMeLayout would otherwise hide
    // the free function.
    const ReadMeLayout layout = norvale::update::readMeLayout(screen);
    QCOMPARE(layout.window, window);
    QCOMPARE(layout.memo, memo);
    QCOMPARE(layout.button, button);
}

NORVALE_TEST_MAIN(TestDownloadHelpers)
#include "tst_DownloadHelpers.moc"
