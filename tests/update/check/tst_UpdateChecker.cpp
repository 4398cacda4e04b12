// The update checker without windows, against a scripted server on
// 127.0.0.1: each request announced as it starts and as it ends, before the
// operation goes on; the page chain reported once; the signature held to
// its 64 KiB.
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/check/UpdateChecker.h"
#include "update/page/ProgramTags.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;

namespace {

QByteArray meta(const QByteArray &name, const QByteArray &value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

} // namespace

// Every checker signal is written into m_events as a short string, so a test can compare the order
// of what was announced.
class TestCheckerAlone : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void announcesEveryRequest();
    void activeReportsAtOnce();
    void signatureCap_data();
    void signatureCap();

private:
    std::unique_ptr<ScriptedHttpServer> m_server;
    std::unique_ptr<UpdateChecker> m_checker;
    QStringList m_events;
};

// Each test gets a fresh server and a fresh checker that reads the program's page tags from the
// server's page.htm.
void TestCheckerAlone::init()
{
    m_server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(m_server->listen());
    m_checker = std::make_unique<UpdateChecker>();
    m_checker->infoTags() = programPageTags();
    m_checker->setHomeUrl(m_server->url(QStringLiteral("/page.htm")));
    m_events.clear();
    connect(m_checker.get(), &UpdateChecker::requestStarted, this,
            [this](Job *job, UpdateChecker::Request) {
                // " finished" is added if the job had already ended when it was announced. The
                // plain "started" expected below therefore shows that each request is announced
                // before it ends.
                m_events << QStringLiteral("started") + (job->isFinished() ? " finished" : "");
            });
    connect(m_checker.get(), &UpdateChecker::requestEnded, this,
            [this](Job *job, UpdateChecker::Request) {
                m_events << QStringLiteral("ended ") + (job->ok() ? "ok" : job->errorString());
            });
    // infoFetched is written as "info ok" or as "info" followed by its message.
    connect(m_checker.get(), &UpdateChecker::infoFetched, this, [this](const Status &status) {
        m_events << QStringLiteral("info ") + (status.ok() ? "ok" : status.message());
    });
}

void TestCheckerAlone::cleanup()
{
    m_checker.reset();
    m_server.reset();
}

void TestCheckerAlone::announcesEveryRequest()
{
    // The page redirects to next.htm, which answers 404, so the operation makes two requests.
    m_server->route(
        "/page.htm",
        ScriptedHttpServer::answer(
            200, "OK", meta("redirect", m_server->url(QStringLiteral("/next.htm")).toLatin1())));
    m_server->route("/next.htm", ScriptedHttpServer::answer(404, "Not Found"));
    m_checker->fetchInfo();
    // Right after fetchInfo() only the first request has been announced. Everything else happens
    // from the event loop.
    QCOMPARE(m_events, QStringList{"started"});
    QVERIFY(QTest::qWaitFor([this] { return m_events.size() == 5; }, 30000));
    // Each request is started and then ended before the next one begins. The info result comes
    // once, at the end, with the second request's error.
    QCOMPARE(m_events,
             QStringList({"started", "ended ok", "started", "ended Not Found", "info Not Found"}));
    // A failed fetch leaves the checker inactive and keeps the error text in lastError.
    QVERIFY(!m_checker->isActive());
    QCOMPARE(m_checker->lastError(), QStringLiteral("Not Found"));
}

void TestCheckerAlone::activeReportsAtOnce()
{
    m_server->route("/page.htm", ScriptedHttpServer::answer(200, "OK", meta("version", "1.01")));
    m_checker->fetchInfo();
    // The three events are the request starting, the request ending successfully and the info
    // result.
    QVERIFY(QTest::qWaitFor([this] { return m_events.size() == 3; }, 30000));
    QVERIFY(m_checker->isActive());
    m_events.clear();
    // While the checker is active, a second fetchInfo() reports "info ok" at once and makes no new
    // request; the server still counts one.
    m_checker->fetchInfo();
    QCOMPARE(m_events, QStringList{"info ok"});
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_checker->productVersion(), QStringLiteral("1.01"));
}

// The rows sit around the cap: exactly maxSignatureSize is accepted, one byte more is refused and
// 1 MiB is refused.
void TestCheckerAlone::signatureCap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("64 KiB exactly is taken") << int(UpdateChecker::maxSignatureSize) << true;
    QTest::newRow("one byte more is refused") << int(UpdateChecker::maxSignatureSize) + 1 << false;
    QTest::newRow("far more is refused") << 1024 * 1024 << false;
}

void TestCheckerAlone::signatureCap()
{
    QFETCH(int, size);
    QFETCH(bool, taken);
    // Pins the cap at 64 * 1024 bytes, so a change to the constant fails here.
    QCOMPARE(UpdateChecker::maxSignatureSize, 64 * 1024);
    const QByteArray signature(size, 's');
    m_server->route("/setup.bin.minisig", ScriptedHttpServer::answer(200, "OK", signature));
    // The optional tells "no result yet" apart from a result that holds a failure.
    std::optional<Result<QByteArray>> fetched;
    connect(m_checker.get(), &UpdateChecker::signatureFetched, this,
            [&](const Result<QByteArray> &result) { fetched = result; });
    m_checker->fetchSignature(m_server->url(QStringLiteral("/setup.bin")));
    QVERIFY(QTest::qWaitFor([&] { return fetched.has_value(); }, 30000));
    QCOMPARE(m_server->requests().size(), 1);
    // The signature is fetched from the given URL with ".minisig" appended, as an HTTP/1.0 GET.
    QVERIFY2(m_server->requests()[0].startsWith("GET /setup.bin.minisig HTTP/1.0\r\n"),
             m_server->requests()[0].constData());
    QCOMPARE(fetched->ok(), taken);
    if (taken) {
        QCOMPARE(fetched->value(), signature);
    } else {
        // An oversized signature is refused as a Network error with a non-empty message, which the
        // checker also stores as lastError.
        QCOMPARE(fetched->kind(), ErrorKind::Network);
        QVERIFY(!fetched->message().isEmpty());
        QCOMPARE(m_checker->lastError(), fetched->message());
    }
}

QTEST_GUILESS_MAIN(TestCheckerAlone)
#include "tst_UpdateChecker.moc"
