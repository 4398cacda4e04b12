// The update wing's failures, driven the way the user drives them: the
// update dialog's check on activation and its Retrieve button, clicked from
// an event. The application's exception hook aborts the run (qFatal) if any
// exception reaches QCoreApplication::notify, from an event handler or out
// of a slot; every row shows the same message boxes as ever, and an error
// nobody foresaw leaves the dialog as a value (unexpectedError).
#include "BuildConfig.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/UpdateDialog.h"

#include "tests/support/TestMain.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// The dialog in this file is opened with an empty referral tag, so the address it fetches is the
// maker's page with "frmUpdate" appended straight after "kelvomo.htm". The server's route is keyed
// on that exact string.
const QByteArray pageAddress = (QStringLiteral("http://") + QLatin1String(build::makerHost) +
                                QStringLiteral("/kelvomo.htmfrmUpdate"))
                                   .toLatin1();
// This is the download address the scripted page offers. retrieveFaults routes each row's file
// script to it.
const QByteArray fileAddress = "http://files.example/setup.bin";
// This is the caption the checker's own failure boxes carry: the application name with the current
// version.
const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");
// The download question is written as caption and text joined by "|", the form boxes() returns.
// Every retrieve row starts with it because the desktop answers Yes to it.
const QString downloadQuestion = QStringLiteral(
    "Update Available|Current version is 1.00.\rVersion 1.01 is available.\rDownload the update?");
// This is a response whose only header line carries 9000 filler bytes, so reading fails with "HTTP
// line too long" before any body arrives. The check table and the retrieve table both use it.
const QByteArray longLine = "HTTP/1.0 200 OK\r\nX-Filler: " + QByteArray(9000, 'a') + "\r\n\r\n";

// The page offers 1.01 against the current 1.00, so with a good date the check ends with the
// Retrieve button shown. A date that does not read, or names no real day, ends it through
// unexpectedError instead.
Script page(const QByteArray &date = "October 3, 2004")
{
    return ScriptedHttpServer::answer(
        200, "OK", metaPage({{"version", "1.01"}, {"date", date}, {"url", fileAddress}}));
}

// Where the download goes: a folder that is there, one that is not, or a
// disk that is full.
enum class Target { Folder, MissingFolder, FullDisk };

} // namespace

// Target is registered with the meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Target)

class TestNoExceptionEscapes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checkFaults_data();
    void checkFaults();
    void retrieveFaults_data();
    void retrieveFaults();

private:
    std::unique_ptr<UpdateDialog> openDialog();
    bool waitForCheck();

    CheckerAgainstServer m_rig;
    QStringList m_unexpected;
};

void TestNoExceptionEscapes::init()
{
    // The server must be listening before useServerAsProxy points the checker at it.
    QVERIFY(m_rig.start());
    m_rig.useServerAsProxy();
    // DisplayUi makes the checker raise its message boxes through the fake desktop, which is what
    // the boxes columns compare against.
    m_rig.checker->setOptions(UpdateOption::DisplayUi);
    // m_unexpected is a member and lives across rows, so it is emptied before each one.
    m_unexpected.clear();
}

void TestNoExceptionEscapes::cleanup()
{
    // Each row, failure or not, must end with the wait cursor restored and no dialog left visible.
    m_rig.stop();
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(visibleDialogs(), QStringList());
}

std::unique_ptr<UpdateDialog> TestNoExceptionEscapes::openDialog()
{
    // The referral tag is empty, so the fetched address is pageAddress. Each unforeseen error is
    // recorded as a value in m_unexpected. Activating the window posts the event from which the
    // check runs.
    auto dialog = std::make_unique<UpdateDialog>(nullptr, m_rig.presenter.get(), QString());
    connect(dialog.get(), &UpdateDialog::unexpectedError, this,
            [this](const QString &message) { m_unexpected << message; });
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

bool TestNoExceptionEscapes::waitForCheck()
{
    // There are two waits of up to ten seconds each. The first lasts until the server has seen a
    // request, the second until the override cursor is gone. Waiting on the cursor alone could
    // pass before the check had even begun.
    return QTest::qWaitFor([&] { return !m_rig.server->requests().isEmpty(); }, 10000) &&
           QTest::qWaitFor([] { return !QGuiApplication::overrideCursor(); }, 10000);
}

void TestNoExceptionEscapes::checkFaults_data()
{
    QTest::addColumn<Script>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("unexpected");
    // A 404 page gives two boxes: the status code, then "Get Info failed" with the reason phrase.
    QTest::newRow("page not found")
        << ScriptedHttpServer::answer(404, "Not Found")
        << QStringList{title + "|404", title + "|Get Info failed due to:\r\nNot Found"}
        << QString();
    // The overlong line adds an Exception box ahead of the same pair of boxes a failed fetch
    // shows.
    QTest::newRow("line too long")
        << Script{ScriptedHttpServer::send(longLine)}
        << QStringList{"Exception|Error retrieving update information.\rException: HTTP line too "
                       "long.",
                       title + "|404", title + "|Get Info failed due to:\r\nHTTP line too long"}
        << QString();
    // A connection closed with nothing sent is reported through the same 404-captioned pair.
    QTest::newRow("connection closed at once")
        << Script{ScriptedHttpServer::close()}
        << QStringList{title + "|404", title + "|Get Info failed due to:\r\nConnection closed "
                                               "before the response arrived"}
        << QString();
    // Bad dates raise no box at all; the parse error's text reaches unexpectedError instead.
    QTest::newRow("date that does not read")
        << page("Sep xx, 2004") << QStringList{} << "'xx' is not a valid integer value";
    QTest::newRow("date that does not exist")
        << page("Sep 31, 2004") << QStringList{} << "Invalid argument to date encode";
}

// The check runs from the event the activation posts.
void TestNoExceptionEscapes::checkFaults()
{
    QFETCH(Script, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, unexpected);
    m_rig.server->route(pageAddress, answer);
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck());
    // QTRY_COMPARE polls, so an unexpectedError delivered after waitForCheck returned is still
    // counted.
    QTRY_COMPARE(m_unexpected, unexpected.isEmpty() ? QStringList() : QStringList{unexpected});
    QCOMPARE(norvale::test::boxes(m_rig.desktop->messages), boxes);
    // Every row here fails, so the Retrieve button must stay hidden.
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("btnRetrieveUpdate"))->isVisible());
}

