// The HTTP client against the scripted server on 127.0.0.1: the bytes it
// sends, how it streams the body, relocations, its own failures, Abort, the
// busy rule and the line buffer.
#include "EHttpException.h"
#include "RequestWatch.h"
#include "ScriptedHttpServer.h"
#include "THttpCli.h"

#include "TestMain.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>

using norvale::test::RequestWatch;
using norvale::test::ScriptedHttpServer;
using norvale::update::EHttpException;
using norvale::update::HostLookupDone;
using norvale::update::THttpCli;
using Script = ScriptedHttpServer::Script;

// QTest data columns and QFETCH need the type known to the meta-type system, so Script is declared
// here.
Q_DECLARE_METATYPE(ScriptedHttpServer::Script)

namespace {

// The generator is seeded with the size, so a given size gives the same bytes on every run.
// bounded(256) gives values 0 to 255, so every byte value can occur.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Host lookups never leave the machine in these tests: every name is
// "unknown", and the names asked for are kept.
struct NoResolver {
    // The host names passed to the lookup, in order; tests compare this to prove whether a lookup
    // happened at all.
    QStringList asked;
    void install(THttpCli &client)
    {
        // The empty address list is posted queued on the context, so "unknown" arrives from the
        // event loop and never from inside the lookup call itself.
        client.setHostLookup([this](const QString &host, QObject *context, HostLookupDone done) {
            asked << host;
            QMetaObject::invokeMethod(
                context, [done] { done({}); }, Qt::QueuedConnection);
        });
    }
};

// Records what reaches the application's exception handler.
class RecordingHandler : public norvale::ExceptionHandler {
public:
    // Becomes the application's exception handler on construction and restores the previous one on
    // destruction. It must therefore live within one test function.
    explicit RecordingHandler(std::function<void()> onException = {})
        : m_onException(std::move(onException))
    {
        m_app = norvale::Application::instance();
        m_saved = m_app->exceptionHandler();
        m_app->setExceptionHandler(this);
    }
    ~RecordingHandler() override { m_app->setExceptionHandler(m_saved); }

    // Rethrows the stored exception to sort it by type: EHttpException messages go to
    // httpMessages, and other std::exception texts go to otherMessages.
    void handleException(QObject *, std::exception_ptr error) override
    {
        try {
            std::rethrow_exception(error);
        } catch (const EHttpException &e) {
            httpMessages << e.message();
        } catch (const std::exception &e) {
            otherMessages << QString::fromUtf8(e.what());
        }
        // The callback runs after the message is stored, so it sees the test's state at the moment
        // of the raise. lineTooLongRaisesThenEnds uses it to read doneCount.
        if (m_onException)
            m_onException();
    }

    QStringList httpMessages;
    QStringList otherMessages;

private:
    norvale::Application *m_app = nullptr;
    norvale::ExceptionHandler *m_saved = nullptr;
    std::function<void()> m_onException;
};

// Listening on port 0 lets the system pick a free port. Closing it again leaves a port with no
// listener, so a connection there is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// QTest runs init before and cleanup after each test function, so every row starts with a fresh
// server, client and stream.
class TestTHttpCli : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sendsExactRequest_data();
    void sendsExactRequest();
    void streamsBody_data();
    void streamsBody();
    void reportsServerStatus_data();
    void reportsServerStatus();
    void followsRelocations_data();
    void followsRelocations();
    void failsWithOwnTexts_data();
    void failsWithOwnTexts();
    void idleTimeoutCountsOnlySilence();
    void refusesSecondRequestWhileBusy();
    void abortEndsRequestOnce_data();
    void abortEndsRequestOnce();
    void abortWithoutRequestDoesNothing();
    void lineTooLongRaisesThenEnds_data();
    void lineTooLongRaisesThenEnds();
    void handlerExceptionsReachApplication();

private:
    std::unique_ptr<ScriptedHttpServer> m_server;
    std::unique_ptr<THttpCli> m_client;
    std::unique_ptr<QBuffer> m_stream;
    NoResolver m_resolver;
};

