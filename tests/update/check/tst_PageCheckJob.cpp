// One fetch of the update page as a job: the page's values, a page whose
// date does not read (a Format error, with what was read before it) and a
// page that is not there (the GET's own failure, nothing read).
#include "tests/update/check/JobWait.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/check/PageCheckJob.h"
#include "update/page/ProgramTags.h"

#include <QTest>

#include <memory>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// Builds one META HTTP-EQUIV line of the kind the page tags read, with its name and content.
QByteArray meta(const QByteArray &name, const QByteArray &value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
}

} // namespace

class TestPageCheckJob : public QObject {
    Q_OBJECT
private slots:
    void ends_data();
    void ends();
};

// kind holds an ErrorKind as an int and is checked only for failing rows. version and date are the
// page values expected after the job ends.
void TestPageCheckJob::ends_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("errorString");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<double>("date");
    QTest::newRow("a page is read")
        << ScriptedHttpServer::answer(200, "OK",
                                      meta("version", "1.01") + meta("date", "Sep 26, 2004"))
        << true << 0 << "" << QByteArray("1.01") << 38256.0;
    // The version comes before the bad date, so it is kept while the date stays 0.0. The error is
    // a Format error carrying the integer parse message.
    QTest::newRow("a bad date keeps what came before it")
        << ScriptedHttpServer::answer(200, "OK",
                                      meta("version", "1.01") + meta("date", "Sep xx, 2004"))
        << false << int(ErrorKind::Format) << "'xx' is not a valid integer value"
        << QByteArray("1.01") << 0.0;
    // A 404 means the body is not read, so the version stays empty even though the body contains a
    // version tag.
    QTest::newRow("no page reads nothing")
        << ScriptedHttpServer::answer(404, "Not Found", meta("version", "1.01")) << false
        << int(ErrorKind::Network) << "Not Found" << QByteArray() << 0.0;
}

void TestPageCheckJob::ends()
{
    QFETCH(Script, script);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    QFETCH(QString, errorString);
    QFETCH(QByteArray, version);
    QFETCH(double, date);
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route("/page.htm", script);
    // The tags and MonthDayYear tell the job which META names to read and in which order the parts
    // of the date come.
    PageCheckJob job(server.url(QStringLiteral("/page.htm")), programPageTags(),
                     PageDateFormat::MonthDayYear, {});
    JobEnds ends(job);
    job.start();
    // The end is never reported inside start(), and it is reported exactly once after it.
    QCOMPARE(ends.count, 0);
    QVERIFY(ends.wait());
    QCOMPARE(ends.count, 1);
    QCOMPARE(job.ok(), ok);
    if (!ok)
        QCOMPARE(int(job.error()), kind);
    QCOMPARE(job.errorString(), errorString);
    QCOMPARE(job.page().productVersion, version);
    QCOMPARE(job.page().productDate, date);
}

QTEST_GUILESS_MAIN(TestPageCheckJob)
#include "tst_PageCheckJob.moc"
