// The main window and the Compare Offers window together: both menu
// entries open the one window (built on first use, modeless), its first
// offer is the main window's loan and follows every pass that succeeds.
#include "tests/shell/ShellFixture.h"

#include "windows/offers/CompareOffersWindow.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"

#include <QApplication>
#include <QScreen>

using namespace norvale;
using namespace norvale::test;
using norvale::offerswindow::CompareOffersWindow;

namespace {

// Looks the window up by its object name, so it is null until one of the menu entries has built
// it. opensFromBothMenus relies on that to prove the window is built on first use only.
CompareOffersWindow *offersWindowOf(MainWindow *window)
{
    return window->findChild<CompareOffersWindow *>(QStringLiteral("frmCompareOffers"));
}

// Sets the term and then runs the panel's pass for that field. Anything the pass throws goes to
// reportUncaught with the term field as receiver, so a failure still ends in its message box.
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

class TestOffersLink : public QObject {
    Q_OBJECT

private slots:
    void opensFromBothMenus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("File menu entry") << "mnuFileCompareOffers";
        QTest::newRow("pop-up menu entry") << "mnuPopCompareOffers";
    }
    // Each row triggers the same entry twice. Exactly one CompareOffersWindow child afterwards
    // means the second trigger reused the window rather than building another.
    void opensFromBothMenus()
    {
        QFETCH(QString, entry);
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        QVERIFY(!offersWindowOf(window));
        window->findChild<QAction *>(entry)->trigger();
        CompareOffersWindow *offers = offersWindowOf(window);
        QVERIFY(offers);
        QTRY_VERIFY(offers->isVisible());
        QVERIFY(!offers->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        // Opened again: the same window.
        window->findChild<QAction *>(entry)->trigger();
        QCOMPARE(window->findChildren<CompareOffersWindow *>().size(), 1);
    }

    void opensWholeOnTheScreen_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("the usual font") << 0;
        // A font so large that the window's least size is most of the screen.
        QTest::newRow("a large font") << 13;
    }
    // A point size of 0 keeps the application font. A row with a nonzero size swaps in an enlarged
    // copy of it.
    void opensWholeOnTheScreen()
    {
        QFETCH(int, pointSize);
        const QFont usual = QApplication::font();
        if (pointSize > 0) {
            QFont large = usual;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        window->findChild<QAction *>(QStringLiteral("mnuFileCompareOffers"))->trigger();
        CompareOffersWindow *offers = offersWindowOf(window);
        QTRY_VERIFY(offers->isVisible());
        const QRect room = window->screen()->availableGeometry();
        const QRect placed = offers->frameGeometry();
        // The usual font is put back before any check can return early, so a failing row does not
        // leave the large font for the rows and tests after it.
        QApplication::setFont(usual);
        // For the large-font row, this first proves the font really made the window tall. Without
        // it, the containment check below could pass trivially on a small window.
        QVERIFY2(offers->minimumSizeHint().height() > room.height() / 2 || pointSize == 0,
                 "the large font does not make the window large");
        QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                         .arg(placed.x()).arg(placed.y())
                                                         .arg(placed.width()).arg(placed.height())
                                                         .arg(room.width()).arg(room.height())));
    }

    void firstOfferFollowsThePasses()
    {
        ShellFixture f;
        MainWindow *window = f.createAndShow();
        window->findChild<QAction *>("mnuFileCompareOffers")->trigger();
        CompareOffersWindow *offers = offersWindowOf(window);
        // Forces the comparison to be computed now, so offer 0 and its figures can be read before
        // any event has run. The amount 10'000'000 is 100,000.00 in cents, 8'750'000 is the rate
        // 8.75 in millionths, and 78670 is the payment 786.70 in cents.
        offers->recomputeNow();
        // The default inputs: 100,000.00 monthly over 360 payments at 8.75%.
        const schedule::Loan start = offers->comparison().offers[0].loan;
        QCOMPARE(start, (schedule::Loan{10'000'000, calc::Frequency::Monthly, 360, 8'750'000}));
        QCOMPARE(offers->comparison().figures[0].payment, 78670LL);
        passWithTerm(window, 240);
        // QTRY gives the offers window time to pick up the pass, since it is not checked to follow
        // at once.
        QTRY_COMPARE(offers->comparison().offers[0].loan.count, 240LL);
    }
};

// QTEST_MAIN builds the widget application these windows need.
QTEST_MAIN(TestOffersLink)
#include "tst_OffersLink.moc"
