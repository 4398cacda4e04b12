// The update dialog with the update checker against a scripted server on
// 127.0.0.1 that stands in as the proxy, so the page address the dialog
// builds is fetched as it is.
#include "BuildConfig.h"
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateDialog.h"

#include "tests/support/TestMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// The referral tag is passed to the dialog and sits between the page address and "frmUpdate" in
// the address that is fetched.
const QString referralTag = QStringLiteral("?ref=kelvo100Free");
// This is the address shown in lblUpdateUrl; it carries no tag.
const QString pageAddress =
    QStringLiteral("http://") + QLatin1String(build::makerHost) + QStringLiteral("/kelvomo.htm");
// This is what the server must be asked for: the page address, then "?ref=kelvo100Free", then
// "frmUpdate", all in one string.
const QByteArray fetchedAddress =
    (pageAddress + referralTag + QStringLiteral("frmUpdate")).toLatin1();
// The value labels take this colour when the check fails, as the 404 row of outcome_data expects.
const QColor silver(0xC0, 0xC0, 0xC0);

// The dialog's controls, found as the user's tools find them: by name.
QLabel *label(const QDialog &dialog, const char *name)
{
    // It returns nullptr when no QLabel child carries that object name; the callers use the result
    // at once.
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

QPushButton *button(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QColor textColor(const QLabel *label)
{
    // This reads the WindowText role of the label's palette, which is what the colour columns of
    // outcome_data compare.
    return label->palette().color(QPalette::WindowText);
}

// This builds a page offering the given version, dated October 3, 2004, with read-me and download
// addresses. The current version is 1.00, so "1.01" or "2" counts as an update and "1.00" does
// not.
Script pageOffering(const QByteArray &version)
{
    return ScriptedHttpServer::answer(200, "OK",
                                      metaPage({{"version", version},
                                                {"date", "October 3, 2004"},
                                                {"readme", "http://files.example/readme.txt"},
                                                {"url", "http://files.example/setup.bin"}}));
}

} // namespace

class TestUpdateDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formCreate();
    void outcome_data();
    void outcome();
    void checksOnceOnActivation();
    void openingTwiceFetchesTwice();
    void hiddenCheckButton_data();
    void hiddenCheckButton();
    void cursorBackAfterBadDate();
    void retrieveUpdateHandsOver();
    void fileCannotBeCreatedFromTheButton();
    void onlyOkCloses();

private:
    // unexpected, when given, collects what the dialog reports as unforeseen.
    std::unique_ptr<UpdateDialog> openDialog(QStringList *unexpected = nullptr);
    // Waits until the check that the activation started has ended.
    bool waitForCheck(int requests);

    CheckerAgainstServer m_rig;
};

void TestUpdateDialog::init()
{
    QVERIFY(m_rig.start());
    m_rig.useServerAsProxy();
}

void TestUpdateDialog::cleanup()
{
    // The cursor is checked first, so a check left with its hourglass up fails the test before the
    // rig is torn down.
    QVERIFY(!QGuiApplication::overrideCursor());
    m_rig.stop();
    QCOMPARE(visibleDialogs(), QStringList());
}