// The resolver is reset before installing it, so "asked" starts empty for each row. The client
// writes the body into an in-memory buffer opened ReadWrite, which lets tests read back exactly
// what was written.
void TestTHttpCli::init()
{
    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->listen());
    m_client = std::make_unique<THttpCli>();
    m_resolver = {};
    m_resolver.install(*m_client);
    m_stream = std::make_unique<QBuffer>();
    m_stream->open(QIODevice::ReadWrite);
    m_client->setRcvdStream(m_stream.get());
}

void TestTHttpCli::cleanup()
{
    // The client goes first, before the server it talks to and the stream it writes into.
    m_client.reset();
    m_server.reset();
    m_stream.reset();
}

void TestTHttpCli::sendsExactRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("viaProxy");
    QTest::addColumn<QByteArray>("expected"); // %PORT% stands for the server's port

    QTest::newRow("direct, path with query")
        << "http://127.0.0.1:%PORT%/kelvomo.htm?ref=kelvo100FreefrmUpdate" << false
        << QByteArray("GET /kelvomo.htm?ref=kelvo100FreefrmUpdate HTTP/1.0\r\n"
                      "Host: 127.0.0.1:%PORT%\r\n\r\n");
    // An address without a path is requested as "/".
    QTest::newRow("direct, missing path")
        << "http://127.0.0.1:%PORT%" << false
        << QByteArray("GET / HTTP/1.0\r\nHost: 127.0.0.1:%PORT%\r\n\r\n");
    // The proxy is the scripted server: the name in the address is never
    // looked up by the client, the proxy gets it whole.
    QTest::newRow("through a proxy, whole address on the request line")
        << "http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate" << true
        << QByteArray("GET http://www.brannick.example/kelvomo.htm?ref=kelvo100FreefrmUpdate "
                      "HTTP/1.0\r\nHost: www.brannick.example\r\n\r\n");
    // Through a proxy the request line carries the whole address with "/" added. Host keeps the
    // port 8080 as written.
    QTest::newRow("through a proxy, missing path")
        << "http://www.brannick.example:8080" << true
        << QByteArray("GET http://www.brannick.example:8080/ HTTP/1.0\r\n"
                      "Host: www.brannick.example:8080\r\n\r\n");
}

void TestTHttpCli::sendsExactRequest()
{
    QFETCH(QString, url);
    QFETCH(bool, viaProxy);
    QFETCH(QByteArray, expected);
    // The same port text replaces %PORT% in both the expected bytes and the address.
    const QByteArray port = QByteArray::number(m_server->port());
    expected.replace("%PORT%", port);
    m_server->enqueue(ScriptedHttpServer::answer(200, "OK", "page"));
    // The scripted server acts as the proxy, so it receives exactly what a proxy would.
    if (viaProxy) {
        m_client->setProxy(QStringLiteral("127.0.0.1"));
        m_client->setProxyPort(QString::fromLatin1(port));
    }
    m_client->setURL(url.replace(QLatin1String("%PORT%"), QLatin1String(port)));
    // The watch is created before GetASync, so its handlers are in place for every event of the
    // request.
    RequestWatch watch(*m_client);

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    QCOMPARE(m_server->requests(), QList<QByteArray>{expected});
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_client->StatusCode(), 200);
    QCOMPARE(m_stream->data(), QByteArray("page"));
    // No lookup is expected: the direct rows use an IP literal, and the proxy rows leave the name
    // to the proxy.
    QVERIFY(m_resolver.asked.isEmpty());
}

