// The real program on a real X server (Xvfb), its folder on a file system
// of its own: the file system fills up while it runs, File > Exit then
// tells the user the settings could not be written, the window stays and
// the settings file keeps its exact bytes; once space is freed, a second
// File > Exit saves and ends the program.
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XSession.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using norvale::test::entries;
using norvale::test::readFile;
using norvale::test::SmallFileSystem;
using norvale::test::writeFile;
using norvale::test::XSession;

namespace {

const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");

} // namespace

class TestFullDiskExit : public QObject {
    Q_OBJECT

private slots:
    void fullDiskAtExitKeepsTheSettings();
};

void TestFullDiskExit::fullDiskAtExitKeepsTheSettings()
{
    REQUIRE_X_TOOLS();
    const QString built = QStringLiteral(NORVALE_PROGRAM_PATH);
    SmallFileSystem disk(QFileInfo(built).size() + 512 * 1024);
    REQUIRE_SMALL_FILE_SYSTEM(disk);

    // The program keeps its settings beside itself: both on the small disk.
    const QString program = XSession::copyProgram(built, disk.path());
    QVERIFY(!program.isEmpty());
    const QString settings = disk.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray saved = "; the user's own line\r\n[LastValues]\r\nLoan=250000.00\r\n"
                             "Interest=6.5\r\nterm=180\r\nPayment=1.5\r\nFrequency=Biweekly 26\r\n"
                             "[GeneralValues]\r\nRun=1\r\n";
    QVERIFY(writeFile(settings, saved));

    XSession x;
    QVERIFY2(x.start(), "Xvfb did not start");
    const auto xdotool = [&x](const QStringList &arguments) { return x.xdotool(arguments); };

    QProcess calculator;
    QVERIFY(x.startProgram(calculator, program));
    const std::optional<QString> mainWindow = x.waitForWindow(title);
    QVERIFY2(mainWindow, "the main window did not come up");
    const QString window = *mainWindow;

    QVERIFY(disk.fill());
    const auto fileExit = [&] {
        return xdotool({"windowfocus", "--sync", window}) &&
               xdotool({"key", "--delay", "150", "alt+f", "x"});
    };
    QVERIFY(fileExit());

    // The general message, through the platform's message box.
    const std::optional<QString> box = x.waitForWindow(QStringLiteral("Information"));
    QVERIFY2(box, "no message about the failed save");
    QCOMPARE(calculator.state(), QProcess::Running);
    QCOMPARE(readFile(settings), saved);
    QCOMPARE(entries(disk.path()),
             QStringList({SmallFileSystem::fillerName(), "Kelvo.ini", "norvale-loan-calculator"}));
    QVERIFY(xdotool({"windowfocus", "--sync", *box}));
    QVERIFY(xdotool({"key", "Return"}));
    QVERIFY(x.waitForWindow(title));

    // Space freed: the next File > Exit saves and the program ends.
    disk.release();
    QVERIFY(fileExit());
    QVERIFY2(calculator.waitForFinished(20000), "the program did not end after the save");
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.exitCode(), 0);
    const QByteArray written = readFile(settings);
    QVERIFY2(written.startsWith("; the user's own line\r\n[LastValues]\r\nLoan=250000\r\n"),
             written.constData());
}

QTEST_GUILESS_MAIN(TestFullDiskExit)
#include "tst_FullDiskExit.moc"
