// Downloading and starting an update against a scripted server on
// 127.0.0.1, with the fake desktop answering every question: the questions
// and their order, the saved file, failures and Cancel, the progress window,
// local file names, the read-me and the signature check before a start.
#include "tests/update/signature/MinisignTool.h"
#include "tests/update/ui/UpdateTestKit.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/UpdatePresenter.h"

#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

using namespace norvale;
using namespace norvale::update;
using namespace norvale::test;
using Script = ScriptedHttpServer::Script;

namespace {

// The page offers this path on the scripted server as its download address.
const QByteArray fileTarget = "/files/setup.bin";
// The signature is fetched from the download address with ".minisig" appended.
const QByteArray signatureTarget = "/files/setup.bin.minisig";
// The served update is a small shell script, so a started program would be runnable.
const QByteArray updateBytes = "#!/bin/sh\necho 'the new version'\n";
const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");
const QString downloadQuestion = QStringLiteral(
    "Update Available|Current version is 1.00.\rVersion 1.01 is available.\rDownload the update?");
// This is the install question with the closing sentence that ExitDuringUpdate adds.
const QString installQuestion =
    QStringLiteral("Install Update|Do you want to install the update now?\rThis will close "
                   "Norvale Free Loan Calculator, 1.00.");
// This box is shown when a downloaded program or read-me is not started or opened.
const QString canNotStart = QStringLiteral("Error|Can not start program.");

// This builds an accepted save dialog result. Filter 0 is the first of the three filters
// saveDialogSettings checks, "Application (*.EXE)", and the files saved in these tests end in
// ".EXE".
SaveDialogResult chosenFile(const QString &path, int filter = 0)
{
    return {true, path, filter};
}

// The progress window's controls, found by name as the user's tools find them.
QString progressText(const QDialog *window)
{
    return window->findChild<QLabel *>(QStringLiteral("lblProgress"))->text();
}

QString headingText(const QDialog *window)
{
    return window->findChild<QLabel *>(QStringLiteral("lblDownloading"))->text();
}

int barValue(const QDialog *window)
{
    return window->findChild<QProgressBar *>(QStringLiteral("pbarProgress"))->value();
}

// Each entry is one observation: bytes and size as signalled, with the label text and bar value
// read from the window at that moment.
struct Progress {
    qint64 bytes;
    qint64 size;
    QString label;
    int bar;
};

} // namespace

class TestUpdateDownload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void questions_data();
    void questions();
    void saveDialogSettings();
    void transferOutcome_data();
    void transferOutcome();
    void cancelKeepsTheOldFile();
    void progressDisplay_data();
    void progressDisplay();
    void progressArithmetic();
    void folderDownload_data();
    void folderDownload();
    void fileCannotBeCreated();
    void signatureBeforeStart_data();
    void signatureBeforeStart();
    void readMeFile_data();
    void readMeFile();
    void readMeQuestion_data();
    void readMeQuestion();
    void readMeWindow();
    void readMeFetchFails();

private:
    void servePage(const QList<std::pair<QByteArray, QByteArray>> &extra = {},
                   const QByteArray &version = "1.01");
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_keyDir;
    std::unique_ptr<MinisignTool> m_tool;
    MinisignTool::KeyPair m_maker;
    MinisignTool::KeyPair m_stranger;

    std::unique_ptr<QTemporaryDir> m_dir;
    CheckerAgainstServer m_rig;
};

void TestUpdateDownload::initTestCase()
{
    // Without minisign, m_maker stays empty, so init hands the checker an empty key.
    if (!MinisignTool::available())
        return; // the signature tests skip themselves
    m_keyDir = std::make_unique<QTemporaryDir>();
    m_tool = std::make_unique<MinisignTool>(m_keyDir->path());
    // Two key pairs are made: the maker's public key goes into the checker, and the stranger's
    // signs the row that must be refused.
    m_maker = m_tool->generateKeyPair(QStringLiteral("maker"));
    m_stranger = m_tool->generateKeyPair(QStringLiteral("stranger"));
    QVERIFY2(!m_maker.publicKey.isEmpty() && !m_stranger.publicKey.isEmpty(),
             qPrintable(m_tool->lastError()));
}

void TestUpdateDownload::init()
{
    // Each test gets a fresh folder for its downloads.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(m_rig.start());
    // The checker reads its page from /page.htm on the scripted server, which servePage routes.
    m_rig.fetchPageFrom("/page.htm");
    m_rig.checker->setUpdateKey(m_maker.publicKey);
}

void TestUpdateDownload::cleanup()
{
    m_rig.stop();
    // Resetting m_dir removes the temporary folder and every file the test wrote into it.
    m_dir.reset();
    QCOMPARE(visibleDialogs(), QStringList());
}

