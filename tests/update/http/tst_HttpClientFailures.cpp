// The HTTP client's own failures and their texts, the idle timeout and the
// total deadline, the busy rule, Abort and the line buffer, every one of them
// reported as a value.
#include "tests/update/http/ClientTestSupport.h"
#include "tests/update/http/RequestWatch.h"

#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

class TestHttpClientFailures : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void failsWithOwnTexts_data();
    void failsWithOwnTexts();
    void idleTimeoutCountsOnlySilence();
    void totalDeadlineEndsADrip_data();
    void totalDeadlineEndsADrip();
    void refusesSecondRequestWhileBusy();
    void abortEndsRequestOnce_data();
    void abortEndsRequestOnce();
    void abortWithoutRequestDoesNothing();
    void lineTooLongEndsTheRequest_data();
    void lineTooLongEndsTheRequest();

private:
    ClientFixture m_f;
};

void TestHttpClientFailures::failsWithOwnTexts_data()
{
    QTest::addColumn<QString>("url"); // %PORT% is the server's, %CLOSED% a port nobody listens on
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("idleTimeout");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason"); // a pattern for the whole text
    QTest::addColumn<QByteArray>("written");

    const QString page = QStringLiteral("http://127.0.0.1:%PORT%/page.htm");
    const auto exactly = [](const char *text) {
        return QRegularExpression::escape(QString::fromLatin1(text));
    };
    const QByteArray half = randomBytes(500);

    QTest::newRow("host name that does not resolve")
        << "http://updates.brannick.example/kelvomo.htm" << Script{} << 30000
        << int(HttpClient::HostNotFound) << exactly("can't resolve hostname to IP address")
        << QByteArray();
    QTest::newRow("nobody listening")
        << "http://127.0.0.1:%CLOSED%/" << Script{} << 30000 << int(HttpClient::ConnectFailed)
        << exactly("can't connect: Connection refused (Error #0)") << QByteArray();
    QTest::newRow("connection dropped in the middle of the body")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                           half),
                  ScriptedHttpServer::close()}
        << 30000 << int(HttpClient::DocumentIncomplete)
        << exactly("Connection closed before the whole document arrived") << half;
    QTest::newRow("connection dropped in the middle of the headers")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Le"),
                  ScriptedHttpServer::close()}
        << 30000 << int(HttpClient::NoResponse)
        << exactly("Connection closed before the response arrived") << QByteArray();
    QTest::newRow("connection dropped before any answer")
        << page << Script{ScriptedHttpServer::close()} << 30000 << int(HttpClient::NoResponse)
        << exactly("Connection closed before the response arrived") << QByteArray();
    QTest::newRow("server says nothing")
        << page << Script{ScriptedHttpServer::hold()} << 300 << int(HttpClient::TimedOut)
        << exactly("Connection timed out") << QByteArray();
    QTest::newRow("server stops in the middle of the body")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                           half),
                  ScriptedHttpServer::hold()}
        << 300 << int(HttpClient::TimedOut) << exactly("Connection timed out") << half;
    QTest::newRow("garbage status line")
        << page << Script{ScriptedHttpServer::send("SSH-2.0-OpenSSH_9.2\r\n\r\n")} << 30000
        << int(HttpClient::BadStatusLine) << exactly("Invalid HTTP status line") << QByteArray();
    QTest::newRow("relocation loop")
        << QStringLiteral("http://127.0.0.1:%PORT%/loop") << Script{} << 30000
        << int(HttpClient::TooManyRedirections) << exactly("Too many redirections") << QByteArray();
    QTest::newRow("address of another scheme")
        << "https://127.0.0.1:%PORT%/" << Script{} << 30000 << int(HttpClient::BadAddress)
        << exactly("Unsupported address \"https://127.0.0.1:") + "%PORT%" + exactly("/\"")
        << QByteArray();
    QTest::newRow("stream that refuses the data")
        << page << ScriptedHttpServer::answer(200, "OK", "body") << 30000
        << int(HttpClient::WriteFailed) << QStringLiteral("can't write the received data: .*")
        << QByteArray();
}

