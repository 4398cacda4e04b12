// The HTTP client against the scripted server on 127.0.0.1: the bytes it
// sends, how it streams the body, the status it reports and relocations.
#include "tests/update/http/ClientTestSupport.h"
#include "tests/update/http/RequestWatch.h"

#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

// init() gives each row a new server, a client whose lookups go to NoResolver, and an empty stream
// for the body. cleanup() drops the client before the server.
class TestHttpClient : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    void sendsExactRequest_data();
    void sendsExactRequest();
    void streamsBody_data();
    void streamsBody();
    void reportsServerStatus_data();
    void reportsServerStatus();
    void followsRelocations_data();
    void followsRelocations();

private:
    ClientFixture m_f;
};

// The server's port is known only after listen(), so rows write %PORT% and the test puts in the
// real number.
void TestHttpClient::sendsExactRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("viaProxy");
    QTest::addColumn<QByteArray>("expected"); // %PORT% stands for the server's port

    QTest::newRow("direct, path with query")
        << "http://127.0.0.1:%PORT%/kelvomo.htm?ref=kelvo100FreefrmUpdate" << false
        << QByteArray("GET /kelvomo.htm?ref=kelvo100FreefrmUpdate HTTP/1.0\r\n"
                      "Host: 127.0.0.1:%PORT%\r\n\r\n");
    QTest::newRow("direct, missing path")
        << "http://127.0.0.1:%PORT%" << false
        << QByteArray("GET / HTTP/1.0\r\nHost: 127.0.0.1:%PORT%\r\n\r\n");
    // The proxy is the scripted server: the name in the address is never
    // looked up by the client, the proxy gets it whole.
    QTest::newRow("through a proxy, whole address on the request line")
        << "http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate" << true
        << QByteArray("GET http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate "
                      "HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n");
    // A port other than 80 is kept on the request line and in Host, and "/" is added as the path.
    QTest::newRow("through a proxy, missing path")
        << "http://www.brannick.example:8080" << true
        << QByteArray("GET http://www.brannick.example:8080/ HTTP/1.0\r\n"
                      "Host: www.brannick.example:8080\r\n\r\n");
}

void TestHttpClient::sendsExactRequest()
{
    QFETCH(QString, url);
    QFETCH(bool, viaProxy);
    QFETCH(QByteArray, expected);
    // The port as text serves both the placeholder and setProxyPort(), which takes a string.
    const QByteArray port = QByteArray::number(m_f.server->port());
    expected.replace("%PORT%", port);
    // A queued script, not a route, because the target differs from row to row; the single request
    // takes it.
    m_f.server->enqueue(ScriptedHttpServer::answer(200, "OK", "page"));
    if (viaProxy) {
        m_f.client->setProxy(QStringLiteral("127.0.0.1"));
        m_f.client->setProxyPort(QString::fromLatin1(port));
    }
    // QString::replace changes url itself, and the changed value goes to setUrl().
    m_f.client->setUrl(url.replace(QLatin1String("%PORT%"), QLatin1String(port)));
    // The watch is connected before startGet(), so that no signal is missed.
    RequestWatch watch(*m_f.client);

    m_f.client->startGet();
    QVERIFY(watch.waitForDone());
    // Exactly one request was received, equal to the expected bytes.
    QCOMPARE(m_f.server->requests(), QList<QByteArray>{expected});
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_f.client->statusCode(), 200);
    QCOMPARE(m_f.stream->data(), QByteArray("page"));
    QVERIFY(m_f.resolver.asked.isEmpty());
}