std::unique_ptr<UpdateDialog> TestUpdateDialog::openDialog(QStringList *unexpected)
{
    // The dialog has no parent and is owned only by the returned pointer; unexpected, when given,
    // must outlive the dialog, since the lambda writes through it.
    auto dialog = std::make_unique<UpdateDialog>(nullptr, m_rig.presenter.get(), referralTag);
    if (unexpected)
        connect(dialog.get(), &UpdateDialog::unexpectedError, this,
                [unexpected](const QString &message) { *unexpected << message; });
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

// requests is the total the server should have seen by the end. The first wait accepts at least
// that many, and the final equality rejects any extra, so a repeated check fails the wait.
bool TestUpdateDialog::waitForCheck(int requests)
{
    // The hourglass is up from before the request until the check ends.
    return QTest::qWaitFor([&] { return m_rig.server->requests().size() >= requests; }, 10000) &&
           QTest::qWaitFor([] { return !QGuiApplication::overrideCursor(); }, 10000) &&
           m_rig.server->requests().size() == requests;
}

void TestUpdateDialog::formCreate()
{
    m_rig.server->route(fetchedAddress, pageOffering("1.01"));
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    // Centred with its 2-pixel frame on the 800 x 800 offscreen screen:
    // ((800 - 415) / 2, (800 - 224) / 2).
    QCOMPARE(dialog->screen()->geometry(), QRect(0, 0, 800, 800));
    // With the offscreen screen at 800 x 800, the frame is 415 x 224, centred at (192, 288) by the
    // arithmetic above.
    QCOMPARE(dialog->frameGeometry(), QRect(192, 288, 415, 224));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Checking for a New Version ..."));
    QCOMPARE(label(*dialog, "lblApplicationName")->text(), QStringLiteral("Norvale Free Loan Calculator"));
    QCOMPARE(label(*dialog, "lblCurrentVersion")->text(), QStringLiteral("1.00"));
    QCOMPARE(label(*dialog, "lblCurrentCompileDate")->text(), QStringLiteral("September 26, 2004"));
    QCOMPARE(label(*dialog, "lblUpdateUrl")->text(), pageAddress);
    // The checker's home URL carries the tag and the "frmUpdate" suffix, while the label shows the
    // bare address.
    QCOMPARE(m_rig.checker->homeUrl(), QString::fromLatin1(fetchedAddress));
    QVERIFY(waitForCheck(1));
    // The request line carries the absolute address, as a request to a proxy does, in HTTP/1.0
    // form.
    QVERIFY2(m_rig.server->requests()[0].startsWith("GET " + fetchedAddress + " HTTP/1.0\r\n"),
             m_rig.server->requests()[0].constData());
}

void TestUpdateDialog::outcome_data()
{
    QTest::addColumn<Script>("page");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("statusColor");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QColor>("valueColor");
    QTest::addColumn<bool>("retrieveShown");
    QTest::addColumn<QStringList>("messages");

    const QString update = QStringLiteral("Update Information");
    const QString noUpdate = QStringLiteral("No Update Available");
    const QString date = QStringLiteral("October 3, 2004");
    // A newer version shows "Update Information" in red, the values in blue, and the Retrieve
    // button.
    QTest::newRow("1.01 is newer") << pageOffering("1.01") << update << QColor(Qt::red) << "1.01"
                                   << date << QColor(Qt::blue) << true << QStringList{};
    // A bare "2" compares newer than 1.00.
    QTest::newRow("2 is newer") << pageOffering("2") << update << QColor(Qt::red) << "2" << date
                                << QColor(Qt::blue) << true << QStringList{};
    QTest::newRow("1.00 is the same")
        << pageOffering("1.00") << noUpdate << QColor(Qt::red) << "1.00" << date << QColor(Qt::blue)
        << false << QStringList{};
    // "1.0" compares equal to 1.00, so no update is offered.
    QTest::newRow("1.0 is the same") << pageOffering("1.0") << noUpdate << QColor(Qt::red) << "1.0"
                                     << date << QColor(Qt::blue) << false << QStringList{};
    QTest::newRow("1.00.1: the extra part is not looked at")
        << pageOffering("1.00.1") << noUpdate << QColor(Qt::red) << "1.00.1" << date
        << QColor(Qt::blue) << false << QStringList{};
    // A page without a version meta leaves version and date empty but still reports no update,
    // with no box.
    QTest::newRow("no version on the page")
        << ScriptedHttpServer::answer(200, "OK", metaPage({{"name", "Calculator"}})) << noUpdate
        << QColor(Qt::red) << ""
        << "" << QColor(Qt::blue) << false << QStringList{};
    // A 404 leaves the labels at their "Status Unknown" state, with the status in black and the
    // values in silver, and raises two boxes.
    QTest::newRow("404 leaves the labels")
        << ScriptedHttpServer::answer(404, "Not Found") << "Update Status:  Unknown"
        << QColor(Qt::black) << "Status Unknown"
        << "Status Unknown" << silver << false
        << QStringList{"404", "Get Info failed due to:\r\nNot Found"};
}

void TestUpdateDialog::outcome()
{
    QFETCH(Script, page);
    QFETCH(QString, status);
    QFETCH(QColor, statusColor);
    QFETCH(QString, version);
    QFETCH(QString, date);
    QFETCH(QColor, valueColor);
    QFETCH(bool, retrieveShown);
    QFETCH(QStringList, messages);
    m_rig.server->route(fetchedAddress, page);

    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck(1));
    QCOMPARE(label(*dialog, "lblUpdateStatus")->text(), status);
    QCOMPARE(textColor(label(*dialog, "lblUpdateStatus")), statusColor);
    QCOMPARE(label(*dialog, "lblVersion")->text(), version);
    QCOMPARE(textColor(label(*dialog, "lblVersion")), valueColor);
    QCOMPARE(label(*dialog, "lblDate")->text(), date);
    QCOMPARE(textColor(label(*dialog, "lblDate")), valueColor);
    QCOMPARE(button(*dialog, "btnRetrieveUpdate")->isVisible(), retrieveShown);
    QStringList texts;
    // Every box the check raises carries the application caption and no icon.
    for (const MessageRequest &message : m_rig.desktop->messages) {
        texts << message.text;
        QCOMPARE(message.caption, QStringLiteral("Norvale Free Loan Calculator, 1.00"));
        QCOMPARE(message.icon, MessageIcon::None);
    }
    QCOMPARE(texts, messages);
    // The read-me and download labels are checked only on rows that offer an update.
    if (retrieveShown) {
        QCOMPARE(label(*dialog, "lblReadMe")->text(), QStringLiteral("http://files.example/readme.txt"));
        QCOMPARE(label(*dialog, "lblURL")->text(), QStringLiteral("http://files.example/setup.bin"));
    }
}

