// The HTTP client with real servers on 127.0.0.1: a file server (Python's
// http.server) directly, and the scripted server through a real proxy
// (tinyproxy). Both are started and stopped by the test.
#include "tests/update/http/ClientTestSupport.h"
#include "tests/update/http/LocalProcess.h"
#include "tests/update/http/RequestWatch.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "tests/support/TestFiles.h"
#include "update/http/HttpClient.h"

#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using norvale::test::freeLoopbackPort;
using norvale::test::LocalProcess;
using norvale::test::randomBytes;
using norvale::test::RequestWatch;
using norvale::test::ScriptedHttpServer;
using norvale::test::writeFile;
using norvale::update::HostLookupDone;
using norvale::update::HttpClient;

namespace {

// Installs a host lookup that answers with no addresses. The answer is queued on `context`, so
// `done` runs from the event loop, never inside the lookup call. Both tests give numeric
// addresses.
void refuseLookups(HttpClient &client)
{
    client.setHostLookup([](const QString &, QObject *context, HostLookupDone done) {
        QMetaObject::invokeMethod(
            context, [done] { done({}); }, Qt::QueuedConnection);
    });
}

} // namespace

class TestRealServers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileServer_data();
    void fileServer();
    void throughTinyproxy();

private:
    // Directory that the Python file server serves; it lives until the test case ends.
    QTemporaryDir m_files;
    LocalProcess m_fileServer;
    // Stays 0 until initTestCase has picked a free loopback port.
    quint16 m_fileServerPort = 0;
    QByteArray m_update;
};

void TestRealServers::initTestCase()
{
    QVERIFY(m_files.isValid());
    // 5 × 1024 × 1024 + 3 = 5242883 bytes, a size that is no multiple of any power of two above 1.
    m_update = randomBytes(5 * 1024 * 1024 + 3);
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("update.exe")), m_update));
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("kelvomo.htm")),
                      "<meta http-equiv=\"version\" content=\"1.01\">\r\n"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is needed for the file server");
    m_fileServerPort = freeLoopbackPort();
    QVERIFY2(m_fileServer.start(python,
                                {QStringLiteral("-m"), QStringLiteral("http.server"),
                                 QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--directory"), m_files.path(),
                                 QString::number(m_fileServerPort)},
                                m_fileServerPort),
             qPrintable(m_fileServer.error()));
}

void TestRealServers::fileServer_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    // Each row gives the target with any query, the expected status, and the served file whose
    // bytes the stream must hold.
    QTest::addColumn<QString>("file"); // what the stream must hold; empty: not looked at

    QTest::newRow("page with a referral query")
        << "/kelvomo.htm?ref=kelvo100FreefrmUpdate" << 200 << "kelvomo.htm";
    QTest::newRow("5 MiB file") << "/update.exe" << 200 << "update.exe";
    QTest::newRow("missing file") << "/nothing.zip" << 404 << "";
}

// Each row uses a fresh client and buffer. It checks that bytesReceived equals the stream size,
// also for the 404 page, whose body is not compared.
void TestRealServers::fileServer()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, file);
    HttpClient client;
    refuseLookups(client);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    client.setReceiveStream(&stream);
    client.setUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_fileServerPort).arg(target));
    RequestWatch watch(client);

    client.startGet();
    QVERIFY(watch.waitForDone(60000));
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(client.statusCode(), status);
    QCOMPARE(client.bytesReceived(), stream.size());
    if (!file.isEmpty()) {
        QFile expected(m_files.filePath(file));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray bytes = expected.readAll();
        QCOMPARE(client.reasonPhrase(), QStringLiteral("OK"));
        QCOMPARE(client.contentLength(), qint64(bytes.size()));
        QVERIFY(stream.data() == bytes);
    } else {
        // http.server answers a missing file with 404 and this reason phrase.
        QCOMPARE(client.reasonPhrase(), QStringLiteral("File not found"));
    }
}

// Skipped when no tinyproxy is found. The origin answers the referral address with a 302 to
// /moved/kelvomo.htm, and that page with 200 "Fine" and 200000 random bytes.
void TestRealServers::throughTinyproxy()
{
    const QString tinyproxy = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"));
    if (tinyproxy.isEmpty())
        QSKIP("tinyproxy is not installed");
    ScriptedHttpServer origin;
    QVERIFY(origin.listen());
    const QByteArray page = randomBytes(200000);
    origin.route("/kelvomo.htm?ref=kelvo100FreefrmUpdate",
                 ScriptedHttpServer::relocation(302, "/moved/kelvomo.htm"));
    origin.route("/moved/kelvomo.htm", ScriptedHttpServer::answer(200, "Fine", page));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const quint16 proxyPort = freeLoopbackPort();
    const QString config = dir.filePath(QStringLiteral("tinyproxy.conf"));
    QVERIFY(writeFile(config, QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\n"
                                             "Timeout 30\nMaxClients 4\nLogLevel Info\n"
                                             "LogFile \"%2\"\nPidFile \"%3\"\n")
                                  .arg(proxyPort)
                                  .arg(dir.filePath(QStringLiteral("tinyproxy.log")),
                                       dir.filePath(QStringLiteral("tinyproxy.pid")))
                                  .toUtf8()));
    LocalProcess proxy;
    QVERIFY2(
        proxy.start(tinyproxy, {QStringLiteral("-d"), QStringLiteral("-c"), config}, proxyPort),
        qPrintable(proxy.error()));

    HttpClient client;
    refuseLookups(client); // the proxy is named by its address; the client resolves nothing
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    client.setReceiveStream(&stream);
    client.setProxy(QStringLiteral("127.0.0.1"));
    client.setProxyPort(QString::number(proxyPort));
    client.setUrl(origin.url(QStringLiteral("/kelvomo.htm?ref=kelvo100FreefrmUpdate")));
    RequestWatch watch(client);

    client.startGet();
    QVERIFY(watch.waitForDone(60000));
    QCOMPARE(watch.doneError, 0);
    QCOMPARE(client.statusCode(), 200);
    QCOMPARE(client.reasonPhrase(), QStringLiteral("Fine"));
    QVERIFY(stream.data() == page);
    // The proxy passed both requests on, to the origin named in the address.
    const QList<QByteArray> requests = origin.requests();
    // Two requests reached the origin, so the client followed the 302 through the proxy, and the
    // stream holds the page from the second answer.
    QCOMPARE(requests.size(), 2);
    QVERIFY2(requests[0].startsWith("GET /kelvomo.htm?ref=kelvo100FreefrmUpdate HTTP/1."),
             requests[0]);
    QVERIFY2(requests[1].startsWith("GET /moved/kelvomo.htm HTTP/1."), requests[1]);
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(origin.port()) + "\r\n";
    // The Host header carries the origin's port, so the proxy passed the first request on to the
    // origin named in the address.
    QVERIFY2(requests[0].contains(host), requests[0]);
}

NORVALE_TEST_MAIN(TestRealServers)
#include "tst_RealServers.moc"
