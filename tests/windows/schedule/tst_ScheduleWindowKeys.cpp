// The schedule window in a user's hands, through real key and mouse
// events: the Tab order round the window (the what-if panel as one block,
// the table and the chart one stop each, the buttons), the table's year
// rows opened and closed by keyboard and mouse, the what-if area hidden
// and narrowed, and the window's room at 1024 × 768.
#include "loan/core/DateForm.h"
#include "tests/windows/schedule/WindowFixture.h"

#include "windows/schedule/ScheduleChart.h"
#include "windows/schedule/ScheduleTableModel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/whatif/WhatIfPanel.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

namespace {

// The window as the main window builds it: the real what-if panel in its
// area, both following one loan model, wired the same way.
struct PanelFixture : WindowFixture {
    // Kept as a member so the tests can ask whether the focus is inside the panel and can walk its
    // focus chain. It is built before the constructor body runs, so the window receives it there.
    whatif::WhatIfPanel *panel =
        new whatif::WhatIfPanel(nullptr, calc::NumberLocale::unitedStates());

    // Hands the panel to the window and makes it follow the fixture's loan model. Its extras and
    // first-payment-date signals go to the window's setters, so edits made in the panel reach the
    // table and the chart.
    PanelFixture()
    {
        window.setWhatIfPanel(panel);
        panel->followLoan(&model);
        QObject::connect(panel, &whatif::WhatIfPanel::extrasChanged, &window,
                         &ScheduleWindow::setExtras);
        QObject::connect(panel, &whatif::WhatIfPanel::firstPaymentDateChanged, &window,
                         &ScheduleWindow::setFirstPaymentDate);
    }

    // Key clicks only move the focus within an active window. A failed wait only warns, so a
    // platform that refuses activation still runs the test, and the focus checks then report the
    // problem.
    ScheduleWindow &active(const LoanInputs &inputs)
    {
        shown(inputs);
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("schedule window was not activated");
        return window;
    }
};

// The object names expected after the panel's own stops, in Tab order. They are compared exactly
// against everything after the panel's run of stops.
const QStringList afterThePanel{"tblSchedule", "chtSchedule", "btnExport", "btnPrint",
                                "btnCopy",     "btnWhatIf",   "btnClose"};

// The focus stops met by pressing key from start until the focus comes
// back to start (at most 80 presses).
QList<QWidget *> focusRound(QWidget *start, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // The list starts with the widget that actually took the focus, which is not start if start
    // refuses it.
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget *> stops{QApplication::focusWidget()};
    // The cap stops a chain that never comes back to start from looping forever. The list then
    // holds at most 81 stops.
    for (int press = 0; press < 80; ++press) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QWidget *now = QApplication::focusWidget();
        // The loop ends when the focus is lost or comes back to start. Start is not added a second
        // time, so a closed ring lists each stop once.
        if (!now || now == start)
            break;
        stops << now;
    }
    return stops;
}

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names << (widget ? widget->objectName() : QStringLiteral("<none>"));
    return names;
}

// Searches all descendants by object name and returns null when nothing matches.
QAbstractButton *buttonOf(const ScheduleWindow &window, const char *name)
{
    return window.findChild<QAbstractButton *>(QLatin1String(name));
}

// The view's model must be the ScheduleTableModel itself. A proxy model in between would make the
// cast null.
const ScheduleTableModel &tableModel(const ScheduleWindow &window)
{
    return *qobject_cast<const ScheduleTableModel *>(window.table()->model());
}

// Column 0 holds the period, or a triangle and the year on a year row, or "Total".
QString periodCell(const ScheduleWindow &window, int row)
{
    return window.table()->model()->index(row, 0).data().toString();
}

} // namespace

