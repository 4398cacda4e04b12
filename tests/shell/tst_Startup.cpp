// Start-up and closing in a temporary program folder: what is read, what is
// written, what the user is told.
#include "tests/shell/ShellFixture.h"

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"

#include "InstallLocation.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>

using namespace norvale;
using namespace norvale::test;

namespace {

QByteArray normalised(QByteArray content)
{
    content.replace("\r\n", "\n");
    return content;
}

QStringList boxesOf(const QVector<MessageRequest> &messages)
{
    QStringList result;
    for (const MessageRequest &message : messages)
        result << message.caption + u'|' + message.text;
    return result;
}

const QByteArray firstStartFile = "[LastValues]\nLoan=100000\nInterest=8.75\nterm=360\nPayment=786.7\n"
                                  "Frequency=Monthly 12\n[GeneralValues]\nRun=1\n";

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstStartAndClose()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        QVERIFY(f.desktop.messages.isEmpty());
        QCOMPARE(window->windowTitle(), Application::title);
        QCOMPARE(window->panel()->edtPayment()->text(), QStringLiteral("$786.70"));
        QTRY_COMPARE(QApplication::focusWidget(), window->panel()->edtLoan());
        QVERIFY(window->firstRunDone());
        QVERIFY(window->close());
        QCOMPARE(normalised(f.readSettings()), firstStartFile);
    }

    void restoresTheLastInputs()
    {
        ShellFixture f;
        f.writeSettings("[LastValues]\r\nLoan=250000\r\nInterest=6.5\r\nterm=180\r\nPayment=1.5\r\n"
                        "Frequency=Biweekly 26\r\n[GeneralValues]\r\nRun=1\r\n[Other]\r\nKeep=me\r\n");
        MainWindow *window = f.create();
        CalculatorPanel *panel = window->panel();
        QCOMPARE(double(panel->edtLoan()->value()), 250000.0);
        QCOMPARE(panel->edtInterest()->text(), QStringLiteral("6.500"));
        QCOMPARE(panel->edtTerm()->text(), QStringLiteral("180"));
        QCOMPARE(panel->frequencyText(), QStringLiteral("Biweekly 26"));
        QCOMPARE(panel->frequency(), calc::Frequency::Biweekly);
        QVERIFY(f.desktop.messages.isEmpty());
        QVERIFY(window->close());
        const QByteArray written = normalised(f.readSettings());
        QVERIFY2(written.contains("Loan=250000\nInterest=6.5\nterm=180\n"), written.constData());
        // The payment kept is the one the field held when the start-up pass began.
        QVERIFY2(written.contains("Payment=1.5\n"), written.constData());
        QVERIFY2(written.contains("[Other]\nKeep=me\n"), written.constData());
    }

    // One bad number costs only its own key: the standard error box names
    // it, the key's default is used, and the start completes with its hooks
    // and its calculation pass.
    void badNumberLosesOnlyItsKey()
    {
        ShellFixture f;
        f.writeSettings("[LastValues]\nLoan=120000\nInterest=8,7,5\nterm=240\n");
        MainWindow *window = f.create();
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].text, QStringLiteral("'8,7,5' is not a valid floating point value."));
        QCOMPARE(f.desktop.messages[0].caption, Application::title);
        QCOMPARE(f.desktop.messages[0].icon, MessageIcon::Error);
        QCOMPARE(Application::instance()->exceptionHandler(), static_cast<ExceptionHandler *>(window));
        QCOMPARE(window->panel()->edtInterest()->text(), QStringLiteral("8.750"));
        QCOMPARE(window->panel()->edtTerm()->text(), QStringLiteral("240"));
        QVERIFY(window->firstRunDone());
        QVERIFY(window->close());
        const QByteArray written = normalised(f.readSettings());
        QVERIFY2(written.contains("Loan=120000\nInterest=8.75\nterm=240\n"), written.constData());
    }

    // Stored values at and beyond every limit, each starting the window. A
    // value that does not read, or that its field cannot show, costs its
    // key: the standard error box (the hooks are not installed yet) and the
    // key's default. A value that shows but makes the start-up pass fail
    // gets the math message and the reset. Either way the window comes up
    // and works, and the next start does too.
    void storedValueAtTheLimits_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("outcome"); // "box: <text>", "math", "general" or "none"
        QTest::addColumn<QString>("field");   // the field's object name; empty: none
        QTest::addColumn<QString>("shown");   // its text once the window is up
        QTest::addColumn<QString>("again");   // the outcome of the next start

        const QString cannotShow = QStringLiteral("box: Invalid floating point operation.");
        // Amounts show while the hundredths fit 63 bits (about 9.2e16).
        QTest::newRow("payment the reported start wrote")
            << QByteArray("Payment=1.000009899999E17") << cannotShow << "edtPayment"
            << "$786.70"
            << "none";
        QTest::newRow("payment 1e17") << QByteArray("Payment=1e17") << cannotShow << "edtPayment"
                                      << "$786.70"
                                      << "none";
        QTest::newRow("payment 1e20") << QByteArray("Payment=1e20") << cannotShow << "edtPayment"
                                      << "$786.70"
                                      << "none";
        QTest::newRow("loan 1e17") << QByteArray("Loan=1e17") << cannotShow << "edtLoan"
                                   << "$100,000.00"
                                   << "none";
        QTest::newRow("loan 1e20") << QByteArray("Loan=1e20") << cannotShow << "edtLoan"
                                   << "$100,000.00"
                                   << "none";
        QTest::newRow("negative loan -1e20") << QByteArray("Loan=-1e20") << cannotShow << "edtLoan"
                                             << "$100,000.00"
                                             << "none";
        QTest::newRow("loan beyond a double")
            << QByteArray("Loan=1e400") << "box: Floating point overflow."
            << "edtLoan"
            << "$100,000.00"
            << "none";
        // From 1e12 up an amount shows in exponent form, without the currency.
        QTest::newRow("loan 9e16 still shows") << QByteArray("Loan=9e16\r\nterm=1") << "none"
                                               << "edtLoan"
                                               << "9E16"
                                               << "none";
        QTest::newRow("tiny loan") << QByteArray("Loan=1e-300") << "none"
                                   << "edtLoan"
                                   << "$0.00"
                                   << "none";
        // The number of payments must be a 32-bit integer: a conversion
        // error of the start-up pass, which gets the general message.
        QTest::newRow("term beyond an integer") << QByteArray("term=1e10") << "general"
                                                << "edtTerm"
                                                << "10000000000"
                                                << "none";
        QTest::newRow("huge term") << QByteArray("term=1e300") << "general"
                                   << ""
                                   << ""
                                   << "none";
        QTest::newRow("tiny term shows as no payments") << QByteArray("term=1e-300") << "none"
                                                        << "edtTerm"
                                                        << "0"
                                                        << "none";
        // The failed pass leaves its payment, too large to show, in the
        // payment field; it is written at close and costs the next start
        // that key.
        QTest::newRow("huge rate") << QByteArray("Interest=1e300") << "math"
                                   << "edtInterest"
                                   << "8.750"
                                   << "box: Invalid floating point operation.";
        QTest::newRow("tiny rate shows as none") << QByteArray("Interest=1e-300") << "none"
                                                 << "edtInterest"
                                                 << "0.000"
                                                 << "none";
        QTest::newRow("NaN loan") << QByteArray("Loan=NaN")
                                  << "box: 'NaN' is not a valid floating point value."
                                  << "edtLoan"
                                  << "$100,000.00"
                                  << "none";
        QTest::newRow("infinite rate")
            << QByteArray("Interest=INF") << "box: 'INF' is not a valid floating point value."
            << "edtInterest"
            << "8.750"
            << "none";
        QTest::newRow("negative infinite term")
            << QByteArray("term=-Infinity")
            << "box: '-Infinity' is not a valid floating point value."
            << "edtTerm"
            << "360"
            << "none";
        QTest::newRow("nan payment")
            << QByteArray("Payment=nan") << "box: 'nan' is not a valid floating point value."
            << "edtPayment"
            << "$786.70"
            << "none";
    }

    void storedValueAtTheLimits()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, outcome);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, again);
        ShellFixture f;
        f.writeSettings("[LastValues]\r\n" + stored + "\r\n[GeneralValues]\r\nRun=1\r\n");

        MainWindow *window = f.create();
        QStringList messages;
        for (const MessageRequest &message : f.desktop.messages) {
            if (message.caption == Application::title && message.icon == MessageIcon::Error)
                messages << QStringLiteral("box: ") + message.text;
            else if (message.caption == CalculatorPanel::mathErrorCaption() &&
                     message.text == CalculatorPanel::mathErrorText())
                messages << QStringLiteral("math");
            else if (message.caption == QStringLiteral("Information") &&
                     message.text == MainWindow::generalErrorText())
                messages << QStringLiteral("general");
            else
                messages << message.caption + u'|' + message.text;
        }
        QCOMPARE(messages, outcome == "none" ? QStringList() : QStringList{outcome});
        if (!field.isEmpty()) {
            auto *edit = window->findChild<QLineEdit *>(field);
            QVERIFY(edit);
            QCOMPARE(edit->text(), shown);
        }
        // The start completed: the hooks are in place.
        QCOMPARE(Application::instance()->exceptionHandler(),
                 static_cast<ExceptionHandler *>(window));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The window works: a reset computes the default payment.
        window->findChild<QAction *>(QStringLiteral("mnuFileReset"))->trigger();
        QCOMPARE(window->panel()->edtPayment()->text(), QStringLiteral("$786.70"));
        QCOMPARE(f.desktop.messages.size(), messages.size());

        // Closed and started again from what it wrote.
        QVERIFY(window->close());
        f.window.reset();
        f.desktop.clear();
        QVERIFY(f.createAndShow()->isVisible());
        if (again == "none")
            QCOMPARE(boxesOf(f.desktop.messages), QStringList());
        else
            QCOMPARE(boxesOf(f.desktop.messages),
                     QStringList{Application::title + "|" + again.mid(5)});
    }

    // Last values that make the start-up pass fail with a math error: the
    // math message comes before the window, the inputs are reset, and the
    // first-run steps wait for a good start.
    void mathErrorAtStartUp()
    {
        ShellFixture f;
        f.writeSettings("[LastValues]\nInterest=-1300\n");
        bool visibleDuringMessage = true;
        f.desktop.onMessage = [&](const MessageRequest &) {
            visibleDuringMessage = f.window && f.window->isVisible();
        };
        MainWindow *window = f.create();
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].caption, QStringLiteral("Information"));
        QVERIFY(f.desktop.messages[0].text.startsWith(QStringLiteral("Valid results cannot be calculated")));
        QVERIFY(!visibleDuringMessage);
        QCOMPARE(window->panel()->edtInterest()->text(), QStringLiteral("8.750"));
        QVERIFY(!window->firstRunDone());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget(), window->panel()->edtLoan());
    }

    void closingRoutesAllSave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("File menu Exit") << QStringLiteral("mnuFileExit");
        QTest::newRow("pop-up menu Exit") << QStringLiteral("mnuPopExit");
        QTest::newRow("close box") << QString();
    }

    void closingRoutesAllSave()
    {
        QFETCH(QString, action);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        if (action.isEmpty()) {
            window->close();
        } else {
            auto *entry = window->findChild<QAction *>(action);
            QVERIFY(entry);
            entry->trigger();
        }
        QVERIFY(!window->isVisible());
        QVERIFY(QFile::exists(f.settingsPath()));
    }

    // Ending without closing (the terminate request after an update start,
    // a logoff) writes nothing.
    void endingWithoutCloseWritesNothing()
    {
        ShellFixture f;
        f.createAndShow();
        f.window.reset();
        QVERIFY(!QFile::exists(f.settingsPath()));
        QVERIFY(QDir(f.folder.path()).entryList(QDir::Files).isEmpty());
    }

    // A settings file that cannot be written: the general message, and the
    // window stays open.
    void installedCopyKeepsItsSettingsInTheUserFolder()
    {
        // The folder this build installs the program to; as root it can be
        // written, yet the settings must not go there.
        const QString installed = QString::fromUtf8(build::installedProgramFolder);
        if (!QFileInfo(installed).isDir())
            QSKIP("the install folder of this build does not exist here");
        QTemporaryDir configHome;
        QVERIFY(configHome.isValid());
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        const auto restore = qScopeGuard([&] {
            if (oldConfigHome.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfigHome);
        });
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QVERIFY(userFolder.startsWith(configHome.path()));

        ShellFixture f;
        f.window = std::make_unique<MainWindow>(installed);
        // Checked before the close, which would write the file.
        QCOMPARE(QFileInfo(f.window->settingsFilePath()).path(), userFolder);
        QVERIFY(f.window->close());
        QVERIFY(QFileInfo::exists(QDir(userFolder).filePath(QStringLiteral("Kelvo.ini"))));
    }

    void unwritableSettingsKeepTheWindowOpen()
    {
        ShellFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Kelvo.ini")));
        MainWindow *window = f.createAndShow();
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].caption, QStringLiteral("Information"));
        QVERIFY(f.desktop.messages[0].text.startsWith(QStringLiteral(
            "An unidentified error has occurred.\r\n\r\nIf you wish contact Brannick Software    "
            "\r\n\r\nat:  ")));
        QCOMPARE(f.desktop.messages[0].text, MainWindow::generalErrorText());
    }
};

NORVALE_TEST_MAIN(TestStartup)
#include "tst_Startup.moc"