void TestUpdateDownload::servePage(const QList<std::pair<QByteArray, QByteArray>> &extra,
                                   const QByteArray &version)
{
    // Every page offers a version and the server's /files/setup.bin. The extra values, such as
    // readme or runparams, are appended after these two.
    QList<std::pair<QByteArray, QByteArray>> values{
        {"version", version},
        {"url", m_rig.server->url(QString::fromLatin1(fileTarget)).toLatin1()}};
    values += extra;
    m_rig.server->route("/page.htm", ScriptedHttpServer::answer(200, "OK", metaPage(values)));
}

void TestUpdateDownload::questions_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<bool>("saveAccepted");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // The full program option set; rows that test a missing option pass a smaller set.
    const int program = UpdateOption::DisplayUi | UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate;
    using A = MessageAnswer;
    // With no page routed, the server answers 404, giving the status box and a Connection Error.
    QTest::newRow("no page: connection error")
        << false << QByteArray("1.01") << program << QList<A>{} << false << false
        << QStringList{title + "|404", "Connection Error|Could not retrieve version information "
                                       "from the Internet.\rError: \"Not Found.\""}
        << false;
    // Version 1.00 equals the current one, so getUpdate fails with a No Update Found box.
    QTest::newRow("same version: no update found")
        << true << QByteArray("1.00") << program << QList<A>{} << false << false
        << QStringList{"No Update Found|There is no update available."} << false;
    QTest::newRow("download declined") << true << QByteArray("1.01") << program << QList<A>{A::No}
                                       << false << false << QStringList{downloadQuestion} << false;
    // Nothing is queued for the save dialog, so it ends without a file and nothing is saved.
    QTest::newRow("save dialog cancelled")
        << true << QByteArray("1.01") << program << QList<A>{A::Yes} << false << false
        << QStringList{downloadQuestion} << false;
    // Without RunUpdate, a saved file ends the run with success and no install question.
    QTest::newRow("saved, nothing more without the run option")
        << true << QByteArray("1.01") << int(UpdateOption::DisplayUi) << QList<A>{A::Yes} << true << true
        << QStringList{downloadQuestion} << true;
    QTest::newRow("saved, install declined")
        << true << QByteArray("1.01") << program << QList<A>{A::Yes, A::No} << true << true
        << QStringList{downloadQuestion, installQuestion} << true;
    // Without ExitDuringUpdate, the install question has no sentence about closing the calculator.
    QTest::newRow("install question without the exit option")
        << true << QByteArray("1.01") << int(UpdateOption::DisplayUi | UpdateOption::RunUpdate)
        << QList<A>{A::Yes, A::No} << true << true
        << QStringList{downloadQuestion, "Install Update|Do you want to install the update now?"}
        << true;
    // DisplayReadMe asks about the read-me before the download; No there still leads on to the
    // download question.
    QTest::newRow("read-me declined, download asked all the same")
        << true << QByteArray("1.01") << int(UpdateOption::DisplayUi | UpdateOption::DisplayReadMe)
        << QList<A>{A::No, A::No} << false << false
        << QStringList{"Update Available|Current version is 1.00.\rVersion 1.01 is "
                       "available.\rWould you like to view the ReadMe file?",
                       downloadQuestion}
        << false;
}

void TestUpdateDownload::questions()
{
    QFETCH(bool, pageThere);
    QFETCH(QByteArray, version);
    QFETCH(int, options);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(bool, saveAccepted);
    QFETCH(bool, result);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    if (pageThere)
        servePage({{"readme", m_rig.server->url("/readme.txt").toLatin1()}}, version);
    m_rig.server->route(fileTarget, ScriptedHttpServer::answer(200, "OK", updateBytes));
    m_rig.checker->setOptions(UpdateOptions(options));
    for (MessageAnswer answer : answers)
        m_rig.desktop->messageAnswers.enqueue(answer);
    if (saveAccepted)
        m_rig.desktop->saveAnswers.enqueue(chosenFile(path("update")));

    QCOMPARE(getUpdate(*m_rig.presenter).ok(), result);
    QCOMPARE(boxes(m_rig.desktop->messages), messages);
    // The checker saves to the chosen name with ".EXE" added.
    QCOMPARE(QFile::exists(path("update.EXE")), saved);
    if (saved) {
        QCOMPARE(readFile(path("update.EXE")), updateBytes);
        QCOMPARE(m_rig.checker->localFileName(), path("update.EXE"));
    }
    // No row starts a program or asks to terminate, including the one where the install question
    // is declined.
    QCOMPARE(m_rig.desktop->startedPrograms.size(), 0);
    QCOMPARE(m_rig.desktop->terminateRequests, 0);
}