void TestUpdateDialog::checksOnceOnActivation()
{
    m_rig.server->route(fetchedAddress, ScriptedHttpServer::answer(404, "Not Found"));
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck(1));
    // The 404 gives its two boxes, and these counts must not grow when focus returns.
    QCOMPARE(m_rig.desktop->messages.size(), 2);

    // Another window takes the focus and hands it back.
    QDialog other;
    other.setObjectName(QStringLiteral("other"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.hide();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // This short wait gives a check posted by the reactivation time to reach the server before the
    // counts are compared.
    QTest::qWait(50);
    QCOMPARE(m_rig.server->requests().size(), 1);
    QCOMPARE(m_rig.desktop->messages.size(), 2);
}

void TestUpdateDialog::openingTwiceFetchesTwice()
{
    m_rig.server->route(fetchedAddress, pageOffering("1.01"));
    // Each new dialog checks again on activation; requests() keeps counting across openings, so
    // after opening n the total is n.
    for (int opening = 1; opening <= 2; ++opening) {
        const std::unique_ptr<UpdateDialog> dialog = openDialog();
        QVERIFY(waitForCheck(opening));
        QCOMPARE(label(*dialog, "lblVersion")->text(), QStringLiteral("1.01"));
        // Close hides the dialog before the unique_ptr deletes it at the end of the iteration, so
        // cleanup finds no visible dialog.
        button(*dialog, "btnClose")->click();
    }
}

void TestUpdateDialog::hiddenCheckButton_data()
{
    QTest::addColumn<Script>("first");
    QTest::addColumn<int>("requests"); // after the button's check
    QTest::addColumn<QString>("version");
    // After a success the button reuses the result: no new request, and the version stays 1.01.
    QTest::newRow("after a success: no new request") << pageOffering("1.01") << 1 << "1.01";
    // After a failure the button fetches again and finds the rerouted 1.02.
    QTest::newRow("after a failure: tries again")
        << ScriptedHttpServer::answer(404, "Not Found") << 2 << "1.02";
}

void TestUpdateDialog::hiddenCheckButton()
{
    QFETCH(Script, first);
    QFETCH(int, requests);
    QFETCH(QString, version);
    m_rig.server->route(fetchedAddress, first);
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck(1));
    // The page is rerouted so that a second fetch, if one is made, shows 1.02.
    m_rig.server->route(fetchedAddress, pageOffering("1.02"));

    // click() works on the hidden button, which is how this hidden path is driven.
    button(*dialog, "btnCheckForUpdate")->click();
    QTRY_VERIFY(!m_rig.presenter->isBusy());
    QCOMPARE(m_rig.server->requests().size(), requests);
    QCOMPARE(label(*dialog, "lblVersion")->text(), version);
    // Both rows end with an update on show, either the first 1.01 or the later 1.02.
    QVERIFY(button(*dialog, "btnRetrieveUpdate")->isVisible());
}

