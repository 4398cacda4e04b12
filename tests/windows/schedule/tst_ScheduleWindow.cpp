// The schedule window offscreen: what it shows for a loan, the messages
// for inputs that give no table, extras and dates, the clipboard, the
// chart's read-out and the keyboard and accessibility of its controls.
// Expected figures come from an exact-fraction computation (python3
// fractions), written down here.
#include "loan/core/DateForm.h"
#include "tests/windows/schedule/WindowFixture.h"

#include "windows/schedule/ScheduleChart.h"
#include "windows/schedule/ScheduleSummaryText.h"
#include "windows/schedule/ScheduleTableModel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

// Registering the two types lets the data-driven tests hold them in QTest columns.
Q_DECLARE_METATYPE(norvale::schedule::LoanInputs)
Q_DECLARE_METATYPE(norvale::schedule::ExtraPayments)

namespace {

// The label's text with its no-break spaces read as spaces.
QString labelText(const ScheduleWindow &window, const char *name)
{
    // A label that is missing, or hidden within the window, reads as empty, so a hidden summary
    // passes the isEmpty checks the same as a blank one.
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(&window) ? QString(label->text()).replace(QChar::Nbsp, u' ')
                                                : QString();
}

const ScheduleTableModel &tableModel(const ScheduleWindow &window)
{
    // The view's model is taken as a ScheduleTableModel for scheduleRow. That function maps a view
    // row to a payment index, or to none for year and totals rows.
    return *qobject_cast<const ScheduleTableModel *>(window.table()->model());
}

// The table row that shows a payment (index 0 is payment 1); -1 when none.
int viewRowOf(const ScheduleWindow &window, qsizetype payment)
{
    // Scans from the top, and the first view row mapped to the payment wins.
    const ScheduleTableModel &model = tableModel(window);
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.scheduleRow(row) == payment)
            return row;
    return -1;
}

// The payment rows the table shows, year and totals rows left out.
int paymentRows(const ScheduleWindow &window)
{
    const ScheduleTableModel &model = tableModel(window);
    int payments = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        payments += model.scheduleRow(row).has_value();
    return payments;
}

QStringList viewRowTexts(const ScheduleWindow &window, int row)
{
    const QAbstractItemModel *model = window.table()->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells;
}

// The cells of a payment's row (index 0 is payment 1).
QStringList rowTexts(const ScheduleWindow &window, qsizetype payment)
{
    return viewRowTexts(window, viewRowOf(window, payment));
}

QStringList headerTexts(const ScheduleWindow &window)
{
    const QAbstractItemModel *model = window.table()->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// The six columns shown when there are no dates, extras or rate changes.
const QStringList plainHeader{"Period", "Payment", "Interest", "Principal", "Balance",
                              "Cumulative interest"};

} // namespace

class TestScheduleWindow : public QObject {
    Q_OBJECT

private slots:
    void theInputsNameEveryKindOfExtra()
    {
        // As the page's heading lists them: each kind of extra by its figures.
        const Loan loan{10000000, calc::Frequency::Monthly, 360, 8'750'000};
        // The expected texts read these figures as 50.00 with each payment, 1,000.00 with payment
        // 12, and 250.00 every 12 payments from payment 6. The last check shows that a schedule
        // with no recurring extra lists no recurring line at all, not a zero one.
        const ExtraPayments extras(5000, {{12, 100000}}, RecurringExtra{25000, 12, 6});
        const Schedule schedule = buildSchedule(loan, extras);
        const QList<SummaryItem> items =
            inputItems(schedule, PaymentDates(), calc::NumberLocale::unitedStates());
        QVERIFY(items.contains(SummaryItem{"Extra per payment", "$50.00"}));
        QVERIFY(items.contains(SummaryItem{"One-off extras", "$1,000.00 with payment 12"}));
        QVERIFY(items.contains(SummaryItem{"Recurring extra", "$250.00 every 12 payments from payment 6"}));
        QVERIFY(!inputItems(buildSchedule(loan), PaymentDates(), calc::NumberLocale::unitedStates())
                     .contains(SummaryItem{"Recurring extra", "$0.00 every 1 payments from payment 1"}));
    }