// Drives the window through QTest key and mouse events. Each test builds its own fixture, so no
// window state carries from one test to the next, apart from the collapsed what-if area shared
// within a run.
class TestScheduleWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void tabGoesRoundThePanelTableChartAndButtons()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(100000, monthly, 360, 8.75));
        // The panel's first stop, wherever its own order puts it.
        QWidget *first = f.panel->nextInFocusChain();
        // The focus chain after the panel can begin with widgets that take no Tab focus or are
        // hidden. Those are skipped until a real stop is found.
        while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible())
            first = first->nextInFocusChain();
        QVERIFY(f.panel->isAncestorOf(first));

        // The ring starts inside the panel, so the panel's stops come first and the window's stops
        // follow.
        const QList<QWidget *> forward = focusRound(first, Qt::Key_Tab);
        const QStringList names = namesOf(forward);
        qsizetype panelStops = 0;
        // Counts only the leading run of panel stops. A panel widget reached later in the ring
        // breaks the exact comparison with afterThePanel.
        while (panelStops < forward.size() && f.panel->isAncestorOf(forward[panelStops]))
            ++panelStops;
        QVERIFY2(panelStops >= 3, qPrintable(names.join(", ")));
        QCOMPARE(names.mid(panelStops), afterThePanel);

        // Every stop is named, shown, and where the user can see it.
        const auto *scroller = window.findChild<QScrollArea *>("scrWhatIf");
        for (QWidget *stop : forward) {
            QVERIFY2(!stop->objectName().isEmpty(), qPrintable(names.join(", ")));
            QVERIFY2(!stop->accessibleName().isEmpty(), qPrintable(stop->objectName()));
            QVERIFY2(stop->isVisible(), qPrintable(stop->objectName()));
        }
        // The last field of the panel, reached backwards from the table, is
        // scrolled into the area's view.
        window.table()->setFocus(Qt::TabFocusReason);
        // One Shift+Tab from the table must land on the panel's last stop. That stop is the entry
        // just before the table in the forward ring.
        QTest::keyClick(window.table(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *last = QApplication::focusWidget();
        QCOMPARE(last, forward[panelStops - 1]);
        // Maps the field's origin into the viewport's coordinates. Any overlap with the viewport
        // rectangle counts as scrolled into view.
        const QRect inViewport(last->mapTo(scroller->viewport(), QPoint()), last->size());
        QVERIFY2(scroller->viewport()->rect().intersects(inViewport),
                 qPrintable(last->objectName()));

        // Shift+Tab goes the same way back.
        QList<QWidget *> backward = focusRound(first, Qt::Key_Backtab, Qt::ShiftModifier);
        // The backward ring keeps first at the front and lists the rest in reverse. For example, a
        // forward ring [a, b, c] comes back as [a, c, b], and reversing its tail gives [a, b, c]
        // again.
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(namesOf(backward), names);
    }

    // Keys and modifiers are stored as int and cast back when used. "<panel>" stands for any
    // widget inside the what-if panel rather than one name.
    void tableAndChartAreOneStopEach_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab leaves the table for the chart")
            << int(Qt::Key_Tab) << int(Qt::NoModifier) << "tblSchedule"
            << "chtSchedule";
        // Both Tab and Ctrl+Tab are expected to leave the table, so neither one moves between its
        // cells.
        QTest::newRow("Ctrl+Tab leaves the table too")
            << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "tblSchedule"
            << "chtSchedule";
        QTest::newRow("Ctrl+Shift+Tab goes back out of it to the what-if panel")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << "tblSchedule"
            << "<panel>";
        QTest::newRow("Shift+Tab goes back from the chart to the table")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "chtSchedule"
            << "tblSchedule";
        QTest::newRow("Tab leaves the chart for Export")
            << int(Qt::Key_Tab) << int(Qt::NoModifier) << "chtSchedule"
            << "btnExport";
    }

    // The row names state each expectation. The check compares the focused widget's object name,
    // or only its ancestry for "<panel>".
    void tableAndChartAreOneStopEach()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, from);
        QFETCH(QString, to);
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(100000, monthly, 360, 8.75));
        auto *start = window.findChild<QWidget *>(from);
        start->setFocus(Qt::TabFocusReason);
        // A current cell in the middle of the table, at row 3 and column 2, would give a
        // cell-to-cell Tab somewhere to go. The test checks that the focus leaves the table
        // instead.
        if (start == window.table())
            window.table()->setCurrentIndex(window.table()->model()->index(3, 2));
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *now = QApplication::focusWidget();
        if (to == "<panel>")
            QVERIFY2(f.panel->isAncestorOf(now), qPrintable(now->objectName()));
        else
            QCOMPARE(now->objectName(), to);
    }

    // 1200 over 12 monthly payments at 0% gives 12 even payments, so rows and chart points line up
    // one to one.
    void arrowsMoveRowsInTheTableAndTheReadOutInTheChart()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(1200, monthly, 12, 0));
        ScheduleTableView *table = window.table();
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        // Two Down presses from row 0 reach row 2. The selection is one span, and its first member
        // is the starting row 2.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 2);
        QCOMPARE(table->selectedSpans().size(), 1);
        QCOMPARE(table->selectedSpans()[0].first, 2);

        QTest::keyClick(table, Qt::Key_Tab);
        ScheduleChart *chart = window.chart();
        QCOMPARE(QApplication::focusWidget(), chart);
        // Two Right presses end on point 1, and the read-out for that point begins "Payment 1".
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(chart->markedPoint(), std::optional<qsizetype>(1));
        QVERIFY(chart->readoutText().startsWith("Payment 1"));
    }

    // A screen reader asks a cell whether it is focused, and Qt answers
    // "yes" for the current cell: with the focus on the chart no cell is
    // current, and back in the table the user is where they left it.
    void noCellSeemsFocusedOnceTheTableIsLeft()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(1200, monthly, 12, 0));
        ScheduleTableView *table = window.table();
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(3, 0));
        // The lambda queries the accessible interface again on every call, so each check reads the
        // cell's state as it is now. Cell (3, 0) is the current index set just above.
        const auto cellState = [table] {
            QAccessibleTableInterface *face =
                QAccessible::queryAccessibleInterface(table)->tableInterface();
            return face->cellAt(3, 0)->state();
        };
        QVERIFY(cellState().focused);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.chart());
        // With the focus on the chart, the same cell must no longer report focus.
        QVERIFY(!cellState().focused);
        QTest::keyClick(window.chart(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), table);
        // Coming back with Shift+Tab keeps row 3 current, so the cell reports focus again.
        QCOMPARE(table->currentIndex().row(), 3);
        QVERIFY(cellState().focused);
    }

    void tableAndChartShowWhenTheyHaveTheFocus()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(1200, monthly, 12, 0));
        ScheduleChart *chart = window.chart();
        QWidget *rows = window.table()->viewport();
        // The chart's highlight colour is used for the table viewport's frame as well.
        const QColor highlight = chart->palette().color(QPalette::Highlight);
        // The frame runs along every edge, two pixels deep.
        const auto framed = [&](QWidget *widget) {
            // Five samples cover the frame: the left edge at x 0 and x 1 (two pixels deep), the
            // right edge, the top, and the bottom at h - 2. Every one must be the highlight
            // colour.
            const QImage image = widget->grab().toImage();
            const int w = image.width(), h = image.height();
            for (const QPoint at : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2),
                                    QPoint(w / 2, 0), QPoint(w / 2, h - 2)})
                if (image.pixelColor(at) != highlight)
                    return false;
            return true;
        };
        // Tab from Close wraps round into the panel, so neither the table nor the chart holds the
        // focus.
        QTest::keyClick(buttonOf(window, "btnClose"), Qt::Key_Tab);
        QWidget *field = QApplication::focusWidget();
        QVERIFY(f.panel->isAncestorOf(field));
        QVERIFY(!framed(rows));
        QVERIFY(!framed(chart));
        // Backwards from the first field of the panel: Close, the toggle, ...
        buttonOf(window, "btnExport")->setFocus(Qt::TabFocusReason);
        // Shift+Tab from Export reaches the chart, the stop just before it.
        QTest::keyClick(buttonOf(window, "btnExport"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), chart);
        QVERIFY(framed(chart));
        QVERIFY(!framed(rows));
        QTest::keyClick(chart, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window.table());
        QVERIFY(framed(rows));
        QVERIFY(!framed(chart));
    }

    void yearRowsOpenAndCloseByKeyboardAndMouse()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(2400, monthly, 24, 0));
        // The 24 monthly payments start on 15 March 2024 and run to February 2026: 10 in 2024, 12
        // in 2025 and 2 in 2026. With three year rows and one total that makes 28 rows. The 2024
        // year row sits at row 10, after its 10 payments in rows 0 to 9.
        window.setFirstPaymentDate(QDate(2024, 3, 15));
        ScheduleTableView *table = window.table();
        const ScheduleTableModel &model = tableModel(window);
        // 2024: March to December, 10 payments; 2025: 12; 2026: 2; then the totals.
        QCOMPARE(model.rowCount(), 24 + 3 + 1);
        QCOMPARE(periodCell(window, 10), QString("\u25be 2024"));
        QCOMPARE(periodCell(window, 27), QString("Total"));

        table->setFocus(Qt::TabFocusReason);
        // The current row 4 lies inside 2024. Left closes that year and hides its 10 payments: 28
        // - 10 = 18 rows. The closed year row moves up to row 0, and the current index follows it
        // there.
        table->setCurrentIndex(model.index(4, 0));
        QTest::keyClick(table, Qt::Key_Left);
        QCOMPARE(model.rowCount(), 18);
        QCOMPARE(periodCell(window, 0), QString("\u25b8 2024"));
        QCOMPARE(table->currentIndex().row(), 0);
        // Row 1 is now the first payment of 2025, due 15 January.
        QCOMPARE(model.index(1, 1).data().toString(),
                 calc::shortDateText(QDate(2025, 1, 15)));
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), 1);
        QTest::keyClick(table, Qt::Key_Up);
        // Right on the closed year row opens it again, giving 28 rows. The current index follows
        // the year row back to row 10.
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(model.rowCount(), 28);
        QCOMPARE(table->currentIndex().row(), 10);
        // Return on the open year row closes it again.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(model.rowCount(), 18);

        // A click on a year row's triangle cell opens it again.
        const QRect cell = table->visualRect(model.index(0, 0));
        // A click on the triangle cell of the closed year at row 0 opens it again.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(model.rowCount(), 28);
        QCOMPARE(periodCell(window, 10), QString("\u25be 2024"));

        // Copying a closed year copies none of its payments.
        table->setCurrentIndex(model.index(0, 0));
        // Minus with row 0 current closes 2024 again, so row 0 becomes its year row. Selecting
        // that whole row yields no payment spans.
        QTest::keyClick(table, Qt::Key_Minus);
        table->selectionModel()->select(model.index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        QVERIFY(table->selectedSpans().isEmpty());
    }

    void theWhatIfAreaHidesByKeyboardAndStaysHidden()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(100000, monthly, 360, 8.75));
        QAbstractButton *toggle = buttonOf(window, "btnWhatIf");
        QVERIFY(window.whatIfArea()->isVisible());
        const QString shownName = toggle->accessibleName();
        const int tableWidth = window.table()->width();

        // A mnemonic clicks its button with a short animation: wait for it.
        QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!window.whatIfArea()->isVisible());
        QVERIFY(window.isWhatIfCollapsed());
        // The toggle's accessible name changes with the state, and it must never be empty.
        QVERIFY(toggle->accessibleName() != shownName);
        QVERIFY(!toggle->accessibleName().isEmpty());
        QTRY_VERIFY(window.table()->width() > tableWidth);

        // Closed and opened again, and in another window of the same run.
        window.close();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.whatIfArea()->isVisible());
        {
            // The second window lives in its own scope, so it is destroyed before the focus checks
            // below.
            ScheduleWindow second(calc::NumberLocale::unitedStates());
            second.setWhatIfPanel(
                new whatif::WhatIfPanel(nullptr, calc::NumberLocale::unitedStates()));
            second.setLoan(loanOf(1000, monthly, 12, 5));
            second.show();
            QVERIFY(QTest::qWaitForWindowExposed(&second));
            QVERIFY(!second.whatIfArea()->isVisible());
        }

        // The focus inside the area does not vanish with it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(window.whatIfArea()->isVisible());
        // The area is visible again here, so the first Tab-focusable widget after the panel is a
        // field that can hold the focus.
        QWidget *field = f.panel->nextInFocusChain();
        while (!(field->focusPolicy() & Qt::TabFocus))
            field = field->nextInFocusChain();
        field->setFocus(Qt::TabFocusReason);
        // Hiding the area while one of its fields has the focus must hand the focus to the toggle,
        // so the focus is not lost with the hidden field.
        QTest::keyClick(field, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!window.whatIfArea()->isVisible());
        QCOMPARE(QApplication::focusWidget(), toggle);
        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(window.whatIfArea()->isVisible());
    }

    void theSplitterNarrowsTheWhatIfArea()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(100000, monthly, 360, 8.75));
        auto *sides = window.findChild<QSplitter *>("splWhatIf");
        // Handle 1 sits between the splitter's first two widgets. Dragging it to the right is
        // expected to narrow the what-if area.
        QWidget *handle = sides->handle(1);
        const int before = window.whatIfArea()->width();
        const QPoint grip = handle->rect().center();
        // The press is followed by ten moves of 30 pixels each, ending 300 pixels right. The
        // release happens there, well past the area's minimum.
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(handle, grip + QPoint(30 * step, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(300, 0));
        const int after = window.whatIfArea()->width();
        // Dragged well past it, the area stops at its minimum.
        QVERIFY2(after < before, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
        QCOMPARE(after, 200);
        // What no longer fits scrolls sideways inside the area.
        auto *scroller = window.findChild<QScrollArea *>("scrWhatIf");
        // A horizontal scroll bar is required only when the panel's minimum width exceeds the
        // viewport's width.
        if (f.panel->minimumSizeHint().width() > scroller->viewport()->width())
            QVERIFY(scroller->horizontalScrollBar()->isVisible());
    }

    void sideBySideWhenTheScreenHoldsBoth_data()
    {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<bool>("ownerMoves");
        QTest::addColumn<bool>("overlaps");
        QTest::newRow("2560 x 1440: room beside, the calculator stays")
            << QRect(0, 0, 2560, 1440) << false << false;
        QTest::newRow("1280 x 900: the calculator moves left") << QRect(0, 0, 1280, 900) << true
                                                                << false;
        QTest::newRow("1024 x 768: no room for both, the calculator stays")
            << QRect(0, 0, 1024, 768) << false << true;
    }

    // The calculator as it opens, centred; the schedule window as wide as
    // the table and the what-if panel ask.
    void sideBySideWhenTheScreenHoldsBoth()
    {
        QFETCH(QRect, room);
        QFETCH(bool, ownerMoves);
        QFETCH(bool, overlaps);
        // In 2560 × 1440 the centred calculator leaves about 960 pixels on each side. In 1280 ×
        // 900 it spans x 319 to 959, leaving only 320 pixels on the right. Moved to x 0, it leaves
        // 639 pixels, at least the 490 checked below. In 1024 × 768 even that move leaves only 383
        // pixels, so the calculator stays and the windows overlap.
        QRect owner(0, 0, 641, 370);
        owner.moveCenter(room.center());
        const QSize frame(1100, 640);
        const auto placed = ScheduleWindow::placeSideBySide(owner, frame, room, 650, 490);
        // Only a horizontal move is allowed: the size and top edge of the calculator stay the
        // same.
        QCOMPARE(placed.owner != owner, ownerMoves);
        QCOMPARE(placed.owner.size(), owner.size());
        QCOMPARE(placed.owner.top(), owner.top());
        QVERIFY(room.contains(placed.owner));
        QVERIFY(room.contains(placed.window));
        QCOMPARE(placed.window.intersects(placed.owner), overlaps);
        if (!overlaps)
            QVERIFY(placed.window.width() >= 490);
    }

    // Wider figures widen the table's columns; the splitter stays where it
    // was, so what the user aims at in the what-if panel does not move away.
    void theSplitterMovesOnlyWhenDragged()
    {
        // A nine-billion loan with large extras widens the table's figures. The splitter's sizes
        // and the panel's position must stay as they were.
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(1000, monthly, 12, 5));
        auto *sides = window.findChild<QSplitter *>("splWhatIf");
        const QList<int> before = sides->sizes();
        const QPoint panelAt = f.panel->mapTo(&window, QPoint());
        window.setLoan(loanOf(9000000000, monthly, 360, 8.75));
        window.setExtras({123456789, {}});
        QCoreApplication::processEvents();
        QCOMPARE(sides->sizes(), before);
        QCOMPARE(f.panel->mapTo(&window, QPoint()), panelAt);
    }

    void everyColumnFitsAt1024By768WithExtrasAndDates()
    {
        PanelFixture f;
        // The room a 1024 × 768 screen leaves, the main window at its left.
        const QRect room(0, 0, 1024, 768);
        const QRect owner(0, 0, 420, 520);
        // The frame adds 480 pixels to the window's initial width. It is placed beside a
        // calculator at the left of a 1024 × 768 room and must end inside that room.
        const QSize frame(ScheduleWindow::initialSize.width() + 480,
                          ScheduleWindow::initialSize.height());
        const QRect placed = ScheduleWindow::placeBeside(owner, frame, room, 700);
        QVERIFY(placed.right() <= room.right());
        // The window is resized to the placed size before it is shown, as it would open on such a
        // screen.
        f.window.resize(placed.size());
        ScheduleWindow &window = f.active(loanOf(250000, monthly, 360, 6.875));
        window.setExtras({20000, {}});
        window.setFirstPaymentDate(QDate(2026, 12, 17));
        QHeaderView *header = window.table()->horizontalHeader();
        const int last = header->count() - 1;
        QCOMPARE(window.table()->model()->headerData(last, Qt::Horizontal).toString(),
                 QString("Cumulative interest"));
        // Column widths settle after layout, so QTRY waits until the last column's right edge lies
        // within the viewport.
        QTRY_VERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                         window.table()->viewport()->width(),
                     qPrintable(QString("%1 + %2 > %3")
                                    .arg(header->sectionViewportPosition(last))
                                    .arg(header->sectionSize(last))
                                    .arg(window.table()->viewport()->width())));
        // The last column must still be wide enough for its whole header text.
        QVERIFY(header->sectionSize(last) >=
                header->fontMetrics().horizontalAdvance("Cumulative interest"));
        QVERIFY(window.whatIfArea()->isVisible());
        QVERIFY(window.whatIfArea()->width() >= 200);
    }

    void theChartDrawsAtTheWindowsMinimumSize()
    {
        PanelFixture f;
        ScheduleWindow &window = f.active(loanOf(100000, monthly, 360, 8.75));
        window.setExtras({20000, {}});
        // Small enough for an 800 × 600 screen with a window frame.
        QVERIFY2(window.minimumSizeHint().width() <= 780 && window.minimumSizeHint().height() <= 560,
                 qPrintable(QString("%1 x %2").arg(window.minimumSizeHint().width())
                                .arg(window.minimumSizeHint().height())));
        window.resize(window.minimumSizeHint());
        QTRY_COMPARE(window.size(), window.minimumSizeHint());
        ScheduleChart *chart = window.chart();
        const QImage image = chart->grab().toImage();
        // Some of the balance's line shows inside the plot, not only the legend's sample.
        const QRect plot = chart->picture().plotRect(chart->rect(), chart->font());
        QVERIFY2(plot.height() >= 20, qPrintable(QString("%1 x %2 in %3 x %4")
                                                     .arg(plot.width()).arg(plot.height())
                                                     .arg(chart->width()).arg(chart->height())));
        int inked = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                inked += image.pixelColor(x, y) == ChartPicture::balanceColour;
        QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
        // Every legend label must lie wholly inside the chart.
        for (const ChartPicture::LegendEntry &entry :
             chart->picture().legendLayout(chart->rect(), chart->font()))
            QVERIFY2(chart->rect().contains(entry.label), qPrintable(entry.text));
    }

    void placedBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        const QSize wide(1000, 560);
        // The room is 1280 × 900 wide. The owner ends at x 419, and 420 + 820 = 1240 fits on its
        // right.
        QTest::newRow("room on the right")
            << QRect(20, 40, 400, 500) << QSize(820, 560) << QRect(420, 40, 820, 560);
        // The owner starts at x 860 and only 20 pixels remain on its right. On the left the window
        // ends against the owner: 860 - 820 = 40.
        QTest::newRow("room on the left only")
            << QRect(860, 40, 400, 500) << QSize(820, 560) << QRect(40, 40, 820, 560);
        // 1280 - 420 = 860 pixels remain on the right, less than 1000. The window is narrowed to
        // 860 and kept beside the owner.
        QTest::newRow("too wide: narrowed to the wider side")
            << QRect(20, 40, 400, 500) << wide << QRect(420, 40, 860, 560);
        // Both sides are 440 pixels wide, short of the 700 passed in. The window keeps its full
        // 1000 pixels against the room's right edge and overlaps the owner.
        QTest::newRow("no usable side: against the wider side")
            << QRect(440, 40, 400, 500) << wide << QRect(280, 40, 1000, 560);
        // At the owner's top of 600, a 560-high window would run past 899. It moves up to 340 so
        // its bottom meets the room's bottom.
        QTest::newRow("kept on the screen vertically")
            << QRect(20, 600, 400, 280) << QSize(820, 560) << QRect(420, 340, 820, 560);
    }

    void placedBesideTheMainWindow()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        const QRect room(0, 0, 1280, 900);
        // All rows share one 1280 × 900 room and the 700 passed in. The result must match exactly
        // and stay inside the room.
        const QRect placed = ScheduleWindow::placeBeside(owner, frame, room, 700);
        QCOMPARE(placed, expected);
        QVERIFY(room.contains(placed));
    }
};

NORVALE_TEST_MAIN(TestScheduleWindowKeys)
#include "tst_ScheduleWindowKeys.moc"