void TestHttpClientFailures::failsWithOwnTexts()
{
    QFETCH(QString, url);
    QFETCH(Script, script);
    QFETCH(int, idleTimeout);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QByteArray, written);

    const QString port = QString::number(m_f.server->port());
    url.replace(QLatin1String("%PORT%"), port)
        .replace(QLatin1String("%CLOSED%"), QString::number(closedPort()));
    reason.replace(QLatin1String("%PORT%"), port);
    if (!script.isEmpty())
        m_f.server->enqueue(script);
    m_f.server->route("/loop", ScriptedHttpServer::relocation(302, "/loop"));
    if (error == HttpClient::WriteFailed) {
        m_f.stream->close();
        m_f.stream->open(QIODevice::ReadOnly);
    }
    m_f.client->setIdleTimeout(idleTimeout);
    m_f.client->setUrl(url);
    RequestWatch watch(*m_f.client);

    m_f.client->startGet();
    QCOMPARE(watch.doneCount, 0); // never from inside startGet
    QVERIFY(watch.waitForDone());
    QTest::qWait(50); // a second report would come now
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, error);
    QCOMPARE(m_f.client->statusCode(), 404);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(reason))
                 .match(m_f.client->reasonPhrase())
                 .hasMatch(),
             qPrintable(m_f.client->reasonPhrase()));
    QVERIFY(m_f.stream->data() == written);
    QVERIFY(!m_f.client->busy());
    if (error == HttpClient::TooManyRedirections)
        QCOMPARE(m_f.server->requests().size(), HttpClient::maxRedirections + 1);
    if (error == HttpClient::HostNotFound)
        QCOMPARE(m_f.resolver.asked, QStringList{"updates.brannick.example"});
}

// Only silence counts: a slow body whose pieces keep coming finishes even
// though the whole of it takes longer than the idle time. The server drips
// from its own thread, a piece every 20 ms against 1 s of idle time, so a
// busy test process cannot make a gap look like silence.
void TestHttpClientFailures::idleTimeoutCountsOnlySilence()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen(true));
    const QByteArray body = randomBytes(3000);
    server.enqueue(
        ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 3000\r\n\r\n", body, 60, 20));
    m_f.client->setIdleTimeout(1000);
    m_f.client->setUrl(server.url());
    RequestWatch watch(*m_f.client);
    QElapsedTimer clock;
    clock.start();

    m_f.client->startGet();
    QVERIFY(watch.waitForDone());
    QVERIFY2(clock.elapsed() > 1000, "the drip must outlast the idle time to show anything");
    QCOMPARE(watch.doneError, 0);
    QVERIFY(m_f.stream->data() == body);
}

// A server that keeps a byte coming within the idle time never trips the
// idle timeout; the total deadline ends the request all the same, counted
// from its start across every relocation. The server drips from its own
// thread, a piece every 20 ms; every limit and every bound checked is a
// second or more away from what the server does, so that a loaded machine
// changes no outcome.
void TestHttpClientFailures::totalDeadlineEndsADrip_data()
{
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("deadline");   // 0: none
    QTest::addColumn<int>("firstHopMs"); // silence before a relocation (within the idle time)
    QTest::addColumn<int>("pieces");     // 20 ms apart
    QTest::addColumn<bool>("timesOut");

    QTest::newRow("drip outlasts the deadline") << 1000 << 1500 << 0 << 200 << true;
    // A deadline per hop would strike at 5 s, the one from the start at 3 s,
    // a second into the body.
    QTest::newRow("relocation's time counts toward the deadline")
        << 4000 << 3000 << 2000 << 200 << true;
    QTest::newRow("drip ends within the deadline") << 1000 << 10000 << 0 << 75 << false;
    QTest::newRow("no deadline: a long drip completes") << 1000 << 0 << 0 << 75 << false;
}