void TestNoExceptionEscapes::retrieveFaults_data()
{
    QTest::addColumn<Script>("file");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("unexpected"); // the start of its message
    const QString downloadError =
        QStringLiteral("Download Error|Error occurred while downloading update.\rError: ");
    // The download's 404 gives one Download Error box after the question, quoting the reason
    // phrase with a full stop added.
    QTest::newRow("file not found")
        << ScriptedHttpServer::answer(404, "Not Found") << Target::Folder
        << QStringList{downloadQuestion, downloadError + "\"Not Found.\""} << QString();
    // The header announces 5000 bytes, but only three arrive before the close, so the transfer
    // fails as incomplete.
    QTest::newRow("truncated file")
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\nabc"),
                  ScriptedHttpServer::close()}
        << Target::Folder
        << QStringList{downloadQuestion,
                       downloadError + "\"Connection closed before the whole document arrived.\""}
        << QString();
    // Here the overlong line is the download's reply while the page fetch succeeded; the Exception
    // box still speaks of update information, and the Download Error follows it.
    QTest::newRow("line too long")
        << Script{ScriptedHttpServer::send(longLine)} << Target::Folder
        << QStringList{downloadQuestion,
                       "Exception|Error retrieving update information.\rException: HTTP line too "
                       "long.",
                       downloadError + "\"HTTP line too long.\""}
        << QString();
    // The chosen path lies in a folder that does not exist. No Download Error follows the
    // question: the failure arrives only through unexpectedError, matched on its start because the
    // path comes next.
    QTest::newRow("file that cannot be created")
        << ScriptedHttpServer::answer(200, "OK", "bytes") << Target::MissingFolder
        << QStringList{downloadQuestion} << "Cannot create file \"";
    // A 200 KiB body is sent to a 512 KiB file system that fill() has already filled, so the write
    // fails with the system's no-space message.
    QTest::newRow("full disk") << ScriptedHttpServer::answer(200, "OK", QByteArray(200 * 1024, 'n'))
                               << Target::FullDisk
                               << QStringList{downloadQuestion,
                                              downloadError + "\"can't write the received data: No "
                                                              "space left on device.\""}
                               << QString();
}

// The Retrieve button is clicked from an event of its own, as the user's
// click arrives.
void TestNoExceptionEscapes::retrieveFaults()
{
    QFETCH(Script, file);
    QFETCH(Target, target);
    QFETCH(QStringList, boxes);
    QFETCH(QString, unexpected);
    QTemporaryDir folder;
    std::unique_ptr<SmallFileSystem> disk;
    // This is the default target inside the temporary folder, which QTemporaryDir removes when the
    // row returns.
    QString chosen = folder.filePath(QStringLiteral("update"));
    if (target == Target::MissingFolder) {
        chosen = folder.filePath(QStringLiteral("no-such-folder/update"));
    } else if (target == Target::FullDisk) {
        disk = std::make_unique<SmallFileSystem>(512 * 1024);
        REQUIRE_SMALL_FILE_SYSTEM(*disk);
        // The small file system is filled before the download, so no room is left for the received
        // bytes.
        QVERIFY(disk->fill());
        chosen = disk->filePath(QStringLiteral("update"));
    }
    m_rig.server->route(pageAddress, page());
    m_rig.server->route(fileAddress, file);
    // The fake desktop uses these queued answers in order: Yes to the download question, then the
    // save dialog accepted with the chosen path and filter 0.
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    m_rig.desktop->saveAnswers.enqueue({true, chosen, 0});
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck());
    auto *retrieve = dialog->findChild<QPushButton *>(QStringLiteral("btnRetrieveUpdate"));
    // The page check succeeded, so the button must be shown before it can be clicked.
    QVERIFY(retrieve->isVisible());

    bool clicked = false;
    // The click is posted through a zero timer, so it runs from the event loop as a user's click
    // does; an exception leaving the click would reach notify and abort the run.
    QTimer::singleShot(0, retrieve, [&] {
        retrieve->click();
        clicked = true;
    });
    // clicked becomes true only once click() has returned, and the presenter must also have
    // finished its work.
    QTRY_VERIFY(clicked && !m_rig.presenter->isBusy());
    QCOMPARE(norvale::test::boxes(m_rig.desktop->messages), boxes);
    if (unexpected.isEmpty()) {
        QCOMPARE(m_unexpected, QStringList());
    } else {
        QCOMPARE(m_unexpected.size(), 1);
        // Only the start is compared, because the path follows it in the message.
        QVERIFY2(m_unexpected[0].startsWith(unexpected), qPrintable(m_unexpected[0]));
    }
    // No file is left at the chosen path with ".EXE" added, whichever way the row failed.
    QVERIFY(!QFile::exists(chosen + QStringLiteral(".EXE")));
}

NORVALE_TEST_MAIN(TestNoExceptionEscapes)
#include "tst_NoExceptionEscapes.moc"
