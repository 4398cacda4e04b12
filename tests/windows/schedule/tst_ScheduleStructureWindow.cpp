// The loan structure group in the schedule window, through real keys: rate
// changes, interest-only payments, a balloon, a lower payment after an
// extra and accelerated biweekly payments, each entered by keyboard; the
// table's Rate column, the summary's figures, the CSV export read back and
// compared with norvale-loan's output byte for byte, and the chart's marks.
// Expected figures come from tests/loan/schedule/structure_reference.py.
#include "tests/cli/CliProcess.h"
#include "tests/windows/schedule/WindowFixture.h"

#include "windows/schedule/ChartStructureMarks.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/whatif/LoanStructurePanel.h"
#include "windows/whatif/WhatIfPanel.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

namespace {

// The window as the main window builds it, with the structure wired too.
struct StructureFixture : WindowFixture {
    // The panel is made without a parent; setWhatIfPanel below puts it inside the window, and
    // find() searches only under the window, so that is what lets the tests reach the panel's
    // fields by name.
    whatif::WhatIfPanel *panel =
        new whatif::WhatIfPanel(nullptr, calc::NumberLocale::unitedStates());

    // The wiring follows the main window: the panel goes into the window, follows the fixture's
    // loan model, and then its extras and structure signals drive the window's setters. Keys typed
    // in a panel field therefore reach the schedule without the test calling any setter itself.
    StructureFixture()
    {
        window.setWhatIfPanel(panel);
        panel->followLoan(&model);
        QObject::connect(panel, &whatif::WhatIfPanel::extrasChanged, &window,
                         &ScheduleWindow::setExtras);
        QObject::connect(panel, &whatif::WhatIfPanel::structureChanged, &window,
                         &ScheduleWindow::setStructure);
    }

