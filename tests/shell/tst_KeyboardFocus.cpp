// Which ways of moving, or seeming to move, the focus out of a panel field
// run a calculation pass. Every row starts as a user would: the amount
// 250000 typed over the selected amount, Tab to reach the row's field, then
// the row's action, all through the window system's own key and mouse
// events. Only a move to another control of the main window leaves a field;
// the menus, the dialogs, other windows and clicks on things that take no
// focus do not. At the end the window is closed and the settings file shows
// which pass was the last one.
#include "tests/shell/ShellFixture.h"

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "shell/AboutBox.h"
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/StatusBar.h"
#include "update/ui/UpdatePresenter.h"
#include "update/ui/UpdateDialog.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include <optional>

using namespace norvale;
using namespace norvale::test;

namespace {

// Each value is one way of leaving, or seeming to leave, the focused field; perform carries it
// out, and the data rows pair it with the number of passes it may start and where the focus must
// end up.
enum class Action {
    Tab,
    Backtab,
    ClickIntoRate,
    AltAlone,
    AltAloneThenClickIntoTerm,
    AltFThenEscape,
    AltNThenEscape,
    AltHThenEscape,
    FileResetByKeyboard,
    ScheduleWindowByCtrlM,
    ToolbarReset,
    ToolbarAboutThenOk,
    HelpAboutByKeyboardThenOk,
    ToolbarUpdateThenOk,
    PopupAboutThenOk,
    NotebookTab,
    NotebookPage,
    HtmlLabelLink,
    Picture,
    StatusBarWebPanel,
    StatusBarWebPanelRightClick,
    StatusBarHintPanel,
    PopupThenEscape,
    FieldOwnMenuThenEscape,
    DropDownThenEscape,
    Tooltip,
    StatusBarHint,
    OtherProgramActivates,
    SecondCopyKnocks,
    FileExitByKeyboard,
    PopupExit,
    WindowManagerClose,
};

// These three actions end with the window gone, so the test checks that it closed instead of
// looking for the focus, and their rows leave focusAfter empty.
bool closesTheWindow(Action action)
{
    return action == Action::FileExitByKeyboard || action == Action::PopupExit ||
           action == Action::WindowManagerClose;
}

// The QTest calls below take this QWindow, so their events go through the window system's path,
// with its shortcuts, focus on click and context menus; coordinates are those of the top-level
// widget, which must be shown to have a handle.
QWindow *windowOf(QWidget *widget)
{
    return widget->window()->windowHandle();
}

// A key as the window system delivers it: to the open menu if there is one,
// else to the focused control, shortcuts first.
void key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Goes to the top-level window and not to a widget, so the application routes the key the way
    // it routes a real one.
    QTest::keyClick(windowOf(window), key, modifiers);
}

// One press and release per character, each to whatever holds the focus; "250000" makes six
// clicks, replacing the amount's selected text.
void typeDigits(QWidget *window, const QString &digits)
{
    for (const QChar digit : digits)
        QTest::keyClick(windowOf(window), digit.toLatin1());
}

// A click as the window system delivers it, with the focus and context-menu
// handling that comes with it.
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton,
           std::optional<QPoint> at = std::nullopt)
{
    // Without a point, the click lands in the widget's middle; a given point is in the widget's
    // own coordinates and is mapped to the top-level window, which is where the QWindow events are
    // placed.
    const QPoint point = at.value_or(widget->rect().center());
    QTest::mouseClick(windowOf(widget), button, {}, widget->mapTo(widget->window(), point));
}

void hover(QWidget *widget)
{
    // A move with no button pressed, enough to bring up tooltips and status bar hints.
    QTest::mouseMove(windowOf(widget), widget->mapTo(widget->window(), widget->rect().center()));
}

// Probes every second pixel row by row and returns the first point that lies on a link, for
// example within 2000 probes on a 200 by 40 label; a label with no link, or of zero size, gives
// nullopt.
std::optional<QPoint> firstLinkPoint(const HtmlLabel *label)
{
    for (int y = 0; y < label->height(); y += 2)
        for (int x = 0; x < label->width(); x += 2)
            if (!label->anchorAt({x, y}).isEmpty())
                return QPoint(x, y);
    return std::nullopt;
}