// minBlocks is the least number of bodyReceived events that a row must produce.
void TestHttpClient::streamsBody_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<int>("minBlocks");

    const QByteArray small = "<html><meta http-equiv=\"version\" content=\"1.01\"></html>";
    // 3 × 1024 × 1024 + 17 = 3145745 bytes. randomBytes seeds its generator with the size, so the
    // content is the same on every run.
    const QByteArray big = randomBytes(3 * 1024 * 1024 + 17);
    const QByteArray dripped = randomBytes(40000);

    QTest::newRow("small page with its length")
        << ScriptedHttpServer::answer(200, "OK", small) << small << qint64(small.size()) << 1;
    // Every event may add at most readBlockSize bytes, which is checked below. So the size divided
    // by readBlockSize, rounded down, is a lower bound on the number of events.
    QTest::newRow("3 MiB arrive in many blocks")
        << ScriptedHttpServer::answer(200, "OK", big) << big << qint64(big.size())
        << int(big.size() / HttpClient::readBlockSize);
    // Without Content-Length, contentLength() is -1. The body ends when the server closes after
    // its last step.
    QTest::newRow("without a length the body runs to the close")
        << Script{ScriptedHttpServer::send(
               ScriptedHttpServer::response(200, "OK", small, {}, false))}
        << small << qint64(-1) << 1;
    // 40000 bytes arrive as 8 pieces of 5000 with 30 ms between them. Since each piece arrives on
    // its own, at least 8 events must be seen.
    QTest::newRow("dripped body is written piece by piece")
        << ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n", dripped, 8,
                                    30)
        << dripped << qint64(40000) << 8;
    // 20000 lines of 10 + 200 + 2 bytes each, 4240000 bytes of head, before the small body.
    QTest::newRow("header lines by the thousand")
        << ScriptedHttpServer::answer(200, "OK", small,
                                      QList<QByteArray>(20000, "X-Filler: " + QByteArray(200, 'f')))
        << small << qint64(small.size()) << 1;
    // With Content-Length: 0, the request must end with no bodyReceived event at all.
    QTest::newRow("empty body") << ScriptedHttpServer::answer(200, "OK") << QByteArray()
                                << qint64(0) << 0;
}

void TestHttpClient::streamsBody()
{
    QFETCH(Script, script);
    QFETCH(QByteArray, body);
    QFETCH(qint64, contentLength);
    QFETCH(int, minBlocks);
    m_f.server->enqueue(script);
    m_f.client->setUrl(m_f.server->url(QStringLiteral("/file.bin")));
    RequestWatch watch(*m_f.client);

    m_f.client->startGet();
    // Nothing has been received yet at this point, because startGet() returns before any reading
    // is done.
    QCOMPARE(m_f.client->bytesReceived(), 0);
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, 0);
    // busy() was already false while requestDone was being handled.
    QVERIFY(!watch.busyInDone);
    QCOMPARE(m_f.client->statusCode(), 200);
    QCOMPARE(m_f.client->reasonPhrase(), QStringLiteral("OK"));
    QCOMPARE(m_f.client->contentLength(), contentLength);
    QCOMPARE(m_f.client->bytesReceived(), qint64(body.size()));
    QVERIFY(m_f.stream->data() == body);

    // On failure, the message is the number of events seen.
    QVERIFY2(watch.docData.size() >= minBlocks, QByteArray::number(watch.docData.size()));
    qint64 previous = 0;
    for (const RequestWatch::DocData &block : std::as_const(watch.docData)) {
        // Each block is in the stream, and counted, when its event fires.
        QCOMPARE(block.rcvdCount, block.streamSize);
        // Every event reports more bytes than the one before.
        QVERIFY(block.rcvdCount > previous);
        // No event adds more than readBlockSize bytes.
        QVERIFY(block.rcvdCount - previous <= HttpClient::readBlockSize);
        previous = block.rcvdCount;
    }
}

// Answers other than 200 still end with error 0, and the page they carry goes to the stream.
void TestHttpClient::reportsServerStatus_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("not found with its page")
        << ScriptedHttpServer::answer(404, "Not Found", "no such page") << 404 << "Not Found"
        << QByteArray("no such page");
    QTest::newRow("server error") << ScriptedHttpServer::answer(500, "Internal Server Error",
                                                                "oops")
                                  << 500 << "Internal Server Error" << QByteArray("oops");
    QTest::newRow("partial content") << ScriptedHttpServer::answer(206, "Partial Content", "part")
                                     << 206 << "Partial Content" << QByteArray("part");
    // HTTP/1.1, no reason phrase and no Content-Length, and hold() keeps the connection open. So
    // the request must end from the 204 itself and not from a close, and the reason comes out
    // empty.
    QTest::newRow("no content, no reason phrase")
        << Script{ScriptedHttpServer::send("HTTP/1.1 204\r\n\r\n"), ScriptedHttpServer::hold()}
        << 204 << "" << QByteArray();
    // A 302 without Location is not followed; it is reported with its own body.
    QTest::newRow("relocation without an address is the answer")
        << ScriptedHttpServer::answer(302, "Found", "nowhere to go") << 302 << "Found"
        << QByteArray("nowhere to go");
}