    void showsTheLoan_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("summary");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("lastRow");
        // At 12% a year each month takes 1%: payment 1 pays 10.00 interest and 497.51 principal,
        // leaving 502.49. Payment 2's interest is 1% of that, 5.02, so the total is 15.02.
        QTest::newRow("two monthly payments at 12%")
            << loanOf(1000, monthly, 2, 12) << 2
            << QStringList{"Regular payment: $507.51", "Payments made: 2", "Last payment: $507.51",
                           "Total interest: $15.02", "Total paid: $1,015.02", "Paid off in: 0.17 years"}
            << QStringList{"1", "$507.51", "$10.00", "$497.51", "$502.49", "$10.00"}
            << QStringList{"2", "$507.51", "$5.02", "$502.49", "$0.00", "$15.02"};
        // 100.10 / 4 = 25.025 rounds up to 25.03. Three of those pay 75.09, so the last payment is
        // 25.01.
        QTest::newRow("rate 0, the tie rounds up, the last payment is smaller")
            << loanOf(100.10, monthly, 4, 0) << 4
            << QStringList{"Regular payment: $25.03", "Last payment: $25.01", "Total interest: $0.00",
                           "Total paid: $100.10"}
            << QStringList{"1", "$25.03", "$0.00", "$25.03", "$75.07", "$0.00"}
            << QStringList{"4", "$25.01", "$0.00", "$25.01", "$0.00", "$0.00"};
        QTest::newRow("30 years monthly at 8.75%")
            << loanOf(100000, monthly, 360, 8.75) << 360
            << QStringList{"Regular payment: $786.70", "Payments made: 360", "Last payment: $787.67",
                           "Total interest: $183,212.97", "Total paid: $283,212.97",
                           "Paid off in: 30.00 years"}
            << QStringList{"1", "$786.70", "$729.17", "$57.53", "$99,942.47", "$729.17"}
            << QStringList{"360", "$787.67", "$5.70", "$781.97", "$0.00", "$183,212.97"};
        // The first day's interest is 250,000 × 6% / 365 = 41.096, shown as $41.10.
        QTest::newRow("10,000 daily payments")
            << loanOf(250000, daily365, 10000, 6) << 10000
            << QStringList{"Regular payment: $50.94", "Payments made: 10,000", "Last payment: $73.29",
                           "Total interest: $259,422.35", "Total paid: $509,422.35"}
            << QStringList{"1", "$50.94", "$41.10", "$9.84", "$249,990.16", "$41.10"}
            << QStringList{"10000", "$73.29", "$0.01", "$73.28", "$0.00", "$259,422.35"};
    }

    void showsTheLoan()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, rows);
        QFETCH(QStringList, summary);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, lastRow);
        WindowFixture f;
        ScheduleWindow &window = f.shown(inputs);
        QCOMPARE(window.message(), QString());
        QCOMPARE(headerTexts(window), plainHeader);
        QCOMPARE(paymentRows(window), rows);
        QCOMPARE(rowTexts(window, 0), firstRow);
        // Payments are zero-based, so rows - 1 is the last payment.
        QCOMPARE(rowTexts(window, rows - 1), lastRow);
        const QString line = labelText(window, "lblSummary");
        for (const QString &part : summary)
            QVERIFY2(line.contains(part), qPrintable(line + " lacks " + part));
        QVERIFY(labelText(window, "lblWarnings").isEmpty());
        QVERIFY(f.desktop.messages.isEmpty());
    }

    void badInputsGiveAMessageInTheWindow_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("words");
        // 0 and -12 payments give the same message; the last row is one payment over the 1,000,000
        // limit the message names.
        QTest::newRow("no payments") << loanOf(1000, monthly, 0, 5) << "at least one payment";
        QTest::newRow("a negative count") << loanOf(1000, monthly, -12, 5) << "at least one payment";
        QTest::newRow("a negative amount") << loanOf(-1000, monthly, 12, 5) << "amount borrowed is negative";
        QTest::newRow("a negative rate") << loanOf(1000, monthly, 12, -5) << "rate is negative";
        QTest::newRow("over a million payments") << loanOf(1000, daily365, 1000001, 5) << "at most 1,000,000";
    }

    void badInputsGiveAMessageInTheWindow()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, words);
        WindowFixture f;
        // Starting from a good 12-payment loan shows that a bad one clears an existing table and
        // summary, not merely one that was never filled.
        ScheduleWindow &window = f.shown(loanOf(1000, monthly, 12, 5));
        QCOMPARE(paymentRows(window), 12);

        window.setLoan(inputs);
        QVERIFY2(window.message().contains(words), qPrintable(window.message()));
        QVERIFY(window.findChild<QLabel *>("lblMessage")->isVisible());
        QCOMPARE(window.table()->model()->rowCount(), 0);
        QVERIFY(labelText(window, "lblSummary").isEmpty());
        // Export, print and copy are all disabled while no schedule is shown.
        for (const char *name : {"btnExport", "btnPrint", "btnCopy"})
            QVERIFY2(!window.findChild<QAbstractButton *>(name)->isEnabled(), name);
        // The message stays in the window; no desktop message box was raised.
        QVERIFY(f.desktop.messages.isEmpty());

        // The next good pass brings the table back.
        window.setLoan(loanOf(1000, monthly, 2, 12));
        QCOMPARE(window.message(), QString());
        QCOMPARE(paymentRows(window), 2);
        QVERIFY(window.findChild<QAbstractButton *>("btnExport")->isEnabled());
    }

    void warningsInWords_data()
    {
        // A warning comes with a table that still builds, so the window's message stays empty.
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("words");
        // 0.01 over 1,000 payments at 0% is 0.00001 a payment.
        QTest::newRow("payment rounds to 0.00") << loanOf(0.01, monthly, 1000, 0) << "rounds to 0.00";
        // At 1,200% a year the monthly interest on 1,000.00 is 1,000.00;
        // 0.001% more would be needed to repay anything.
        QTest::newRow("the loan never amortises") << loanOf(1000, monthly, 24, 1200) << "principal";
    }

    void warningsInWords()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, words);
        WindowFixture f;
        ScheduleWindow &window = f.shown(inputs);
        QCOMPARE(window.message(), QString());
        QVERIFY2(labelText(window, "lblWarnings").contains(words),
                 qPrintable(labelText(window, "lblWarnings")));
    }

    // setLoan on a hidden window builds nothing: schedule() stays null until the window is shown.
    // After close, a 3-payment loan leaves the old 2-payment schedule in place until the next
    // show.
    void aClosedWindowBuildsWhenShown()
    {
        WindowFixture f;
        f.window.setLoan(loanOf(1000, monthly, 2, 12));
        QVERIFY(!f.window.schedule());
        f.window.show();
        QVERIFY(f.window.schedule());
        QCOMPARE(paymentRows(f.window), 2);
        f.window.close();
        f.window.setLoan(loanOf(300, monthly, 3, 0));
        QCOMPARE(f.window.schedule()->rowCount(), 2);
        f.window.show();
        QCOMPARE(paymentRows(f.window), 3);
    }

    void extrasKeepTheScheduleWithoutThem()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(100000, monthly, 360, 8.75));
        const auto withoutExtras = window.scheduleWithoutExtras();

        // 100.00 more with each payment clears the loan at payment 238, whose extra is 0.00. That
        // makes 237 extras of 100.00, or 23,700.00, and 360 − 238 = 122 payments saved.
        window.setExtras({10000, {}});
        // The schedule without extras compares equal before and after extras change; only a new
        // loan replaces it.
        QCOMPARE(window.scheduleWithoutExtras(), withoutExtras);
        QCOMPARE(headerTexts(window), (QStringList{"Period", "Payment", "Interest", "Principal", "Extra",
                                                   "Balance", "Cumulative interest"}));
        QCOMPARE(paymentRows(window), 238);
        QCOMPARE(rowTexts(window, 237),
                 (QStringList{"238", "$734.78", "$5.32", "$729.46", "$0.00", "$0.00", "$110,882.68"}));
        const QString line = labelText(window, "lblSummary");
        for (const QString part : {"Total extra: $23,700.00", "Interest saved: $72,330.29",
                                   "Payments saved: 122", "Total paid: $210,882.68"})
            QVERIFY2(line.contains(part), qPrintable(line + " lacks " + part));

        window.setExtras({});
        QCOMPARE(window.scheduleWithoutExtras(), withoutExtras);
        // With no extras, the shown schedule is the one without extras.
        QCOMPARE(window.schedule(), withoutExtras);
        QCOMPARE(headerTexts(window), plainHeader);
        QVERIFY(!labelText(window, "lblSummary").contains("Interest saved"));

        // A new loan builds a new schedule without extras.
        window.setLoan(loanOf(100000, monthly, 240, 8.75));
        QVERIFY(window.scheduleWithoutExtras() != withoutExtras);
        QCOMPARE(paymentRows(window), 240);
    }

    void firstPaymentDateAddsTheDateColumn()
    {
        WindowFixture f;
        // 1,200 over 3 payments at 0%. The dates step a month at a time from 31 January and are
        // clamped to each month's last day.
        ScheduleWindow &window = f.shown(loanOf(1200, monthly, 3, 0));
        window.setFirstPaymentDate(QDate(2024, 1, 31));
        QCOMPARE(headerTexts(window).mid(0, 3), (QStringList{"Period", "Date", "Payment"}));
        // Month ends clamp: 31 January, 29 February (2024 is a leap year), 31 March.
        QCOMPARE(rowTexts(window, 1).at(1), calc::shortDateText(QDate(2024, 2, 29)));
        QCOMPARE(rowTexts(window, 2).at(1), calc::shortDateText(QDate(2024, 3, 31)));
        QVERIFY(labelText(window, "lblSummary")
                    .contains("Paid off on: " + calc::shortDateText(QDate(2024, 3, 31))));

        // An invalid date removes the Date column and the payoff date again.
        window.setFirstPaymentDate(QDate());
        QCOMPARE(headerTexts(window), plainHeader);
        QVERIFY(!labelText(window, "lblSummary").contains("Paid off on"));
    }

    void noCalendarSaysWhy()
    {
        WindowFixture f;
        // Payments on a 360-day year have no calendar, so the date adds no column, and the notes
        // mention the 360.
        ScheduleWindow &window = f.shown(loanOf(1200, daily360, 3, 0));
        window.setFirstPaymentDate(QDate(2024, 1, 31));
        QCOMPARE(headerTexts(window), plainHeader);
        QVERIFY2(labelText(window, "lblNotes").contains("360"), qPrintable(labelText(window, "lblNotes")));
    }

    void copiesRowsAsTabSeparatedText_data()
    {
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<QString>("expected");
        // 300 over 3 payments at 0% pays 100.00 each and leaves 200.00, 100.00 and 0.00. Cells are
        // joined by tabs, and every line, the header included, ends in '\n'.
        const QString header = "Period\tPayment\tInterest\tPrincipal\tBalance\tCumulative interest\n";
        const QString one = "1\t$100.00\t$0.00\t$100.00\t$200.00\t$0.00\n";
        const QString two = "2\t$100.00\t$0.00\t$100.00\t$100.00\t$0.00\n";
        const QString three = "3\t$100.00\t$0.00\t$100.00\t$0.00\t$0.00\n";
        QTest::newRow("nothing selected copies all") << QList<int>{} << header + one + two + three;
        QTest::newRow("one row") << QList<int>{1} << header + two;
        // Rows selected as 2 then 0 are copied in table order, so payment 1 comes before payment
        // 3.
        QTest::newRow("rows picked apart, in order") << QList<int>{2, 0} << header + one + three;
    }

    void copiesRowsAsTabSeparatedText()
    {
        QFETCH(QList<int>, selectedRows);
        QFETCH(QString, expected);
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(300, monthly, 3, 0));
        ScheduleTableView *table = window.table();
        table->setFocus();
        for (const int row : selectedRows)
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Setting the clipboard first makes a copy that never happened fail the comparison.
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    // share is the fraction across the plot's width. 1,200 over 12 payments at 0% is 100.00 a
    // payment, so halfway is payment 6 with 600.00 left.
    void chartReadsOutThePeriodUnderTheMouse_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("left edge: before the first payment")
            << 0.0 << QStringList{"Before the first payment", "Balance: $1,200.00",
                                  "Cumulative interest: $0.00"};
        QTest::newRow("middle: after payment 6")
            << 0.5 << QStringList{"Payment 6", "Balance: $600.00", "Cumulative interest: $0.00"};
        QTest::newRow("right edge: paid off")
            << 1.0 << QStringList{"Payment 12", "Balance: $0.00", "Cumulative interest: $0.00"};
    }

    void chartReadsOutThePeriodUnderTheMouse()
    {
        QFETCH(double, share);
        QFETCH(QStringList, lines);
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(1200, monthly, 12, 0));
        ScheduleChart *chart = window.chart();
        // The plot rectangle is worked out from the chart's own rect and font, so the mouse lands
        // where the plot is drawn.
        const QRect plot = chart->picture().plotRect(chart->rect(), chart->font());
        const QPoint at(plot.left() + static_cast<int>(share * plot.width()), plot.center().y());
        QTest::mouseMove(chart, at);
        // The mark is polled, so it may follow the move event after a delay.
        QTRY_VERIFY(chart->markedPoint().has_value());
        QCOMPARE(chart->readoutText().split('\n'), lines);
        // The accessible description carries the same text as the read-out.
        QCOMPARE(chart->accessibleDescription(), chart->readoutText());

        // Below the plot nothing is marked.
        QTest::mouseMove(chart, QPoint(at.x(), chart->height() - 2));
        // Two pixels above the chart's bottom edge is below the plot, so nothing is marked.
        QTRY_VERIFY(!chart->markedPoint().has_value());
    }

    void chartReadOutHasAKeyboardPath()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(1200, monthly, 12, 0));
        ScheduleChart *chart = window.chart();
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_End);
        // Points run from 0, before the first payment, to 12, the last payment. Left moves back
        // one point to 11, where 100.00 is still owed.
        QCOMPARE(chart->markedPoint(), std::optional<qsizetype>(12));
        QTest::keyClick(chart, Qt::Key_Left);
        QCOMPARE(chart->markedPoint(), std::optional<qsizetype>(11));
        QVERIFY(chart->readoutText().contains("Balance: $100.00"));
        QTest::keyClick(chart, Qt::Key_Home);
        QCOMPARE(chart->markedPoint(), std::optional<qsizetype>(0));
    }

    void everyControlHasAnAccessibleName()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(1000, monthly, 12, 5));
        QVERIFY(!window.accessibleName().isEmpty());
        const QList<QWidget *> widgets = window.findChildren<QWidget *>();
        int controls = 0;
        for (QWidget *widget : widgets) {
            // Buttons, item views, labels, the chart and the what-if area count as controls. The
            // table's own children, such as its headers and its viewport's widgets, are skipped.
            const bool control = qobject_cast<QAbstractButton *>(widget) ||
                                 qobject_cast<QAbstractItemView *>(widget) ||
                                 qobject_cast<QLabel *>(widget) || qobject_cast<ScheduleChart *>(widget) ||
                                 widget == window.whatIfArea();
            if (!control || widget->parent() == window.table() ||
                widget->parentWidget() == window.table()->viewport())
                continue;
            ++controls;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        // At least nine controls must be checked, so the loop cannot pass by finding none.
        QVERIFY(controls >= 9);
    }

    void buttonsHaveMnemonicsAndEscapeCloses()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(1000, monthly, 12, 5));
        for (const char *name : {"btnExport", "btnPrint", "btnCopy"})
            QVERIFY2(window.findChild<QAbstractButton *>(name)->text().contains('&'), name);
        QTest::keyClick(&window, Qt::Key_Escape);
        // Escape closes the window; the check is polled because hiding may follow the key press
        // after a delay.
        QTRY_VERIFY(!window.isVisible());
    }

    void summaryPairsNeverPart_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow window") << 520;
        QTest::newRow("starting width") << ScheduleWindow::initialSize.width();
    }

    // Rebuilds the label's word wrapping with QTextLayout at the label's contents width, over the
    // first line of its text. Pairs are separated by three spaces. A pair broken across lines
    // would leave a piece without ": " or ending in ':'. At least two lines are needed for the
    // check to mean anything.
    void summaryPairsNeverPart()
    {
        QFETCH(int, width);
        WindowFixture f;
        f.window.resize(width, ScheduleWindow::initialSize.height());
        ScheduleWindow &window = f.shown(loanOf(250000, monthly, 360, 6.875));
        window.setExtras({20000, {{12, 1020000}}});
        window.setFirstPaymentDate(QDate(2026, 12, 17));
        const auto *label = window.findChild<QLabel *>("lblSummary");
        // The lines the label breaks its pairs into, at its own width.
        const QString pairs = label->text().section(u'\n', 0, 0);
        QTextLayout layout(pairs, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << pairs.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(" | ")));
        for (const QString &line : lines) {
            for (const QString &pair : line.split(QStringLiteral("   "), Qt::SkipEmptyParts)) {
                const QString words = QString(pair).replace(QChar::Nbsp, u' ');
                QVERIFY2(words.contains(": ") && !words.endsWith(':'), qPrintable(lines.join(" | ")));
            }
        }
        // No-break spaces hold a pair's words and its figure together, as in "Total paid: $".
        QVERIFY(label->text().contains(QString("Total\u00a0paid:\u00a0$")));
    }

    void summarySaysWhyTheMainWindowsTotalDiffers_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<ExtraPayments>("extras");
        QTest::addColumn<QStringList>("words");
        // The main window: 1,642.3212... × 360 = 591,235.93; the rows add to 591,237.62.
        QTest::newRow("30 years at 6.875%")
            << loanOf(250000, monthly, 360, 6.875) << ExtraPayments{}
            << QStringList{"main window's total paid, $591,235.93", "unrounded payment times 360",
                           "so it comes to $591,237.62."};
        // With extras, the sentence compares against the loan without them, since that is the loan
        // the main window's total describes.
        QTest::newRow("with extras the loan without them is compared")
            << loanOf(250000, monthly, 360, 6.875) << ExtraPayments{20000, {}}
            << QStringList{"$591,235.93", "without the extras it comes to $591,237.62."};
        QTest::newRow("no difference, no sentence")
            << loanOf(1200, monthly, 12, 0) << ExtraPayments{} << QStringList{};
    }

    void summarySaysWhyTheMainWindowsTotalDiffers()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(ExtraPayments, extras);
        QFETCH(QStringList, words);
        WindowFixture f;
        ScheduleWindow &window = f.shown(inputs);
        window.setExtras(extras);
        const QStringList lines = labelText(window, "lblSummary").split(u'\n');
        if (words.isEmpty()) {
            QCOMPARE(lines.size(), 1);
            return;
        }
        // One sentence, on a line of its own under the figures, in sight.
        QCOMPARE(lines.size(), 2);
        // The second line holds exactly one sentence: no ". " inside it.
        QCOMPARE(lines[1].count(". "), 0);
        for (const QString &part : words)
            QVERIFY2(lines[1].contains(part), qPrintable(lines[1] + " lacks " + part));
        QVERIFY(window.findChild<QLabel *>("lblSummary")->isVisible());
    }

    void lastPaymentSaysItsExtra()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(100000, monthly, 360, 8.75));
        window.setExtras({20000, {}});
        // The reference: payment 185 is 786.70 and clears the last 85.23 with an extra.
        QVERIFY2(labelText(window, "lblSummary").contains("Last payment: $786.70 + $85.23 extra"),
                 qPrintable(labelText(window, "lblSummary")));
        // Row 184 is payment 185: the regular 786.70 plus an extra of 85.23, leaving 0.00.
        QCOMPARE(rowTexts(window, 184).mid(0, 6),
                 (QStringList{"185", "$786.70", "$6.31", "$780.39", "$85.23", "$0.00"}));
        window.setExtras({});
        // The three spaces after the figure show that the pair ends there, with no extra part.
        QVERIFY(labelText(window, "lblSummary").contains("Last payment: $787.67   "));
    }

    void yearAndTotalsRowsUnderThePayments()
    {
        WindowFixture f;
        ScheduleWindow &window = f.shown(loanOf(1000, monthly, 2, 12));
        const int rows = window.table()->model()->rowCount();
        // Two payments plus one year row and one totals row. The totals row leaves Balance and
        // Cumulative interest blank.
        QCOMPARE(rows, 4);
        QCOMPARE(viewRowTexts(window, 2),
                 (QStringList{"\u25be Year 1", "$1,015.02", "$15.02", "$1,000.00", "$0.00", "$15.02"}));
        QCOMPARE(viewRowTexts(window, 3),
                 (QStringList{"Total", "$1,015.02", "$15.02", "$1,000.00", "", ""}));
        // Weekly payments without dates: loan years of 52 payments.
        window.setLoan(loanOf(5200, calc::Frequency::Weekly, 104, 0));
        // Payments 1 to 52 fill view rows 0 to 51, so Year 1 is row 52. Payments 53 to 104 then
        // take rows 53 to 104, Year 2 is row 105, and Total is row 106.
        QCOMPARE(viewRowTexts(window, 52).first(), QString("\u25be Year 1"));
        QCOMPARE(viewRowTexts(window, 105).first(), QString("\u25be Year 2"));
        QCOMPARE(viewRowTexts(window, 106).first(), QString("Total"));
    }

    void whatIfPanelGoesIntoItsArea()
    {
        WindowFixture f;
        // The what-if area stays hidden until a panel is set. Setting a panel widens the window
        // past its starting width.
        QCOMPARE(f.window.whatIfArea()->isVisibleTo(&f.window), false);
        auto *panel = new QLineEdit;
        panel->setMinimumWidth(220);
        f.window.setWhatIfPanel(panel);
        QVERIFY(f.window.width() > ScheduleWindow::initialSize.width());
        QVERIFY(f.window.whatIfArea()->isAncestorOf(panel));
        f.shown(loanOf(1000, monthly, 12, 5));
        QVERIFY(panel->isVisible());
        QVERIFY(f.window.table()->isVisible());
    }
};

NORVALE_TEST_MAIN(TestScheduleWindow)
#include "tst_ScheduleWindow.moc"
