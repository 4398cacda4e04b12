// The main window and the schedule window together: the menu entries and
// Ctrl+M open it (or bring it to the front), it follows every pass that
// succeeds and keeps what it shows when a pass fails, and the settings file
// is the same whether it was opened or not.
#include "tests/shell/ShellFixture.h"

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "windows/schedule/ScheduleTableModel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/schedule/ScheduleWindow.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>

using namespace norvale;
using namespace norvale::test;
using norvale::schedulewindow::ScheduleWindow;

namespace {

ScheduleWindow *scheduleWindowOf(MainWindow *window)
{
    return window->findChild<ScheduleWindow *>(QStringLiteral("frmSchedule"));
}

// The payments the table shows (its year and totals rows left out).
int tableRows(ScheduleWindow *schedule)
{
    const auto *model = qobject_cast<const schedulewindow::ScheduleTableModel *>(schedule->table()->model());
    int payments = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        payments += model->scheduleRow(row).has_value();
    return payments;
}

// The summary with its no-break spaces read as spaces.
QString summaryOf(ScheduleWindow *schedule)
{
    return schedule->findChild<QLabel *>(QStringLiteral("lblSummary"))->text().replace(QChar::Nbsp, u' ');
}

// A pass as leaving the term field starts it; what it throws goes to the
// application's hook, as it does from the field's event.
void passWithTerm(MainWindow *window, double term)
{
    window->panel()->edtTerm()->setValue(term);
    try {
        window->panel()->calculate(window->panel()->edtTerm());
    } catch (...) {
        reportUncaught(window->panel()->edtTerm(), std::current_exception());
    }
}

} // namespace