void TestUpdateDownload::saveDialogSettings()
{
    servePage();
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    // No save answer is queued, so getUpdate fails after the save dialog request has been
    // recorded.
    QVERIFY(!getUpdate(*m_rig.presenter).ok());
    QCOMPARE(m_rig.desktop->saveDialogs.size(), 1);
    const SaveDialogRequest &dialog = m_rig.desktop->saveDialogs[0];
    QCOMPARE(dialog.filters.size(), 3);
    const QStringList filters{dialog.filters[0].name + ' ' + dialog.filters[0].pattern,
                              dialog.filters[1].name + ' ' + dialog.filters[1].pattern,
                              dialog.filters[2].name + ' ' + dialog.filters[2].pattern};
    QCOMPARE(filters, QStringList({"Application (*.EXE) *.EXE", "Zipped File *.ZIP",
                                   "All Files (*.*) *.*"}));
    QCOMPARE(dialog.selectedFilter, 0);
    // The proposed name is the last part of the download address.
    QCOMPARE(dialog.proposedFileName, QStringLiteral("setup.bin"));
    QVERIFY(dialog.overwritePrompt);
    QVERIFY(dialog.pathMustExist);
}

void TestUpdateDownload::transferOutcome_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message"); // the Download Error text, or its start

    const QByteArray body = "new update bytes";
    QTest::newRow("200 replaces the file")
        << ScriptedHttpServer::answer(200, "OK", body) << true << QString();
    // Only 200 replaces the file: 206 fails even though a body arrives.
    QTest::newRow("206 fails")
        << ScriptedHttpServer::answer(206, "Partial Content", body) << false
        << "Error occurred while downloading update.\rError: \"Partial Content.\"";
    QTest::newRow("304 fails") << ScriptedHttpServer::answer(304, "Not Modified") << false
                               << "Error occurred while downloading update.\rError: \"Not "
                                  "Modified.\"";
    QTest::newRow("404 fails") << ScriptedHttpServer::answer(404, "Not Found") << false
                               << "Error occurred while downloading update.\rError: \"Not "
                                  "Found.\"";
    // Content-Length announces 5000 bytes but only 16 arrive before the close. The error text
    // after its opening quote is not fixed, so only the start is given.
    QTest::newRow("truncated body fails")
        << Script{ScriptedHttpServer::send("HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n" +
                                           body),
                  ScriptedHttpServer::close()}
        << false << "Error occurred while downloading update.\rError: \"";
}

void TestUpdateDownload::transferOutcome()
{
    QFETCH(Script, script);
    QFETCH(bool, result);
    QFETCH(QString, message);
    servePage();
    m_rig.server->route(fileTarget, script);
    // A file is already at the target, so failures can show that it survives untouched.
    QVERIFY(writeFile(path("update.EXE"), "the update the user has"));
    m_rig.checker->setOptions(UpdateOption::DisplayUi);
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    m_rig.desktop->saveAnswers.enqueue(chosenFile(path("update")));

    QCOMPARE(getUpdate(*m_rig.presenter).ok(), result);
    QCOMPARE(readFile(path("update.EXE")),
             result ? QByteArray("new update bytes") : QByteArray("the update the user has"));
    // Nothing half-written stays beside it.
    QCOMPARE(entries(m_dir->path()), QStringList{"update.EXE"});
    if (result) {
        QCOMPARE(boxes(m_rig.desktop->messages), QStringList{downloadQuestion});
    } else {
        // A failure adds a second box after the question: a Download Error with a warning icon.
        QCOMPARE(m_rig.desktop->messages.size(), 2);
        QCOMPARE(m_rig.desktop->messages[1].caption, QStringLiteral("Download Error"));
        QVERIFY2(m_rig.desktop->messages[1].text.startsWith(message),
                 qPrintable(m_rig.desktop->messages[1].text));
        QCOMPARE(m_rig.desktop->messages[1].icon, MessageIcon::Warning);
    }
}

