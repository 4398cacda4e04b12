// The Compare Offers window offscreen: the first offer follows the loan
// model, the figures and each row's best (said in words too), the crossing
// sentence, the refinance rows, export read back, print through the
// injected dialog, and an accessible name on every control.
#include "calculator/core/LoanModel.h"
#include "calculator/offerswindow/CompareOffersWindow.h"
#include "calculator/offerswindow/CrossingsView.h"

#include "tests/schedulewindow/PdfText.h"
#include "tests/support/FakeDesktop.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;
using namespace norvale::offerswindow;

namespace {

// Builds a monthly offer in the same compact units as the offer tests: the rate and points are
// given in thousandths and scaled by 1000 to millionths, and paid is the closing fee in cents.
offers::Offer offer(const QString &name, qint64 amount, qint64 count, qint64 rate,
                    qint64 points = 0, qint64 paid = 0)
{
    offers::Offer made;
    made.name = name;
    made.loan = {amount, calc::Frequency::Monthly, count, rate * 1000};
    made.fees.pointsMillionths = points * 1000;
    made.fees.paidAtClosing = paid;
    return made;
}

// desktop is declared before window, so it is built first and destroyed last, outliving the
// window. Its queued saveAnswers and recorded saveDialogs and messages stand in for the save
// dialog and message boxes. The US locale gives the dollar sign and comma grouping seen in the
// cells.
struct Fixture {
    test::FakeDesktop desktop;
    CompareOffersWindow window{calc::NumberLocale::unitedStates()};

    // Looked up by object name on each call, so the helpers work after any re-layout.
    QTableWidget *table()
    {
        return window.findChild<QTableWidget *>(QStringLiteral("tblOfferFigures"));
    }
    // Matches the start of the header text only, so a label such as "Cost over 7 year" finds its
    // row. Returns -1 when no header starts with the label.
    int rowOf(const QString &label)
    {
        for (int r = 0; r < table()->rowCount(); ++r) {
            if (table()->verticalHeaderItem(r)->text().startsWith(label))
                return r;
        }
        return -1;
    }
    QString cell(const QString &label, int column)
    {
        const int row = rowOf(label);
        // A missing row yields a descriptive string instead of a null item, so QCOMPARE reports
        // which label was not found.
        return row < 0 ? QStringLiteral("no row %1").arg(label)
                       : table()->item(row, column)->text();
    }
    QString spoken(const QString &label, int column)
    {
        // Reads what a screen reader hears for the cell, which can differ from the displayed text.
        return table()->item(rowOf(label), column)->data(Qt::AccessibleTextRole).toString();
    }
    void pointsAgainstPlain()
    {
        window.setOffer(0, offer("Points", 20000000, 360, 6500, 2000, 150000));
        window.setOffer(1, offer("Plain", 20000000, 360, 6875));
        window.setHorizonYears(7);
        // recomputeNow computes the figures at once. Otherwise they follow edits only after a
        // delay, as typingSettlesIntoFigures shows.
        window.recomputeNow();
    }
};

} // namespace

