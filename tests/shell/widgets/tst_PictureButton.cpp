/*
 * Tests the picture button: which mouse buttons and enabled states give a click, and which of its
 * three pictures it holds and draws at rest, under the mouse and when disabled. It also checks how
 * an Alt access key taken from the caption's & marker presses and then clicks it. Finally it
 * checks where the picture and caption land for centre offsets and fixed left positions. Helpers
 * make single-colour pictures, identify them by their centre pixel, and deliver enter and leave
 * events directly, so hover is tested without a real pointer.
 */
#include "shell/widgets/PictureButton.h"
#include "tests/support/TestMain.h"

#include <QEnterEvent>
#include <QSignalSpy>

using namespace norvale;

namespace {

QPixmap solid(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

QColor colourOf(const QPixmap &pixmap)
{
    // (8, 8) is the centre of the 16 by 16 pixmaps that solid makes.
    return pixmap.toImage().pixelColor(8, 8);
}

void sendEnter(QWidget *widget)
{
    const QPointF inside(2, 2);
    // QEnterEvent takes the point in widget, window and screen coordinates; all three come from
    // one local point, so they agree.
    QEnterEvent enter(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    // sendEvent delivers at once, so the hover state has changed by the time it returns.
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    // A plain Leave event carries no position.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void pictureForState_data();
    void pictureForState();
    void accessKey_data();
    void accessKey();
    void placement_data();
    void placement();
};

void TestPictureButton::clicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << true << Qt::LeftButton << 1;
    // Only the left button clicks, and a disabled button ignores even that.
    QTest::newRow("right click is no click") << true << Qt::RightButton << 0;
    QTest::newRow("disabled takes no click") << false << Qt::LeftButton << 0;
}

void TestPictureButton::clicks()
{
    QFETCH(bool, enabled);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);

    PictureButton picture;
    picture.resize(26, 26);
    picture.setEnabled(enabled);
    QSignalSpy clicked(&picture, &QAbstractButton::clicked);
    // Clicks in the middle of the 26 by 26 button.
    QTest::mouseClick(&picture, button, {}, QPoint(13, 13));
    QCOMPARE(clicked.count(), clicks);
}

void TestPictureButton::pictureForState_data()
{
    // Columns: enabled or not, whether the mouse enters, whether it then leaves, and the expected
    // state and colour. Red, green and blue are the normal, hover and disabled pictures given to
    // setPictures.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("mouseOver");
    QTest::addColumn<bool>("mouseLeft");
    QTest::addColumn<PictureButton::PictureState>("state");
    QTest::addColumn<QColor>("colour");

    using State = PictureButton::PictureState;
    QTest::newRow("at rest, normal") << true << false << false << State::Normal << QColor(Qt::red);
    QTest::newRow("under the mouse, hover")
        << true << true << false << State::Hover << QColor(Qt::green);
    QTest::newRow("mouse gone, normal again")
        << true << true << true << State::Normal << QColor(Qt::red);
    QTest::newRow("disabled") << false << false << false << State::Disabled << QColor(Qt::blue);
    QTest::newRow("disabled under the mouse stays disabled")
        << false << true << false << State::Disabled << QColor(Qt::blue);
}

void TestPictureButton::pictureForState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, mouseOver);
    QFETCH(bool, mouseLeft);
    QFETCH(PictureButton::PictureState, state);
    QFETCH(QColor, colour);

    PictureButton picture;
    picture.resize(26, 26);
    // Pictures in the order normal, hover, disabled, each a distinct solid colour so the one in
    // use can be read from a single pixel.
    picture.setPictures(solid(Qt::red), solid(Qt::green), solid(Qt::blue));
    picture.setEnabled(enabled);
    if (mouseOver)
        sendEnter(&picture);
    if (mouseLeft)
        sendLeave(&picture);

    QCOMPARE(picture.pictureState(), state);
    QCOMPARE(colourOf(picture.currentPicture()), colour);
    // What is drawn is that picture.
    QCOMPARE(picture.grab().toImage().pixelColor(picture.pictureRect().center()), colour);
}