void TestUpdateDownload::cancelKeepsTheOldFile()
{
    servePage();
    // 4000 bytes arrive in four blocks, the first signalled as 1,000 of 4,000.
    m_rig.server->route(fileTarget,
                        ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 4000\r\n\r\n",
                                                 QByteArray(4000, 'n'), 4, 150));
    QVERIFY(writeFile(path("update.EXE"), "the update the user has"));
    m_rig.checker->setOptions(UpdateOption::DisplayUi);
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    m_rig.desktop->saveAnswers.enqueue(chosenFile(path("update")));

    QList<Progress> seen;
    QList<Progress> afterCancel;
    connect(m_rig.presenter.get(), &UpdatePresenter::downloadProgress, this,
            [&](qint64 bytes, qint64 size) {
                DownloadProgressDialog *window = m_rig.presenter->progressWindow();
                seen.append({bytes, size, progressText(window), barValue(window)});
                // Only the first block schedules the click, so a second entry in seen would mean a
                // block arrived after Cancel.
                if (seen.size() > 1)
                    return;
                // The user's click arrives as an event of its own.
                QTimer::singleShot(0, window, [&, window] {
                    window->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
                    QVERIFY(window->isCancelled());
                    // A block that would still arrive changes nothing.
                    window->showProgress(3000, 4000);
                    afterCancel.append({0, 0, progressText(window), barValue(window)});
                });
            });

    // Cancel makes getUpdate fail with "Connection aborted on request.", and the old file is kept.
    QVERIFY(!getUpdate(*m_rig.presenter).ok());
    // The click ended the transfer at once: no block came after it.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].label, QStringLiteral("1,000 of 4,000 bytes received."));
    // 1,000 of 4,000 bytes gives a bar of 25.
    QCOMPARE(seen[0].bar, 25);
    QCOMPARE(afterCancel.size(), 1);
    QCOMPARE(afterCancel[0].label, seen[0].label);
    QCOMPARE(afterCancel[0].bar, 25);
    QCOMPARE(boxes(m_rig.desktop->messages),
             QStringList({downloadQuestion, "Download Error|Error occurred while downloading "
                                            "update.\rError: \"Connection aborted on request.\""}));
    QCOMPARE(readFile(path("update.EXE")), QByteArray("the update the user has"));
    QCOMPARE(entries(m_dir->path()), QStringList{"update.EXE"});
}

void TestUpdateDownload::progressDisplay_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("bars");
    // 3000 bytes in three blocks of 1,000 with the length announced: 1000 * 100 / 3000 truncates
    // to 33, then 66, then 100.
    QTest::newRow("announced length")
        << true
        << QStringList{"1,000 of 3,000 bytes received.", "2,000 of 3,000 bytes received.",
                       "3,000 of 3,000 bytes received."}
        << QList<int>{33, 66, 100};
    // Without Content-Length the label stays empty and the bar stays at -1, the value QProgressBar
    // reports after a reset.
    QTest::newRow("no length: nothing moves")
        << false << QStringList{"", "", ""} << QList<int>{-1, -1, -1};
}

void TestUpdateDownload::progressDisplay()
{
    QFETCH(bool, withLength);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, bars);
    const QByteArray body(3000, 'u');
    const QByteArray head =
        withLength ? "HTTP/1.0 200 OK\r\nContent-Length: 3000\r\n\r\n" : "HTTP/1.0 200 OK\r\n\r\n";
    m_rig.server->route(fileTarget, ScriptedHttpServer::drip(head, body, 3, 60));
    servePage();
    // getInfo reads the page first, so downloadUpdate has the download address.
    QVERIFY(getInfo(*m_rig.presenter).ok());

    WindowWatch watch;
    QStringList startLabels;
    QList<int> startBars;
    // Each progress window is checked as it is shown: heading set, label empty, bar reset.
    watch.onShown = [&](QDialog *dialog) {
        if (auto *window = qobject_cast<DownloadProgressDialog *>(dialog)) {
            startLabels << headingText(window) + '/' + progressText(window);
            startBars << barValue(window);
        }
    };
    QStringList seenLabels;
    QList<int> seenBars;
    connect(m_rig.presenter.get(), &UpdatePresenter::downloadProgress, this, [&] {
        seenLabels << progressText(m_rig.presenter->progressWindow());
        seenBars << barValue(m_rig.presenter->progressWindow());
    });

    // Two downloads: the second window starts empty again.
    QVERIFY(downloadUpdate(*m_rig.presenter, path("first.bin")).ok());
    QVERIFY(downloadUpdate(*m_rig.presenter, path("second.bin")).ok());
    QCOMPARE(readFile(path("second.bin")), body);
    // Each download opens a window of its own, titled "Download Progress" and modal.
    QCOMPARE(watch.names(), QStringList({"ProgressForm", "ProgressForm"}));
    QCOMPARE(watch.shown[0].title, QStringLiteral("Download Progress"));
    QVERIFY(watch.shown[0].modal);
    QCOMPARE(startLabels, QStringList({"Downloading Update/", "Downloading Update/"}));
    QCOMPARE(startBars, QList<int>({-1, -1}));
    // Both downloads produce the same sequence, so the second window does not carry on from the
    // first.
    QCOMPARE(seenLabels, labels + labels);
    QCOMPARE(seenBars, bars + bars);
    // The presenter drops its progress window once the download ends.
    QVERIFY(!m_rig.presenter->progressWindow());
}

