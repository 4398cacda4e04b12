// A download onto a disk that is full: the system itself refuses the write
// (a tmpfs of its own, filled to the last byte). The failure is reported as
// a download error, the file the user chose to replace keeps its exact
// bytes and no temporary file stays beside it; with space freed the same
// download succeeds.
#include "tests/support/SmallFileSystem.h"
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/UpdatePresenter.h"

#include "tests/support/TestMain.h"

#include <QTest>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;

class TestDownloadFullDisk : public QObject {
    Q_OBJECT
private slots:
    void fullDiskKeepsTheUsersFile_data();
    void fullDiskKeepsTheUsersFile();
};

void TestDownloadFullDisk::fullDiskKeepsTheUsersFile_data()
{
    QTest::addColumn<int>("size");
    // A file this small went to the system only at the very end, where a
    // buffered writer lost the refusal.
    QTest::newRow("small update, one block") << 1000;
    QTest::newRow("update of many blocks") << 200 * 1024;
}

void TestDownloadFullDisk::fullDiskKeepsTheUsersFile()
{
    QFETCH(int, size);
    SmallFileSystem disk(512 * 1024);
    REQUIRE_SMALL_FILE_SYSTEM(disk);
    CheckerAgainstServer rig;
    QVERIFY(rig.start());
    ScriptedHttpServer &server = *rig.server;
    FakeDesktop &desktop = *rig.desktop;

    const QByteArray body(size, 'n');
    server.route("/page.htm",
                 ScriptedHttpServer::answer(
                     200, "OK",
                     metaPage({{"version", "1.01"},
                               {"url", server.url(QStringLiteral("/setup.bin")).toLatin1()}})));
    server.route("/setup.bin", ScriptedHttpServer::answer(200, "OK", body));
    const QString chosen = disk.filePath(QStringLiteral("update.EXE"));
    const QByteArray usersFile = "the update the user has";
    QVERIFY(writeFile(chosen, usersFile));
    QVERIFY(disk.fill());

    UpdateChecker &info = *rig.checker;
    info.setOptions(UpdateOption::DisplayUi);
    rig.fetchPageFrom("/page.htm");
    const auto answerYesAndChoose = [&] {
        desktop.messageAnswers.enqueue(MessageAnswer::Yes);
        desktop.saveAnswers.enqueue({true, disk.filePath(QStringLiteral("update")), 0});
    };

    answerYesAndChoose();
    QVERIFY(!getUpdate(*rig.presenter).ok());
    QCOMPARE(boxes(desktop.messages),
             QStringList({"Update Available|Current version is 1.00.\rVersion 1.01 is "
                          "available.\rDownload the update?",
                          "Download Error|Error occurred while downloading update.\rError: "
                          "\"can't write the received data: No space left on device.\""}));
    QCOMPARE(readFile(chosen), usersFile);
    QCOMPARE(entries(disk.path()), QStringList({SmallFileSystem::fillerName(), "update.EXE"}));

    disk.release();
    answerYesAndChoose();
    QVERIFY(getUpdate(*rig.presenter).ok());
    QCOMPARE(readFile(chosen), body);
    QCOMPARE(entries(disk.path()), QStringList{"update.EXE"});
}

NORVALE_TEST_MAIN(TestDownloadFullDisk)
#include "tst_DownloadFullDisk.moc"