void TestTHttpCli::streamsBody_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<int>("minBlocks");

    const QByteArray small = "<html><meta http-equiv=\"version\" content=\"1.01\"></html>";
    // 3 MiB plus 17 bytes cannot be a whole number of read blocks, so there are many blocks and a
    // short last one.
    const QByteArray big = randomBytes(3 * 1024 * 1024 + 17);
    const QByteArray dripped = randomBytes(40000);

    QTest::newRow("small page with its length")
        << ScriptedHttpServer::answer(200, "OK", small) << small << qint64(small.size()) << 1;
    // size / readBlockSize rounds down, which gives the fewest blocks possible when no block
    // exceeds readBlockSize.
    QTest::newRow("3 MiB arrive in many blocks")
        << ScriptedHttpServer::answer(200, "OK", big) << big << qint64(big.size())
        << int(big.size() / THttpCli::readBlockSize);
    // With false, response() writes no length header. ContentLength is then -1, and the body ends
    // only when the server closes.
    QTest::newRow("without a length the body runs to the close")
        << Script{ScriptedHttpServer::send(
               ScriptedHttpServer::response(200, "OK", small, {}, false))}
        << small << qint64(-1) << 1;
    // The body comes in separate pieces, so at least 8 onBodyData events are required.
    QTest::newRow("dripped body is written piece by piece")
        << ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 40000\r\n\r\n", dripped, 8,
                                    30)
        << dripped << qint64(40000) << 8;
    // 20000 header lines of about 210 bytes each, around 4 MB of headers before the body. Their
    // count must not matter, since each line is short.
    QTest::newRow("header lines by the thousand")
        << ScriptedHttpServer::answer(200, "OK", small,
                                      QList<QByteArray>(20000, "X-Filler: " + QByteArray(200, 'f')))
        << small << qint64(small.size()) << 1;
    // An empty body fires no block event, so minBlocks is 0 and docDataSender stays unchecked.
    QTest::newRow("empty body") << ScriptedHttpServer::answer(200, "OK") << QByteArray()
                                << qint64(0) << 0;
}

void TestTHttpCli::streamsBody()
{
    QFETCH(Script, script);
    QFETCH(QByteArray, body);
    QFETCH(qint64, contentLength);
    QFETCH(int, minBlocks);
    m_server->enqueue(script);
    m_client->setURL(m_server->url(QStringLiteral("/file.bin")));
    RequestWatch watch(*m_client);

    m_client->GetASync();
    // Nothing is received synchronously inside GetASync.
    QCOMPARE(m_client->RcvdCount(), 0);
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(watch.doneSender, m_client.get());
    QCOMPARE(watch.doneType, THttpCli::RequestGet);
    // busy() is already false inside onRequestDone, so a handler could start the next request from
    // there.
    QVERIFY(!watch.busyInDone);
    QCOMPARE(m_client->StatusCode(), 200);
    QCOMPARE(m_client->ReasonPhrase(), QStringLiteral("OK"));
    QCOMPARE(m_client->ContentLength(), contentLength);
    QCOMPARE(m_client->RcvdCount(), qint64(body.size()));
    QVERIFY(m_stream->data() == body);

    QVERIFY2(watch.docData.size() >= minBlocks, QByteArray::number(watch.docData.size()));
    qint64 previous = 0;
    for (const RequestWatch::DocData &block : std::as_const(watch.docData)) {
        // Each block is in the stream, and counted, when its event fires.
        QCOMPARE(block.rcvdCount, block.streamSize);
        // Counts must strictly grow, so no event reports an empty block. Each step is at most
        // readBlockSize: with B for readBlockSize, counts B then 2B pass, but 0 then B+1 fails.
        QVERIFY(block.rcvdCount > previous);
        QVERIFY(block.rcvdCount - previous <= THttpCli::readBlockSize);
        previous = block.rcvdCount;
    }
    // docDataSender is only set when at least one block fired.
    if (!body.isEmpty())
        QCOMPARE(watch.docDataSender, m_client.get());
}

void TestTHttpCli::reportsServerStatus_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("body");

    // Error statuses from the server are not client failures: doneError stays 0, status and reason
    // come from the server, and the page is written as the body.
    QTest::newRow("not found with its page")
        << ScriptedHttpServer::answer(404, "Not Found", "no such page") << 404 << "Not Found"
        << QByteArray("no such page");
    QTest::newRow("server error") << ScriptedHttpServer::answer(500, "Internal Server Error",
                                                                "oops")
                                  << 500 << "Internal Server Error" << QByteArray("oops");
    QTest::newRow("partial content") << ScriptedHttpServer::answer(206, "Partial Content", "part")
                                     << 206 << "Partial Content" << QByteArray("part");
    // After a 204 the server holds the connection open, so the request must end at the headers
    // rather than at a close. A status line without a reason gives an empty ReasonPhrase.
    QTest::newRow("no content, no reason phrase")
        << Script{ScriptedHttpServer::send("HTTP/1.1 204\r\n\r\n"), ScriptedHttpServer::hold()}
        << 204 << "" << QByteArray();
    // A 302 without a Location is not followed. connectionCount of 1 at the end proves no second
    // connection was made.
    QTest::newRow("relocation without an address is the answer")
        << ScriptedHttpServer::answer(302, "Found", "nowhere to go") << 302 << "Found"
        << QByteArray("nowhere to go");
}