void TestUpdateDownload::progressArithmetic()
{
    // Two bytes arrive in two blocks, and done makes only the first signal run the sequence below.
    m_rig.server->route(
        fileTarget,
        ScriptedHttpServer::drip("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\n", "ab", 2, 30));
    servePage();
    QVERIFY(getInfo(*m_rig.presenter).ok());
    QStringList labels;
    QList<int> bars;
    bool done = false;
    connect(m_rig.presenter.get(), &UpdatePresenter::downloadProgress, this, [&] {
        if (done)
            return;
        done = true;
        DownloadProgressDialog *window = m_rig.presenter->progressWindow();
        const auto show = [&](qint64 received, qint64 size) {
            window->showProgress(received, size);
            labels << progressText(window);
            bars << barValue(window);
        };
        show(21474837, 42949674);     // the product passes 32 bits
        show(3000000000, 4000000000); // counts past 2 GiB
        show(10, 100);                // the bar never moves back
        show(5000000000, 4000000000); // more than announced: a full bar
        show(4000, 0);                // no usable length: unchanged
    });
    QVERIFY(downloadUpdate(*m_rig.presenter, path("small.bin")).ok());
    QCOMPARE(labels, QStringList({"21,474,837 of 42,949,674 bytes received.",
                                  "3,000,000,000 of 4,000,000,000 bytes received.",
                                  "10 of 100 bytes received.",
                                  "5,000,000,000 of 4,000,000,000 bytes received.",
                                  "5,000,000,000 of 4,000,000,000 bytes received."}));
    // 21474837 * 100 exceeds 2^31 - 1, yet the bar is 50. 3e9 of 4e9 gives 75. 10 of 100 would be
    // 10, below 75, so the bar stays at 75. 5e9 of 4e9 is capped at 100. A size of 0 leaves both
    // label and bar unchanged.
    QCOMPARE(bars, QList<int>({50, 75, 75, 100, 100}));
}

void TestUpdateDownload::folderDownload_data()
{
    QTest::addColumn<QString>("lastPart"); // of the download address
    QTest::addColumn<QString>("saved");    // empty: nothing may be written
    QTest::newRow("plain name") << "setup.bin"
                                << "setup.bin";
    // Backslash folder parts and drive prefixes are dropped from the name taken from the address,
    // and a query stays part of it.
    QTest::newRow("parent folder dropped") << "..\\..\\setup.bin"
                                           << "setup.bin";
    QTest::newRow("drive dropped") << "C:setup.bin"
                                   << "setup.bin";
    QTest::newRow("query stays in the name") << "get?name=setup.bin"
                                             << "get?name=setup.bin";
    // When nothing is left after dropping those parts, nothing is written and no download is made.
    QTest::newRow("only a parent folder") << "..\\.."
                                          << "";
    QTest::newRow("only a drive") << "D:"
                                  << "";
}

void TestUpdateDownload::folderDownload()
{
    QFETCH(QString, lastPart);
    QFETCH(QString, saved);
    // lastPart is appended to the address as it stands.
    const QString downloadUrl = m_rig.server->url(QStringLiteral("/files/")) + lastPart;
    m_rig.server->route(
        "/page.htm",
        ScriptedHttpServer::answer(
            200, "OK", metaPage({{"version", "1.01"}, {"url", downloadUrl.toLatin1()}})));
    // The file's answer is queued rather than routed, because the address it is requested at
    // depends on the row's lastPart.
    m_rig.server->enqueue(ScriptedHttpServer::answer(200, "OK", updateBytes));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("target")));
    // The target ends with "/", so downloadUpdate treats it as a folder and takes the file name
    // from the address.
    const QString folder = path(QStringLiteral("target/"));

    const Status result = downloadUpdate(*m_rig.presenter, folder);
    QCOMPARE(result.ok(), !saved.isEmpty());
    // Nothing is written beside the target folder.
    QCOMPARE(entries(m_dir->path()), QStringList{"target"});
    if (saved.isEmpty()) {
        QCOMPARE(entries(folder), QStringList());
        // Only the page was fetched, and the failure carries a message.
        QCOMPARE(m_rig.server->requests().size(), 1); // the page only
        QVERIFY(!result.message().isEmpty());
    } else {
        QCOMPARE(entries(folder), QStringList{saved});
        QCOMPARE(m_rig.checker->localFileName(), folder + saved);
        QCOMPARE(readFile(folder + saved), updateBytes);
    }
}