// Closes the next dialog by its OK button once it is up and, for the update
// dialog, done with its check.
void closeDialogWhenUp(std::function<bool()> ready, std::function<QWidget *()> okButton)
{
    // A modal dialog's own event loop keeps the call that opened it from returning, so the closing
    // click is set up beforehand and runs from this timer inside that loop; the timer has no
    // parent and disposes of itself.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, okButton] {
        // Polls every 10 ms until the caller's condition holds, for example the update dialog
        // being shown with its check finished.
        if (!ready())
            return;
        // Stopped and handed to deleteLater before the click, because the click may end the
        // dialog's loop while this slot still runs; deleting the timer from inside its own timeout
        // is avoided this way.
        poll->stop();
        poll->deleteLater();
        click(okButton());
    });
    poll->start();
}

// The main window's modal dialog of that name while it is shown.
QDialog *shownDialog(const QWidget *window, const char *name)
{
    // findChild searches the whole tree by object name, so a hidden or not yet shown dialog is
    // found but then reported as null.
    auto *dialog = window->findChild<QDialog *>(QLatin1String(name));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

bool hasFocus(QWidget *control)
{
    // Null when no window of the application is active, which counts as no focus.
    QWidget *focused = QApplication::focusWidget();
    // The focus may sit on a child, such as the edit box inside the drop-down list, which still
    // counts as the list having it.
    return focused && (focused == control || control->isAncestorOf(focused));
}

// Returns the text after "Key=" on the first line that starts with it; trimming removes the "\r"
// of CRLF lines, so "Loan=250000\r" gives "250000", and a missing key gives a text that matches no
// expected value.
QString storedLine(const QByteArray &settings, const QByteArray &key)
{
    for (const QByteArray &line : settings.split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromLatin1(line.mid(key.size() + 1).trimmed());
    return QStringLiteral("<missing>");
}

} // namespace

class TestKeyboardFocus : public QObject {
    Q_OBJECT

private slots:
    void onlyAMoveToAnotherControlRunsAPass_data();
    void onlyAMoveToAnotherControlRunsAPass();

private:
    // Its QVERIFY and QTRY checks return only from perform, not from the test function, so the
    // caller has to ask whether the row has failed.
    void perform(Action action, ShellFixture &f);
};

void TestKeyboardFocus::onlyAMoveToAnotherControlRunsAPass_data()
{
    // Object name of the panel field that holds the focus when the action starts.
    QTest::addColumn<QString>("start");
    QTest::addColumn<Action>("action");
    // Passes that the action itself starts, counted on CalculatorPanel::passStarted.
    QTest::addColumn<int>("passes");
    // The control that has the focus afterwards; empty when the window closed.
    QTest::addColumn<QString>("focusAfter");
    // As the settings file holds them at the close.
    QTest::addColumn<QString>("loan");
    QTest::addColumn<QString>("payment");

    // Left by Tab, the amount's pass keeps the start-up payment as the last
    // one; a second pass would keep the payment of 250,000 instead.
    const QString list = QStringLiteral("cbFrequency");
    const QString startPayment = QStringLiteral("786.700405613372");
    const QString newPayment = QStringLiteral("1966.75101403343");
    const QString typed = QStringLiteral("250000");
    // Rows made here all start in the list and expect 250000 in the file; the reset rows use
    // newRow directly because the reset puts 100000 back.
    const auto row = [&](const char *name, Action action, int passes, const QString &focusAfter,
                         const QString &payment) {
        QTest::newRow(name) << list << action << passes << focusAfter << typed << payment;
    };

    // Tab from the list lands on the number of payments, so the list follows the amount in the tab
    // order.
    row("Tab to the next field", Action::Tab, 1, "edtTerm", newPayment);
    row("Shift+Tab to the field before", Action::Backtab, 1, "edtLoan", newPayment);
    row("click into another field", Action::ClickIntoRate, 1, "edtInterest", newPayment);
    // With no pass started, the last pass is the one that ran when the setup Tab left the amount,
    // so the start-up payment stays in the file.
    row("Alt alone, then Escape", Action::AltAlone, 0, list, startPayment);
    row("Alt alone, then a click into another field", Action::AltAloneThenClickIntoTerm, 1,
        "edtTerm", newPayment);
    row("Alt+F, then Escape", Action::AltFThenEscape, 0, list, startPayment);
    row("Alt+N, then Escape", Action::AltNThenEscape, 0, list, startPayment);
    row("Alt+H, then Escape", Action::AltHThenEscape, 0, list, startPayment);
    // The reset moves the focus to the amount: the list is left (a pass on
    // the default inputs), then the reset's own pass.
    QTest::newRow("File > Reset by keyboard")
        << list << Action::FileResetByKeyboard << 2 << "edtLoan" << "100000" << startPayment;
    // The schedule window becomes the active window and is closed again, and still no pass runs.
    row("Ctrl+M opens the schedule window, which is closed again", Action::ScheduleWindowByCtrlM, 0,
        list, startPayment);
    QTest::newRow("toolbar Reset")
        << list << Action::ToolbarReset << 2 << "edtLoan" << "100000" << startPayment;
    row("toolbar About, then OK", Action::ToolbarAboutThenOk, 0, list, startPayment);
    row("Help > About by keyboard, then OK", Action::HelpAboutByKeyboardThenOk, 0, list,
        startPayment);
    row("pop-up About, then OK", Action::PopupAboutThenOk, 0, list, startPayment);
    row("toolbar Check for New Version, then OK", Action::ToolbarUpdateThenOk, 0, list,
        startPayment);
    // The page switches to the second tab while the focus stays on the list.
    row("click on the notebook's other tab", Action::NotebookTab, 0, list, startPayment);
    row("click on a notebook page", Action::NotebookPage, 0, list, startPayment);
    row("click on a link of an HTML label", Action::HtmlLabelLink, 0, list, startPayment);
    row("click on the notebook's picture", Action::Picture, 0, list, startPayment);
    row("click on the status bar's web panel", Action::StatusBarWebPanel, 0, list, startPayment);
    row("right click on the status bar's web panel", Action::StatusBarWebPanelRightClick, 0, list,
        startPayment);
    row("click on the status bar's hint panel", Action::StatusBarHintPanel, 0, list, startPayment);
    row("right click opens the pop-up menu, then Escape", Action::PopupThenEscape, 0, list,
        startPayment);
    row("right click on the field opens its own menu, then Escape", Action::FieldOwnMenuThenEscape,
        0, list, startPayment);
    row("Alt+Down drops the list down, then Escape", Action::DropDownThenEscape, 0, list,
        startPayment);
    row("a tooltip comes up", Action::Tooltip, 0, list, startPayment);
    row("the status bar shows a hint", Action::StatusBarHint, 0, list, startPayment);
    row("another program takes the activation and gives it back", Action::OtherProgramActivates, 0,
        list, startPayment);
    row("a second copy brings the window to the front", Action::SecondCopyKnocks, 0, list,
        startPayment);
    // The reported case: the file holds the values of the pass that Tab ran.
    row("File > Exit by keyboard", Action::FileExitByKeyboard, 0, QString(), startPayment);
    row("pop-up menu's Exit", Action::PopupExit, 0, QString(), startPayment);
    row("the window manager's close (close button, Alt+F4)", Action::WindowManagerClose, 0,
        QString(), startPayment);

    // From the other fields, the typed amount not yet taken where it is
    // still in the amount field: no pass ever took 250000 in.
    QTest::newRow("Alt+F, then Escape, in the amount")
        << "edtLoan" << Action::AltFThenEscape << 0 << "edtLoan" << "100000" << "786.7";
    QTest::newRow("File > Exit by keyboard, in the amount")
        << "edtLoan" << Action::FileExitByKeyboard << 0 << QString() << "100000" << "786.7";
    // Reaching the number of payments left the amount and the list, two passes before the spy
    // exists, so 250000 and its payment are already in the file.
    QTest::newRow("Alt+N, then Escape, in the number of payments")
        << "edtTerm" << Action::AltNThenEscape << 0 << "edtTerm" << typed << newPayment;
    QTest::newRow("Alt+H, then Escape, in the rate")
        << "edtInterest" << Action::AltHThenEscape << 0 << "edtInterest" << typed << newPayment;
    QTest::newRow("pop-up menu, then Escape, in the rate")
        << "edtInterest" << Action::PopupThenEscape << 0 << "edtInterest" << typed << newPayment;
    QTest::newRow("the field's own menu, then Escape, in the amount")
        << "edtLoan" << Action::FieldOwnMenuThenEscape << 0 << "edtLoan" << "100000" << "786.7";
}

void TestKeyboardFocus::onlyAMoveToAnotherControlRunsAPass()
{
    QFETCH(QString, start);
    QFETCH(Action, action);
    QFETCH(int, passes);
    QFETCH(QString, focusAfter);
    QFETCH(QString, loan);
    QFETCH(QString, payment);

    ShellFixture f;
    MainWindow *window = f.createAndShow();
    CalculatorPanel *panel = window->panel();
    // The focus arrives only once the window is active, so this waits instead of checking once.
    QTRY_VERIFY(hasFocus(panel->edtLoan()));
    typeDigits(window, QStringLiteral("250000"));
    auto *startField = panel->findChild<QWidget *>(start);
    QVERIFY(startField);
    // Three Tabs reach the rate from the amount; the limit of four keeps a different tab order
    // from looping and lets the check below fail the row.
    for (int tabs = 0; tabs < 4 && !hasFocus(startField); ++tabs)
        key(window, Qt::Key_Tab);
    QVERIFY(hasFocus(startField));

    // Created only after the setup Tabs, so the passes they started are not counted against the
    // row.
    QSignalSpy spy(panel, &CalculatorPanel::passStarted);
    perform(action, f);
    // Stops here when a check inside perform failed, since that check could return only from
    // perform.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(spy.count(), passes);

    if (closesTheWindow(action)) {
        QTRY_VERIFY(!window->isVisible());
    } else {
        auto *expected = window->findChild<QWidget *>(focusAfter);
        QVERIFY(expected);
        // On failure, the message names the control that has the focus, or "nothing".
        QTRY_VERIFY2(hasFocus(expected), qPrintable(QApplication::focusWidget()
                                                        ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("nothing")));
        // The way out runs no pass of its own.
        key(window, Qt::Key_F, Qt::AltModifier);
        key(window, Qt::Key_X);
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(spy.count(), passes);
    }
    // Read once the window is hidden, after the close has written the file.
    const QByteArray settings = f.readSettings();
    QCOMPARE(storedLine(settings, "Loan"), loan);
    QCOMPARE(storedLine(settings, "Payment"), payment);
}

void TestKeyboardFocus::perform(Action action, ShellFixture &f)
{
    MainWindow *window = f.window.get();
    CalculatorPanel *panel = window->panel();
    // A lambda that returns a widget cannot use QVERIFY, so a missing control aborts the whole run
    // with qFatal.
    const auto find = [window](const char *name) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    };
    // Must be called before the step that opens the About box, which then blocks until the armed
    // timer clicks OK.
    const auto aboutOk = [window] {
        closeDialogWhenUp([window] { return shownDialog(window, "frmAbout") != nullptr; },
                          [window] {
                              return shownDialog(window, "frmAbout")
                                  ->findChild<QWidget *>(QStringLiteral("btnClose"));
                          });
    };
    // Only a QMenu counts; the drop-down list's own popup is not a QMenu, which the drop-down
    // action relies on.
    const auto popupOpen = [] {
        return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr;
    };
    // A right click where no control has a menu of its own.
    const auto rightClickOnPage = [&] {
        // Panel3 at (5, 5) is a spot with no control of its own menu, so the window's pop-up
        // mnuPop must open.
        click(find("Panel3"), Qt::RightButton, QPoint(5, 5));
        QTRY_VERIFY(popupOpen());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuPop"));
    };

    switch (action) {
    case Action::Tab: key(window, Qt::Key_Tab); break;
    case Action::Backtab: key(window, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Action::ClickIntoRate: click(panel->edtInterest()); break;
    case Action::AltAlone:
        key(window, Qt::Key_Alt);
        key(window, Qt::Key_Escape);
        break;
    case Action::AltAloneThenClickIntoTerm:
        key(window, Qt::Key_Alt);
        click(panel->edtTerm());
        break;
    case Action::AltFThenEscape:
    case Action::AltNThenEscape:
    case Action::AltHThenEscape: {
        const Qt::Key letter = action == Action::AltFThenEscape   ? Qt::Key_F
                               : action == Action::AltNThenEscape ? Qt::Key_N
                                                                  : Qt::Key_H;
        key(window, letter, Qt::AltModifier);
        QTRY_VERIFY(popupOpen());
        // The first Escape closes the menu, the second leaves the menu bar.
        key(window, Qt::Key_Escape);
        QTRY_VERIFY(!popupOpen());
        key(window, Qt::Key_Escape);
        break;
    }
    case Action::FileResetByKeyboard:
        key(window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(popupOpen());
        // R chooses Reset in the open File menu.
        key(window, Qt::Key_R);
        break;
    case Action::ScheduleWindowByCtrlM: {
        key(window, Qt::Key_M, Qt::ControlModifier);
        QWidget *schedule = nullptr;
        // Waits until some window other than the main window is active and keeps it in schedule.
        QTRY_VERIFY((schedule = QApplication::activeWindow()) && schedule != window);
        QCOMPARE(schedule->objectName(), QStringLiteral("frmSchedule"));
        windowOf(schedule)->close();
        QTRY_VERIFY(!schedule->isVisible());
        // The window manager hands the activation back to the main window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        break;
    }
    case Action::ToolbarReset: click(find("btnReset")); break;
    case Action::ToolbarAboutThenOk:
        aboutOk();
        click(find("btnAbout"));
        // findChild also finds hidden children, so this waits until the About box object is gone,
        // not merely hidden.
        QTRY_VERIFY(!window->findChild<QDialog *>(QStringLiteral("frmAbout")));
        break;
    case Action::HelpAboutByKeyboardThenOk:
        aboutOk();
        key(window, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(popupOpen());
        // A chooses About in the open Help menu.
        key(window, Qt::Key_A);
        QTRY_VERIFY(!window->findChild<QDialog *>(QStringLiteral("frmAbout")));
        break;
    case Action::PopupAboutThenOk:
        rightClickOnPage();
        aboutOk();
        // The pop-up menu is open from rightClickOnPage, so A chooses its About.
        key(window, Qt::Key_A);
        QTRY_VERIFY(!window->findChild<QDialog *>(QStringLiteral("frmAbout")));
        break;
    case Action::ToolbarUpdateThenOk: {
        QVERIFY(f.sendUpdateChecksNowhere());
        FakeDesktop &desktop = f.desktop;
        closeDialogWhenUp(
            [&desktop, window] {
                // The OK button is clicked only once the dialog is shown and the fake desktop's
                // last message begins with "Get Info failed", that is, once the check has ended.
                return shownDialog(window, "frmUpdate") && !desktop.messages.isEmpty() &&
                       desktop.messages.last().text.startsWith(QStringLiteral("Get Info failed"));
            },
            [window] {
                return shownDialog(window, "frmUpdate")
                    ->findChild<QWidget *>(QStringLiteral("btnClose"));
            });
        click(find("btnUpdate"));
        QTRY_VERIFY(!window->findChild<QDialog *>(QStringLiteral("frmUpdate")));
        break;
    }
    case Action::NotebookTab: {
        auto *notebook = static_cast<QTabWidget *>(find("OvcNotebook1"));
        QTabBar *tabs = notebook->tabBar();
        // The point is the middle of the second tab in the tab bar's own coordinates.
        click(tabs, Qt::LeftButton, tabs->tabRect(1).center());
        QCOMPARE(notebook->currentIndex(), 1);
        break;
    }
    case Action::NotebookPage: click(find("Panel3"), Qt::LeftButton, QPoint(5, 5)); break;
    case Action::HtmlLabelLink: {
        auto *label = static_cast<HtmlLabel *>(find("HTMLabel3"));
        // firstLinkPoint finds where the label shows a link; the click must open exactly one
        // target through the fake desktop.
        const std::optional<QPoint> link = firstLinkPoint(label);
        QVERIFY(link);
        click(label, Qt::LeftButton, link);
        QCOMPARE(f.desktop.openedTargets.size(), 1);
        break;
    }
    case Action::Picture:
        click(find("imgScreenShot"));
        QCOMPARE(f.desktop.openedTargets.size(), 1);
        break;
    case Action::StatusBarWebPanel:
    case Action::StatusBarWebPanelRightClick: {
        const Qt::MouseButton button =
            action == Action::StatusBarWebPanel ? Qt::LeftButton : Qt::RightButton;
        // (40, 9) is the point the rows take for the web panel; neither button may open a menu
        // there, and both must open the referral page once.
        click(window->findChild<StatusBar *>(QStringLiteral("statusBar")), button, QPoint(40, 9));
        QVERIFY(!popupOpen());
        QCOMPARE(f.desktop.openedTargets.size(), 1);
        QVERIFY(f.desktop.openedTargets[0].endsWith(QStringLiteral("/index.php?ref=kelvo100Free")));
        break;
    }
    case Action::StatusBarHintPanel:
        // A click at (300, 9) falls on the hint panel and opens nothing.
        click(window->findChild<StatusBar *>(QStringLiteral("statusBar")), Qt::LeftButton, QPoint(300, 9));
        QVERIFY(f.desktop.openedTargets.isEmpty());
        break;
    case Action::PopupThenEscape:
        rightClickOnPage();
        key(window, Qt::Key_Escape);
        QTRY_VERIFY(!popupOpen());
        break;
    case Action::FieldOwnMenuThenEscape:
        // Right click on the focused field itself, which brings up that field's own menu instead
        // of mnuPop.
        click(QApplication::focusWidget(), Qt::RightButton);
        QTRY_VERIFY(popupOpen());
        QVERIFY(QApplication::activePopupWidget()->objectName() != u"mnuPop");
        key(window, Qt::Key_Escape);
        QTRY_VERIFY(!popupOpen());
        break;
    case Action::DropDownThenEscape:
        // Alt+Down opens the list's drop-down popup, which is active but not a QMenu.
        key(window, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() && !popupOpen());
        key(window, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        break;
    case Action::Tooltip:
        hover(find("imgScreenShot"));
        QTRY_VERIFY(QToolTip::isVisible());
        // Hidden at once so the tooltip does not linger into the rest of the row.
        QToolTip::hideText();
        break;
    case Action::StatusBarHint:
        hover(find("btnReset"));
        // Hovering the Reset button puts its hint into status bar panel 1.
        QTRY_COMPARE(window->findChild<StatusBar *>(QStringLiteral("statusBar"))->panelText(1), QStringLiteral(" Reset Default Values ..."));
        break;
    case Action::OtherProgramActivates:
    case Action::SecondCopyKnocks: {
        // A window of the test itself that takes the activation; it is destroyed at the end of
        // this block.
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // A second copy calls bringToFront, another program's leaving is played by a plain
        // activateWindow.
        if (action == Action::SecondCopyKnocks)
            window->bringToFront();
        else
            window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        break;
    }
    case Action::FileExitByKeyboard:
        key(window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(popupOpen());
        key(window, Qt::Key_X);
        break;
    case Action::PopupExit:
        rightClickOnPage();
        key(window, Qt::Key_X);
        break;
    // Closing through the QWindow goes the way of the window manager's close button or Alt+F4.
    case Action::WindowManagerClose: windowOf(window)->close(); break;
    }
}

NORVALE_TEST_MAIN(TestKeyboardFocus)
#include "tst_KeyboardFocus.moc"