void TestTHttpCli::reportsServerStatus()
{
    QFETCH(Script, script);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(QByteArray, body);
    m_server->enqueue(script);
    m_client->setURL(m_server->url());
    RequestWatch watch(*m_client);

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_client->StatusCode(), status);
    QCOMPARE(m_client->ReasonPhrase(), reason);
    QCOMPARE(m_stream->data(), body);
    QCOMPARE(m_server->connectionCount(), 1);
}

void TestTHttpCli::followsRelocations_data()
{
    QTest::addColumn<QStringList>("chain"); // each entry relocates to the next; the last answers
    QTest::addColumn<int>("relocationStatus");
    QTest::addColumn<bool>("absolute");

    // "absolute" sends the Location as the server's whole address instead of a bare path.
    QTest::newRow("302 to an absolute path") << QStringList{"/a", "/b"} << 302 << false;
    QTest::newRow("301 to a whole address") << QStringList{"/a", "/b"} << 301 << true;
    // "b" is a relative Location sent from /dir/a; the client must request /dir/b.
    QTest::newRow("303 relative to the folder")
        << QStringList{"/dir/a", "b", "/dir/b"} << 303 << false;
    QTest::newRow("307") << QStringList{"/a", "/b"} << 307 << true;
    QTest::newRow("308") << QStringList{"/a", "/b"} << 308 << false;
    // maxRedirections + 1 paths make exactly maxRedirections relocations. The relocation loop in
    // failsWithOwnTexts goes one further.
    QStringList longest;
    for (int i = 0; i <= THttpCli::maxRedirections; ++i)
        longest << QStringLiteral("/hop%1").arg(i);
    QTest::newRow("the longest chain allowed") << longest << 302 << false;
}

