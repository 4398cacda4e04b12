// The Compare Offers window offscreen: the first offer follows the loan
// model until the user types in it (and again when asked), the figures and
// each row's best (said in words too), the crossing sentence, the refinance
// rows, export read back, print through the injected dialog (margins, pages,
// the chart's legend on paper), and an accessible name on every control.
#include "loan/core/LoanModel.h"
#include "windows/offers/CompareOffersWindow.h"
#include "windows/offers/CostChart.h"
#include "windows/offers/CrossingsView.h"

#include "tests/windows/schedule/PdfText.h"
#include "tests/support/FakeDesktop.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;
using namespace norvale::offerswindow;

namespace {

// Amounts are in hundredths, as 150000 published in the model arrives as 15000000. Rates are given
// here in thousandths of a percent and scaled to millionths, so 6500 becomes 6,500,000, which is
// 6.5 %. Points are scaled the same way: 2000 is 2 points, which on 20000000 is 4,000.00 and, with
// 1,500.00 paid, gives the $5,500.00 of total fees.
offers::Offer offer(const QString &name, qint64 amount, qint64 count, qint64 rate,
                    qint64 points = 0, qint64 paid = 0,
                    calc::Frequency frequency = calc::Frequency::Monthly)
{
    offers::Offer made;
    made.name = name;
    made.loan = {amount, frequency, count, rate * 1000};
    made.fees.pointsMillionths = points * 1000;
    made.fees.paidAtClosing = paid;
    return made;
}

// `desktop` is declared before `window`, so it is built first and destroyed last, outliving
// everything the window does. The US number locale fixes the "$1,264.14" form of the expected
// figures.
struct Fixture {
    test::FakeDesktop desktop;
    CompareOffersWindow window{calc::NumberLocale::unitedStates()};

