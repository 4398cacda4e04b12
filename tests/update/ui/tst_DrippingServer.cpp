// A server that drips its answer, one piece at a time, each well within the
// idle time: the requests under the wait window (the page, a signature, the
// read-me text) end with the timeout failure once their total deadline has
// passed, their wait window closes and the program goes on; a download
// under the progress window is not cut by any total deadline and can be
// cancelled.
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/UpdatePresenter.h"

#include "tests/support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;

namespace {

// Shortened limits: a piece every 20 ms, from the server's own thread, keeps
// the 2 s idle time from ever running out however busy the machine is; the
// wait window's requests get 1 s in all.
constexpr int idleTimeout = 2000;
constexpr int waitDeadline = 1000;
constexpr int pieceEveryMs = 20;

const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");
const QString timedOut = QStringLiteral("Connection timed out");

// An answer whose body would take `pieces` times 20 ms.
ScriptedHttpServer::Script dripping(const QByteArray &body, int pieces)
{
    return ScriptedHttpServer::drip(
        "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n", body,
        pieces, pieceEveryMs);
}

// Counts turns of the event loop while a test waits: the program stays
// responsive under its wait window.
struct Heartbeat {
    QTimer timer;
    int beats = 0;
    Heartbeat()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++beats; });
        timer.start(50);
    }
};

} // namespace

class TestDrippingServer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void waitWindowRequestEndsAtItsDeadline_data();
    void waitWindowRequestEndsAtItsDeadline();
    void downloadIsNotCutByADeadline_data();
    void downloadIsNotCutByADeadline();
    void programLimits();

private:
    void servePage(const QByteArray &readMe = {});
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    CheckerAgainstServer m_rig;
};

void TestDrippingServer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(m_rig.start(true));
    m_rig.fetchPageFrom("/page.htm");
    // Any key: the signature is fetched before it is checked.
    m_rig.checker->setUpdateKey(
        QStringLiteral("RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3"));
    m_rig.checker->setIdleTimeout(idleTimeout);
    m_rig.checker->setWaitDeadline(waitDeadline);
}

void TestDrippingServer::cleanup()
{
    m_rig.stop();
    m_dir.reset();
    QCOMPARE(visibleDialogs(), QStringList());
}

void TestDrippingServer::servePage(const QByteArray &readMe)
{
    QList<std::pair<QByteArray, QByteArray>> values{
        {"version", "1.01"}, {"url", m_rig.server->url(QStringLiteral("/setup.bin")).toLatin1()}};
    if (!readMe.isEmpty())
        values.append({"readme", readMe});
    m_rig.server->route("/page.htm", ScriptedHttpServer::answer(200, "OK", metaPage(values)));
}

void TestDrippingServer::waitWindowRequestEndsAtItsDeadline_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("waitText");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("update page") << "page"
                                 << "Checking For Update..."
                                 << QStringList{
                                        title + "|404",
                                        "Connection Error|Could not retrieve version information "
                                        "from the Internet.\rError: \"Connection timed out.\""};
    QTest::newRow("signature of the downloaded update")
        << "signature"
        << "Checking Signature..."
        << QStringList{"Update Available|Current version is 1.00.\rVersion 1.01 is "
                       "available.\rDownload the update?",
                       "Install Update|Do you want to install the update now?",
                       "Error|Can not start program."};
    QTest::newRow("read-me text") << "read-me"
                                  << "Retrieving ReadMe..." << QStringList();
}