    // Looks a widget up by object name anywhere under the window. When nothing matches it logs the
    // name and returns null, so a renamed field shows up in the output by name.
    template <typename Widget = QWidget> Widget *find(const char *name) const
    {
        auto *widget = window.findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // Types text into a field as a user does: focus, select all, keys.
    void type(const char *name, const QString &text) const
    {
        QWidget *field = find(name);
        // Ctrl+A selects what the field already holds, so the typed keys replace it instead of
        // adding to it. No Return is sent, so fields that act only on Enter need enter()
        // afterwards.
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    // Return goes straight to the named widget, whether or not it has the focus.
    void enter(const char *name) const { QTest::keyClick(find(name), Qt::Key_Return); }
    QString summary() const
    {
        // The summary joins each label and figure with no-break spaces; reading them as spaces
        // lets tests match plain phrases such as "Payment at the end: $1,821.50".
        return find<QLabel>("lblSummary")->text().replace(QChar::Nbsp, u' ');
    }
    QStringList headers() const
    {
        // Titles come from the table model's horizontal header data, column by column, so a Rate
        // column added by a rate change shows up here.
        QStringList titles;
        const QAbstractItemModel *model = window.table()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            titles << model->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    QByteArray exported(const QString &path)
    {
        // Queues one accepted answer with the given path for the save dialog that the fake desktop
        // answers, before exportSchedule asks for it. The file is then read back whole; a file
        // that will not open gives an empty array, which fails the byte comparisons.
        desktop.saveAnswers.enqueue({true, path, 0});
        window.exportSchedule();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// Every slot builds its own fixture, so structure entered in one test never carries into the next.
class TestScheduleStructureWindow : public QObject {
    Q_OBJECT

private slots:
    void rateChangesTypedAddARateColumnAndEqualTheCommandLine()
    {
        StructureFixture f;
        // A 300,000 loan over 360 monthly payments at 6.5%, changed to 7.25% at payment 61 and to
        // 5.875% at payment 121. Rows are zero-based, so row(60) is payment 61, the first payment
        // at 7.25%.
        f.shown(loanOf(300000, monthly, 360, 6.5));
        QVERIFY(!f.headers().contains("Rate"));
        // Enter in the number goes on to the rate; Enter there adds the row.
        f.type("edtRateChangeNumber", "61");
        f.enter("edtRateChangeNumber");
        QCOMPARE(QApplication::focusWidget(), f.find("edtRateChangeRate"));
        // The keys go in without type() because the Enter above has already moved the focus to the
        // rate field.
        QTest::keyClicks(f.find("edtRateChangeRate"), "7.25");
        f.enter("edtRateChangeRate");
        // type() replaces whatever the number and rate fields still hold from the first entry.
        f.type("edtRateChangeNumber", "121");
        f.type("edtRateChangeRate", "5.875");
        f.enter("edtRateChangeRate");
        // Two rows show that each Enter on the rate added exactly one change.
        QCOMPARE(f.find<QTableWidget>("tblRateChanges")->rowCount(), 2);

        // With no dates, the Rate column comes straight after Period.
        QCOMPARE(f.headers(), (QStringList{"Period", "Rate", "Payment", "Interest", "Principal",
                                           "Balance", "Cumulative interest"}));
        const auto shown = f.window.schedule();
        QCOMPARE(shown->row(60).payment, Cents{202988});
        QCOMPARE(shown->row(120).payment, Cents{182150});
        QCOMPARE(shown->summary().totalInterest, Cents{37272580});
        QVERIFY2(f.summary().contains("Payment at the end: $1,821.50"), qPrintable(f.summary()));

        // The temporary folder and the exported file in it are removed when the test ends.
        QTemporaryDir folder;
        const QByteArray csv = f.exported(folder.filePath("arm.csv"));
        // Lines end in "\r\n", so splitting on '\n' leaves a '\r' on each line. lines[0] is the
        // header, so lines[61] is payment 61; in it the rate is written with three decimals.
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines[0], QByteArray("Period,Rate,Payment,Interest,Principal,Balance,"
                                      "Cumulative interest\r"));
        QCOMPARE(lines[61], QByteArray("61,7.250,2029.88,1696.70,333.18,280500.08,96301.96\r"));
        // The command line is run with the same loan and the same two changes. Comparing the whole
        // outputs ties the window's export to the command line's CSV, line endings included.
        const CliRun cli =
            runCli({"schedule", "--amount", "300000", "--rate", "6.5", "--count", "360",
                    "--rate-change", "61:7.25", "--rate-change", "121:5.875"});
        QCOMPARE(cli.status, 0);
        QVERIFY(cli.out == csv);
    }

    void aRateChangePastTheEndIsGreyedAndNotApplied()
    {
        StructureFixture f;
        // A 12-payment loan given a change at payment 30 lists the change but greys it out.
        f.shown(loanOf(12000, monthly, 12, 5));
        f.type("edtRateChangeNumber", "30");
        f.type("edtRateChangeRate", "9");
        f.enter("edtRateChangeRate");
        const QTableWidgetItem *item = f.find<QTableWidget>("tblRateChanges")->item(0, 0);
        QVERIFY(item->toolTip().contains("Not applied"));
        QVERIFY(f.find<QLabel>("lblRateChangeMessage")->text().contains("greyed"));
        // The row stays in the table while the schedule itself reports no rate changes.
        QVERIFY(!f.window.schedule()->hasRateChanges());
        // A change at payment 1 is refused in words and adds nothing.
        f.type("edtRateChangeNumber", "1");
        // The number field now holds 1 and the rate field still holds 9, so this Enter tries to
        // add a change at payment 1.
        f.enter("edtRateChangeRate");
        QVERIFY(f.find<QLabel>("lblRateChangeMessage")->text().contains("2 or more"));
        // Still one row: the refused change adds nothing and leaves the greyed one in place.
        QCOMPARE(f.find<QTableWidget>("tblRateChanges")->rowCount(), 1);
    }

    void interestOnlyTypedInTheSpinBox()
    {
        StructureFixture f;
        // 500,000 over 120 payments at 5%, with 24 interest-only payments. Row 23 is payment 24,
        // the last interest-only one: it pays only that month's interest, 500,000 × 5% / 12 =
        // 2,083.33, and no principal. The regular payment after it amortises over the other 96
        // payments.
        f.shown(loanOf(500000, monthly, 120, 5));
        // No Enter is sent; the spin box's value applies as it is typed.
        f.type("spnInterestOnly", "24");
        const auto shown = f.window.schedule();
        QCOMPARE(shown->structure().interestOnly, 24);
        QCOMPARE(shown->row(23).payment, Cents{208333});
        QCOMPARE(shown->row(23).principal, Cents{0});
        QCOMPARE(shown->summary().regularPayment, Cents{632996});
        QCOMPARE(shown->summary().totalInterest, Cents{15767613});
        // As many as the loan has is refused, in words.
        f.type("spnInterestOnly", "120");
        // 120 is as many payments as the loan has. The message refuses it, and interest-only falls
        // back to 0 rather than keeping the earlier 24.
        QVERIFY(f.find<QLabel>("lblInterestOnlyMessage")->text().contains("fewer than"));
        QCOMPARE(f.window.schedule()->structure().interestOnly, 0);
    }

    void balloonOverSevenYearsChosenByKeys()
    {
        StructureFixture f;
        // 35,000 over 60 payments at 7.9%. Down moves the combo box to index 1, and 84 goes into
        // the balloon field. The payment is then figured as if over 84 payments, about 543.78, so
        // a balance is still owed at payment 60 and is paid as the balloon.
        f.shown(loanOf(35000, monthly, 60, 7.9));
        auto *kind = f.find<QComboBox>("cmbBalloon");
        kind->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(kind->currentIndex(), 1);
        f.type("edtBalloon", "84");
        const auto shown = f.window.schedule();
        QCOMPARE(shown->summary().regularPayment, Cents{54378});
        QCOMPARE(shown->summary().balloon, Cents{1257872});
        QVERIFY2(f.summary().contains("Balloon payment: $12,578.72"), qPrintable(f.summary()));
        // The balloon's row stands out and says why.
        const QAbstractItemModel *model = f.window.table()->model();
        // Scans the first column's tooltips until one row mentions the balloon, stopping at the
        // first match.
        bool marked = false;
        for (int row = 0; row < model->rowCount() && !marked; ++row)
            marked = model->index(row, 0).data(Qt::ToolTipRole).toString().contains("Balloon");
        QVERIFY(marked);
        const QList<StructureMark> marks =
            structureMarks(*shown, calc::NumberLocale::unitedStates());
        // structureMarks is built from the shown schedule alone, with the same locale the window
        // uses, and must give exactly one mark, the balloon.
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks[0].kind, StructureMark::Kind::Balloon);
        QCOMPARE(marks[0].point, 59);
        // Fewer payments than the loan are refused, in words.
        f.type("edtBalloon", "50");
        // 50 is below the loan's 60 payments, so it is refused in words and the balloon is
        // dropped.
        QVERIFY(f.find<QLabel>("lblBalloonMessage")->text().contains("above the loan's 60"));
        QVERIFY(!f.window.schedule()->structure().hasBalloon());
    }

    void lowerPaymentAfterATenThousandOneOff()
    {
        StructureFixture f;
        // 250,000 at 6% over 360 payments, with a one-off 10,000 extra at payment 24. By default
        // the extra shortens the term. Down on the effect box switches to a lower payment, so the
        // loan runs all 360 payments and row(24), which is payment 25, is the first at the lower
        // payment.
        f.shown(loanOf(250000, monthly, 360, 6));
        f.type("edtExtraNumber", "24");
        f.type("edtExtraAmount", "10000");
        f.enter("edtExtraAmount");
        // Shorten the term first: the loan ends early.
        QVERIFY(f.window.schedule()->summary().paymentsMade < 360);
        auto *effect = f.find<QComboBox>("cmbExtraEffect");
        effect->setFocus(Qt::TabFocusReason);
        QTest::keyClick(effect, Qt::Key_Down);
        // The schedule is read again after the key, so the figures come from the one built with
        // the new effect.
        const auto shown = f.window.schedule();
        QCOMPARE(shown->summary().paymentsMade, 360);
        QCOMPARE(shown->row(24).payment, Cents{143736});
        QCOMPARE(shown->summary().totalInterest, Cents{27892926});
        QVERIFY2(f.summary().contains("Payment at the end: $1,437.36"), qPrintable(f.summary()));
    }

    void acceleratedBiweeklyComparedWithMonthly()
    {
        StructureFixture f;
        // Space ticks the box. The biweekly payment is half of the monthly 1,498.88, which is
        // 749.44; paid every two weeks, it clears the loan in 638 payments instead of 360. The
        // summary compares the interest with the monthly loan's.
        f.shown(loanOf(250000, monthly, 360, 6));
        auto *biweekly = f.find<QCheckBox>("chkAcceleratedBiweekly");
        biweekly->setFocus(Qt::TabFocusReason);
        QTest::keyClick(biweekly, Qt::Key_Space);
        const auto shown = f.window.schedule();
        QCOMPARE(shown->loan().frequency, calc::Frequency::Biweekly);
        QCOMPARE(shown->summary().regularPayment, Cents{74944});
        QCOMPARE(shown->summary().paymentsMade, 638);
        QCOMPARE(shown->summary().totalInterest, Cents{22756429});
        QVERIFY2(f.summary().contains("Monthly instead: 360 payments, 30.00 years"),
                 qPrintable(f.summary()));
        QVERIFY2(f.summary().contains("Interest saved against monthly: $62,029.08"),
                 qPrintable(f.summary()));
        QTemporaryDir folder;
        const QByteArray csv = f.exported(folder.filePath("biweekly.csv"));
        // The command line's --accelerated-biweekly must export the same bytes as the window.
        const CliRun cli = runCli({"schedule", "--amount", "250000", "--rate", "6", "--count",
                                   "360", "--accelerated-biweekly"});
        QCOMPARE(cli.status, 0);
        QVERIFY(cli.out == csv);
        // With a rate change the check box is refused in words.
        f.type("edtRateChangeNumber", "100");
        // Adding a rate change at payment 100 unticks the effect: the frequency goes back to
        // monthly, and the note says why.
        f.type("edtRateChangeRate", "7");
        f.enter("edtRateChangeRate");
        QVERIFY(f.find<QLabel>("lblBiweeklyNote")->text().contains("extras only"));
        QCOMPARE(f.window.schedule()->loan().frequency, calc::Frequency::Monthly);
    }

    void everyColumnFitsAt1024By768WithTheRateColumn_data()
    {
        // The second row adds 200.00 with every payment, which brings the Extra column, so nine
        // columns are shown: Period, Date, Rate, Payment, Interest, Principal, Extra, Balance and
        // Cumulative interest.
        QTest::addColumn<Cents>("extra");
        QTest::newRow("rate and dates") << Cents{0};
        QTest::newRow("rate, dates and extras") << Cents{20000};
    }

    void everyColumnFitsAt1024By768WithTheRateColumn()
    {
        QFETCH(Cents, extra);
        StructureFixture f;
        // The room a 1024 × 768 screen leaves beside the main window.
        const QRect placed = ScheduleWindow::placeBeside(
            QRect(0, 0, 420, 520),
            QSize(ScheduleWindow::initialSize.width() + 480, ScheduleWindow::initialSize.height()),
            QRect(0, 0, 1024, 768), 700);
        // placeBeside gives the size the window would get beside a 420 × 520 main window on a 1024
        // × 768 screen, when asked for its starting width plus 480 for the what-if area.
        f.window.resize(placed.size());
        f.shown(loanOf(250000, monthly, 360, 6.875));
        // Extras and the date are set on the window directly; the date brings the Date column, and
        // the rate change typed next brings the Rate column.
        f.window.setExtras({extra, {}});
        f.window.setFirstPaymentDate(QDate(2026, 12, 17));
        f.type("edtRateChangeNumber", "61");
        f.type("edtRateChangeRate", "12.125");
        f.enter("edtRateChangeRate");
        QVERIFY(f.headers().contains("Rate"));
        QHeaderView *header = f.window.table()->horizontalHeader();
        // last is the right-most section. The check below keeps retrying until the layout has
        // settled and that section's right edge lies within the viewport.
        const int last = header->count() - 1;
        // Nine columns want about 20 pixels more than this window leaves the
        // table beside the narrowest what-if area: their padding gives way.
        QTRY_VERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                         f.window.table()->viewport()->width(),
                     qPrintable(QString("%1 + %2 > %3")
                                    .arg(header->sectionViewportPosition(last))
                                    .arg(header->sectionSize(last))
                                    .arg(f.window.table()->viewport()->width())));
        // The what-if area stays shown and at least 200 pixels wide, so the columns fit without
        // squeezing the panel out.
        QVERIFY(f.window.whatIfArea()->isVisible());
        QVERIFY(f.window.whatIfArea()->width() >= 200);
    }

    void solveSaysItIgnoresTheStructure()
    {
        StructureFixture f;
        // With 12 interest-only payments set, solving for an affordable payment of 2,000 answers
        // for the plain loan and says so in its answer.
        f.shown(loanOf(250000, monthly, 360, 6));
        f.type("spnInterestOnly", "12");
        f.type("edtAffordablePayment", "2000");
        f.enter("edtAffordablePayment");
        QVERIFY2(f.find<QLabel>("lblSolveAnswer")->text().contains("plain loan"),
                 qPrintable(f.find<QLabel>("lblSolveAnswer")->text()));
    }
};

NORVALE_TEST_MAIN(TestScheduleStructureWindow)
#include "tst_ScheduleStructureWindow.moc"
