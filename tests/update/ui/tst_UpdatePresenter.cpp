// The update checker's retrieval against a scripted server on 127.0.0.1:
// its settings, the wait window, redirects, and failures as values that
// never touch the application's exception hook.
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/UpdatePresenter.h"

#include "tests/support/TestMain.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// The path every test serves its page on; init points the rig's checker at it, so routing an
// answer here decides what each getInfo call reads.
const QByteArray pageTarget = "/page.htm";

// Gathers the text of each recorded message box in order, so one comparison checks both the count
// and the contents; no messages give an empty list.
QStringList texts(const QVector<MessageRequest> &messages)
{
    QStringList result;
    for (const MessageRequest &message : messages)
        result << message.text;
    return result;
}

} // namespace

// Qt Test runs init before and cleanup after every slot, so each test gets a freshly started
// server and rig and must leave no dialog open.
class TestUpdateChecker : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void activeSkipsTheRequest();
    void missingSettings_data();
    void missingSettings();
    void homeUrlWrite_data();
    void homeUrlWrite();
    void optionsWrite_data();
    void optionsWrite();
    void forgetInfo();
    void uiFont();
    void waitWindowIsModalAndCloses();
    void redirect_data();
    void redirect();
    void redirectLoopEnds();
    void statusOutcome_data();
    void statusOutcome();
    void proxy_data();
    void proxy();
    void lineTooLong();
    void badDateComesBackAsAValue();
    void hookLeftAlone();

private:
    // Serves the given body as a 200 answer on pageTarget, then runs a check through the rig's
    // presenter; true when the returned status is ok.
    bool getInfoOk(const QByteArray &page);

    // Shared by init, every test and cleanup: it holds the scripted server, the checker, its
    // presenter, the recorded desktop messages and the exception hook.
    CheckerAgainstServer m_rig;
};

void TestUpdateChecker::init()
{
    // Without a listening server every later request would fail, so the test stops here.
    QVERIFY(m_rig.start());
    m_rig.fetchPageFrom(pageTarget);
}

void TestUpdateChecker::cleanup()
{
    m_rig.stop();
    // Stopping first, then requiring an empty list, makes every test also prove that its wait
    // windows and message boxes were closed.
    QCOMPARE(visibleDialogs(), QStringList());
}

bool TestUpdateChecker::getInfoOk(const QByteArray &page)
{
    m_rig.server->route(pageTarget, ScriptedHttpServer::answer(200, "OK", page));
    return getInfo(*m_rig.presenter).ok();
}

// Once a fetch has succeeded the checker is active; a second getInfo still reports ok, but the
// request count stays at 1, no window is shown and the stored version is kept.
void TestUpdateChecker::activeSkipsTheRequest()
{
    QVERIFY(getInfoOk(metaPage({{"version", "1.01"}})));
    QVERIFY(m_rig.checker->isActive());
    WindowWatch watch;
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QCOMPARE(m_rig.server->requests().size(), 1);
    QCOMPARE(watch.names(), QStringList());
    QCOMPARE(m_rig.checker->productVersion(), QStringLiteral("1.01"));
}

// Both rows expect a warning box. The texts use a carriage return as their line break and are
// compared verbatim.
void TestUpdateChecker::missingSettings_data()
{
    QTest::addColumn<bool>("withHomeUrl");
    QTest::addColumn<bool>("emailTagOnly");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("no home url")
        << false << false << "Missing Home URL"
        << "Can not retrieve version information\rbecause no home url was provided.";
    QTest::newRow("the e-mail tag alone is no tag")
        << true << true << "Missing Tag Information"
        << "Can not retrieve version information\rbecause no tag information was provided.";
}

// Uses its own presenter rather than the rig's, so its settings start from the presenter's
// defaults. Its failures are still recorded in the rig's desktop messages. A count of zero
// requests shows that missing settings are caught before anything is sent.
void TestUpdateChecker::missingSettings()
{
    QFETCH(bool, withHomeUrl);
    QFETCH(bool, emailTagOnly);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    UpdatePresenter presenter;
    UpdateChecker &info = presenter.checker();
    if (withHomeUrl)
        info.setHomeUrl(m_rig.server->url());
    else
        update::configureAsProgram(info);
    if (emailTagOnly)
        info.infoTags().authorEmailTag = QStringLiteral("email");

    QVERIFY(!getInfo(presenter).ok());
    QCOMPARE(m_rig.desktop->messages.size(), 1);
    QCOMPARE(m_rig.desktop->messages[0].caption, caption);
    QCOMPARE(m_rig.desktop->messages[0].text, text);
    QCOMPARE(m_rig.desktop->messages[0].icon, MessageIcon::Warning);
    QCOMPARE(m_rig.server->requests().size(), 0);
}