class TestCompareOffersWindow : public QObject {
    Q_OBJECT
private slots:
    void figuresWithTheBestMarked_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("plain");
        // The ★ appended to a formatted value marks the row's best. The table uses locale
        // formatting, unlike the plain CSV figures.
        QTest::newRow("payment") << "Payment"
                                 << "$1,264.14 ★"
                                 << "$1,313.86";
        QTest::newRow("fees") << "Total fees"
                              << "$5,500.00"
                              << "$0.00 ★";
        QTest::newRow("total cost") << "Total cost"
                                    << "$460,585.82 ★"
                                    << "$472,986.70";
        QTest::newRow("APR") << "APR (US)"
                             << "6.77 % ★"
                             << "6.87 %";
        QTest::newRow("horizon") << "Cost over 7 year"
                                 << "$292,519.78"
                                 << "$292,301.72 ★";
    }
    void figuresWithTheBestMarked()
    {
        QFETCH(QString, row);
        QFETCH(QString, points);
        QFETCH(QString, plain);
        Fixture f;
        f.pointsAgainstPlain();
        QCOMPARE(f.cell(row, 0), points);
        QCOMPARE(f.cell(row, 1), plain);
        // Not by a sign alone: the screen reader hears it.
        const int best = points.endsWith(u"★") ? 0 : 1;
        QVERIFY2(f.spoken(row, best).endsWith(QStringLiteral("best of the offers")),
                 qPrintable(f.spoken(row, best)));
        QVERIFY(!f.spoken(row, 1 - best).contains(u"best"));
    }

    void crossingInWords()
    {
        Fixture f;
        f.pointsAgainstPlain();
        const QString text =
            f.window.findChild<CrossingsView *>(QStringLiteral("memCrossings"))->text();
        QCOMPARE(text, QStringLiteral(
                           "Points becomes cheaper than Plain after payment 88 (7.33 years)."));
        // The chart is described by the same crossing sentence, so its content reaches readers who
        // cannot see the lines.
        QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("chtCostOverTime"))
                     ->accessibleDescription(),
                 text);
    }

    void firstOfferFollowsTheLoanModel()
    {
        Fixture f;
        calc::LoanModel model;
        // The model publishes a loan in currency units as a float and the rate in percent. The
        // first offer holds cents and millionths: 150000 becomes 15000000 and 7.25 becomes
        // 7'250'000.
        model.publish({150000, calc::Frequency::Monthly, 180, 5.5});
        f.window.setLoanModel(&model);
        f.window.recomputeNow();
        QCOMPARE(f.window.comparison().offers[0].loan.amount, 15000000LL);
        model.publish({90000, calc::Frequency::Weekly, 520, 7.25});
        // A second publication reaches the window later, so QTRY waits for it. The frequency and
        // rate must follow along with the amount.
        QTRY_COMPARE(f.window.comparison().offers[0].loan.amount, 9000000LL);
        QCOMPARE(f.window.comparison().offers[0].loan.frequency, calc::Frequency::Weekly);
        QCOMPARE(f.window.comparison().offers[0].loan.rateMillionths, 7'250'000LL);
    }

    void typingSettlesIntoFigures()
    {
        Fixture f;
        f.pointsAgainstPlain();
        // The rate field names count offers from 1, so edtOfferRate2 is offer index 1.
        auto *rate = f.window.findChild<QLineEdit *>(QStringLiteral("edtOfferRate2"));
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("6"));
        // Not at once: the figures follow a moment after the last edit.
        QCOMPARE(f.window.comparison().offers[1].loan.rateMillionths, 6'875'000LL);
        QTRY_COMPARE(f.window.comparison().offers[1].loan.rateMillionths, 6'000'000LL);
    }

    void unreadableEntryGivesNoFigures()
    {
        Fixture f;
        f.pointsAgainstPlain();
        // The window must be shown, because isVisible() is false for any widget in a hidden window
        // and the message check would prove nothing.
        f.window.show();
        auto *rate = f.window.findChild<QLineEdit *>(QStringLiteral("edtOfferRate2"));
        auto *message = f.window.findChild<QLabel *>(QStringLiteral("lblOfferMessage"));
        QVERIFY(!message->isVisible());
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("abc1e308"));
        QTRY_VERIFY(message->isVisible());
        // The message names the offer by letter and quotes the rejected text as typed.
        QVERIFY2(message->text().startsWith(QStringLiteral("Offer B: annual rate: \"abc1e308\"")),
                 qPrintable(message->text()));
        // Not a figure from what was typed, nor from the rate before it.
        QVERIFY(!f.window.comparison().figures[1].ok());
        QCOMPARE(f.cell("Payment", 1), QStringLiteral("Entry to correct"));
        // An unreadable entry on offer B must leave offer A's figures intact.
        QCOMPARE(f.cell("Payment", 0), QStringLiteral("$1,264.14"));
        // With only one offer having figures, no crossing exists and the placeholder sentence is
        // shown instead.
        QVERIFY(f.window.comparison().crossings.isEmpty());
        QCOMPARE(f.window.findChild<CrossingsView *>(QStringLiteral("memCrossings"))->text(),
                 QStringLiteral("Where the cost lines cross shows once two offers have figures."));

        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("6.875"));
        // Entering a readable rate again hides the message and brings back the original payment.
        QTRY_VERIFY(!message->isVisible());
        QCOMPARE(f.cell("Payment", 1), QStringLiteral("$1,313.86"));
    }

    void crossingsCopiedAndSteady()
    {
        // The view is tested on its own, outside any window. The FakeDesktop is still constructed
        // first.
        test::FakeDesktop desktop;
        CrossingsView view;
        view.setSentences({QStringLiteral("One."), QStringLiteral("Two.")});
        // The height depends only on the number of lines. Equal counts keep it, and fewer lines
        // shrink it.
        const int twoLines = view.height();
        // A changed payment number keeps the height: no new layout.
        view.setSentences({QStringLiteral("One again."), QStringLiteral("Two again.")});
        QCOMPARE(view.height(), twoLines);
        view.setSentences({QStringLiteral("One.")});
        QVERIFY(view.height() < twoLines);

        QStringList many;
        // Two more sentences than the view shows, so the list must be cut to mostLines and must
        // start from the first sentence.
        for (int k = 1; k <= CrossingsView::mostLines + 2; ++k)
            many << QStringLiteral("Crossing %1.").arg(k);
        view.setSentences(many);
        const QStringList shown = view.shownLines();
        QCOMPARE(shown.size(), CrossingsView::mostLines);
        QCOMPARE(shown.first(), QStringLiteral("Crossing 1."));
        QVERIFY2(shown.last().contains(u'3'), qPrintable(shown.last()));
        // The accessible description and the clipboard copy both carry every sentence, including
        // those not shown. The description joins them with spaces and the copy joins them with
        // newlines.
        QCOMPARE(view.accessibleDescription(), many.join(u' '));

        QApplication::clipboard()->clear();
        QTest::keySequence(&view, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), many.join(u'\n'));
    }

    void refinanceRows()
    {
        Fixture f;
        // Three offers, with the first marked as the current loan. The figures must match the
        // refinanceRows test of the offers library, now formatted for the US locale.
        f.window.setOfferCount(3);
        f.window.setOffer(0, offer("Current", 18000000, 300, 7500));
        f.window.setOffer(1, offer("Refi", 18000000, 300, 6000, 1000, 300000));
        f.window.setOffer(2, offer("Dear", 18000000, 300, 7400, 0, 900000));
        f.window.setCurrentLoan(true);
        f.window.recomputeNow();
        QCOMPARE(f.table()->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Current (current loan)"));
        QCOMPARE(f.cell("Payment saving per period", 1), QStringLiteral("$170.44"));
        QCOMPARE(f.cell("Break-even payment", 1), QStringLiteral("29"));
        QCOMPARE(f.cell("Break-even payment", 2),
                 QStringLiteral("never within the new loan's term"));
        QCOMPARE(f.cell("Simple break-even", 1), QStringLiteral("28.16"));
        QCOMPARE(f.cell("Total interest if you stay", 1), QStringLiteral("$219,057.44"));
        QCOMPARE(f.cell("Total cost if you switch", 1), QStringLiteral("$352,723.66"));
        // The current loan's fee fields do not count and are off.
        QVERIFY(!f.window.findChild<QWidget *>(QStringLiteral("edtOfferPoints1"))->isEnabled());
        // Names here count from 1, so Amount1 and Points1 belong to the current loan. Its amount
        // is relabelled as today's balance.
        QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("edtOfferAmount1"))->accessibleName(),
                 QStringLiteral("Current loan: balance today"));
    }

    void exportReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        // Both rows answer with filter 1. A .csv suffix still yields CSV, while a name without a
        // suffix takes the filter's format and gains ".pdf".
        QTest::newRow("csv by suffix") << "offers.csv" << 1;
        QTest::newRow("pdf by filter") << "offers" << 1;
    }
    void exportReadBack()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        Fixture f;
        f.pointsAgainstPlain();
        QTemporaryDir folder;
        // Each queued answer is accepted, path and filter index, and is consumed by the next save
        // dialog the window opens.
        f.desktop.saveAnswers.enqueue({true, folder.filePath(name), filter});
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnExportOffers"))->click();
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        // A successful export must raise no message.
        QVERIFY(f.desktop.messages.isEmpty());
        if (name.endsWith(u".csv")) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            QCOMPARE(lines[0], QStringLiteral("figure,Points,Plain"));
            QCOMPARE(lines[1], QStringLiteral("payment,1264.14,1313.86"));
        } else {
            const QString text =
                test::squeezedPdfText(folder.filePath(name + QStringLiteral(".pdf")));
            // The PDF repeats the table with its ★ marks and the crossing sentence.
            QVERIFY2(text.contains(QStringLiteral("Total cost $460,585.82 ★ $472,986.70")),
                     qPrintable(text));
            QVERIFY(text.contains(
                QStringLiteral("Points becomes cheaper than Plain after payment 88")));
        }
    }

    void exportFailureIsToldNotThrown()
    {
        Fixture f;
        f.pointsAgainstPlain();
        // A path inside a folder that does not exist cannot be written. Exactly one error message
        // must result, and the click must return normally.
        f.desktop.saveAnswers.enqueue({true, QStringLiteral("/nonexistent/folder/offers.csv"), 0});
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnExportOffers"))->click();
        QCOMPARE(f.desktop.messages.size(), 1);
        QCOMPARE(f.desktop.messages[0].icon, MessageIcon::Error);
        QVERIFY2(f.desktop.messages[0].text.startsWith(
                     QStringLiteral("The comparison could not be saved as")),
                 qPrintable(f.desktop.messages[0].text));
    }

    void tabLeavesTheFigures()
    {
        Fixture f;
        f.pointsAgainstPlain();
        f.window.show();
        // Keyboard focus only moves within an active window, so the test waits for activation
        // before pressing Tab.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.table()->setFocus();
        QTest::keyClick(f.table(), Qt::Key_Tab);
        // Tab leaves the table rather than moving between its cells, and then goes on to the
        // crossings view and the export button.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memCrossings"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnExportOffers"));
    }

    void printsThroughTheDialog()
    {
        Fixture f;
        f.pointsAgainstPlain();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        // The injected runner replaces the print dialog. It points the printer at a PDF file and
        // returns true as if the user accepted, so printing can be read back.
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnPrintOffers"))->click();
        const QString text = test::squeezedPdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Total interest $255,085.82 ★ $272,986.70")),
                 qPrintable(text));
    }

    void everyControlIsNamed()
    {
        Fixture f;
        f.window.setOfferCount(4);
        f.window.show();
        int controls = 0;
        for (QWidget *widget : f.window.findChildren<QWidget *>()) {
            // Counts as controls the spin boxes, combo boxes, buttons, the table and the crossings
            // view. Line edits count too, except those that belong to a spin box or combo box,
            // because those belong to their owner.
            const bool control =
                qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
                qobject_cast<QAbstractButton *>(widget) || qobject_cast<QTableWidget *>(widget) ||
                qobject_cast<CrossingsView *>(widget) ||
                (qobject_cast<QLineEdit *>(widget) &&
                 !qobject_cast<QAbstractSpinBox *>(widget->parent()) &&
                 !qobject_cast<QComboBox *>(widget->parent()));
            // The table's own corner button is the table's business.
            if (!control || !widget->isVisibleTo(&f.window) ||
                widget->inherits("QTableCornerButton"))
                continue;
            ++controls;
            // Every visible control needs an object name, an accessible name and tab focus.
            QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(widget->objectName()));
        }
        // 4 offers of 9 fields, 3 settings, 3 buttons, the table, the crossings.
        QCOMPARE(controls, 4 * 9 + 3 + 3 + 1 + 1);
        // Each field row's label leads to the first offer's field, and no
        // two labels or buttons share an Alt key.
        QMap<int, QString> keys;
        // Records each mnemonic's Alt key and returns false when that key was already taken. Text
        // without a mnemonic gives key 0 and claims nothing.
        const auto claim = [&keys](const QString &text) {
            const int key = QKeySequence::mnemonic(text)[0].key();
            if (key == 0)
                return true;
            const bool free = !keys.contains(key);
            keys.insert(key, text);
            return free;
        };
        for (QLabel *label : f.window.findChildren<QLabel *>()) {
            // A label with a mnemonic must have a buddy, or its Alt key would lead nowhere.
            if (label->text().contains(u'&'))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
            QVERIFY2(claim(label->text()), qPrintable(label->text()));
        }
        for (QAbstractButton *button : f.window.findChildren<QAbstractButton *>())
            QVERIFY2(claim(button->text()), qPrintable(button->text()));
    }
};

// The window tests need a full QApplication for widgets, the clipboard and focus.
QTEST_MAIN(TestCompareOffersWindow)
#include "tst_CompareOffersWindow.moc"