void TestUpdateDownload::fileCannotBeCreated()
{
    servePage();
    m_rig.server->route(fileTarget, ScriptedHttpServer::answer(200, "OK", updateBytes));
    m_rig.desktop->messageAnswers.enqueue(MessageAnswer::Yes);
    m_rig.desktop->saveAnswers.enqueue(chosenFile(path("no-such-folder/update")));
    // From an event, as the dialog's button runs it: the failure comes back
    // as a value for the caller's general message.
    std::optional<Status> result;
    // The call runs from an event, as the dialog's button runs it, and the result is kept for the
    // checks below.
    QTimer::singleShot(0, this, [&] { result = getUpdate(*m_rig.presenter); });
    QTRY_VERIFY(result);
    QVERIFY(isUnforeseen(*result));
    // The message gives the full path in native separators with ".EXE" added.
    QVERIFY2(result->message().startsWith("Cannot create file \"" +
                                      QDir::toNativeSeparators(path("no-such-folder/update.EXE"))),
             qPrintable(result->message()));
    QCOMPARE(boxes(m_rig.desktop->messages), QStringList{downloadQuestion});
    // The file is never requested, because it could not be created.
    QCOMPARE(m_rig.server->requests().size(), 1);
}

void TestUpdateDownload::signatureBeforeStart_data()
{
    QTest::addColumn<QString>("signer"); // maker, stranger, or none
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("signatureThere");
    QTest::addColumn<bool>("oversized");
    QTest::addColumn<bool>("keyInBuild");
    QTest::addColumn<bool>("started");
    // Only the maker's signature over the unchanged bytes, with a key in the build, leads to a
    // start.
    QTest::newRow("signed by the maker: started")
        << "maker" << updateBytes << true << false << true << true;
    QTest::newRow("signed by someone else")
        << "stranger" << updateBytes << true << false << true << false;
    // The served bytes differ from the bytes that were signed.
    QTest::newRow("file changed after signing")
        << "maker" << QByteArray(updateBytes + "rm -rf ~\n") << true << false << true << false;
    QTest::newRow("no signature") << "maker" << updateBytes << false << false << true << false;
    // 70 KiB of newlines is appended, so the signature exceeds 64 KiB.
    QTest::newRow("signature beyond 64 KiB")
        << "maker" << updateBytes << true << true << true << false;
    // The checker gets an empty key, and no signature is fetched.
    QTest::newRow("no key in this build")
        << "maker" << updateBytes << true << false << false << false;
}

void TestUpdateDownload::signatureBeforeStart()
{
    if (!MinisignTool::available())
        QSKIP("minisign is not installed");
    QFETCH(QString, signer);
    QFETCH(QByteArray, served);
    QFETCH(bool, signatureThere);
    QFETCH(bool, oversized);
    QFETCH(bool, keyInBuild);
    QFETCH(bool, started);

    // A copy of updateBytes is signed and then removed, so the signature always covers updateBytes
    // whatever the row serves.
    QVERIFY(writeFile(path("signed.bin"), updateBytes));
    QByteArray signature = m_tool->sign(signer == "maker" ? m_maker : m_stranger,
                                        path("signed.bin"), MinisignTool::Form::Prehashed);
    QVERIFY2(!signature.isEmpty(), qPrintable(m_tool->lastError()));
    if (oversized)
        signature += QByteArray(70 * 1024, '\n');
    QVERIFY(QFile::remove(path("signed.bin")));
    // The runparams value is split on spaces into the started program's arguments.
    servePage({{"runparams", "--quiet --dir=/opt/norvale"}});
    m_rig.server->route(fileTarget, ScriptedHttpServer::answer(200, "OK", served));
    if (signatureThere)
        m_rig.server->route(signatureTarget, ScriptedHttpServer::answer(200, "OK", signature));
    if (!keyInBuild)
        m_rig.checker->setUpdateKey(QString());
    // The desktop answers Yes to both the download question and the install question.
    m_rig.desktop->messageAnswers << MessageAnswer::Yes << MessageAnswer::Yes;
    m_rig.desktop->saveAnswers.enqueue(chosenFile(path("update")));

    // getUpdate succeeds even when the start is refused; the refusal is shown as the canNotStart
    // box.
    QVERIFY(getUpdate(*m_rig.presenter).ok());
    QCOMPARE(readFile(path("update.EXE")), served);
    if (started) {
        QCOMPARE(boxes(m_rig.desktop->messages), QStringList({downloadQuestion, installQuestion}));
        QCOMPARE(m_rig.desktop->startedPrograms.size(), 1);
        QCOMPARE(m_rig.desktop->startedPrograms[0].program, path("update.EXE"));
        QCOMPARE(m_rig.desktop->startedPrograms[0].arguments,
                 QStringList({"--quiet", "--dir=/opt/norvale"}));
        QCOMPARE(m_rig.desktop->terminateRequests, 1);
        // The signature is the last request before the start.
        QVERIFY(m_rig.server->requests().last().startsWith("GET " + signatureTarget + " "));
    } else {
        QCOMPARE(boxes(m_rig.desktop->messages),
                 QStringList({downloadQuestion, installQuestion, canNotStart}));
        QCOMPARE(m_rig.desktop->startedPrograms.size(), 0);
        // A refused program is not opened any other way either.
        QCOMPARE(m_rig.desktop->openedTargets, QStringList());
        QCOMPARE(m_rig.desktop->terminateRequests, 0);
    }
    if (!keyInBuild)
        QCOMPARE(m_rig.server->requests().size(), 2); // the page and the file
}

