// The main window's frame: layout, menus, status bar, hints, dialogs.
#include "ShellFixture.h"

#include "AboutBox.h"
#include "AmountEdit.h"
#include "CalculatorPanel.h"
#include "FixedDecimalEdit.h"
#include "PictureButton.h"
#include "PictureLabel.h"
#include "StatusBar.h"
#include "UpdateDialog.h"
#include "UrlLabel.h"
#include "WebFileInfo.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimer>

using namespace norvale;
using namespace norvale::test;

namespace {

// The captions of the entries a menu shows, separators as "-".
QStringList visibleEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Hidden entries are left out, so the list matches what the user sees; a visible but
        // disabled entry would still be listed.
        if (!action->isVisible())
            continue;
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

// Runs check inside the next modal dialog's event loop, then closes it.
void whileModal(std::function<void(QDialog *)> check)
{
    // A zero-time single shot runs only once an event loop turns, here the modal loop that the
    // next call starts, so whileModal must be queued before the call that opens the dialog.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        check(dialog);
        // Rejecting ends the modal loop, so the call that opened the dialog returns to the test.
        dialog->reject();
    });
}

} // namespace

// Each slot builds its own ShellFixture, so no window, setting or recorded desktop request carries
// over from one slot to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void layoutInPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The rows are in parent coordinates and fit together: the panels start at y 40 and end at
        // 289, the status bar fills 297 to 316, the central widget's height; across, 7 + 272 =
        // 279, a gap of 8 to 287, and 287 + 335 leaves 7 to 629.
        QTest::newRow("toolbar") << "Panel2" << QRect(0, 0, 629, 32);
        QTest::newRow("calculator panel") << "Panel1" << QRect(7, 40, 272, 249);
        QTest::newRow("notebook") << "OvcNotebook1" << QRect(287, 40, 335, 249);
        QTest::newRow("status bar") << "statusBar" << QRect(0, 297, 629, 19);
        // The three buttons sit inside the toolbar 26 pixels wide, each starting where the last
        // ends: 3 + 26 = 29, 29 + 26 = 55.
        QTest::newRow("reset button") << "btnReset" << QRect(3, 3, 26, 26);
        QTest::newRow("update button") << "btnUpdate" << QRect(29, 3, 26, 26);
        QTest::newRow("about button") << "btnAbout" << QRect(55, 3, 26, 26);
    }

    void layoutInPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        // Checked in every row, so a wrong geometry below cannot come from a differently sized
        // client area.
        QCOMPARE(window->centralWidget()->size(), QSize(629, 316));
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void visibleMenus()
    {
        ShellFixture f;
        TfrmMain *window = f.create();
        QStringList bar;
        for (const QAction *action : window->menuBar()->actions())
            bar << action->text();
        // The captions keep their ampersand shortcut markers, as text() returns them.
        QCOMPARE(bar, QStringList({"&File", "&Norvale Online", "&Help"}));
        auto menu = [&](const char *name) { return window->findChild<QMenu *>(QLatin1String(name)); };
        QCOMPARE(visibleEntries(menu("File1")),
                 QStringList({"&Reset", "Amortization &Schedule...", "-", "E&xit"}));
        QCOMPARE(visibleEntries(menu("Internet1")),
                 QStringList({"&Norvale on the Web", "Brannick &Blog ...", "-", "Check for &New Version ..."}));
        QCOMPARE(visibleEntries(menu("BrannickontheWeb1")), QStringList({"&Home Page"}));
        QCOMPARE(visibleEntries(menu("Help1")), QStringList({"&About..."}));
        QCOMPARE(visibleEntries(window->popupMenu()),
                 QStringList({"&Reset", "Amortization &Schedule...", "-", "&About...", "-", "E&xit"}));
        // The print entries are there, hidden and disabled.
        for (const char *name : {"mnuFilePrint", "mnuFilePrintSetup", "mnuPopPrint", "mnuPopPrinterSetup"}) {
            auto *entry = window->findChild<QAction *>(QLatin1String(name));
            QVERIFY2(entry && !entry->isVisible() && !entry->isEnabled(), name);
        }
    }

    void statusBarThresholds_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<QString>("text");
        const QString invite = QStringLiteral("Click to visit Norvaleweb");
        const QString slogan = QStringLiteral("Norvaleweb - Financial Calculators for YOUR Web site!");
        // The rows probe the edges around the panel: the hand shows at x 90 and not at 91, while
        // the invitation holds through 96 and the slogan comes at 97.
        QTest::newRow("90: hand") << 90 << Qt::PointingHandCursor << invite;
        QTest::newRow("91: arrow") << 91 << Qt::ArrowCursor << invite;
        QTest::newRow("93: arrow, still the invitation") << 93 << Qt::ArrowCursor << invite;
        QTest::newRow("96: last pixel of the invitation") << 96 << Qt::ArrowCursor << invite;
        // This slogan spells "site" in lower case, unlike the panel's starting text checked in the
        // slot, so the comparison tells the two texts apart.
        QTest::newRow("97: the slogan") << 97 << Qt::ArrowCursor << slogan;
    }

    void statusBarThresholds()
    {
        QFETCH(int, x);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(QString, text);
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        StatusBar *bar = window->statusPanels();
        QCOMPARE(bar->panelText(1), QStringLiteral("Norvaleweb - Financial Calculators for YOUR Web Site!"));
        QCOMPARE(bar->panelWidth(1), 531);
        // The handler is called directly with a fixed point, so the result does not depend on
        // where the real pointer is.
        window->statusBarMouseMove(QPoint(x, 8));
        QCOMPARE(bar->cursor().shape(), cursor);
        QCOMPARE(bar->panelText(1), text);
    }

    void webPanelOpensHomeOnAnyButton_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }

    void webPanelOpensHomeOnAnyButton()
    {
        QFETCH(Qt::MouseButton, button);
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        // Any button at x 40 opens the home page once; the click at x 300 that follows must open
        // nothing, so the count stays at 1.
        QTest::mouseClick(window->statusPanels(), button, {}, QPoint(40, 9));
        QCOMPARE(f.desktop.openedTargets.size(), 1);
        // Only the reference at the end of the address is checked; the host part is left free.
        QVERIFY(f.desktop.openedTargets[0].endsWith(QStringLiteral("/index.php?ref=kelvo100Free")));
        QTest::mouseClick(window->statusPanels(), Qt::LeftButton, {}, QPoint(300, 9));
        QCOMPARE(f.desktop.openedTargets.size(), 1);
    }

    // The hint panel shows the long part of the hint under the mouse.
    void hintPanelFollowsTheMouse()
    {
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        StatusBar *bar = window->statusPanels();
        auto *reset = window->findChild<PictureButton *>(QStringLiteral("btnReset"));
        QTest::mouseMove(reset, QPoint(10, 10));
        // Polled because the hint reaches the panel through events after the move; the empty
        // tooltip shows the hint goes to the panel only.
        QTRY_COMPARE(bar->panelText(1), QStringLiteral(" Reset Default Values ..."));
        QVERIFY(reset->toolTip().isEmpty());
        QTest::mouseMove(window->panel()->edtTerm(), QPoint(5, 5));
        QTRY_COMPARE(bar->panelText(1), QStringLiteral("Enter the number of payment periods"));
        auto *notebook = window->findChild<QTabWidget *>(QStringLiteral("OvcNotebook1"));
        QTest::mouseMove(notebook, QPoint(300, 200));
        // A spot with no hint clears the panel to an empty text.
        QTRY_COMPARE(bar->panelText(1), QString());
    }

    void centerFormClampsAtZero_data()
    {
        QTest::addColumn<QSize>("formSize");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("wider and taller than the window") << QSize(1200, 900) << QPoint(0, 0);
        // The point (-1, -1) marks the row whose expected position is worked out in the slot from
        // the main window's frame as it is at run time.
        QTest::newRow("small form centred") << QSize(100, 50) << QPoint(-1, -1);
    }

    void centerFormClampsAtZero()
    {
        QFETCH(QSize, formSize);
        QFETCH(QPoint, expected);
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        // At (0, 0) a 1200 by 900 form would centre at a negative spot, for a frame 629 wide x =
        // (629 - 1200) / 2 = -285, which CenterForm clamps to 0.
        window->move(0, 0);
        QWidget form;
        form.resize(formSize);
        window->CenterForm(&form);
        const QRect main = window->frameGeometry();
        if (expected == QPoint(-1, -1))
            expected = QPoint(main.left() + (main.width() - formSize.width()) / 2,
                              main.top() + (main.height() - formSize.height()) / 2);
        QCOMPARE(form.pos(), expected);
    }

    void aboutBoxIsNewEachTime()
    {
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        // Focus is set before the boxes open so the end can check that it comes back to the
        // interest field.
        window->panel()->edtInterest()->setFocus();
        QList<QDialog *> seen;
        for (int i = 0; i < 2; ++i) {
            whileModal([&](QDialog *dialog) {
                seen << dialog;
                // frmAbout holds the box while it is open; comparing shows the modal dialog is
                // that box.
                QCOMPARE(dialog, static_cast<QDialog *>(frmAbout.data()));
                QCOMPARE(dialog->windowTitle(), QStringLiteral(" About Norvale Free Loan Calculator, 1.00"));
                QCOMPARE(dialog->size(), QSize(308, 221));
                // The link is drawn blue, and red under the mouse.
                QCOMPARE(frmAbout->urlHome()->currentTextColor(), QColor(Qt::blue));
                // The logo and the link each open the home page, so two showings make the 4
                // targets counted below.
                frmAbout->imgLogo()->clicked();
                frmAbout->urlHome()->click();
            });
            window->ShowAbout();
            // The box is gone only after the modal call returns, so the pointer is polled until it
            // clears, which also forces the second pass to open a new box.
            QTRY_VERIFY(frmAbout.isNull());
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(f.desktop.openedTargets.size(), 4);
        for (const QString &target : f.desktop.openedTargets)
            QCOMPARE(target, TfrmAbout::homeUrl());
        QVERIFY(TfrmAbout::homeUrl().endsWith(QStringLiteral("/index.php?ref=kelvo100frmab")));
        QTRY_COMPARE(QApplication::focusWidget(), window->panel()->edtInterest());
    }

    // Both commands open a new update dialog, which checks at once. The
    // check goes through a proxy on a loopback port where nothing listens,
    // so it fails without reaching any other host.
    void updateDialogOpensFromButtonAndMenu()
    {
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        // Listening then closing yields a loopback port that was just free and now has nobody
        // listening, so the proxy connection is refused at once.
        closed.close();
        window->webFileInfo()->setProxyHost(QStringLiteral("127.0.0.1"));
        window->webFileInfo()->setProxyPort(port);

        QList<QPointer<QDialog>> dialogs;
        QTimer closer;
        closer.setInterval(10);
        // Every 10 ms: once a dialog is open and the last message reports the failed request, the
        // dialog is recorded, its title checked and it is closed.
        connect(&closer, &QTimer::timeout, [&] {
            const bool checked = !f.desktop.messages.isEmpty()
                                 && f.desktop.messages.last().text.startsWith(QStringLiteral("Get Info failed due to:"));
            if (frmUpdate && checked) {
                dialogs << frmUpdate.data();
                QCOMPARE(frmUpdate->windowTitle(), QStringLiteral("Checking for a New Version ..."));
                // Cleared so the second dialog is not closed on the first one's message before its
                // own check fails.
                f.desktop.messages.clear();
                frmUpdate->CloseUpdateCenter();
            }
        });
        closer.start();
        window->findChild<PictureButton *>(QStringLiteral("btnUpdate"))->click();
        QTRY_VERIFY(frmUpdate.isNull());
        window->findChild<QAction *>(QStringLiteral("mnuInternetUpdate"))->trigger();
        // Waiting for the first dialog to clear before the menu command makes the menu open a
        // second, new dialog.
        QTRY_VERIFY(frmUpdate.isNull());
        QCOMPARE(dialogs.size(), 2);
        // Each closing freed its dialog.
        QVERIFY(dialogs[0].isNull() && dialogs[1].isNull());
    }

    void resetRestoresTheDefaults()
    {
        ShellFixture f;
        TfrmMain *window = f.createAndShow();
        CalculatorPanel *panel = window->panel();
        // Values other than the defaults, so the reset has something to undo.
        panel->edtTerm()->setValue(120);
        panel->edtInterest()->setValue(5);
        window->findChild<QAction *>(QStringLiteral("mnuPopReset"))->trigger();
        QCOMPARE(panel->edtTerm()->text(), QStringLiteral("360"));
        QCOMPARE(panel->edtInterest()->text(), QStringLiteral("8.750"));
        // The payment is recomputed from the restored inputs and shown with a currency sign and
        // two decimals.
        QCOMPARE(panel->edtPayment()->text(), QStringLiteral("$786.70"));
        // After a reset the loan field takes the focus, whatever field held it before.
        QCOMPARE(QApplication::focusWidget(), panel->edtLoan());
    }
};

NORVALE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