void TestTHttpCli::followsRelocations()
{
    QFETCH(QStringList, chain);
    QFETCH(int, relocationStatus);
    QFETCH(bool, absolute);

    // "b" relative to "/dir/a" is requested as "/dir/b": entries that are no
    // absolute path are the Location text; the entry after is the path asked for.
    QStringList paths;
    // The paths are the chain entries starting with '/', in order. For the 303 row
    // {"/dir/a","b","/dir/b"}, this gives {"/dir/a","/dir/b"}.
    for (int i = 0; i < chain.size(); ++i) {
        if (!chain[i].startsWith(u'/'))
            continue;
        paths << chain[i];
    }
    // Every path entry except the last is routed to a relocation pointing at the entry after it,
    // and p walks paths alongside. In the 303 row, i=0 routes /dir/a to "b"; i=1 is skipped as not
    // a path, and the loop ends before i=2. Absolute rows turn a following path into a whole
    // address; a relative entry is sent as written.
    for (int i = 0, p = 0; i + 1 < chain.size(); ++i) {
        if (!chain[i].startsWith(u'/'))
            continue;
        const QString next = chain[i + 1];
        const QString location = absolute && next.startsWith(u'/') ? m_server->url(next) : next;
        m_server->route(paths[p++].toLatin1(),
                        ScriptedHttpServer::relocation(relocationStatus, location.toLatin1()));
    }
    const QByteArray body = "the final page";
    // The final answer also carries a Location header; with status 200 it must be ignored.
    m_server->route(paths.last().toLatin1(),
                    ScriptedHttpServer::answer(200, "Here", body, {"Location: /ignored"}));
    m_client->setURL(m_server->url(paths.first()));
    RequestWatch watch(*m_client);

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(m_client->StatusCode(), 200);
    QCOMPARE(m_client->ReasonPhrase(), QStringLiteral("Here"));
    QCOMPARE(m_stream->data(), body);
    QCOMPARE(m_client->RcvdCount(), qint64(body.size()));
    QCOMPARE(m_client->ContentLength(), qint64(body.size()));
    const QList<QByteArray> requests = m_server->requests();
    // There must be one request per path, and each request line must carry that path. This proves
    // relative Locations were resolved against the folder.
    QCOMPARE(requests.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        QVERIFY2(requests[i].startsWith("GET " + paths[i].toLatin1() + " HTTP/1.0\r\n"),
                 requests[i]);
    // URL() still returns the starting address after the relocations.
    QCOMPARE(m_client->URL(), m_server->url(paths.first()));
}

void TestTHttpCli::failsWithOwnTexts_data()
{
    QTest::addColumn<QString>("url"); // %PORT% is the server's, %CLOSED% a port nobody listens on
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("idleTimeout");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason"); // a pattern for the whole text
    QTest::addColumn<QByteArray>("written");

    const QString page = QStringLiteral("http://127.0.0.1:%PORT%/page.htm");
    // Escaping makes fixed texts match literally inside the anchored pattern used later.
    const auto exactly = [](const char *text) {
        return QRegularExpression::escape(QString::fromLatin1(text));
    };
    const QByteArray half = randomBytes(500);

    // An empty Script means the server is never given an answer to send. This row fails at the
    // lookup, which NoResolver answers with no addresses.
    QTest::newRow("host name that does not resolve")
        << "http://updates.brannick.example/kelvomo.htm" << Script{} << 30000
        << int(THttpCli::HostNotFound) << exactly("can't resolve hostname to IP address")
        << QByteArray();
    QTest::newRow("nobody listening")
        << "http://127.0.0.1:%CLOSED%/" << Script{} << 30000 << int(THttpCli::ConnectFailed)
        << exactly("can't connect: Connection refused (Error #0)") << QByteArray();
    QTest::newRow("connection dropped in the middle of the body")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                           half),
                  ScriptedHttpServer::close()}
        << 30000 << int(THttpCli::DocumentIncomplete)
        << exactly("Connection closed before the whole document arrived") << half;
    QTest::newRow("connection dropped in the middle of the headers")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Le"),
                  ScriptedHttpServer::close()}
        << 30000 << int(THttpCli::NoResponse)
        << exactly("Connection closed before the response arrived") << QByteArray();
    QTest::newRow("connection dropped before any answer")
        << page << Script{ScriptedHttpServer::close()} << 30000 << int(THttpCli::NoResponse)
        << exactly("Connection closed before the response arrived") << QByteArray();
    // A 300 ms idle timeout makes a silent server fail quickly; rows meant to fail otherwise use
    // 30000.
    QTest::newRow("server says nothing")
        << page << Script{ScriptedHttpServer::hold()} << 300 << int(THttpCli::TimedOut)
        << exactly("Connection timed out") << QByteArray();
    QTest::newRow("server stops in the middle of the body")
        << page
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                           half),
                  ScriptedHttpServer::hold()}
        << 300 << int(THttpCli::TimedOut) << exactly("Connection timed out") << half;
    QTest::newRow("garbage status line")
        << page << Script{ScriptedHttpServer::send("SSH-2.0-OpenSSH_9.2\r\n\r\n")} << 30000
        << int(THttpCli::BadStatusLine) << exactly("Invalid HTTP status line") << QByteArray();
    QTest::newRow("relocation loop")
        << QStringLiteral("http://127.0.0.1:%PORT%/loop") << Script{} << 30000
        << int(THttpCli::TooManyRedirections) << exactly("Too many redirections") << QByteArray();
    // Only the literal parts are escaped. %PORT% is replaced later with digits, which match
    // themselves.
    QTest::newRow("address of another scheme")
        << "https://127.0.0.1:%PORT%/" << Script{} << 30000 << int(THttpCli::BadAddress)
        << exactly("Unsupported address \"https://127.0.0.1:") + "%PORT%" + exactly("/\"")
        << QByteArray();
    // The stream is reopened read-only before this row runs, so writing fails. The text after the
    // colon comes from the device and is matched by ".*".
    QTest::newRow("stream that refuses the data")
        << page << ScriptedHttpServer::answer(200, "OK", "body") << 30000
        << int(THttpCli::WriteFailed) << QStringLiteral("can't write the received data: .*")
        << QByteArray();
}

