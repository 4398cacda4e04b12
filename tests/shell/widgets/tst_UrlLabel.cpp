/*
 * Checks the link label. A click opens its address through a fake desktop and beeps when opening
 * fails. A long address is cut to 1023 UTF-16 units without splitting a character, and an empty
 * address opens nothing. Only the left button clicks, and the shown text is the caption or else
 * the address. Hovering recolours the text and leaving restores the palette's colour.
 */
#include "shell/widgets/UrlLabel.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"

#include <QCursor>
#include <QSignalSpy>

using namespace norvale;
using norvale::test::FakeDesktop;

namespace {
const QString home = QStringLiteral("http://www.norvaleweb.example/index.php?ref=kelvo100frmab");
// 2000 letters after the prefix: far past the 1023-unit limit.
const QString longAddress =
    QStringLiteral("http://www.norvaleweb.example/?q=") + QString(2000, 'a');
// A character outside the basic plane that would straddle the cut.
const QString straddling = QString(1022, 'b') + QString::fromUtf8("\xF0\x9F\x92\xB2") + "tail";
} // namespace

class TestUrlLabel : public QObject {
    Q_OBJECT
private slots:
    void click_data();
    void click();
    void mouseClick_data();
    void mouseClick();
    void shownText_data();
    void shownText();
    void highlight_data();
    void highlight();
};

void TestUrlLabel::click_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("shellOpens");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("beeps");

    QTest::newRow("opens the address") << home << true << QStringList{home} << 0;
    // The open is still attempted with the address; only the beep count differs.
    QTest::newRow("a failed open beeps") << home << false << QStringList{home} << 1;
    QTest::newRow("a long address is cut to 1023 characters")
        << longAddress << true << QStringList{longAddress.left(1023)} << 0;
    QTest::newRow("1023 characters are kept whole")
        << longAddress.left(1023) << true << QStringList{longAddress.left(1023)} << 0;
    QTest::newRow("the cut never splits a character")
        << straddling << true << QStringList{QString(1022, 'b')} << 0;
    QTest::newRow("no address opens nothing") << QString() << true << QStringList{} << 0;
    // Even with a failing open queued, an empty address attempts nothing, so nothing beeps.
    QTest::newRow("no address never beeps") << QString() << false << QStringList{} << 0;
}

void TestUrlLabel::click()
{
    QFETCH(QString, url);
    QFETCH(bool, shellOpens);
    QFETCH(QStringList, opened);
    QFETCH(int, beeps);

    FakeDesktop desktop;
    // The result the fake desktop gives for the label's open.
    desktop.openResults.enqueue(shellOpens);
    UrlLabel label;
    label.setUrl(url);
    QSignalSpy clicked(&label, &UrlLabel::clicked);

    label.click();

    QCOMPARE(desktop.openedTargets, opened);
    QCOMPARE(desktop.beeps, beeps);
    // clicked is emitted once in every row, including those that open nothing.
    QCOMPARE(clicked.count(), 1);
}

void TestUrlLabel::mouseClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("left click opens") << Qt::LeftButton << QStringList{home};
    QTest::newRow("right click is no click") << Qt::RightButton << QStringList{};
}

void TestUrlLabel::mouseClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, opened);

    FakeDesktop desktop;
    UrlLabel label;
    label.setUrl(home);
    // The label is given a size so that the point (20, 7) falls inside it.
    label.resize(122, 14);
    QSignalSpy clicked(&label, &UrlLabel::clicked);

    QTest::mouseClick(&label, button, {}, QPoint(20, 7));

    QCOMPARE(desktop.openedTargets, opened);
    // A left click emits clicked once and opens the address; a right click does neither.
    QCOMPARE(clicked.count(), opened.size());
}

void TestUrlLabel::shownText_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("caption shown") << home << "www.norvaleweb.example"
                                   << "www.norvaleweb.example";
    QTest::newRow("no caption: the address") << home << QString() << home;
}

void TestUrlLabel::shownText()
{
    QFETCH(QString, url);
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    UrlLabel label;
    // Set before the address, so the row checks that a later setUrl does not replace a caption
    // that is set.
    label.setCaption(caption);
    label.setUrl(url);
    QCOMPARE(label.text(), shown);
    QCOMPARE(label.url(), url);
    // A link from the start: hand pointer, underlined.
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label.font().underline());
    // The label carries no tool tip.
    QVERIFY(label.toolTip().isEmpty());
}

void TestUrlLabel::highlight_data()
{
    QTest::addColumn<QColor>("highlightColour");
    // An invalid colour stands for leaving the highlight colour unset; red is then expected.
    QTest::newRow("red by default") << QColor();
    QTest::newRow("another highlight colour") << QColor(Qt::darkGreen);
}

void TestUrlLabel::highlight()
{
    QFETCH(QColor, highlightColour);

    QWidget window;
    window.resize(200, 100);
    auto *label = new UrlLabel(&window);
    label->setGeometry(19, 40, 122, 14);
    label->setCaption("www.norvaleweb.example");
    // Blue as the normal text colour, so it cannot be mistaken for either highlight.
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    if (highlightColour.isValid())
        label->setHighlightColor(highlightColour);
    const QColor expected = highlightColour.isValid() ? highlightColour : QColor(Qt::red);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->currentTextColor(), QColor(Qt::blue));

    const QPoint inside(30, 7);
    // The real pointer is moved as well as sending a synthetic move, because the un-highlight at
    // 515 is driven only by moving the real pointer, with no event sent.
    QCursor::setPos(label->mapToGlobal(inside));
    QTest::mouseMove(label, inside);
    QTRY_COMPARE(label->currentTextColor(), expected);
    QVERIFY(label->isHighlighted());
    // Still red a while later: the mouse has not left.
    QTest::qWait(250);
    QCOMPARE(label->currentTextColor(), expected);

    QCursor::setPos(window.mapToGlobal(QPoint(190, 90)));
    // Polled, since the label may notice the pointer leaving only after some time.
    QTRY_COMPARE(label->currentTextColor(), QColor(Qt::blue));
    QVERIFY(!label->isHighlighted());
    // Highlighting recolours the text without leaving the highlight in the palette.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

NORVALE_TEST_MAIN(TestUrlLabel)
#include "tst_UrlLabel.moc"