    QTableWidget *table()
    {
        return window.findChild<QTableWidget *>(QStringLiteral("tblOfferFigures"));
    }
    // Matches header text by prefix, so a label like "Cost over 7 year" still finds its row
    // whatever follows. It returns -1 when no header starts with the label.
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
        // A missing row comes back as readable text naming the label, so `QCOMPARE` fails with a
        // message instead of dereferencing a null item.
        return row < 0 ? QStringLiteral("no row %1").arg(label)
                       : table()->item(row, column)->text();
    }
    QString spoken(const QString &label, int column)
    {
        return table()->item(rowOf(label), column)->data(Qt::AccessibleTextRole).toString();
    }
    void pointsAgainstPlain()
    {
        // 6.5 % with 2 points and 1,500.00 paid against 6.875 % with no fees, 30 years of monthly
        // payments each. The 7-year horizon adds the "Cost over 7 year" row.
        window.setOffer(0, offer("Points", 20000000, 360, 6500, 2000, 150000));
        window.setOffer(1, offer("Plain", 20000000, 360, 6875));
        window.setHorizonYears(7);
        // `recomputeNow` makes the figures available at once instead of after the edit delay.
        window.recomputeNow();
    }
    // A refinance with three new offers, one of them paid every two weeks.
    void refinanceOfFour()
    {
        window.setOfferCount(4);
        window.setOffer(0, offer("Current", 18000000, 300, 7500));
        window.setOffer(1, offer("Refi", 18000000, 300, 6000, 1000, 300000));
        window.setOffer(2, offer("Dear", 18000000, 300, 7400, 0, 900000));
        // 650 biweekly payments roughly span the 25 years the monthly offers take in 300 payments.
        window.setOffer(
            3, offer("Biweekly", 18000000, 650, 6250, 0, 200000, calc::Frequency::Biweekly));
        window.setCurrentLoan(true);
        window.recomputeNow();
    }
    template <typename Widget> Widget *named(const QString &name)
    {
        return window.findChild<Widget *>(name);
    }
    void typeInto(const QString &name, const QString &text)
    {
        auto *field = named<QLineEdit>(name);
        field->setFocus();
        // Selecting everything first makes the typed text replace the field's contents rather than
        // add to them.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

// Pixels near a colour, along a row or a column of an image.
int longestRun(const QImage &image, QColor colour, QPoint from, QPoint step)
{
    // Counts consecutive pixels from `from` in steps of `step` until it leaves the image. A pixel
    // matches when the sum of its channel differences is below 90. For example, (200, 30, 30)
    // against (220, 40, 40) is 20 + 10 + 10 = 40, a match. Any miss resets the run.
    int longest = 0;
    int run = 0;
    for (QPoint at = from; image.rect().contains(at); at += step) {
        const QColor seen = image.pixelColor(at);
        const int distance = std::abs(seen.red() - colour.red()) +
                             std::abs(seen.green() - colour.green()) +
                             std::abs(seen.blue() - colour.blue());
        run = distance < 90 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class TestCompareOffersWindow : public QObject {
    Q_OBJECT
private slots:
    void figuresWithTheBestMarked_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("plain");
        // The ★ marks the better value in each row: lower payment, fees, total cost, APR and
        // horizon cost. Offer A wins four rows, and the plain offer wins on fees and on cost over
        // 7 years.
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
        // The column that carries the star must also say so in its accessible text, for screen
        // readers.
        QVERIFY2(f.spoken(row, best).endsWith(QStringLiteral("best of the offers")),
                 qPrintable(f.spoken(row, best)));
        // The other column must not mention "best" at all.
        QVERIFY(!f.spoken(row, 1 - best).contains(u"best"));
    }

    void crossingInWords()
    {
        Fixture f;
        f.pointsAgainstPlain();
        const QString text =
            f.window.findChild<CrossingsView *>(QStringLiteral("memCrossings"))->text();
        // Payment 88 of a monthly loan is 88 / 12 = 7.33 years, the first payment after which the
        // pointed offer's running cost falls below the plain one.
        QCOMPARE(text, QStringLiteral(
                           "Points becomes cheaper than Plain after payment 88 (7.33 years)."));
        // The chart's accessible description repeats the sentence, so the chart is not left
        // without words.
        QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("chtCostOverTime"))
                     ->accessibleDescription(),
                 text);
    }

    void firstOfferFollowsTheLoanModel()
    {
        Fixture f;
        calc::LoanModel model;
        // The model publishes whole currency units and a percent. The window stores hundredths and
        // millionths, as the comparisons below show: 150000 becomes 15000000 and 7.25 becomes
        // 7,250,000.
        model.publish({150000, calc::Frequency::Monthly, 180, 5.5});
        f.window.setLoanModel(&model);
        f.window.recomputeNow();
        QCOMPARE(f.window.comparison().offers[0].loan.amount, 15000000LL);
        model.publish({90000, calc::Frequency::Weekly, 520, 7.25});
        // Polled, since a later publish reaches the window on its own schedule. Only the first
        // value was forced through `recomputeNow`.
        QTRY_COMPARE(f.window.comparison().offers[0].loan.amount, 9000000LL);
        QCOMPARE(f.window.comparison().offers[0].loan.frequency, calc::Frequency::Weekly);
        QCOMPARE(f.window.comparison().offers[0].loan.rateMillionths, 7'250'000LL);
    }

    void typedFirstOfferStays_data()
    {
        QTest::addColumn<bool>("refinance");
        QTest::newRow("first offer") << false;
        QTest::newRow("current loan of a refinance") << true;
    }
    void typedFirstOfferStays()
    {
        QFETCH(bool, refinance);
        Fixture f;
        calc::LoanModel model;
        model.publish({250000, calc::Frequency::Monthly, 360, 6.5});
        f.window.setLoanModel(&model);
        f.window.setCurrentLoan(refinance);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto *follow = f.named<QCheckBox>("chkFollowMainWindow");
        QVERIFY(follow->isChecked());
        f.typeInto("edtOfferName1", "My bank");
        f.typeInto("edtOfferAmount1", "300000");
        f.typeInto("edtOfferRate1", "5.25");
        // Typing into any of offer A's fields detaches it from the main window.
        QVERIFY(!follow->isChecked());
        // Only the number of payments changes in the main window.
        model.publish({250000, calc::Frequency::Monthly, 300, 6.5});
        // Waits two settle periods, so a change that was still going to be applied would have
        // arrived before the check.
        QTest::qWait(CompareOffersWindow::settleMilliseconds * 2);
        f.window.recomputeNow();
        const offers::Offer typed = f.window.comparison().offers[0];
        QCOMPARE(typed.name, QStringLiteral("My bank"));
        // The typed amount, rate and name remain, and the count stays 360 although the model now
        // says 300.
        QCOMPARE(typed.loan, (schedule::Loan{30000000, calc::Frequency::Monthly, 360, 5250000}));
        QCOMPARE(f.named<QLineEdit>("edtOfferAmount1")->text(), QStringLiteral("300000"));

        // Alt+W attaches it again: the main window's loan at once, the name kept.
        QTest::keyClick(&f.window, Qt::Key_W, Qt::AltModifier);
        // Alt+W re-checks the follow box, and the loan is replaced at once by the model's latest
        // values (300 payments). The typed name is left alone.
        QTRY_VERIFY(follow->isChecked());
        QTRY_COMPARE(f.window.comparison().offers[0].loan,
                     (schedule::Loan{25000000, calc::Frequency::Monthly, 300, 6500000}));
        QCOMPARE(f.window.comparison().offers[0].name, QStringLiteral("My bank"));
        model.publish({250000, calc::Frequency::Monthly, 240, 6.5});
        QTRY_COMPARE(f.window.comparison().offers[0].loan.count, 240LL);
        // The box is named after offer A, or after the current loan when the window is set for a
        // refinance.
        QCOMPARE(follow->accessibleName(),
                 refinance ? QStringLiteral("The current loan follows the main window")
                           : QStringLiteral("Offer A follows the main window"));
    }

    void frequencyListsNamedByTheirOffer()
    {
        // Qt's own interface on Linux names a list by its text ("Monthly
        // 12"): each offer's list is announced by its offer, its text its value.
        Fixture f;
        f.window.setOfferCount(4);
        const auto spokenName = [&](int column) {
            // Frequency lists are numbered from 1, matching the field names such as
            // `edtOfferRate1`.
            auto *list = f.named<QComboBox>(QStringLiteral("cboOfferFrequency%1").arg(column));
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
            // `QCOMPARE` returns from the function it is written in when it fails. The void inner
            // lambda gives it such a function, since the outer one must return a string.
            [&] { QCOMPARE(face->text(QAccessible::Value), list->currentText()); }();
            return face->text(QAccessible::Name);
        };
        QCOMPARE(spokenName(1), QStringLiteral("Offer A payment frequency"));
        QCOMPARE(spokenName(4), QStringLiteral("Offer D payment frequency"));
        f.window.setCurrentLoan(true);
        // Switching to a refinance renames only the first list; the others keep their offer
        // letters.
        QCOMPARE(spokenName(1), QStringLiteral("Current loan payment frequency"));
        QCOMPARE(spokenName(2), QStringLiteral("Offer B payment frequency"));
    }

    void typingSettlesIntoFigures()
    {
        Fixture f;
        f.pointsAgainstPlain();
        auto *rate = f.window.findChild<QLineEdit *>(QStringLiteral("edtOfferRate2"));
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("6"));
        // Not at once: the figures follow a moment after the last edit.
        QCOMPARE(f.window.comparison().offers[1].loan.rateMillionths, 6'875'000LL);
        // Polled: the new rate reaches the figures only after the delay that follows the last
        // keystroke.
        QTRY_COMPARE(f.window.comparison().offers[1].loan.rateMillionths, 6'000'000LL);
    }

