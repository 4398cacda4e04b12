// One download into a file as a job: the file replaced only by a whole
// transfer, a target that cannot be made (a File error before any request,
// reported before start() returns) and a transfer that fails (the old file
// left as it was).
#include "tests/support/TestFiles.h"
#include "tests/update/check/JobWait.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/check/DownloadJob.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

// The init slot runs before every test function and every data row, so each one gets a fresh
// server and an empty temporary folder.
class TestDownloadJob : public QObject {
    Q_OBJECT
private slots:
    void init();
    void transfer_data();
    void transfer();
    void targetThatCannotBeMade();

private:
    std::unique_ptr<ScriptedHttpServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDownloadJob::init()
{
    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->listen());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// In the cut row the server promises 99 bytes, sends 3 and closes. The job then has an incomplete
// transfer that it must not keep.
void TestDownloadJob::transfer_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("errorString");
    QTest::newRow("a whole file replaces the old one")
        << ScriptedHttpServer::answer(200, "OK", "new bytes") << true << "";
    QTest::newRow("a refused file leaves the old one")
        << ScriptedHttpServer::answer(404, "Not Found", "error page") << false << "Not Found";
    QTest::newRow("a cut file leaves the old one")
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\nnew"),
                  ScriptedHttpServer::close()}
        << false << "Connection closed before the whole document arrived";
}

// The target already holds "old bytes". Only the successful row may replace it, and every row must
// leave the folder holding just that one file.
void TestDownloadJob::transfer()
{
    QFETCH(Script, script);
    QFETCH(bool, ok);
    QFETCH(QString, errorString);
    m_server->route("/setup.bin", script);
    const QString target = m_dir->filePath(QStringLiteral("setup.bin"));
    QVERIFY(writeFile(target, "old bytes"));

    DownloadJob job(m_server->url(QStringLiteral("/setup.bin")), target, {});
    JobEnds ends(job);
    job.start();
    // A count of 0 right after start() shows that a transfer's end is reported later, from the
    // event loop, never inside start().
    QCOMPARE(ends.count, 0);
    QVERIFY(ends.wait());
    QCOMPARE(ends.count, 1);
    QCOMPARE(job.ok(), ok);
    QCOMPARE(job.errorString(), errorString);
    // Every failing transfer row, the 404 included, is a Network error.
    if (!ok)
        QCOMPARE(job.error(), ErrorKind::Network);
    QCOMPARE(readFile(target), ok ? QByteArray("new bytes") : QByteArray("old bytes"));
    // No temporary file stays behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"setup.bin"});
}

// The target's folder does not exist, so the file cannot be created.
void TestDownloadJob::targetThatCannotBeMade()
{
    const QString target = m_dir->filePath(QStringLiteral("no-such-folder/setup.bin"));
    DownloadJob job(m_server->url(QStringLiteral("/setup.bin")), target, {});
    JobEnds ends(job);
    job.start();
    // Unlike a failed transfer, this File error ends the job before start() returns.
    QCOMPARE(ends.count, 1);
    QCOMPARE(job.error(), ErrorKind::File);
    QVERIFY2(
        job.errorString().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(target))),
        qPrintable(job.errorString()));
    // The wait gives the event loop time for any late second report. Afterwards the count is still
    // 1, the server saw no request and the reply carries no status.
    QTest::qWait(50);
    QCOMPARE(ends.count, 1);
    QCOMPARE(m_server->requests().size(), 0);
    QCOMPARE(job.reply().statusCode, 0);
}

QTEST_GUILESS_MAIN(TestDownloadJob)
#include "tst_DownloadJob.moc"