void TestUpdateDialog::cursorBackAfterBadDate()
{
    // "Sep 31" names no real day, so encoding the date fails.
    m_rig.server->route(fetchedAddress,
                        ScriptedHttpServer::answer(
                            200, "OK", metaPage({{"version", "1.01"}, {"date", "Sep 31, 2004"}})));
    QStringList unexpected;
    const std::unique_ptr<UpdateDialog> dialog = openDialog(&unexpected);
    QVERIFY(waitForCheck(1));
    QTRY_COMPARE(unexpected, QStringList{"Invalid argument to date encode"});
    // The status stays unknown and no box is raised; the error arrives only as a value.
    QCOMPARE(label(*dialog, "lblUpdateStatus")->text(), QStringLiteral("Update Status:  Unknown"));
    QVERIFY(!button(*dialog, "btnRetrieveUpdate")->isVisible());
    QCOMPARE(m_rig.desktop->messages.size(), 0);
}

void TestUpdateDialog::retrieveUpdateHandsOver()
{
    m_rig.server->route(fetchedAddress, pageOffering("1.01"));
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck(1));
    QVERIFY(button(*dialog, "btnRetrieveUpdate")->isVisible());

    button(*dialog, "btnRetrieveUpdate")->click(); // the download question is answered No
    // With no answer queued, only the download question appears, with its own caption rather than
    // the application's.
    QCOMPARE(m_rig.desktop->messages.size(), 1);
    QCOMPARE(m_rig.desktop->messages[0].caption, QStringLiteral("Update Available"));
    QCOMPARE(m_rig.desktop->messages[0].text,
             QStringLiteral(
                 "Current version is 1.00.\rVersion 1.01 is available.\rDownload the update?"));
    // The server still saw only the page, so no download began after the No.
    QCOMPARE(m_rig.server->requests().size(), 1);
}

// The Retrieve button's click runs the whole download; a file that cannot be
// created ends it as a value the dialog hands on, after the download
// question, and no exception unwinds through the click.
void TestUpdateDialog::fileCannotBeCreatedFromTheButton()
{
    m_rig.server->route(fetchedAddress, pageOffering("1.01"));
    QTemporaryDir folder;
    // The desktop answers Yes to the download question, and the save dialog returns a path in a
    // folder that does not exist.
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    m_rig.desktop->saveAnswers.enqueue(
        {true, folder.filePath(QStringLiteral("no-such-folder/update")), 0});
    QStringList unexpected;
    const std::unique_ptr<UpdateDialog> dialog = openDialog(&unexpected);
    QVERIFY(waitForCheck(1));

    button(*dialog, "btnRetrieveUpdate")->click();
    // No wait is needed: the click returns only after the download has ended, so the error has
    // already been collected.
    QCOMPARE(unexpected.size(), 1);
    QVERIFY2(unexpected[0].startsWith(QStringLiteral("Cannot create file \"")),
             qPrintable(unexpected[0]));
    QCOMPARE(boxes(m_rig.desktop->messages),
             QStringList{"Update Available|Current version is 1.00.\rVersion 1.01 is "
                         "available.\rDownload the update?"});
    // Only the page was requested; the file was never fetched, because it could not be created.
    QCOMPARE(m_rig.server->requests().size(), 1);
}

void TestUpdateDialog::onlyOkCloses()
{
    m_rig.server->route(fetchedAddress, pageOffering("1.00"));
    const std::unique_ptr<UpdateDialog> dialog = openDialog();
    QVERIFY(waitForCheck(1));
    // Escape, which rejects an ordinary QDialog, leaves this one open.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // Only the Close button hides the dialog.
    button(*dialog, "btnClose")->click();
    QVERIFY(!dialog->isVisible());
}

NORVALE_TEST_MAIN(TestUpdateDialog)
#include "tst_UpdateDialog.moc"
