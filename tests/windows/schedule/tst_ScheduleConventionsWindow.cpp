// The lender's conventions in the schedule window, through real keys: the
// published Canadian loan (compounded twice a year, payment up to 1.00) and
// an actual/365 loan with an extra on a date, each with the summary's line,
// the rows the reference gives (tests/loan/schedule/reference.py), and the
// CSV export read back and compared with norvale-loan's output byte for byte.
#include "tests/cli/CliProcess.h"
#include "tests/windows/schedule/WindowFixture.h"

#include "windows/whatif/WhatIfPanel.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

namespace {

// The window as the main window wires it: extras, dates and conventions.
struct ConventionsFixture : WindowFixture {
    // The what-if panel is made without a parent and with United States number forms, then handed
    // to the window in the constructor.
    whatif::WhatIfPanel *panel =
        new whatif::WhatIfPanel(nullptr, calc::NumberLocale::unitedStates());

    // Wires the fixture as the main window does: the panel follows the same loan model as the
    // window, and its extras, first-payment-date and conventions signals reach the window's
    // setters.
    ConventionsFixture()
    {
        window.setWhatIfPanel(panel);
        panel->followLoan(&model);
        QObject::connect(panel, &whatif::WhatIfPanel::extrasChanged, &window,
                         &ScheduleWindow::setExtras);
        QObject::connect(panel, &whatif::WhatIfPanel::firstPaymentDateChanged, &window,
                         &ScheduleWindow::setFirstPaymentDate);
        QObject::connect(panel, &whatif::WhatIfPanel::conventionsChanged, &window,
                         &ScheduleWindow::setConventions);
    }

    // Looks a widget up by object name among the window's descendants; a missing name logs a
    // warning and gives null.
    template <typename Widget = QWidget> Widget *find(const char *name) const
    {
        auto *widget = window.findChild<Widget *>(QLatin1String(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    // Ctrl+A first selects what the field holds, so the typed text replaces it instead of being
    // added to it.
    void type(const char *name, const QString &text) const
    {
        QWidget *field = find(name);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    // Each Down key moves the focused list one entry on, so times = 2 picks the entry two below
    // the one selected.
    void down(const char *name, int times) const
    {
        QWidget *list = find(name);
        list->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < times; ++k)
            QTest::keyClick(list, Qt::Key_Down);
    }
    QString summary() const
    {
        // The label's non-breaking spaces become plain ones so expected strings can be written
        // with ordinary spaces.
        return find<QLabel>("lblSummary")->text().replace(QChar::Nbsp, u' ');
    }
    // The answer is queued before the export so the scripted save dialog returns it: accepted,
    // this path, the first filter. A file that cannot be read gives an empty array.
    QByteArray exported(const QString &path)
    {
        desktop.saveAnswers.enqueue({true, path, 0});
        window.exportSchedule();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class TestScheduleConventionsWindow : public QObject {
    Q_OBJECT

private slots:
    // 24 monthly payments on 100,000.00 at 5%, compounded twice a year, with the payment rounding
    // list moved two entries down to rounding up to 1.00.
    void compoundedTwiceAYearWithThePaymentUpToADollar()
    {
        ConventionsFixture f;
        f.shown(loanOf(100000, monthly, 24, 5));
        f.type("spnCompounding", "2");
        f.down("cmbPaymentRounding", 2);
        const auto shown = f.window.schedule();
        QCOMPARE(shown->summary().regularPayment, Cents{438500});
        QCOMPARE(shown->row(0).interest, Cents{41239});
        // The figures agree with each other: 4,385.00 − 412.39 = 3,972.61 of principal, and
        // 100,000.00 − 3,972.61 = 96,027.39 left.
        QCOMPARE(shown->row(0).principal, Cents{397261});
        QCOMPARE(shown->row(0).balance, Cents{9602739});
        QCOMPARE(shown->summary().lastPayment, Cents{438102});
        QVERIFY2(f.summary().contains("compounded 2 times a year, payment rounded up to $1.00; "
                                      "last payment $4,381.02"),
                 qPrintable(f.summary()));

        QTemporaryDir folder;
        const QByteArray csv = f.exported(folder.filePath("canadian.csv"));
        const CliRun cli = runCli({"schedule", "--amount", "100000", "--rate", "5", "--count",
                                   "24", "--compounding", "2", "--payment-rounding",
                                   "up-to:1.00"});
        QCOMPARE(cli.status, 0);
        // The header is checked first so that two empty outputs cannot pass the byte comparison
        // below.
        QVERIFY(csv.startsWith("Period,Payment,"));
        QVERIFY(cli.out == csv);
    }

    // Ticking the start date, setting 1 January 2025 and moving the day count two entries down
    // gives an actual/365 schedule; the two dated extras are entered out of order, 17 March before
    // 1 March, each confirmed with Return.
    void actual365WithAnExtraOnItsOwnDate()
    {
        ConventionsFixture f;
        f.shown(loanOf(100000, monthly, 60, 6));
        auto *start = f.find<QCheckBox>("chkStartDate");
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
        f.find<QDateEdit>("dteStartDate")->setDate(QDate(2025, 1, 1));
        f.down("cmbDayCount", 2);
        f.type("edtExtraNumber", "2025-03-17");
        f.type("edtExtraAmount", "10000");
        QTest::keyClick(f.find("edtExtraAmount"), Qt::Key_Return);
        f.type("edtExtraNumber", "2025-03-01");
        f.type("edtExtraAmount", "5000");
        QTest::keyClick(f.find("edtExtraAmount"), Qt::Key_Return);

        // Rows 1 to 3 of the reference ("dated extras on and between payment
        // dates"): 31 days, then 28 with the extra on the due date, then 31
        // with 10,000 paid on the 17th.
        const auto shown = f.window.schedule();
        // 100,000.00 × 6% × 31/365 = 509.59 for January's 31 days.
        QCOMPARE(shown->row(0).interest, Cents{50959});
        QCOMPARE(shown->row(1).interest, Cents{45372});
        QCOMPARE(shown->row(1).extra, Cents{500000});
        QCOMPARE(shown->row(2).interest, Cents{44466});
        QCOMPARE(shown->row(2).extra, Cents{1000000});
        QCOMPARE(shown->row(2).balance, Cents{8060813});
        QVERIFY2(f.summary().contains("Actual/365; last payment"), qPrintable(f.summary()));

        QTemporaryDir folder;
        const QByteArray csv = f.exported(folder.filePath("actual.csv"));
        const QList<QByteArray> lines = csv.split('\n');
        // Index 3 is the third payment after the header, and splitting on '\n' leaves each line's
        // '\r'. The figures hold together: 1,933.28 − 444.66 = 1,488.62 of principal, and 509.59 +
        // 453.72 + 444.66 = 1,407.97 of cumulative interest.
        QCOMPARE(lines[3], QByteArray("3,2025-04-01,1933.28,444.66,1488.62,10000.00,80608.13,"
                                      "1407.97\r"));
        // The command line gets the same inputs, with the dated extras in the order they were
        // typed.
        const CliRun cli = runCli({"schedule", "--amount", "100000", "--rate", "6", "--count",
                                   "60", "--day-count", "actual/365", "--start-date",
                                   "2025-01-01", "--one-off-date", "2025-03-17:10000",
                                   "--one-off-date", "2025-03-01:5000"});
        QCOMPARE(cli.status, 0);
        QVERIFY(cli.out == csv);
    }
};

NORVALE_TEST_MAIN(TestScheduleConventionsWindow)
#include "tst_ScheduleConventionsWindow.moc"