void TestUpdateChecker::homeUrlWrite_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("taken");
    QTest::newRow("scheme in capitals is taken") << "HTTP://Example.test/kelvomo.htm" << true;
    QTest::newRow("http:// alone is taken") << "http://" << true;
    QTest::newRow("https is ignored") << "https://example.test/kelvomo.htm" << false;
    QTest::newRow("six characters are ignored") << "http:/" << false;
    QTest::newRow("another scheme is ignored") << "ftp://example.test/kelvomo.htm" << false;
}

// Starting from an active checker shows two things. An accepted address also drops the active
// state, so the next check fetches again. An ignored one leaves both the address and the active
// state untouched.
void TestUpdateChecker::homeUrlWrite()
{
    QFETCH(QString, written);
    QFETCH(bool, taken);
    QVERIFY(getInfoOk(metaPage({{"version", "1.01"}})));
    const QString before = m_rig.checker->homeUrl();

    m_rig.checker->setHomeUrl(written);
    QCOMPARE(m_rig.checker->homeUrl(), taken ? written : before);
    QCOMPARE(m_rig.checker->isActive(), !taken);
}

// DisplayUi is always added to the stored set. 0 becomes DisplayUi, and RunUpdate becomes
// RunUpdate|DisplayUi. A set that already holds DisplayUi is stored as written.
void TestUpdateChecker::optionsWrite_data()
{
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");
    QTest::newRow("empty set keeps the windows") << 0 << int(UpdateOption::DisplayUi);
    QTest::newRow("one option gains the windows")
        << int(UpdateOption::RunUpdate) << int(UpdateOption::RunUpdate | UpdateOption::DisplayUi);
    QTest::newRow("the windows once")
        << int(UpdateOption::DisplayUi | UpdateOption::AlwaysOverwrite) << int(UpdateOption::DisplayUi | UpdateOption::AlwaysOverwrite);
}

// The default is four flags. The RunUpdate row stores only RunUpdate|DisplayUi, which shows that
// setOptions replaces the set rather than merging into it.
void TestUpdateChecker::optionsWrite()
{
    QFETCH(int, written);
    QFETCH(int, stored);
    UpdateChecker info;
    QCOMPARE(info.options(),
             UpdateOption::DisplayUi | UpdateOption::DisplayReadMe | UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate);
    info.setOptions(UpdateOptions(written));
    QCOMPARE(int(info.options()), stored);
}

// forgetInfo ends the active state. That is why the check afterwards sends a second request,
// bringing the count to 2.
void TestUpdateChecker::forgetInfo()
{
    QVERIFY(!m_rig.checker->isActive());
    QVERIFY(getInfoOk(metaPage({{"version", "1.01"}})));
    QVERIFY(m_rig.checker->isActive());
    m_rig.checker->forgetInfo();
    QVERIFY(!m_rig.checker->isActive());
    // Not active any more: the next getInfo fetches again.
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QCOMPARE(m_rig.server->requests().size(), 2);
}

// A presenter owned by a widget reads that widget's font each time it is asked. This is why the 17
// pixel font turns into 19 once the form changes.
void TestUpdateChecker::uiFont()
{
    QWidget form;
    QFont formFont(QStringLiteral("Courier"));
    formFont.setPixelSize(17);
    form.setFont(formFont);
    UpdatePresenter info(&form);
    QVERIFY(info.usesOwnerFont());
    QCOMPARE(info.uiFont().pixelSize(), 17);

    // The form's font is taken at each read.
    formFont.setPixelSize(19);
    form.setFont(formFont);
    QCOMPARE(info.uiFont().pixelSize(), 19);

    QFont written(QStringLiteral("Arial"));
    written.setPixelSize(12);
    // Writing a font turns owner fonts off. Later changes to the form's font then no longer reach
    // uiFont, which keeps Arial at 12.
    info.setUiFont(written);
    QVERIFY(!info.usesOwnerFont());
    form.setFont(formFont);
    QCOMPARE(info.uiFont().pixelSize(), 12);
    QCOMPARE(info.uiFont().family(), QStringLiteral("Arial"));

    // An owner that is no form gives no font.
    QObject plainOwner;
    // The owner is a plain QObject. Even after usesOwnerFont is turned back on, uiFont returns the
    // font that was written, 23 pixels.
    UpdatePresenter ownerless(&plainOwner);
    QFont own = ownerless.uiFont();
    own.setPixelSize(23);
    ownerless.setUiFont(own);
    ownerless.setUsesOwnerFont(true);
    QCOMPARE(ownerless.uiFont().pixelSize(), 23);
}