void TestHttpClientFailures::totalDeadlineEndsADrip()
{
    QFETCH(int, idle);
    QFETCH(int, deadline);
    QFETCH(int, firstHopMs);
    QFETCH(int, pieces);
    QFETCH(bool, timesOut);
    ScriptedHttpServer server;
    QVERIFY(server.listen(true));
    const QByteArray body = randomBytes(pieces * 4);
    const Script drip = ScriptedHttpServer::drip(
        "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n", body,
        pieces, 20);
    if (firstHopMs > 0) {
        Script slowRelocation{ScriptedHttpServer::pause(firstHopMs)};
        slowRelocation += ScriptedHttpServer::relocation(302, "/dripping");
        server.route("/start", slowRelocation);
    } else {
        server.route("/start", drip);
    }
    server.route("/dripping", drip);
    m_f.client->setIdleTimeout(idle);
    m_f.client->setTotalTimeout(deadline);
    m_f.client->setUrl(server.url(QStringLiteral("/start")));
    RequestWatch watch(*m_f.client);
    QElapsedTimer clock;
    clock.start();

    m_f.client->startGet();
    QVERIFY(watch.waitForDone(20000));
    const qint64 elapsed = clock.elapsed();

    if (timesOut) {
        QCOMPARE(watch.doneError, quint16(HttpClient::TimedOut));
        QCOMPARE(m_f.client->statusCode(), 404);
        QCOMPARE(m_f.client->reasonPhrase(), QStringLiteral("Connection timed out"));
        QVERIFY2(!watch.docData.isEmpty(), "the body was arriving when the deadline struck");
        // Not before the deadline (a coarse timer may strike 5 % early).
        QVERIFY2(elapsed >= deadline * 0.9, qPrintable(QString::number(elapsed)));
        // Counted from the start, not from the relocation: a deadline per
        // hop would have ended it only at firstHopMs + deadline.
        QVERIFY2(elapsed < firstHopMs + deadline - 1000 || firstHopMs == 0,
                 qPrintable(QString::number(elapsed)));
    } else {
        QCOMPARE(watch.doneError, quint16(0));
        QCOMPARE(m_f.client->statusCode(), 200);
        QVERIFY(m_f.stream->data() == body);
        QVERIFY2(elapsed > idle, "the drip must outlast the idle time to show anything");
    }
}

void TestHttpClientFailures::refusesSecondRequestWhileBusy()
{
    m_f.server->route(
        "/first",
        ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n", "first!", 3, 20));
    m_f.server->route("/second", ScriptedHttpServer::answer(201, "Created", "2nd"));
    m_f.client->setUrl(m_f.server->url(QStringLiteral("/first")));
    RequestWatch watch(*m_f.client);

    QVERIFY(m_f.client->startGet());
    QVERIFY(m_f.client->busy());
    QVERIFY(!m_f.client->startGet());
    QVERIFY(m_f.client->busy());
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(m_f.stream->data(), QByteArray("first!"));

    // Once reported, the next request starts from nothing.
    m_f.stream->buffer().clear();
    m_f.stream->seek(0);
    watch.doneCount = 0;
    m_f.client->setUrl(m_f.server->url(QStringLiteral("/second")));
    m_f.client->startGet();
    QCOMPARE(m_f.client->statusCode(), 0);
    QCOMPARE(m_f.client->bytesReceived(), 0);
    QCOMPARE(m_f.client->contentLength(), -1);
    QVERIFY(watch.waitForDone());
    QCOMPARE(m_f.client->statusCode(), 201);
    QCOMPARE(m_f.stream->data(), QByteArray("2nd"));
    QCOMPARE(m_f.server->requests().size(), 2);
}

void TestHttpClientFailures::abortEndsRequestOnce_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("while the host name is looked up") << "lookup";
    QTest::newRow("while waiting for the answer") << "waiting";
    QTest::newRow("from the handler of a body block") << "body";
}