void TestDrippingServer::waitWindowRequestEndsAtItsDeadline()
{
    QFETCH(QString, request);
    QFETCH(QString, waitText);
    QFETCH(QStringList, messages);
    // An answer that would take a minute.
    const auto endless = dripping(QByteArray(1000, 'd'), 1000);
    WindowWatch watch;
    Heartbeat heartbeat;
    QElapsedTimer clock;
    Status result;

    if (request == "page") {
        m_rig.server->route("/page.htm", endless);
        clock.start();
        result = getUpdate(*m_rig.presenter);
    } else if (request == "signature") {
        servePage();
        m_rig.server->route("/setup.bin", ScriptedHttpServer::answer(200, "OK", "#!/bin/sh\n"));
        m_rig.server->route("/setup.bin.minisig", endless);
        m_rig.checker->setOptions(UpdateOption::DisplayUi | UpdateOption::RunUpdate);
        m_rig.desktop->messageAnswers << MessageAnswer::Yes << MessageAnswer::Yes;
        m_rig.desktop->saveAnswers.enqueue({true, path("setup.bin"), 2});
        QVERIFY(getInfo(*m_rig.presenter).ok());
        clock.start();
        result = getUpdate(*m_rig.presenter); // the download succeeds; the start does not
        QCOMPARE(readFile(path("setup.bin")), QByteArray("#!/bin/sh\n"));
        QCOMPARE(m_rig.desktop->startedPrograms.size(), 0);
    } else {
        servePage(m_rig.server->url(QStringLiteral("/readme.txt")).toLatin1());
        m_rig.server->route("/readme.txt", endless);
        QVERIFY(getInfo(*m_rig.presenter).ok());
        clock.start();
        result = displayReadMe(*m_rig.presenter, false);
        QVERIFY(!watch.names().contains(QStringLiteral("ReadMeForm")));
    }
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(result.ok(), request != "page");
    // The update and the read-me go on without the signature or the text;
    // the request's reason stays as the last error either way.
    QCOMPARE(m_rig.checker->lastError(), timedOut);
    if (!result.ok())
        QCOMPARE(result.message(), timedOut);
    QCOMPARE(boxes(m_rig.desktop->messages), messages);
    // Not before the deadline (a coarse timer may strike 5 % early).
    QVERIFY2(elapsed >= waitDeadline * 0.9, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 10 * waitDeadline, qPrintable(QString::number(elapsed)));
    // The wait window was up for the dripping request and is gone now.
    const auto waited = std::find_if(watch.shown.cbegin(), watch.shown.cend(),
                                     [&](const auto &shown) { return shown.message == waitText; });
    QVERIFY(waited != watch.shown.cend());
    QVERIFY(!m_rig.presenter->waitWindow());
    // The program went on handling events all the while ...
    QVERIFY2(heartbeat.beats >= 3, qPrintable(QString::number(heartbeat.beats)));
    // ... and the next request works.
    servePage();
    m_rig.checker->forgetInfo();
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QCOMPARE(m_rig.checker->productVersion(), QStringLiteral("1.01"));
}

// Far longer than the wait window's deadline, pieces within the idle time:
// the download goes on to its end, or until the user cancels it.
void TestDrippingServer::downloadIsNotCutByADeadline_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("slow download completes") << false;
    QTest::newRow("slow download cancelled") << true;
}

void TestDrippingServer::downloadIsNotCutByADeadline()
{
    QFETCH(bool, cancel);
    const QByteArray body(3000, 'u');
    const int pieces = 3 * waitDeadline / pieceEveryMs;
    servePage();
    m_rig.server->route("/setup.bin", dripping(body, pieces));
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QVERIFY(QFile(path("setup.bin")).open(QIODevice::WriteOnly)); // the file the user has

    QElapsedTimer clock;
    qint64 lastProgressAt = 0;
    bool clicked = false;
    connect(m_rig.presenter.get(), &UpdatePresenter::downloadProgress, this, [&] {
        lastProgressAt = clock.elapsed();
        // Cancel once the download has outlived the deadline.
        if (cancel && !clicked && lastProgressAt > 2 * waitDeadline) {
            clicked = true;
            DownloadProgressDialog *window = m_rig.presenter->progressWindow();
            QTimer::singleShot(0, window, [window] {
                window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
            });
        }
    });
    clock.start();
    const Status result = downloadUpdate(*m_rig.presenter, path("setup.bin"));
    const bool downloaded = result.ok();

    QVERIFY2(lastProgressAt > 2 * waitDeadline, qPrintable(QString::number(lastProgressAt)));
    QVERIFY(!m_rig.presenter->progressWindow());
    if (cancel) {
        QVERIFY(!downloaded);
        QCOMPARE(result.message(), QStringLiteral("Connection aborted on request"));
        QCOMPARE(readFile(path("setup.bin")), QByteArray());
    } else {
        QVERIFY(downloaded);
        QCOMPARE(readFile(path("setup.bin")), body);
    }
}

// What the program ships with: 30 s without a byte ends any request, and
// a wait window's request ends after 60 s in all; a download has no total
// limit.
void TestDrippingServer::programLimits()
{
    UpdatePresenter presenter;
    UpdateChecker &info = presenter.checker();
    update::configureAsProgram(info);
    info.setHomeUrl(m_rig.server->url(QStringLiteral("/page.htm")));
    servePage();
    m_rig.server->route("/setup.bin", ScriptedHttpServer::answer(200, "OK", "bytes"));

    QCOMPARE(info.waitWindowRequest().idleTimeout, 30000);
    QCOMPARE(info.waitWindowRequest().totalTimeout, 60000);
    QCOMPARE(info.progressWindowRequest().idleTimeout, 30000);
    QCOMPARE(info.progressWindowRequest().totalTimeout, 0);
    // The client's own default is the one the checker starts from.
    QCOMPARE(update::HttpClient().idleTimeout(), 30000);
    QVERIFY(getInfo(presenter).ok());
    QVERIFY(downloadUpdate(presenter, path("setup.bin")).ok());
}

NORVALE_TEST_MAIN(TestDrippingServer)
#include "tst_DrippingServer.moc"