void TestUpdateDownload::readMeFile_data()
{
    QTest::addColumn<QString>("lastPart"); // of the read-me file's address
    QTest::addColumn<QString>("saved");    // in the temporary folder; empty: nothing
    QTest::newRow("plain name") << "readme.txt"
                                << "readme.txt";
    QTest::newRow("parent folders dropped") << "..\\..\\readme.txt"
                                            << "readme.txt";
    QTest::newRow("drive and folder dropped") << "C:\\Windows\\readme.txt"
                                              << "readme.txt";
    QTest::newRow("nothing but parent folders") << "..\\.."
                                                << "";
}

void TestUpdateDownload::readMeFile()
{
    if (!MinisignTool::available())
        QSKIP("minisign is not installed");
    QFETCH(QString, lastPart);
    QFETCH(QString, saved);
    const QByteArray readMe = "What is new in 1.01\n";
    QVERIFY(writeFile(path("readme-source.txt"), readMe));
    const QByteArray signature =
        m_tool->sign(m_maker, path("readme-source.txt"), MinisignTool::Form::Prehashed);
    QVERIFY(!signature.isEmpty());
    QVERIFY(QFile::remove(path("readme-source.txt")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("tmp")));
    const QString tempFolder = path(QStringLiteral("tmp"));
    // QDir::tempPath follows TMPDIR on Unix, so the read-me lands in the test's own folder. TMPDIR
    // is restored before the first check, because a failing QVERIFY would return early.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tempFolder.toLocal8Bit());

    // The page's read-me address is read from the "readmefile" key.
    m_rig.checker->infoTags().readMeExtTag = QStringLiteral("readmefile");
    servePage(
        {{"readmefile", (m_rig.server->url(QStringLiteral("/docs/")) + lastPart).toLatin1()}});
    // The answers are queued in request order: the read-me first, then its signature.
    m_rig.server->enqueue(ScriptedHttpServer::answer(200, "OK", readMe));
    m_rig.server->enqueue(ScriptedHttpServer::answer(200, "OK", signature));
    // false means the read-me is shown without a question first.
    const bool result = displayReadMe(*m_rig.presenter, false).ok();
    qputenv("TMPDIR", savedTmp);

    QVERIFY(result);
    // With no usable name nothing is saved and nothing is opened, and the box is shown, yet the
    // call still succeeds.
    if (saved.isEmpty()) {
        QCOMPARE(entries(tempFolder), QStringList());
        QCOMPARE(boxes(m_rig.desktop->messages), QStringList{canNotStart});
        QCOMPARE(m_rig.desktop->openedTargets, QStringList());
    } else {
        QCOMPARE(entries(tempFolder), QStringList{saved});
        QCOMPARE(readFile(QDir(tempFolder).filePath(saved)), readMe);
        // The saved read-me is opened as a file URL.
        QCOMPARE(m_rig.desktop->openedTargets,
                 QStringList{QUrl::fromLocalFile(QDir(tempFolder).filePath(saved)).toString()});
        QCOMPARE(boxes(m_rig.desktop->messages), QStringList());
    }
    QCOMPARE(entries(m_dir->path()), QStringList{"tmp"});
}

void TestUpdateDownload::readMeQuestion_data()
{
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<bool>("withReadMe");
    QTest::addColumn<QStringList>("messages");
    // With no page, the only box is the 404 status.
    QTest::newRow("no page") << false << true << QStringList{title + "|404"};
    // A page without a read-me asks nothing.
    QTest::newRow("nothing to show") << true << false << QStringList{};
    QTest::newRow("declined") << true << true
                              << QStringList{"Update Available|Current version is 1.00.\rVersion "
                                             "1.01 is available.\rWould you like to view the "
                                             "ReadMe file?"};
}