void TestUpdateChecker::waitWindowIsModalAndCloses()
{
    WindowWatch watch;
    // The 30 ms pause before the answer keeps the request open, which gives the wait window time
    // to be shown and recorded.
    m_rig.server->route(pageTarget, {ScriptedHttpServer::pause(30),
                                     ScriptedHttpServer::send(ScriptedHttpServer::response(
                                         200, "OK", metaPage({{"version", "1.01"}})))});
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QCOMPARE(watch.shown.size(), 1);
    QCOMPARE(watch.shown[0].name, QStringLiteral("WaitForm"));
    QCOMPARE(watch.shown[0].title, QStringLiteral("Please Wait"));
    QVERIFY(watch.shown[0].modal);
    QCOMPARE(watch.shown[0].message, QStringLiteral("Checking For Update..."));
    // After the check returns, the presenter holds no wait window and no dialog is left visible.
    QVERIFY(!m_rig.presenter->waitWindow());
    QCOMPARE(visibleDialogs(), QStringList());
}

// In the first row the suggested file name is the last path segment of the second page's url,
// query included: "setup.bin?x=1". In the second row a 404 on the redirect target fails and leaves
// the version empty.
void TestUpdateChecker::redirect_data()
{
    QTest::addColumn<Script>("second");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("downloadFileName");
    QTest::newRow("second page's values only")
        << ScriptedHttpServer::answer(
               200, "OK",
               metaPage({{"version", "1.01"}, {"url", "http://files.example/v1/setup.bin?x=1"}}))
        << true << "1.01"
        << "setup.bin?x=1";
    QTest::newRow("second page missing")
        << ScriptedHttpServer::answer(404, "Not Found") << false << ""
        << "";
}

// The first page carries a version, a name and a redirect. The results show that none of its
// values survive: the version comes only from the second page, and the name ends up empty. Each of
// the two requests shows its own wait window.
void TestUpdateChecker::redirect()
{
    QFETCH(Script, second);
    QFETCH(bool, result);
    QFETCH(QString, version);
    QFETCH(QString, downloadFileName);
    WindowWatch watch;
    m_rig.server->route(pageTarget,
                        ScriptedHttpServer::answer(
                            200, "OK",
                            metaPage({{"version", "9.99"},
                                      {"name", "First Page"},
                                      {"redirect", m_rig.server->url("/second.htm").toLatin1()}})));
    m_rig.server->route("/second.htm", second);

    QCOMPARE(getInfo(*m_rig.presenter).ok(), result);
    QCOMPARE(m_rig.checker->isActive(), result);
    QCOMPARE(m_rig.server->requests().size(), 2);
    QVERIFY(m_rig.server->requests()[1].startsWith("GET /second.htm "));
    QCOMPARE(m_rig.checker->productVersion(), version);
    QCOMPARE(m_rig.checker->productName(), QString());
    QCOMPARE(m_rig.checker->suggestedFileName(), downloadFileName);
    QCOMPARE(watch.names(), QStringList({"WaitForm", "WaitForm"}));
}

