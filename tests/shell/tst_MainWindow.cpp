// The main window's frame: layout, menus, status bar, hints, dialogs.
#include "tests/shell/ShellFixture.h"

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "shell/AboutBox.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/PictureLabel.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/UrlLabel.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateDialog.h"

#include "BuildConfig.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

using namespace norvale;
using namespace norvale::test;

namespace {

// The captions of the entries a menu shows, separators as "-".
QStringList visibleEntries(const QMenu *menu)
{
    // Hidden actions are skipped, so entries that exist but are hidden, such as the print ones, do
    // not appear in the list. Separators become "-" so their place in the menu is checked too.
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible())
            continue;
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

// Finds the status bar by object name, so renaming that widget breaks every test that uses this
// helper.
StatusBar *statusBarOf(const MainWindow *window)
{
    return window->findChild<StatusBar *>(QStringLiteral("statusBar"));
}

// Runs check inside the next modal dialog's event loop, then closes it.
void whileModal(std::function<void(QDialog *)> check)
{
    // A zero timer fires from the next event loop that runs. Because exec() blocks the call that
    // opens the dialog, that loop is the dialog's own, and the active modal widget is the dialog.
    // The timer must therefore be set before the dialog opens.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        check(dialog);
        // Rejecting ends the modal loop, which lets the call that opened the dialog return to the
        // test.
        dialog->reject();
    });
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Each row names a widget by object name and gives its exact geometry in its parent's pixels.
    void layoutInPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("toolbar") << "Panel2" << QRect(0, 0, 629, 32);
        // The calculator panel ends at 7 + 272 = 279. The notebook starts 8 pixels later at 287
        // and ends at 287 + 335 = 622, 7 pixels short of the 629-pixel width.
        QTest::newRow("calculator panel") << "Panel1" << QRect(7, 40, 272, 249);
        QTest::newRow("notebook") << "OvcNotebook1" << QRect(287, 40, 335, 249);
        // The status bar fills the bottom of the frame: 297 + 19 = 316, the central widget's
        // height checked below.
        QTest::newRow("status bar") << "statusBar" << QRect(0, 297, 629, 19);
        // The three toolbar buttons are 26 pixels wide and sit edge to edge: 3, then 3 + 26 = 29,
        // then 29 + 26 = 55.
        QTest::newRow("reset button") << "btnReset" << QRect(3, 3, 26, 26);
        QTest::newRow("update button") << "btnUpdate" << QRect(29, 3, 26, 26);
        QTest::newRow("about button") << "btnAbout" << QRect(55, 3, 26, 26);
    }

    void layoutInPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        // Every row checks the central widget's size first, since each geometry only holds against
        // the 629 x 316 frame.
        QCOMPARE(window->centralWidget()->size(), QSize(629, 316));
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void visibleMenus()
    {
        ShellFixture f;
        MainWindow *window = f.create();
        QStringList bar;
        // The bar's actions are not filtered by visibility, so a hidden top-level menu would still
        // be listed here.
        for (const QAction *action : window->menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, QStringList({"&File", "&Edit", "&Norvale Online", "&Help"}));
        auto menu = [&](const char *name) { return window->findChild<QMenu *>(QLatin1String(name)); };
        // The scenario file's entries first, then the entries as they have always been.
        QCOMPARE(visibleEntries(menu("File1")),
                 QStringList({"&New", "O&pen...", "Open Rec&ent", "Sa&ve", "Save &As...", "-", "&Reset",
                              "Amortization &Schedule...", "Compare &Offers...", "-", "E&xit"}));
        QCOMPARE(visibleEntries(menu("Edit1")), QStringList({"&Undo", "&Redo"}));
        QCOMPARE(visibleEntries(menu("Internet1")),
                 QStringList({"&Norvale on the Web", "Brannick &Blog ...", "-", "Check for &New Version ..."}));
        QCOMPARE(visibleEntries(menu("BrannickontheWeb1")), QStringList({"&Home Page"}));
        QCOMPARE(visibleEntries(menu("Help1")), QStringList({"&About..."}));
        // The pop-up menu is found by object name among the window's children, not through the
        // menu bar.
        QCOMPARE(visibleEntries(window->findChild<QMenu *>(QStringLiteral("mnuPop"))),
                 QStringList({"&Reset", "Amortization &Schedule...", "Compare &Offers...", "-", "&About...", "-",
                              "E&xit"}));
        // The print entries are there, hidden and disabled.
        for (const char *name : {"mnuFilePrint", "mnuFilePrintSetup", "mnuPopPrint", "mnuPopPrinterSetup"}) {
            // This passes only when the action exists and is both hidden and disabled. The
            // action's name is the failure message.
            auto *entry = window->findChild<QAction *>(QLatin1String(name));
            QVERIFY2(entry && !entry->isVisible() && !entry->isEnabled(), name);
        }
    }

    void secondPageNamesTheVendorAsTheBrandWritesIt()
    {
        // The expected caption depends on the vendor host fixed at build time, so the test is
        // skipped for any other host.
        if (QLatin1String(build::vendorHost) != QLatin1String("norvaleweb.example"))
            QSKIP("built for another vendor host");
        ShellFixture f;
        MainWindow *window = f.create();
        auto *label = window->findChild<HtmlLabel *>(QStringLiteral("HTMLabel4"));
        QVERIFY(label);
        // Only the start of the raw text is compared. On failure the whole text is printed.
        QVERIFY2(label->document()->toRawText().startsWith(
                     QStringLiteral("Visit NorvaleWeb.example and choose")),
                 qPrintable(label->document()->toRawText()));
    }

    void statusBarThresholds_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::addColumn<QString>("text");
        const QString invite = QStringLiteral("Click to visit Norvaleweb");
        const QString slogan = QStringLiteral("Norvaleweb - Financial Calculators for YOUR Web site!");
        // The cursor turns from hand to arrow between x = 90 and x = 91. The invitation text stays
        // up to x = 96 and the slogan returns at x = 97, so the two thresholds differ.
        QTest::newRow("90: hand") << 90 << Qt::PointingHandCursor << invite;
        QTest::newRow("91: arrow") << 91 << Qt::ArrowCursor << invite;
        QTest::newRow("93: arrow, still the invitation") << 93 << Qt::ArrowCursor << invite;
        QTest::newRow("96: last pixel of the invitation") << 96 << Qt::ArrowCursor << invite;
        QTest::newRow("97: the slogan") << 97 << Qt::ArrowCursor << slogan;
    }

    void statusBarThresholds()
    {
        QFETCH(int, x);
        QFETCH(Qt::CursorShape, cursor);
        QFETCH(QString, text);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        StatusBar *bar = statusBarOf(window);
        // Before any mouse move, panel 1 shows the slogan and is 531 pixels wide.
        QCOMPARE(bar->panelText(1), QStringLiteral("Norvaleweb - Financial Calculators for YOUR Web Site!"));
        QCOMPARE(bar->panelWidth(1), 531);
        // y = 8 keeps the pointer inside the 19-pixel-high bar.
        QTest::mouseMove(bar, QPoint(x, 8));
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
        MainWindow *window = f.createAndShow();
        // x = 40 lies left of panel 1. Either mouse button must open the home page, with its
        // referral suffix, exactly once.
        QTest::mouseClick(statusBarOf(window), button, {}, QPoint(40, 9));
        QCOMPARE(f.desktop.openedTargets.size(), 1);
        QVERIFY(f.desktop.openedTargets[0].endsWith(QStringLiteral("/index.php?ref=kelvo100Free")));
        // A click at x = 300 falls in panel 1, so the count of opened targets must stay at one.
        QTest::mouseClick(statusBarOf(window), Qt::LeftButton, {}, QPoint(300, 9));
        QCOMPARE(f.desktop.openedTargets.size(), 1);
    }

    // The hint panel shows the long part of the hint under the mouse.
    void hintPanelFollowsTheMouse()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        StatusBar *bar = statusBarOf(window);
        auto *reset = window->findChild<PictureButton *>(QStringLiteral("btnReset"));
        QTest::mouseMove(reset, QPoint(10, 10));
        // QTRY_COMPARE polls until the hint appears or the wait times out, because the panel text
        // only changes once the mouse events have been handled.
        QTRY_COMPARE(bar->panelText(1), QStringLiteral(" Reset Default Values ..."));
        // The hint goes only to the status bar; the button carries no tooltip.
        QVERIFY(reset->toolTip().isEmpty());
        QTest::mouseMove(window->panel()->edtTerm(), QPoint(5, 5));
        QTRY_COMPARE(bar->panelText(1), QStringLiteral("Enter the number of payment periods"));
        auto *notebook = window->findChild<QTabWidget *>(QStringLiteral("OvcNotebook1"));
        // An empty spot of the notebook has no hint, so the panel is cleared rather than keeping
        // the previous hint.
        QTest::mouseMove(notebook, QPoint(300, 200));
        QTRY_COMPARE(bar->panelText(1), QString());
    }

    // The About box opens from the menu and from the pop-up menu, a new one
    // each time. It is centred with its 2-pixel frame on the 800 x 800
    // offscreen screen, not over the main window, which stands in the corner
    // here: ((800 - 312) / 2, (800 - 225) / 2).
    void aboutBoxIsNewEachTime()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        QCOMPARE(window->screen()->geometry(), QRect(0, 0, 800, 800));
        // With the window in the corner, centring on the screen and centring on the window give
        // different positions, so the frame check can tell them apart.
        window->move(0, 0);
        // Focus is put in the panel so the end of the test can check that closing the dialogs
        // returns it there.
        window->panel()->edtInterest()->setFocus();
        // QPointer clears itself when its dialog is deleted, which is how each closed dialog is
        // shown to have been freed.
        QList<QPointer<QDialog>> seen;
        for (const char *command : {"About1", "mnuPopAbout"}) {
            whileModal([&](QDialog *dialog) {
                seen << dialog;
                QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
                QCOMPARE(dialog->windowTitle(), QStringLiteral(" About Norvale Free Loan Calculator, 1.00"));
                QCOMPARE(dialog->frameGeometry(), QRect(244, 287, 312, 225));
                // The link is drawn blue, and red under the mouse.
                auto *link = dialog->findChild<UrlLabel *>(QStringLiteral("urlHome"));
                QCOMPARE(link->currentTextColor(), QColor(Qt::blue));
                // The logo click and the link click each open the home page: two targets per
                // dialog, four in all.
                QTest::mouseClick(dialog->findChild<PictureLabel *>(QStringLiteral("imgLogo")),
                                  Qt::LeftButton);
                link->click();
            });
            window->findChild<QAction *>(QLatin1String(command))->trigger();
            // The first dialog must be destroyed before the second command runs, so the second
            // dialog is a new object.
            QTRY_VERIFY(seen.last().isNull());
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(f.desktop.openedTargets.size(), 4);
        for (const QString &target : f.desktop.openedTargets)
            QCOMPARE(target, AboutBox::homeUrl());
        QVERIFY(AboutBox::homeUrl().endsWith(QStringLiteral("/index.php?ref=kelvo100frmab")));
        // Focus goes back to the field that held it before the dialogs, once the last dialog has
        // gone.
        QTRY_COMPARE(QApplication::focusWidget(), window->panel()->edtInterest());
    }

    // Both commands open a new update dialog, which checks at once. The
    // check goes through a proxy on a loopback port where nothing listens,
    // so it fails without reaching any other host. The dialog is centred
    // with its frame on the screen: ((800 - 415) / 2, (800 - 224) / 2).
    void updateDialogOpensFromButtonAndMenu()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        QCOMPARE(window->screen()->geometry(), QRect(0, 0, 800, 800));
        window->move(0, 0);
        // Checked with QVERIFY so that, if the proxy could not be set, the test stops before any
        // dialog tries to reach the network.
        QVERIFY(f.sendUpdateChecksNowhere());

        QList<QPointer<QDialog>> dialogs;
        QTimer closer;
        closer.setInterval(10);
        // This runs every 10 ms while the test waits. A dialog is closed only after the
        // failed-check message has been shown, so its check has finished.
        connect(&closer, &QTimer::timeout, [&] {
            const bool checked = !f.desktop.messages.isEmpty()
                                 && f.desktop.messages.last().text.startsWith(QStringLiteral("Get Info failed due to:"));
            auto *dialog = window->findChild<QDialog *>(QStringLiteral("frmUpdate"));
            if (dialog && dialog->isVisible() && checked) {
                dialogs << dialog;
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Checking for a New Version ..."));
                QCOMPARE(dialog->frameGeometry(), QRect(192, 288, 415, 224));
                // Clearing the messages keeps the second dialog from being closed on the first
                // dialog's message before its own check has failed.
                f.desktop.messages.clear();
                dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
            }
        });
        closer.start();
        window->findChild<PictureButton *>(QStringLiteral("btnUpdate"))->click();
        // QTRY waits while the timer runs, since the check fails and the dialog closes through the
        // event loop.
        QTRY_COMPARE(dialogs.size(), 1);
        QTRY_VERIFY(dialogs[0].isNull());
        window->findChild<QAction *>(QStringLiteral("mnuInternetUpdate"))->trigger();
        QTRY_COMPARE(dialogs.size(), 2);
        // Each closing freed its dialog.
        QTRY_VERIFY(dialogs[0].isNull() && dialogs[1].isNull());
    }

    void resetRestoresTheDefaults()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        CalculatorPanel *panel = window->panel();
        panel->edtTerm()->setValue(120);
        panel->edtInterest()->setValue(5);
        // Reset is run from the pop-up menu's action. Afterwards each field shows its default and
        // the payment is recomputed from those defaults.
        window->findChild<QAction *>(QStringLiteral("mnuPopReset"))->trigger();
        QCOMPARE(panel->edtTerm()->text(), QStringLiteral("360"));
        QCOMPARE(panel->edtInterest()->text(), QStringLiteral("8.750"));
        QCOMPARE(panel->edtPayment()->text(), QStringLiteral("$786.70"));
        // Reset also moves the focus to the loan amount field.
        QCOMPARE(QApplication::focusWidget(), panel->edtLoan());
    }
};

NORVALE_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