    void unreadableEntryGivesNoFigures()
    {
        Fixture f;
        f.pointsAgainstPlain();
        f.window.show();
        auto *rate = f.window.findChild<QLineEdit *>(QStringLiteral("edtOfferRate2"));
        auto *message = f.window.findChild<QLabel *>(QStringLiteral("lblOfferMessage"));
        QVERIFY(!message->isVisible());
        rate->selectAll();
        // Text that is not a number, ending in an exponent no rate could have.
        QTest::keyClicks(rate, QStringLiteral("abc1e308"));
        QTRY_VERIFY(message->isVisible());
        // The message names the offer, the field and the entry as typed, in quotes.
        QVERIFY2(message->text().startsWith(QStringLiteral("Offer B: annual rate: \"abc1e308\"")),
                 qPrintable(message->text()));
        // Not a figure from what was typed, nor from the rate before it.
        QVERIFY(!f.window.comparison().figures[1].ok());
        // The offer with the bad entry shows "Entry to correct" instead of a figure. The other
        // keeps its value but loses the star, since there is nothing to beat.
        QCOMPARE(f.cell("Payment", 1), QStringLiteral("Entry to correct"));
        QCOMPARE(f.cell("Payment", 0), QStringLiteral("$1,264.14"));
        // With only one offer computed there are no crossings, and the crossings view says why.
        QVERIFY(f.window.comparison().crossings.isEmpty());
        QCOMPARE(f.window.findChild<CrossingsView *>(QStringLiteral("memCrossings"))->text(),
                 QStringLiteral("Where the cost lines cross shows once two offers have figures."));

        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("6.875"));
        QTRY_VERIFY(!message->isVisible());
        // A readable rate hides the message again and restores the figure.
        QCOMPARE(f.cell("Payment", 1), QStringLiteral("$1,313.86"));
    }

    void crossingsCopiedAndSteady()
    {
        test::FakeDesktop desktop;
        CrossingsView view;
        view.setSentences({QStringLiteral("One."), QStringLiteral("Two.")});
        const int twoLines = view.height();
        // A changed payment number keeps the height: no new layout.
        view.setSentences({QStringLiteral("One again."), QStringLiteral("Two again.")});
        // The same number of sentences keeps the height, so updates that only change numbers do
        // not make the window jump.
        QCOMPARE(view.height(), twoLines);
        view.setSentences({QStringLiteral("One.")});
        QVERIFY(view.height() < twoLines);

        QStringList many;
        for (int k = 1; k <= CrossingsView::mostLines + 2; ++k)
            many << QStringLiteral("Crossing %1.").arg(k);
        view.setSentences(many);
        const QStringList shown = view.shownLines();
        // Beyond `mostLines` sentences the view shows only that many lines, starting from the
        // first.
        QCOMPARE(shown.size(), CrossingsView::mostLines);
        QCOMPARE(shown.first(), QStringLiteral("Crossing 1."));
        QVERIFY2(shown.last().contains(u'3'), qPrintable(shown.last()));
        // The accessible description and the copied text still carry every sentence, joined by a
        // space and by line breaks respectively.
        QCOMPARE(view.accessibleDescription(), many.join(u' '));

        // Clearing first makes sure a text already on the clipboard cannot satisfy the copy check.
        QApplication::clipboard()->clear();
        QTest::keySequence(&view, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), many.join(u'\n'));
    }

    void refinanceRows()
    {
        Fixture f;
        f.window.setOfferCount(3);
        f.window.setOffer(0, offer("Current", 18000000, 300, 7500));
        f.window.setOffer(1, offer("Refi", 18000000, 300, 6000, 1000, 300000));
        f.window.setOffer(2, offer("Dear", 18000000, 300, 7400, 0, 900000));
        f.window.setCurrentLoan(true);
        f.window.recomputeNow();
        QCOMPARE(f.table()->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Current\n(current loan)"));
        // Break-even payment 22 is when the refinance's running cost drops below staying. The
        // dearer offer, at 7.4 % with 9,000.00 of fees, never gets there. The simple break-even
        // comes out fractional.
        QCOMPARE(f.cell("Payment saving per period", 1), QStringLiteral("$170.44"));
        QCOMPARE(f.cell("Break-even payment", 1), QStringLiteral("22"));
        QCOMPARE(f.cell("Break-even payment", 2),
                 QStringLiteral("never: the new loan never costs less"));
        QCOMPARE(f.cell("Simple break-even", 1), QStringLiteral("28.16"));
        QCOMPARE(f.cell("Total interest if you stay", 1), QStringLiteral("$219,057.44"));
        QCOMPARE(f.cell("Total cost if you switch", 1), QStringLiteral("$352,723.66"));
        // The current loan's fee fields do not count and are off.
        QVERIFY(!f.window.findChild<QWidget *>(QStringLiteral("edtOfferPoints1"))->isEnabled());
        // In a refinance, the first amount field is announced as the balance still owed today.
        QCOMPARE(f.window.findChild<QWidget *>(QStringLiteral("edtOfferAmount1"))->accessibleName(),
                 QStringLiteral("Current loan: balance today"));
    }

    void exportReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        // Both rows answer the save dialog with filter 1. A name ending in .csv is still written
        // as CSV. The name without a suffix follows the filter and gets ".pdf" appended, which is
        // where the second row reads it.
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
        // The queued answer plays the save dialog: accepted, the chosen path and the selected
        // filter index.
        f.desktop.saveAnswers.enqueue({true, folder.filePath(name), filter});
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnExportOffers"))->click();
        QCOMPARE(f.desktop.saveDialogs.size(), 1);
        // A successful export shows no message box.
        QVERIFY(f.desktop.messages.isEmpty());
        if (name.endsWith(u".csv")) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            QCOMPARE(lines[0], QStringLiteral("figure,Points,Plain"));
            // CSV figures are plain numbers without currency signs, grouping or stars, headed by
            // "figure" and the offers' names.
            QCOMPARE(lines[1], QStringLiteral("payment,1264.14,1313.86"));
        } else {
            const QString text =
                test::squeezedPdfText(folder.filePath(name + QStringLiteral(".pdf")));
            // In the PDF the row label, both values and the star come out as one line of text.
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
        // The folder does not exist, so writing must fail.
        f.desktop.saveAnswers.enqueue({true, QStringLiteral("/nonexistent/folder/offers.csv"), 0});
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnExportOffers"))->click();
        // The failure has to arrive as exactly one error message box. An exception would reach the
        // event loop instead.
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
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.table()->setFocus();
        // Tab must leave the table rather than move between its cells, then go on to the crossings
        // and the help button.
        QTest::keyClick(f.table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memCrossings"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnHelpOffers"));
    }

    void printsThroughTheDialog()
    {
        Fixture f;
        f.pointsAgainstPlain();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        // The runner stands in for the print dialog. Returning true acts as an accepted dialog,
        // and the printer is redirected to a PDF file that can be read back.
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnPrintOffers"))->click();
        const QString text = test::squeezedPdfText(path);
        // Total interest is total cost less the 200,000.00 borrowed: 460,585.82 becomes
        // 260,585.82, less the 5,500.00 of fees. The star still marks the lower value.
        QVERIFY2(text.contains(QStringLiteral("Total interest $255,085.82 ★ $272,986.70")),
                 qPrintable(text));
    }

    void helpSaysWhatCheaperMeans()
    {
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(&f.window, Qt::Key_F1);
        QCOMPARE(f.desktop.messages.size(), 1);
        const QString help = f.desktop.messages[0].text;
        // F1 shows the help as a message box. Its text must explain that "cheaper" is counted
        // until both loans are paid off, and relate the break-even to the crossing.
        QVERIFY2(help.contains(QStringLiteral("until both loans are paid off")), qPrintable(help));
        QVERIFY2(
            help.contains(QStringLiteral("break-even payment of a new offer is the same point")),
            qPrintable(help));
    }

    void printedWithinMarginsOnPages()
    {
        // A small page with 3 mm margins asked for: the comparison keeps
        // 10 mm, flows onto more pages, and cuts no word short.
        Fixture f;
        f.refinanceOfFour();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("printed.pdf"));
        f.window.setPrintDialogRunner([&](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
            return true;
        });
        f.window.findChild<QAbstractButton *>(QStringLiteral("btnPrintOffers"))->click();
        const QList<test::PdfWord> words = test::pdfWords(path);
        QVERIFY(!words.isEmpty());
        const QSizeF page = QPageSize(QPageSize::A5).size(QPageSize::Point);
        // 10 mm is 28.35 pt. Half a point of slack allows for how word boxes are measured, so
        // every word box must start at least 27.85 pt from each page edge.
        const qreal tenMillimetres = 10 * 72 / 25.4 - 0.5;
        QStringList texts;
        int pages = 0;
        for (const test::PdfWord &word : words) {
            texts << word.text;
            pages = std::max(pages, word.page);
            QVERIFY2(word.box.left() >= tenMillimetres && word.box.top() >= tenMillimetres &&
                         word.box.right() <= page.width() - tenMillimetres &&
                         word.box.bottom() <= page.height() - tenMillimetres,
                     qPrintable(QStringLiteral("\"%1\" on page %2 at %3,%4")
                                    .arg(word.text)
                                    .arg(word.page)
                                    .arg(word.box.left())
                                    .arg(word.box.top())));
            // An ellipsis would mean a cell was elided instead of wrapped.
            QVERIFY2(!word.text.contains(u'…'), qPrintable(word.text));
        }
        // Four offers on an A5 page must spill onto a second page.
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        // The last words of a long refinance cell and of the last row's label
        // (wrapped cells come out of the PDF word by word).
        QVERIFY2(texts.contains(QStringLiteral("less")), qPrintable(texts.join(u' ')));
        // A closing word that appears only if the last row's label was printed in full.
        QVERIFY(texts.contains(QStringLiteral("costs)")));
    }

    void paperKeepsTheLegendAndLines()
    {
        // At 600 dots an inch the chart's samples, lines and gaps keep the
        // size they have on the screen.
        Fixture f;
        f.pointsAgainstPlain();
        QImage paper(3000, 1600, QImage::Format_RGB32);
        // 600 dpi is 600 / 0.0254 = 23,622 dots per metre, set so the painter scales the chart as
        // a printer would.
        const int dotsPerMetre = qRound(600 / 0.0254);
        paper.setDotsPerMeterX(dotsPerMetre);
        paper.setDotsPerMeterY(dotsPerMetre);
        paper.fill(Qt::white);
        {
            QPainter painter(&paper);
            // The painter is ended by its scope before the image is read.
            paintCostChart(painter, QRectF(paper.rect()), f.window.comparison(),
                           calc::NumberLocale::unitedStates());
        }
        const QColor first = costChartLineColour(0);
        const double scale = 600.0 / 96;
        // The legend's sample of the first offer, along the legend's rows.
        int sample = 0;
        // The legend is searched in the top 200 rows, every other row, for the longest horizontal
        // run of the first offer's colour.
        for (int y = 0; y < 200; y += 2)
            sample = std::max(sample, longestRun(paper, first, QPoint(0, y), QPoint(1, 0)));
        // `scale` is 600 / 96 = 6.25, so a sample 30 screen pixels long must be at least 187.5
        // dots on paper.
        QVERIFY2(sample >= 30 * scale, qPrintable(QString::number(sample)));
        // The first offer's line, across the middle of the plot.
        const int thickness =
            longestRun(paper, first, QPoint(paper.width() / 2, 250), QPoint(0, 1));
        // Measured downwards from y = 250 at mid-width. The line must be at least 1.5 screen
        // pixels thick, which is 9.375 dots at 600 dpi.
        QVERIFY2(thickness >= 1.5 * scale, qPrintable(QString::number(thickness)));
    }

    void refinanceHeadersAndStarsWhole()
    {
        // At the size the window takes on a 1024 x 768 screen: no header
        // cut at both ends, no figure whose ★ wraps to a line of its own.
        Fixture f;
        f.refinanceOfFour();
        // 880 x 700 is the size the window takes on a 1024 x 768 screen.
        f.window.resize(880, 700);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTableWidget *table = f.table();
        QHeaderView *header = table->horizontalHeader();
        for (int k = 0; k < table->columnCount(); ++k) {
            const QString head = table->horizontalHeaderItem(k)->text();
            for (const QString &line : head.split(u'\n'))
                QVERIFY2(header->fontMetrics().horizontalAdvance(line) < header->sectionSize(k),
                         qPrintable(line));
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem *item = table->item(r, k);
                if (!item->text().contains(u'★'))
                    continue;
                const QFontMetrics metrics(item->font());
                // 4 px of room beyond the text's width keeps the star on the same line as its
                // figure.
                QVERIFY2(metrics.horizontalAdvance(item->text()) + 4 < table->columnWidth(k),
                         qPrintable(item->text()));
            }
        }
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Current\n(current loan)"));
    }

    void keptWholeInItsOwnFrame_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("screen");
        // As placed by the owner's frame (1 px at the foot) under openbox,
        // which gives this resizable window a 5-px handle there.
        QTest::newRow("1280x900, a handle at the foot")
            << QRect(365, 79, 760, 820) << QMargins(1, 20, 1, 5) << QRect(0, 0, 1280, 900);
        QTest::newRow("1024x768, taller than the screen")
            << QRect(300, 100, 760, 820) << QMargins(1, 20, 1, 5) << QRect(0, 0, 1024, 768);
        QTest::newRow("right of the screen")
            << QRect(700, 40, 760, 600) << QMargins(4, 24, 4, 4) << QRect(0, 0, 1280, 900);
    }
    void keptWholeInItsOwnFrame()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, screen);
        // Takes the client rectangle, the same rectangle with its frame, and the screen, and
        // returns the client rectangle to use.
        const QRect kept =
            CompareOffersWindow::keptWhole(client, client.marginsAdded(frame), screen);
        QVERIFY2(screen.contains(kept.marginsAdded(frame)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                           .arg(kept.x())
                                                                           .arg(kept.y())
                                                                           .arg(kept.width())
                                                                           .arg(kept.height())));
        // Moved no further than it needs.
        QVERIFY(kept.marginsAdded(frame).bottom() == screen.bottom() || kept.top() == client.top());
        // The width becomes the client's, or the screen width minus 8 where that is narrower. For
        // example, 760 stays 760 on a 1280 screen.
        QCOMPARE(kept.width(), std::min(client.width(), screen.width() - 8));
    }

    void everyControlIsNamed()
    {
        Fixture f;
        f.window.setOfferCount(4);
        f.window.show();
        int controls = 0;
        for (QWidget *widget : f.window.findChildren<QWidget *>()) {
            // Line edits inside spin boxes and combo boxes are parts of those controls and are not
            // counted separately.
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
            // Only visible controls are counted, and each needs an object name, an accessible name
            // and a place in the Tab order.
            ++controls;
            QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(widget->objectName()));
        }
        // 4 offers of 11 fields (the lender's start date and day count among
        // them), 3 settings, following, 4 buttons, the table, the crossings.
        QCOMPARE(controls, 4 * 11 + 3 + 1 + 4 + 1 + 1);
        // Each field row's label leads to the first offer's field, and no
        // two labels or buttons share an Alt key.
        QMap<int, QString> keys;
        // Records each label's or button's Alt key. A text without a mnemonic has key 0 and
        // passes. A key already held fails, reported on the second text that claims it.
        const auto claim = [&keys](const QString &text) {
            const int key = QKeySequence::mnemonic(text)[0].key();
            if (key == 0)
                return true;
            const bool free = !keys.contains(key);
            keys.insert(key, text);
            return free;
        };
        for (QLabel *label : f.window.findChildren<QLabel *>()) {
            // A label with an Alt key needs a buddy, or pressing the key would lead nowhere.
            if (label->text().contains(u'&'))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
            QVERIFY2(claim(label->text()), qPrintable(label->text()));
        }
        for (QAbstractButton *button : f.window.findChildren<QAbstractButton *>())
            QVERIFY2(claim(button->text()), qPrintable(button->text()));
    }
};

QTEST_MAIN(TestCompareOffersWindow)
#include "tst_CompareOffersWindow.moc"