// The page redirects to itself. The checker gives up with "Too many redirects" after the home
// request plus one request for each followed redirect. It clears the version and closes the wait
// window.
void TestUpdateChecker::redirectLoopEnds()
{
    m_rig.server->route(
        pageTarget,
        ScriptedHttpServer::answer(
            200, "OK",
            metaPage(
                {{"version", "1.01"},
                 {"redirect", m_rig.server->url(QString::fromLatin1(pageTarget)).toLatin1()}})));
    const Status result = getInfo(*m_rig.presenter);
    QVERIFY(!result.ok());
    QCOMPARE(result.message(), QStringLiteral("Too many redirects"));
    QCOMPARE(m_rig.server->requests().size(), 1 + UpdateChecker::maxRedirectTags);
    QCOMPARE(m_rig.checker->productVersion(), QString());
    QVERIFY(!m_rig.presenter->waitWindow());

    // The next try starts from the home address again.
    m_rig.server->route(pageTarget, ScriptedHttpServer::answer(200, "OK", metaPage({})));
    QVERIFY(getInfo(*m_rig.presenter).ok());
}

// Any status other than 200 fails, 201 included, even with a valid page. The status's reason
// phrase becomes the error message, and one box shows the numeric code. A 200 whose body has no
// meta values succeeds, stores nothing and shows no box.
void TestUpdateChecker::statusOutcome_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("lastError");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("404 fails with its reason")
        << ScriptedHttpServer::answer(404, "Not Found", "<html>gone</html>") << false << "Not Found"
        << QStringList{"404"};
    QTest::newRow("201 fails as well")
        << ScriptedHttpServer::answer(201, "Created", metaPage({{"version", "1.01"}})) << false
        << "Created" << QStringList{"201"};
    QTest::newRow("200 with an empty body succeeds empty")
        << ScriptedHttpServer::answer(200, "OK", "") << true << "" << QStringList{};
    QTest::newRow("200 with a foreign page succeeds empty")
        << ScriptedHttpServer::answer(200, "OK", "<html><body>Hello</body></html>") << true << ""
        << QStringList{};
}

void TestUpdateChecker::statusOutcome()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QString, lastError);
    QFETCH(QStringList, messages);
    // Values of an earlier fetch never survive a new one.
    QVERIFY(getInfoOk(metaPage({{"version", "1.01"}, {"name", "Calculator"}})));
    m_rig.checker->forgetInfo();
    m_rig.server->route(pageTarget, script);

    const Status outcome = getInfo(*m_rig.presenter);
    QCOMPARE(outcome.ok(), result);
    QCOMPARE(m_rig.checker->isActive(), result);
    QCOMPARE(outcome.message(), lastError);
    QCOMPARE(texts(m_rig.desktop->messages), messages);
    // The status boxes are captioned with the application title and carry no icon, unlike the
    // warnings for missing settings.
    for (const MessageRequest &message : m_rig.desktop->messages) {
        QCOMPARE(message.caption, Application::title);
        QCOMPARE(message.icon, MessageIcon::None);
    }
    QCOMPARE(m_rig.checker->productVersion(), QString());
    QCOMPARE(m_rig.checker->productName(), QString());
}

// A direct request names only the path. A request sent through the proxy names the absolute URL.
// Both use HTTP/1.0.
void TestUpdateChecker::proxy_data()
{
    QTest::addColumn<bool>("viaProxy");
    QTest::addColumn<QByteArray>("requestLine");
    QTest::newRow("direct") << false << QByteArray("GET /page.htm HTTP/1.0");
    QTest::newRow("through the proxy")
        << true << QByteArray("GET http://update.example/page.htm HTTP/1.0");
}

// The scripted server also acts as the proxy: the proxy host and port point back at it, and the
// route is keyed on the absolute URL. As a result, update.example's page is reached only through
// the proxy settings.
void TestUpdateChecker::proxy()
{
    QFETCH(bool, viaProxy);
    QFETCH(QByteArray, requestLine);
    if (viaProxy) {
        m_rig.checker->setHomeUrl(QStringLiteral("http://update.example/page.htm"));
        m_rig.checker->setProxyHost(QStringLiteral("127.0.0.1"));
        m_rig.checker->setProxyPort(m_rig.server->port());
        m_rig.server->route("http://update.example/page.htm",
                            ScriptedHttpServer::answer(200, "OK", metaPage({{"version", "1.01"}})));
    } else {
        m_rig.server->route(pageTarget,
                            ScriptedHttpServer::answer(200, "OK", metaPage({{"version", "1.01"}})));
    }
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QCOMPARE(m_rig.server->requests().size(), 1);
    // The request must begin with exactly this request line followed by CRLF. On failure the raw
    // request is printed.
    QVERIFY2(m_rig.server->requests()[0].startsWith(requestLine + "\r\n"),
             m_rig.server->requests()[0].constData());
    QCOMPARE(m_rig.checker->productVersion(), QStringLiteral("1.01"));
}