void TestTHttpCli::failsWithOwnTexts()
{
    QFETCH(QString, url);
    QFETCH(Script, script);
    QFETCH(int, idleTimeout);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QByteArray, written);

    const QString port = QString::number(m_server->port());
    // closedPort is only asked for here, when the row's address is built.
    url.replace(QLatin1String("%PORT%"), port)
        .replace(QLatin1String("%CLOSED%"), QString::number(closedPort()));
    reason.replace(QLatin1String("%PORT%"), port);
    if (!script.isEmpty())
        m_server->enqueue(script);
    // Every row gets this self-relocating route, but only the loop row requests it. It then sees
    // maxRedirections + 1 requests before the client gives up.
    m_server->route("/loop", ScriptedHttpServer::relocation(302, "/loop"));
    if (error == THttpCli::WriteFailed) {
        m_stream->close();
        m_stream->open(QIODevice::ReadOnly);
    }
    m_client->setIdleTimeout(idleTimeout);
    m_client->setURL(url);
    RequestWatch watch(*m_client);

    m_client->GetASync();
    // Even a failure known at once, such as a bad address, is reported later from the event loop.
    QCOMPARE(watch.doneCount, 0); // never from inside GetASync
    QVERIFY(watch.waitForDone());
    // The extra wait gives a second, erroneous report the chance to arrive.
    QTest::qWait(50); // a second report would come now
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, error);
    // Every failure here sets StatusCode to 404 and puts the client's own text into ReasonPhrase.
    QCOMPARE(m_client->StatusCode(), 404);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(reason))
                 .match(m_client->ReasonPhrase())
                 .hasMatch(),
             qPrintable(m_client->ReasonPhrase()));
    // Whatever arrived before the failure stays in the stream; an empty body is expected for
    // failures before any body.
    QVERIFY(m_stream->data() == written);
    QVERIFY(!m_client->busy());
    if (error == THttpCli::TooManyRedirections)
        QCOMPARE(m_server->requests().size(), THttpCli::maxRedirections + 1);
    if (error == THttpCli::HostNotFound)
        QCOMPARE(m_resolver.asked, QStringList{"updates.brannick.example"});
}

// Only silence counts: a slow body whose pieces keep coming finishes even
// though the whole of it takes longer than the idle time.
void TestTHttpCli::idleTimeoutCountsOnlySilence()
{
    const QByteArray body = randomBytes(3000);
    m_server->enqueue(
        ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 3000\r\n\r\n", body, 30, 40));
    // One second of allowed silence. The whole drip must take longer than this (checked below),
    // while no gap between its pieces may.
    m_client->setIdleTimeout(1000);
    m_client->setURL(m_server->url());
    RequestWatch watch(*m_client);
    QElapsedTimer clock;
    clock.start();

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    QVERIFY2(clock.elapsed() > 1000, "the drip must outlast the idle time to show anything");
    QCOMPARE(watch.doneError, 0);
    QVERIFY(m_stream->data() == body);
}

void TestTHttpCli::refusesSecondRequestWhileBusy()
{
    // /first is dripped, so the client is still busy when the second GetASync comes.
    m_server->route("/first", ScriptedHttpServer::drip(
                                  "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\n", "first!", 3, 20));
    m_server->route("/second", ScriptedHttpServer::answer(201, "Created", "2nd"));
    m_client->setURL(m_server->url(QStringLiteral("/first")));
    RequestWatch watch(*m_client);

    m_client->GetASync();
    QVERIFY(m_client->busy());
    QString message;
    // The refusal is thrown synchronously, not reported through onRequestDone, so doneCount stays
    // at 1 for the first request.
    try {
        m_client->GetASync();
    } catch (const EHttpException &e) {
        message = e.message();
    }
    QCOMPARE(message, QStringLiteral("HTTP component is busy"));
    QVERIFY(watch.waitForDone());
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(m_stream->data(), QByteArray("first!"));

    // Once reported, the next request starts from nothing.
    m_stream->buffer().clear();
    m_stream->seek(0);
    watch.doneCount = 0;
    m_client->setURL(m_server->url(QStringLiteral("/second")));
    m_client->GetASync();
    // Right after the new start, the status, count and length are 0, 0 and -1, not the values left
    // from the first request.
    QCOMPARE(m_client->StatusCode(), 0);
    QCOMPARE(m_client->RcvdCount(), 0);
    QCOMPARE(m_client->ContentLength(), -1);
    QVERIFY(watch.waitForDone());
    QCOMPARE(m_client->StatusCode(), 201);
    QCOMPARE(m_stream->data(), QByteArray("2nd"));
    QCOMPARE(m_server->requests().size(), 2);
}

void TestTHttpCli::abortEndsRequestOnce_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("while the host name is looked up") << "lookup";
    QTest::newRow("while waiting for the answer") << "waiting";
    QTest::newRow("from the handler of a body block") << "body";
}