void TestHttpClient::reportsServerStatus()
{
    QFETCH(Script, script);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(QByteArray, body);
    m_f.server->enqueue(script);
    m_f.client->setUrl(m_f.server->url());
    RequestWatch watch(*m_f.client);

    m_f.client->startGet();
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_f.client->statusCode(), status);
    QCOMPARE(m_f.client->reasonPhrase(), reason);
    QCOMPARE(m_f.stream->data(), body);
    // One connection: the client neither retried nor followed anything.
    QCOMPARE(m_f.server->connectionCount(), 1);
}

void TestHttpClient::followsRelocations_data()
{
    QTest::addColumn<QStringList>("chain"); // each entry relocates to the next; the last answers
    QTest::addColumn<int>("relocationStatus");
    QTest::addColumn<bool>("absolute");

    QTest::newRow("302 to an absolute path") << QStringList{"/a", "/b"} << 302 << false;
    QTest::newRow("301 to a whole address") << QStringList{"/a", "/b"} << 301 << true;
    // "/dir/a" relocates to "b", which resolves against /dir/ to "/dir/b", so three entries give
    // two requests.
    QTest::newRow("303 relative to the folder")
        << QStringList{"/dir/a", "b", "/dir/b"} << 303 << false;
    QTest::newRow("307") << QStringList{"/a", "/b"} << 307 << true;
    QTest::newRow("308") << QStringList{"/a", "/b"} << 308 << false;
    QStringList longest;
    // maxRedirections + 1 paths, linked by exactly maxRedirections relocations.
    for (int i = 0; i <= HttpClient::maxRedirections; ++i)
        longest << QStringLiteral("/hop%1").arg(i);
    QTest::newRow("the longest chain allowed") << longest << 302 << false;
}

void TestHttpClient::followsRelocations()
{
    QFETCH(QStringList, chain);
    QFETCH(int, relocationStatus);
    QFETCH(bool, absolute);

    // "b" relative to "/dir/a" is requested as "/dir/b": entries that are no
    // absolute path are the Location text; the entry after is the path asked for.
    QStringList paths;
    // For {"/dir/a", "b", "/dir/b"}, paths becomes {"/dir/a", "/dir/b"}.
    for (int i = 0; i < chain.size(); ++i) {
        if (!chain[i].startsWith(u'/'))
            continue;
        paths << chain[i];
    }
    // p counts the absolute entries already given a route. Each such entry except the last
    // relocates to the entry after it in chain.
    for (int i = 0, p = 0; i + 1 < chain.size(); ++i) {
        if (!chain[i].startsWith(u'/'))
            continue;
        const QString next = chain[i + 1];
        // In absolute rows, "/b" becomes the server's whole address; relative entries such as "b"
        // are sent as they are.
        const QString location = absolute && next.startsWith(u'/') ? m_f.server->url(next) : next;
        m_f.server->route(paths[p++].toLatin1(),
                          ScriptedHttpServer::relocation(relocationStatus, location.toLatin1()));
    }
    const QByteArray body = "the final page";
    // The Location header on a 200 must be ignored, or the client would ask for /ignored.
    m_f.server->route(paths.last().toLatin1(),
                      ScriptedHttpServer::answer(200, "Here", body, {"Location: /ignored"}));
    m_f.client->setUrl(m_f.server->url(paths.first()));
    RequestWatch watch(*m_f.client);

    m_f.client->startGet();
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_f.client->statusCode(), 200);
    QCOMPARE(m_f.client->reasonPhrase(), QStringLiteral("Here"));
    QCOMPARE(m_f.stream->data(), body);
    QCOMPARE(m_f.client->bytesReceived(), qint64(body.size()));
    QCOMPARE(m_f.client->contentLength(), qint64(body.size()));
    const QList<QByteArray> requests = m_f.server->requests();
    // One request per path: no hop was skipped or repeated.
    QCOMPARE(requests.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        QVERIFY2(requests[i].startsWith("GET " + paths[i].toLatin1() + " HTTP/1.0\r\n"),
                 requests[i]);
    // url() still gives the first address, not the last one the client reached.
    QCOMPARE(m_f.client->url(), m_f.server->url(paths.first()));
}

NORVALE_TEST_MAIN(TestHttpClient)
#include "tst_HttpClient.moc"
