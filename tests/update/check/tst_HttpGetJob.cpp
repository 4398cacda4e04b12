// One GET as a job against a scripted server on 127.0.0.1: how it ends, in
// its one form, for a success, a refusing status and a failure of the
// client; the body, the progress and an abort.
#include "tests/update/check/JobWait.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/check/HttpGetJob.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// Gives the job an open in-memory device as its body, handed over through the unique_ptr.
std::unique_ptr<QIODevice> memory()
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

// The cast holds only for a job built with memory(). It returns everything the job wrote into its
// body.
QByteArray bodyOf(const HttpGetJob &job)
{
    return static_cast<const QBuffer *>(job.body())->data();
}

} // namespace

class TestHttpGetJob : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ends_data();
    void ends();
    void reportsProgress();
    void abortEndsAtOnce();

private:
    std::unique_ptr<ScriptedHttpServer> m_server;
};

void TestHttpGetJob::init()
{
    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->listen());
}

// Destroying the server after each test closes its listening socket before the next init creates a
// new one.
void TestHttpGetJob::cleanup()
{
    m_server.reset();
}

// Only 200 counts as success: 201 fails with its reason phrase as the error string. In the cut
// row, Content-Length promises 10 bytes, only 3 arrive and the server closes. The client reports
// this as status 404 with its own message, yet the body keeps the 3 bytes received.
void TestHttpGetJob::ends_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("statusCode");
    QTest::addColumn<QString>("errorString");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("200 is done, with its body")
        << ScriptedHttpServer::answer(200, "OK", "page") << true << 200 << "" << QByteArray("page");
    QTest::newRow("404 fails with the server's reason")
        << ScriptedHttpServer::answer(404, "Not Found", "gone") << false << 404 << "Not Found"
        << QByteArray("gone");
    QTest::newRow("201 is no success either") << ScriptedHttpServer::answer(201, "Created", "x")
                                              << false << 201 << "Created" << QByteArray("x");
    QTest::newRow("a cut answer fails as the client's own 404")
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"),
                  ScriptedHttpServer::close()}
        << false << 404 << "Connection closed before the whole document arrived"
        << QByteArray("abc");
}

void TestHttpGetJob::ends()
{
    QFETCH(Script, script);
    QFETCH(bool, ok);
    QFETCH(int, statusCode);
    QFETCH(QString, errorString);
    QFETCH(QByteArray, body);
    m_server->route("/file", script);
    HttpGetJob job(m_server->url(QStringLiteral("/file")), {}, memory());
    JobEnds ends(job);

    job.start();
    QCOMPARE(ends.count, 0); // never before start() returns
    QVERIFY(ends.wait());
    // The extra wait gives time for a second end report, if any, before the count is checked
    // again.
    QTest::qWait(20);
    QCOMPARE(ends.count, 1);
    QVERIFY(job.isFinished());
    QCOMPARE(job.ok(), ok);
    QCOMPARE(job.errorString(), errorString);
    if (!ok)
        QCOMPARE(job.error(), ErrorKind::Network);
    // The reply's status and its succeeded() must agree with ok, including the client's own 404
    // for a cut answer.
    QCOMPARE(job.reply().statusCode, statusCode);
    QCOMPARE(job.reply().succeeded(), ok);
    QCOMPARE(bodyOf(job), body);
    // One request per job: nothing is retried.
    QCOMPARE(m_server->requests().size(), 1);
}

// The server sends the 3000-byte body in pieces, so the job reports progress several times while
// it reads.
void TestHttpGetJob::reportsProgress()
{
    const QByteArray body(3000, 'b');
    m_server->route("/file", ScriptedHttpServer::drip(
                                 "HTTP/1.0 200 OK\r\nContent-Length: 3000\r\n\r\n", body, 3, 20));
    HttpGetJob job(m_server->url(QStringLiteral("/file")), {}, memory());
    QList<qint64> received;
    connect(&job, &HttpGetJob::progress, this, [&](qint64 bytes, qint64 length) {
        // Every report carries the Content-Length as the total.
        QCOMPARE(length, 3000);
        received << bytes;
    });
    JobEnds ends(job);
    job.start();
    QVERIFY(ends.wait());
    QVERIFY(job.ok());
    QVERIFY(!received.isEmpty());
    QCOMPARE(received.last(), 3000);
    // The byte counts never go back, and the last one equals the whole body.
    QVERIFY(std::is_sorted(received.cbegin(), received.cend()));
}

void TestHttpGetJob::abortEndsAtOnce()
{
    // hold() keeps the connection open without answering, so the request is still running when
    // abort() is called.
    m_server->route("/file", {ScriptedHttpServer::hold()});
    HttpGetJob job(m_server->url(QStringLiteral("/file")), {}, memory());
    JobEnds ends(job);
    job.start();
    // Waiting until the server has seen the request makes abort() hit a transfer that is actually
    // under way.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == 1; }, 30000));
    job.abort();
    // abort() ends the job at once, without waiting for the event loop.
    QCOMPARE(ends.count, 1);
    QVERIFY(!job.ok());
    QCOMPARE(job.error(), ErrorKind::Network);
    QCOMPARE(job.errorString(), QStringLiteral("Connection aborted on request"));
    // A second abort, or the server's later close, reports nothing more.
    job.abort();
    // The wait lets the server's close arrive, which must not produce a second end.
    QTest::qWait(50);
    QCOMPARE(ends.count, 1);
}

QTEST_GUILESS_MAIN(TestHttpGetJob)
#include "tst_HttpGetJob.moc"