void TestUpdateChecker::lineTooLong()
{
    // A single 9000-character header line is more than the client accepts while it reads the
    // response.
    m_rig.server->route(pageTarget, {ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nX-Filler: " +
                                                              QByteArray(9000, 'a') + "\r\n\r\n")});
    const Status result = getInfo(*m_rig.presenter);
    QVERIFY(!result.ok());
    QVERIFY(!m_rig.checker->isActive());
    QCOMPARE(result.message(), QStringLiteral("HTTP line too long"));
    // The client's own box first, then the page's failure as any other.
    QCOMPARE(boxes(m_rig.desktop->messages),
             QStringList({"Exception|Error retrieving update information.\rException: HTTP line "
                          "too long.",
                          Application::title + "|404"}));
    QCOMPARE(m_rig.desktop->messages.first().icon, MessageIcon::Warning);
    QVERIFY(!m_rig.presenter->waitWindow());

    // The next check works.
    m_rig.server->route(pageTarget,
                        ScriptedHttpServer::answer(200, "OK", metaPage({{"version", "1.01"}})));
    // A failed read leaves nothing behind that blocks the next check.
    QVERIFY(getInfo(*m_rig.presenter).ok());
}

// Run from an event, the way the dialog runs it: the page's date that does
// not read comes back as an unexpected error, with what was read before it.
void TestUpdateChecker::badDateComesBackAsAValue()
{
    m_rig.server->route(pageTarget,
                        ScriptedHttpServer::answer(
                            200, "OK", metaPage({{"version", "1.01"}, {"date", "Sep xx, 2004"}})));
    // The optional stays empty until the single-shot lambda has run inside the event loop, and
    // QTRY_VERIFY keeps processing events until it is set.
    std::optional<Status> result;
    QTimer::singleShot(0, this, [&] { result = getInfo(*m_rig.presenter); });
    QTRY_VERIFY(result);
    // The failed date conversion is classed as unforeseen and keeps its conversion message. The
    // version read before the date stays, but the checker is not active, and no box or dialog is
    // shown.
    QVERIFY(isUnforeseen(*result));
    QCOMPARE(result->message(), QStringLiteral("'xx' is not a valid integer value"));
    QVERIFY(!m_rig.checker->isActive());
    QCOMPARE(m_rig.checker->productVersion(), QStringLiteral("1.01"));
    QCOMPARE(visibleDialogs(), QStringList());
    QVERIFY(m_rig.desktop->messages.isEmpty());

    m_rig.server->route(pageTarget,
                        ScriptedHttpServer::answer(
                            200, "OK", metaPage({{"version", "1.02"}, {"date", "Sep 26, 2004"}})));
    QVERIFY(getInfo(*m_rig.presenter).ok());
    // A date that reads makes the check succeed. The date is stored as the number compared here.
    QCOMPARE(m_rig.checker->productDate(), 38256.0);
}

// Checks, failed or not, leave the application's exception hook as it was,
// also when the checker goes while it is set up.
void TestUpdateChecker::hookLeftAlone()
{
    // The hook's identity is compared after a successful check, after a failed one and after the
    // presenter is destroyed.
    Application *app = Application::instance();
    QVERIFY(getInfoOk(metaPage({{"version", "1.01"}})));
    QVERIFY(app->exceptionHandler() == m_rig.hook.get());
    m_rig.server->route(pageTarget, ScriptedHttpServer::answer(404, "Not Found"));
    // Without forgetInfo the active checker would answer from the earlier result, and the 404
    // would never be requested.
    m_rig.checker->forgetInfo();
    QVERIFY(!getInfo(*m_rig.presenter).ok());
    QVERIFY(app->exceptionHandler() == m_rig.hook.get());
    // Destroying the presenter while the checker is set up must not swap or clear the
    // application's handler either.
    m_rig.presenter.reset();
    QVERIFY(app->exceptionHandler() == m_rig.hook.get());
}

NORVALE_TEST_MAIN(TestUpdateChecker)
#include "tst_UpdatePresenter.moc"
