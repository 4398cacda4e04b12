// Start-up and closing in a temporary program folder: what is read, what is
// written, what the user is told.
#include "ShellFixture.h"

#include "AmountEdit.h"
#include "CalculatorPanel.h"
#include "FixedDecimalEdit.h"

#include <QDir>

using namespace norvale;
using namespace norvale::test;

namespace {

QByteArray normalised(QByteArray content)
{
    content.replace("\r\n", "\n");
    return content;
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
        TfrmMain *window = f.createAndShow();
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
        TfrmMain *window = f.create();
        CalculatorPanel *panel = window->panel();
        QCOMPARE(double(panel->edtLoan()->value()), 250000.0);
        QCOMPARE(panel->edtInterest()->text(), QStringLiteral("6.500"));
        QCOMPARE(panel->edtTerm()->text(), QStringLiteral("180"));
        QCOMPARE(panel->frequencyText(), QStringLiteral("Biweekly 26"));
        QCOMPARE(panel->frequencyIndex(), 4);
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
        f.writeSettings("[LastValues]\nLoan=120000\nInterest=8,75\nterm=240\n");
        TfrmMain *window = f.create();
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].text, QStringLiteral("'8,75' is not a valid floating point value."));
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
        TfrmMain *window = f.create();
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
        TfrmMain *window = f.createAndShow();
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
    void unwritableSettingsKeepTheWindowOpen()
    {
        ShellFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Kelvo.ini")));
        TfrmMain *window = f.createAndShow();
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].caption, QStringLiteral("Information"));
        QVERIFY(f.desktop.messages[0].text.startsWith(QStringLiteral(
            "An unidentified error has occurred.\r\n\r\nIf you wish contact Brannick Software    "
            "\r\n\r\nat:  ")));
        QCOMPARE(f.desktop.messages[0].text, TfrmMain::generalErrorText());
    }
};

NORVALE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