void TestTHttpCli::abortEndsRequestOnce()
{
    QFETCH(QString, when);
    const QByteArray body = randomBytes(20000);
    // "waiting" gets a server that stays silent; the other cases get a body dripped in pieces.
    m_server->enqueue(when == "waiting"
                          ? Script{ScriptedHttpServer::hold()}
                          : ScriptedHttpServer::drip(
                                "HTTP/1.0 200 OK\r\nContent-Length: 20000\r\n\r\n", body, 10, 30));
    bool lookupStarted = false;
    // This replaces NoResolver with a lookup that answers 300 ms later, after the abort. The late
    // answer must be dropped, so no connection is ever made, as checked at the end.
    if (when == "lookup") {
        // A lookup that would answer only after the abort.
        m_client->setHostLookup([&](const QString &, QObject *context, HostLookupDone done) {
            lookupStarted = true;
            QTimer::singleShot(300, context,
                               [done] { done({QHostAddress(QHostAddress::LocalHost)}); });
        });
        m_client->setURL(
            QStringLiteral("http://updates.brannick.example:%1/").arg(m_server->port()));
    } else {
        m_client->setURL(m_server->url());
    }
    RequestWatch watch(*m_client);
    bool doneBeforeAbortReturned = false;
    // Records whether onRequestDone had already fired when Abort returned: Abort reports its end
    // synchronously.
    auto abortNow = [&] {
        m_client->Abort();
        doneBeforeAbortReturned = watch.doneCount == 1;
    };
    if (when == "body") {
        // Replaces the watch's block handler and records the block itself, then aborts from inside
        // the first block's event.
        m_client->OnDocData = [&](QObject *) {
            watch.docData.append({m_client->RcvdCount(), m_stream->size()});
            if (watch.docData.size() == 1)
                abortNow();
        };
    }

    m_client->GetASync();
    if (when == "lookup")
        QTRY_VERIFY(lookupStarted);
    else if (when == "waiting")
        QTRY_COMPARE(m_server->requests().size(), 1);
    if (when != "body")
        abortNow();
    QVERIFY(watch.waitForDone());
    QVERIFY(doneBeforeAbortReturned);
    // Late lookup answers and further dripped pieces get time to arrive, to prove there is neither
    // a second report nor more data.
    QTest::qWait(500); // everything that was under way has had its chance to come in
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, THttpCli::Aborted);
    QCOMPARE(m_client->StatusCode(), 404);
    QCOMPARE(m_client->ReasonPhrase(), QStringLiteral("Connection aborted on request"));
    QVERIFY(!m_client->busy());
    if (when == "body") {
        QCOMPARE(watch.docData.size(), 1);
        // The stream holds exactly the first block: nothing is written after the abort.
        QCOMPARE(m_stream->size(), watch.docData.first().rcvdCount);
        QVERIFY(m_stream->size() < body.size());
    }
    if (when == "lookup")
        QCOMPARE(m_server->connectionCount(), 0);
}