void TestUpdateDownload::readMeQuestion()
{
    QFETCH(bool, pageThere);
    QFETCH(bool, withReadMe);
    QFETCH(QStringList, messages);
    if (pageThere && withReadMe)
        servePage({{"readme", m_rig.server->url(QStringLiteral("/readme.txt")).toLatin1()}});
    else if (pageThere)
        servePage();
    // The read-me is routed so a fetch would succeed, yet only the page may be requested.
    m_rig.server->route("/readme.txt", ScriptedHttpServer::answer(200, "OK", "Read me"));
    WindowWatch watch;

    QVERIFY(!displayReadMe(*m_rig.presenter, true).ok());
    QCOMPARE(boxes(m_rig.desktop->messages), messages);
    QCOMPARE(m_rig.server->requests().size(), 1);
    QVERIFY(!watch.names().contains(QStringLiteral("ReadMeForm")));
}

void TestUpdateDownload::readMeWindow()
{
    servePage({{"readme", m_rig.server->url(QStringLiteral("/readme.txt")).toLatin1()}});
    // The text mixes CRLF, bare CR and LF line ends with HTML tags.
    m_rig.server->route(
        "/readme.txt",
        ScriptedHttpServer::answer(200, "OK", "Version 1.01\r\n<b>not bold</b>\rLast line\n"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    m_rig.presenter->setUiFont(font);

    WindowWatch watch;
    QString text;
    QSize windowSize;
    QRect memoPlace;
    QRect buttonPlace;
    bool plainMemo = false;
    // The ReadMeForm is inspected as it is shown, and its Ok click is posted so that its exec can
    // return.
    watch.onShown = [&](QDialog *dialog) {
        if (dialog->objectName() != QStringLiteral("ReadMeForm"))
            return;
        auto *memo = dialog->findChild<QPlainTextEdit *>();
        auto *button = dialog->findChild<QPushButton *>();
        QVERIFY(memo && button);
        text = memo->toPlainText();
        plainMemo =
            !memo->isReadOnly() && memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
            memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
            memo->lineWrapMode() == QPlainTextEdit::WidgetWidth && memo->font().pixelSize() == 12;
        windowSize = dialog->size();
        memoPlace = memo->geometry();
        buttonPlace = button->geometry();
        QCOMPARE(button->text(), QStringLiteral("&Ok"));
        QTimer::singleShot(0, button, &QPushButton::click);
    };

    QVERIFY(displayReadMe(*m_rig.presenter, false).ok());
    // The wait window appears twice, the second time with the read-me message, before the read-me
    // window.
    QCOMPARE(watch.names(), QStringList({"WaitForm", "WaitForm", "ReadMeForm"}));
    QCOMPARE(watch.shown[1].message, QStringLiteral("Retrieving ReadMe..."));
    QCOMPARE(watch.shown[2].title, QStringLiteral("Read Me"));
    QVERIFY(watch.shown[2].modal);
    // Line ends become "\n", the tags stay plain text, and the final line end is dropped.
    QCOMPARE(text, QStringLiteral("Version 1.01\n<b>not bold</b>\nLast line"));
    QVERIFY(plainMemo);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The window is 4/5 of the screen. On 800 x 800 that is 640 x 640, with the memo at (10, 10,
    // 615, 560) and the button at (286, 584, 68, 22).
    const QSize expected(screen.width() * 4 / 5, screen.height() * 4 / 5);
    QCOMPARE(windowSize, expected);
    QCOMPARE(memoPlace, QRect(10, 10, expected.width() - 25, expected.height() - 80));
    QCOMPARE(buttonPlace, QRect(expected.width() / 2 - 34, expected.height() - 56, 68, 22));
    // The presenter drops its wait window once the read-me is closed.
    QVERIFY(!m_rig.presenter->waitWindow());
}

void TestUpdateDownload::readMeFetchFails()
{
    servePage({{"readme", m_rig.server->url(QStringLiteral("/readme.txt")).toLatin1()}});
    m_rig.server->route("/readme.txt", ScriptedHttpServer::answer(404, "Not Found"));
    WindowWatch watch;
    const Status result = displayReadMe(*m_rig.presenter, false);
    // A failed read-me fetch still succeeds, shows no box, and leaves the reason phrase in
    // lastError.
    QVERIFY(result.ok());
    QCOMPARE(m_rig.checker->lastError(), QStringLiteral("Not Found"));
    QCOMPARE(watch.names(), QStringList({"WaitForm", "WaitForm"}));
    QCOMPARE(watch.shown[1].message, QStringLiteral("Retrieving ReadMe..."));
    QCOMPARE(boxes(m_rig.desktop->messages), QStringList());
}

NORVALE_TEST_MAIN(TestUpdateDownload)
#include "tst_UpdateDownload.moc"