class TestScheduleLink : public QObject {
    Q_OBJECT

private slots:
    void opensFromMenusAndShortcut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("File menu entry") << "mnuFileSchedule";
        QTest::newRow("pop-up menu entry") << "mnuPopSchedule";
        QTest::newRow("Ctrl+M") << QString();
    }

    void opensFromMenusAndShortcut()
    {
        QFETCH(QString, how);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        // Built on first use only.
        QVERIFY(!scheduleWindowOf(window));
        if (how.isEmpty())
            QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
        else
            window->findChild<QAction *>(how)->trigger();

        ScheduleWindow *schedule = scheduleWindowOf(window);
        QVERIFY(schedule);
        QTRY_VERIFY(schedule->isVisible());
        QVERIFY(!schedule->isModal());
        // The starting size, widened by the what-if panel beside the table,
        // but never beyond the screen's room (the panel's parts would be cut
        // off at the edge).
        const QRect room = window->screen()->availableGeometry();
        const QRect placed = schedule->frameGeometry();
        QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(placed.x()).arg(placed.y())
                                                         .arg(placed.width()).arg(placed.height())));
        QCOMPARE(schedule->height(), ScheduleWindow::initialSize.height());
        QVERIFY(placed.width() == room.width() ||
                schedule->width() > ScheduleWindow::initialSize.width());
        QVERIFY(schedule->width() < 2 * ScheduleWindow::initialSize.width());
        // Beside the main window (to a pixel or two of frame rounding) and
        // level with it, or, where the screen has no room for that, against
        // the screen's edge on the side with more room.
        const QRect owner = window->frameGeometry();
        const bool beside = qAbs(placed.left() - owner.right() - 1) <= 2 ||
                            qAbs(owner.left() - placed.right() - 1) <= 2;
        const bool atAnEdge = placed.left() == room.left() || placed.right() == room.right();
        QVERIFY2((beside || atAnEdge) &&
                     (qAbs(placed.top() - owner.top()) <= 2 || placed.bottom() == room.bottom()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 beside %5,%6 %7x%8")
                                .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                .arg(owner.x()).arg(owner.y()).arg(owner.width()).arg(owner.height())));
        // The default inputs: 100,000.00 monthly over 360 payments at 8.75%.
        QCOMPARE(tableRows(schedule), 360);
        QVERIFY(summaryOf(schedule).contains("Regular payment: $786.70"));
        // The main window stays usable.
        QVERIFY(window->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void shortcutShowsInTheMenu()
    {
        ShellFixture f;
        MainWindow *window = f.create();
        QCOMPARE(window->findChild<QAction *>("mnuFileSchedule")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(!window->findChild<QAction *>("mnuFileSchedule")->icon().isNull());
        QVERIFY(!window->findChild<QAction *>("mnuPopSchedule")->icon().isNull());
    }

    void raisesWhenOpen()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
        ScheduleWindow *schedule = scheduleWindowOf(window);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(schedule));
        const QPoint placed = schedule->pos();
        // Moved by the user, then the main window is used again.
        schedule->move(placed + QPoint(40, 30));
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(window));

        QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(window->findChildren<ScheduleWindow *>().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(schedule));
        // Centred the first time only.
        QCOMPARE(schedule->pos(), placed + QPoint(40, 30));

        schedule->close();
        window->findChild<QAction *>("mnuFileSchedule")->trigger();
        QVERIFY(schedule->isVisible());
        QCOMPARE(scheduleWindowOf(window), schedule);
    }

    void followsEverySuccessfulPass()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        window->findChild<QAction *>("mnuFileSchedule")->trigger();
        ScheduleWindow *schedule = scheduleWindowOf(window);
        QCOMPARE(tableRows(schedule), 360);

        passWithTerm(window, 120);
        QCOMPARE(tableRows(schedule), 120);
        // 100,000.00 monthly over 120 payments at 8.75%.
        QVERIFY2(summaryOf(schedule).contains("Regular payment: $1,253.27"), qPrintable(summaryOf(schedule)));

        window->findChild<QAction *>("mnuFileReset")->trigger();
        QCOMPARE(tableRows(schedule), 360);

        // A count of 0 is a pass the main window gets through (its payment
        // is 0); the schedule says in words why it has no table.
        passWithTerm(window, 0);
        QCOMPARE(tableRows(schedule), 0);
        QVERIFY(schedule->message().contains("at least one payment"));
        QVERIFY(f.desktop.messages.isEmpty());
    }

    void failedPassLeavesTheScheduleAsItWas()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        passWithTerm(window, 120);
        window->findChild<QAction *>("mnuFileSchedule")->trigger();
        ScheduleWindow *schedule = scheduleWindowOf(window);
        QCOMPARE(tableRows(schedule), 120);
        const auto shown = schedule->schedule();
        const QString summary = summaryOf(schedule);

        // A number of payments beyond 32 bits is no integer: the pass fails.
        passWithTerm(window, 3e9);
        QVERIFY(!f.desktop.messages.isEmpty());
        QCOMPARE(schedule->schedule(), shown);
        QCOMPARE(tableRows(schedule), 120);
        QCOMPARE(summaryOf(schedule), summary);
    }

    void settingsFileIsTheSameWithTheScheduleOpened()
    {
        QByteArray without;
        {
            ShellFixture f;
            MainWindow *window = f.createAndShow();
            passWithTerm(window, 120);
            window->close();
            without = f.readSettings();
        }
        QVERIFY(!without.isEmpty());
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        window->findChild<QAction *>("mnuFileSchedule")->trigger();
        passWithTerm(window, 120);
        window->close();
        QCOMPARE(f.readSettings(), without);
    }

    // The what-if inputs in the schedule window, end to end: extras and a
    // first date reach the table and the export, and a solved value taken
    // with "Use these values" runs the main window's pass, which the
    // schedule then follows. Figures from an exact decimal computation:
    // 100,000.00 at 8.750 % monthly paid with 1,000.00 takes 180 payments
    // (the last 796.09), whose level payment is 999.45; 500.00 over 180
    // payments repays 50,027.58.
    void whatIfEndToEnd()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        window->findChild<QAction *>("mnuFileSchedule")->trigger();
        ScheduleWindow *schedule = scheduleWindowOf(window);
        QVERIFY(schedule);
        auto *whatIf = schedule->findChild<QWidget *>(QStringLiteral("pnlWhatIf"));
        QVERIFY(whatIf);
        QVERIFY(whatIf->isVisible());
        QCOMPARE(tableRows(schedule), 360);

        QTest::keyClicks(schedule->findChild<QLineEdit *>("edtExtraPerPayment"), "100");
        QCOMPARE(schedule->schedule()->extras().perPayment, 10000);
        QVERIFY(tableRows(schedule) < 360);
        schedule->findChild<QCheckBox *>("chkFirstPayment")->setChecked(true);
        schedule->findChild<QDateEdit *>("dteFirstPayment")->setDate(QDate(2027, 1, 15));

        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("plan.csv"));
        f.desktop.saveAnswers.enqueue(SaveDialogResult{true, csv, 0});
        QTest::mouseClick(schedule->findChild<QPushButton *>("btnExport"), Qt::LeftButton);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readLine().trimmed(),
                 QByteArray("Period,Date,Payment,Interest,Principal,Extra,Balance,"
                            "Cumulative interest"));
        QVERIFY(written.readLine().startsWith("1,2027-01-15,"));

        auto *affordable = schedule->findChild<QLineEdit *>("edtAffordablePayment");
        auto *solve = schedule->findChild<QPushButton *>("btnSolve");
        auto *use = schedule->findChild<QPushButton *>("btnUseValues");
        const auto solveAndUse = [&](const char *choice, const char *payment) {
            schedule->findChild<QRadioButton *>(choice)->setChecked(true);
            affordable->clear();
            QTest::keyClicks(affordable, payment);
            QTest::mouseClick(solve, Qt::LeftButton);
            QVERIFY(use->isEnabled());
            QTest::mouseClick(use, Qt::LeftButton);
        };
        solveAndUse("rbSolveCount", "1000");
        QCOMPARE(window->panel()->edtTerm()->text(), QStringLiteral("180"));
        QCOMPARE(window->panel()->edtPayment()->text(), QStringLiteral("$999.45"));
        QCOMPARE(schedule->schedule()->loan().count, 180);

        solveAndUse("rbSolveAmount", "500");
        QCOMPARE(double(window->panel()->edtLoan()->value()), 50027.58);
        QCOMPARE(window->panel()->edtPayment()->text(), QStringLiteral("$500.00"));
        QCOMPARE(schedule->schedule()->loan().amount, 5002758);
        QVERIFY(f.desktop.messages.isEmpty());
    }
};

NORVALE_TEST_MAIN(TestScheduleLink)
#include "tst_ScheduleLink.moc"
