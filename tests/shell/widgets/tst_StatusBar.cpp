/*
 * Checks the status bar with the main window's two panels. A click is reported on release, with
 * the panel under the pointer and the button. A hidden panel is 0 wide and the next one moves into
 * its room. An index no panel has is ignored, and mouse moves and resizes are passed on as
 * signals.
 */
#include "shell/widgets/StatusBar.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>

using namespace norvale;

namespace {

// The main window's bar: the web panel and the hint panel.
void addMainWindowPanels(StatusBar &bar)
{
    // 629 wide against panels of 96 and 531: panel 0 covers x 0 to 95, panel 1 covers 96 to 626,
    // and 627 and 628 belong to no panel.
    bar.resize(629, 19);
    bar.addPanel("WebPanel", "Norvaleweb", 96);
    bar.addPanel("HintPanel", "Norvaleweb - Financial Calculators for YOUR Web Site!", 531);
}

} // namespace

class TestStatusBar : public QObject {
    Q_OBJECT
private slots:
    void panelClickedOnRelease_data();
    void panelClickedOnRelease();
    void pressAloneIsNoClick();
    void panelWidths_data();
    void panelWidths();
    void mouseMoved_data();
    void mouseMoved();
    void resized();
};

void TestStatusBar::panelClickedOnRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("webPanelHidden");
    QTest::addColumn<int>("panel"); // -1: no signal

    QTest::newRow("left on the web panel") << Qt::LeftButton << 10 << false << 0;
    QTest::newRow("right on the web panel") << Qt::RightButton << 10 << false << 0;
    QTest::newRow("middle on the web panel") << Qt::MiddleButton << 95 << false << 0;
    // x 96 is one past panel 0's last pixel, 95.
    QTest::newRow("first pixel of the hint panel") << Qt::LeftButton << 96 << false << 1;
    QTest::newRow("right on the hint panel") << Qt::RightButton << 400 << false << 1;
    // x 628 lies past 96 + 531 = 627, so no panel is hit.
    QTest::newRow("right of every panel") << Qt::LeftButton << 628 << false << -1;
    // With panel 0 hidden, panel 1 starts at x 0, so x 10 falls in it.
    QTest::newRow("a hidden panel gives its room to the next") << Qt::LeftButton << 10 << true << 1;
}

void TestStatusBar::panelClickedOnRelease()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, x);
    QFETCH(bool, webPanelHidden);
    QFETCH(int, panel);

    StatusBar bar;
    addMainWindowPanels(bar);
    // Panel 0 is the web panel; every row but the last leaves it shown.
    bar.setPanelVisible(0, !webPanelHidden);
    QSignalSpy clicked(&bar, &StatusBar::panelClicked);

    // y 9 is inside the 19-pixel-high bar.
    QTest::mouseClick(&bar, button, {}, QPoint(x, 9));

    if (panel < 0) {
        QCOMPARE(clicked.count(), 0);
        return;
    }
    QCOMPARE(clicked.count(), 1);
    // The signal carries the panel index first and the button second.
    QCOMPARE(clicked.at(0).at(0).toInt(), panel);
    QCOMPARE(clicked.at(0).at(1).value<Qt::MouseButton>(), button);
}

void TestStatusBar::pressAloneIsNoClick()
{
    StatusBar bar;
    addMainWindowPanels(bar);
    QSignalSpy clicked(&bar, &StatusBar::panelClicked);
    // A press must emit nothing; only the release at 276 does.
    QTest::mousePress(&bar, Qt::RightButton, {}, QPoint(10, 9));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&bar, Qt::RightButton, {}, QPoint(10, 9));
    QCOMPARE(clicked.count(), 1);
}

void TestStatusBar::panelWidths_data()
{
    QTest::addColumn<bool>("webPanelVisible");
    QTest::addColumn<int>("webWidth");
    QTest::addColumn<int>("hintLeft");

    QTest::newRow("both shown") << true << 96 << 96;
    QTest::newRow("hidden panel is 0 wide") << false << 0 << 0;
}

void TestStatusBar::panelWidths()
{
    QFETCH(bool, webPanelVisible);
    QFETCH(int, webWidth);
    QFETCH(int, hintLeft);

    StatusBar bar;
    addMainWindowPanels(bar);
    // Hidden first, then set to the row's value, so the "both shown" row proves that showing a
    // panel again brings back its 96-pixel width.
    bar.setPanelVisible(0, false);
    bar.setPanelVisible(0, webPanelVisible);

    QCOMPARE(bar.panelWidth(0), webWidth);
    QCOMPARE(bar.panelRect(1).left(), hintLeft);
    // The hint panel keeps its width whether or not the web panel is shown.
    QCOMPARE(bar.panelWidth(1), 531);
    QCOMPARE(bar.panelIndex("HintPanel"), 1);
    QCOMPARE(bar.panelIndex("NoPanel"), -1);
    // An index no panel has reads as empty and takes no writes; nothing throws.
    bar.setPanelText(2, QStringLiteral("lost"));
    bar.setPanelWidth(-1, 40);
    QCOMPARE(bar.panelText(2), QString());
    QCOMPARE(bar.panelWidth(-1), 0);
    QCOMPARE(bar.panelRect(2).width(), 0);
    // The write to index 2 added no panel.
    QCOMPARE(bar.panelCount(), 2);
}

void TestStatusBar::mouseMoved_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("over the web panel") << QPoint(90, 5);
    QTest::newRow("near the end of the web panel") << QPoint(93, 10);
    QTest::newRow("over the hint panel") << QPoint(97, 3);
}

void TestStatusBar::mouseMoved()
{
    QFETCH(QPoint, pos);

    QWidget window;
    // The bar is placed on the window's bottom edge: 297 + 19 = 316.
    window.resize(629, 316);
    StatusBar *bar = new StatusBar(&window);
    addMainWindowPanels(*bar);
    bar->move(0, 297);
    window.show();
    // Waits until the window is on screen so that the synthetic move reaches the bar.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy moved(bar, &StatusBar::mouseMoved);

    QTest::mouseMove(bar, pos);
    // The signal may come after the move returns, so the test polls for it and checks that the
    // last one carries the point in the bar's own coordinates.
    QTRY_VERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toPoint(), pos);
}

void TestStatusBar::resized()
{
    StatusBar bar;
    addMainWindowPanels(bar);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy resized(&bar, &StatusBar::resized);
    // One resize from 629 to 500 must emit exactly one signal.
    bar.resize(500, 19);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(bar.width(), 500);
}

NORVALE_TEST_MAIN(TestStatusBar)
#include "tst_StatusBar.moc"