void TestHttpClientFailures::abortEndsRequestOnce()
{
    QFETCH(QString, when);
    const QByteArray body = randomBytes(20000);
    m_f.server->enqueue(
        when == "waiting" ? Script{ScriptedHttpServer::hold()}
                          : ScriptedHttpServer::drip(
                                "HTTP/1.0 200 OK\r\nContent-Length: 20000\r\n\r\n", body, 10, 30));
    bool lookupStarted = false;
    if (when == "lookup") {
        // A lookup that would answer only after the abort.
        m_f.client->setHostLookup([&](const QString &, QObject *context, HostLookupDone done) {
            lookupStarted = true;
            QTimer::singleShot(300, context,
                               [done] { done({QHostAddress(QHostAddress::LocalHost)}); });
        });
        m_f.client->setUrl(
            QStringLiteral("http://updates.brannick.example:%1/").arg(m_f.server->port()));
    } else {
        m_f.client->setUrl(m_f.server->url());
    }
    RequestWatch watch(*m_f.client);
    bool doneBeforeAbortReturned = false;
    auto abortNow = [&] {
        m_f.client->abort();
        doneBeforeAbortReturned = watch.doneCount == 1;
    };
    if (when == "body") {
        // After the watch's own record of the block.
        connect(m_f.client.get(), &HttpClient::bodyReceived, this, [&] {
            if (watch.docData.size() == 1)
                abortNow();
        });
    }

    m_f.client->startGet();
    if (when == "lookup")
        QTRY_VERIFY(lookupStarted);
    else if (when == "waiting")
        QTRY_COMPARE(m_f.server->requests().size(), 1);
    if (when != "body")
        abortNow();
    QVERIFY(watch.waitForDone());
    QVERIFY(doneBeforeAbortReturned);
    QTest::qWait(500); // everything that was under way has had its chance to come in
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, HttpClient::Aborted);
    QCOMPARE(m_f.client->statusCode(), 404);
    QCOMPARE(m_f.client->reasonPhrase(), QStringLiteral("Connection aborted on request"));
    QVERIFY(!m_f.client->busy());
    if (when == "body") {
        QCOMPARE(watch.docData.size(), 1);
        QCOMPARE(m_f.stream->size(), watch.docData.first().rcvdCount);
        QVERIFY(m_f.stream->size() < body.size());
    }
    if (when == "lookup")
        QCOMPARE(m_f.server->connectionCount(), 0);
}

void TestHttpClientFailures::abortWithoutRequestDoesNothing()
{
    RequestWatch watch(*m_f.client);
    m_f.client->abort();
    QTest::qWait(20);
    QCOMPARE(watch.doneCount, 0);
    QCOMPARE(m_f.client->statusCode(), 0);
    QCOMPARE(m_f.client->reasonPhrase(), QString());
}

void TestHttpClientFailures::lineTooLongEndsTheRequest_data()
{
    QTest::addColumn<QByteArray>("answer");
    const QByteArray tooLong(HttpClient::readBlockSize / 4, 'x');
    QTest::newRow("status line") << QByteArray("HTTP/1.0 200 " + tooLong +
                                               "\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("header line") << QByteArray("HTTP/1.0 200 OK\r\nX-Long: " + tooLong +
                                               "\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("endless header line")
        << QByteArray("HTTP/1.0 200 OK\r\nX-Long: " + QByteArray(4 * 1024 * 1024, 'y'));
}

// A line the buffer cannot hold ends the request with its own error, and
// nothing reaches the application's exception handler.
void TestHttpClientFailures::lineTooLongEndsTheRequest()
{
    QFETCH(QByteArray, answer);
    m_f.server->enqueue({ScriptedHttpServer::send(answer), ScriptedHttpServer::hold()});
    m_f.client->setUrl(m_f.server->url());
    RequestWatch watch(*m_f.client);
    RecordingHandler handler;

    m_f.client->startGet();
    QVERIFY(watch.waitForDone());
    QTest::qWait(50);
    QCOMPARE(handler.messages, QStringList());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, HttpClient::LineTooLong);
    QCOMPARE(m_f.client->statusCode(), 404);
    QCOMPARE(m_f.client->reasonPhrase(), QStringLiteral("HTTP line too long"));
    QVERIFY(!m_f.client->busy());
}

NORVALE_TEST_MAIN(TestHttpClientFailures)
#include "tst_HttpClientFailures.moc"