void TestPictureButton::accessKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("clicks");

    // The & marks the letter that Alt plus that key triggers; leading spaces are part of the
    // caption text.
    QTest::newRow("OK by Alt+O") << " &OK" << Qt::Key_O << 1;
    QTest::newRow("Check for Update by Alt+U") << "Check for &Update" << Qt::Key_U << 1;
    QTest::newRow("Retrieve Update by Alt+R") << " &Retrieve Update" << Qt::Key_R << 1;
    QTest::newRow("another letter does nothing") << " &OK" << Qt::Key_K << 0;
}

void TestPictureButton::accessKey()
{
    QFETCH(QString, caption);
    QFETCH(Qt::Key, key);
    QFETCH(int, clicks);

    // The button lives in an active window, because the access key is sent to the window and has
    // to reach the button through its shortcut.
    QWidget window;
    window.resize(200, 60);
    auto *picture = new PictureButton(&window);
    picture->setGeometry(10, 10, 129, 24);
    picture->setText(caption);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy pressed(picture, &QAbstractButton::pressed);
    QSignalSpy clicked(picture, &QAbstractButton::clicked);
    QTest::keyClick(&window, key, Qt::AltModifier);
    // The access key presses the button at once and releases it shortly after.
    QCOMPARE(pressed.count(), clicks);
    QTRY_COMPARE(clicked.count(), clicks);
}

void TestPictureButton::placement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pictureOffset");
    QTest::addColumn<QPoint>("captionOffset");
    QTest::addColumn<std::optional<int>>("pictureLeft");
    QTest::addColumn<std::optional<int>>("captionLeft");
    QTest::addColumn<int>("expectedPictureLeft");
    QTest::addColumn<int>("expectedCaptionCentre");
    QTest::addColumn<int>("expectedCaptionLeft");

    // An empty optional means no fixed left position, so the offsets from the centre apply; -1 in
    // an expected column means that value is not checked.
    const std::optional<int> centred;
    // About box OK: picture moved right of the centre, caption left of it.
    QTest::newRow("offsets move both from the centre")
        << QSize(76, 25) << QPoint(16, 0) << QPoint(-16, 0) << centred << centred << 46 << 22 << -1;
    // Update dialog buttons: fixed left positions.
    QTest::newRow("left positions")
        << QSize(129, 24) << QPoint() << QPoint() << std::optional<int>(5) << std::optional<int>(26)
        << 5 << -1 << 26;
    // 26 wide: the 16 px picture starts at (26 - 16) / 2 = 5 and the caption centres at 13. In the
    // first row, 76 wide, the same rule gives 30 + 16 = 46 and 38 - 16 = 22.
    QTest::newRow("no offsets centre both")
        << QSize(26, 26) << QPoint() << QPoint() << centred << centred << 5 << 13 << -1;
}

void TestPictureButton::placement()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pictureOffset);
    QFETCH(QPoint, captionOffset);
    QFETCH(std::optional<int>, pictureLeft);
    QFETCH(std::optional<int>, captionLeft);
    QFETCH(int, expectedPictureLeft);
    QFETCH(int, expectedCaptionCentre);
    QFETCH(int, expectedCaptionLeft);

    PictureButton picture;
    picture.resize(size);
    picture.setText(" &OK");
    // The OK glyph, which the test expects to come out at 16 by 16.
    picture.setPictures(PictureSet::fromSvg(glyphs::ok));
    picture.setPictureOffset(pictureOffset);
    picture.setCaptionOffset(captionOffset);
    picture.setPictureLeft(pictureLeft);
    picture.setCaptionLeft(captionLeft);

    QCOMPARE(picture.pictureRect().left(), expectedPictureLeft);
    QCOMPARE(picture.pictureRect().size(), QSize(16, 16));
    // Vertically centred, to the pixel.
    const QRect pictureRect = picture.pictureRect();
    // Space above (top) against space below (height - 1 - bottom) may differ by one pixel: at
    // height 25 a 16 px picture at top 4 ends at 19, leaving 5 below.
    QVERIFY(qAbs(pictureRect.top() - (size.height() - 1 - pictureRect.bottom())) <= 1);
    // Only the expectation that applies to the row is checked; the other is -1.
    if (expectedCaptionCentre >= 0)
        QVERIFY(qAbs(picture.captionRect().center().x() - expectedCaptionCentre) <= 1);
    if (expectedCaptionLeft >= 0)
        QCOMPARE(picture.captionRect().left(), expectedCaptionLeft);
}

NORVALE_TEST_MAIN(TestPictureButton)
#include "tst_PictureButton.moc"