// Abort with no request under way reports nothing and leaves the status at 0 and the reason empty.
void TestTHttpCli::abortWithoutRequestDoesNothing()
{
    RequestWatch watch(*m_client);
    m_client->Abort();
    QTest::qWait(20);
    QCOMPARE(watch.doneCount, 0);
    QCOMPARE(m_client->StatusCode(), 0);
    QCOMPARE(m_client->ReasonPhrase(), QString());
}

void TestTHttpCli::lineTooLongRaisesThenEnds_data()
{
    QTest::addColumn<QByteArray>("answer");
    // The test expects a line of readBlockSize / 4 bytes to be refused as too long, both as the
    // status line and as a header line.
    const QByteArray tooLong(THttpCli::readBlockSize / 4, 'x');
    QTest::newRow("status line") << QByteArray("HTTP/1.0 200 " + tooLong +
                                               "\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("header line") << QByteArray("HTTP/1.0 200 OK\r\nX-Long: " + tooLong +
                                               "\r\nContent-Length: 0\r\n\r\n");
    // This header line never ends: 4 MiB with no CRLF, so the client must give up before the whole
    // of it arrives.
    QTest::newRow("endless header line")
        << QByteArray("HTTP/1.0 200 OK\r\nX-Long: " + QByteArray(4 * 1024 * 1024, 'y'));
}

void TestTHttpCli::lineTooLongRaisesThenEnds()
{
    QFETCH(QByteArray, answer);
    // The server holds the connection afterwards, so the request ends because of the line, not
    // because of a close.
    m_server->enqueue({ScriptedHttpServer::send(answer), ScriptedHttpServer::hold()});
    m_client->setURL(m_server->url());
    RequestWatch watch(*m_client);
    int doneWhenRaised = -1;
    // Captures doneCount at the moment the exception reaches the application's handler.
    RecordingHandler handler([&] { doneWhenRaised = watch.doneCount; });

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    QTest::qWait(50);
    QCOMPARE(handler.httpMessages, QStringList{"HTTP line too long"});
    QVERIFY(handler.otherMessages.isEmpty());
    QCOMPARE(doneWhenRaised, 0); // the exception first, then the end of the request
    QCOMPARE(watch.doneCount, 1);
    // Only a non-zero error is required here; the reason text is what is checked.
    QVERIFY(watch.doneError != 0);
    QCOMPARE(m_client->StatusCode(), 404);
    QCOMPARE(m_client->ReasonPhrase(), QStringLiteral("HTTP line too long"));
    QVERIFY(!m_client->busy());
}

// Handlers of the events may throw; the error reaches the application's
// handler from the event loop and the request goes on.
void TestTHttpCli::handlerExceptionsReachApplication()
{
    // 300000 bytes spans several blocks, so the request must go on after the first block's handler
    // throws.
    const QByteArray body = randomBytes(300000);
    m_server->enqueue(ScriptedHttpServer::answer(200, "OK", body));
    m_client->setURL(m_server->url());
    RequestWatch watch(*m_client);
    RecordingHandler handler;
    int blocks = 0;
    m_client->OnDocData = [&](QObject *) {
        if (++blocks == 1)
            throw std::runtime_error("progress window is gone");
    };
    // The watch's handler is kept and called first, so the request is counted as done before the
    // throw.
    auto recordDone = m_client->OnRequestDone;
    m_client->OnRequestDone = [&](QObject *sender, int rqType, quint16 error) {
        recordDone(sender, rqType, error);
        throw std::runtime_error("done handler failed");
    };

    m_client->GetASync();
    QVERIFY(watch.waitForDone());
    // The exceptions arrive through the event loop, so the test waits for both. The block
    // handler's comes first and the done handler's second.
    QTRY_COMPARE(handler.otherMessages.size(), 2);
    QCOMPARE(handler.otherMessages,
             (QStringList{"progress window is gone", "done handler failed"}));
    QCOMPARE(watch.doneCount, 1);
    QCOMPARE(watch.doneError, 0);
    QVERIFY(m_stream->data() == body);
}

NORVALE_TEST_MAIN(TestTHttpCli)
#include "tst_THttpCli.moc"
