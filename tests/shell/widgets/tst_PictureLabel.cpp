/*
 * Tests the picture label. The pointer becomes a hand once the mouse has been over it, and is a
 * hand again at once when the mouse returns. A click counts only for the left button when it is
 * released inside. The picture is stretched to fill the label just as renderSvg draws the resource
 * at that size.
 */
#include "shell/widgets/PictureLabel.h"
#include "shell/widgets/Pictures.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QSignalSpy>

using namespace norvale;

class TestPictureLabel : public QObject {
    Q_OBJECT
private slots:
    void handAfterMove();
    void clicks_data();
    void clicks();
    void fillsItsSize_data();
    void fillsItsSize();
};

void TestPictureLabel::handAfterMove()
{
    QWidget window;
    window.resize(320, 120);
    auto *picture = new PictureLabel(&window);
    picture->setGeometry(26, 7, 277, 75);
    picture->setPicture(pictures::logo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Before any mouse movement the cursor is still the arrow.
    QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseMove(picture, QPoint(270, 70)); // a corner: the hand is everywhere on it
    QTRY_COMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    // Moves to a window point outside the label, which spans 26 to 302 across and 7 to 81 down,
    // and then comes back.
    QTest::mouseMove(&window, QPoint(5, 110));
    QTest::mouseMove(picture, QPoint(100, 30));
    // No polling here: the hand is expected to be in place already when the pointer returns.
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
}

void TestPictureLabel::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << Qt::LeftButton << QPoint(90, 50) << 1;
    QTest::newRow("right click is no click") << Qt::RightButton << QPoint(90, 50) << 0;
    // (200, 50) lies past the 180 px width, so the release is outside.
    QTest::newRow("released outside is no click") << Qt::LeftButton << QPoint(200, 50) << 0;
}

void TestPictureLabel::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    PictureLabel picture;
    picture.resize(180, 97);
    picture.setPicture(pictures::webCalculator);
    QSignalSpy clicked(&picture, &PictureLabel::clicked);
    // Every row presses at (90, 50), inside the 180 by 97 label; only the button and the release
    // point vary.
    QTest::mousePress(&picture, button, {}, QPoint(90, 50));
    QTest::mouseRelease(&picture, button, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

void TestPictureLabel::fillsItsSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo at its own size") << pictures::logo << QSize(277, 75);
    QTest::newRow("logo stretched") << pictures::logo << QSize(554, 150);
    QTest::newRow("picture of page 2") << pictures::webCalculator << QSize(180, 97);
}

void TestPictureLabel::fillsItsSize()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);

    PictureLabel picture;
    picture.setPicture(resource);
    QVERIFY(picture.hasPicture());
    picture.resize(size);
    const QImage drawn = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture drawn on its own at that size, over the same background.
    QImage expected(size, QImage::Format_RGB32);
    // Filled with the label's window colour, so the expected image has the same background the
    // label draws on.
    expected.fill(picture.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, renderSvg(resource, size));
    painter.end();

    QCOMPARE(drawn.size(), size);
    // Fewer than one pixel in 50 may differ: for 277 by 75 that is under 415 of 20775.
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
            // A pixel counts as differing when its red, green and blue differences add up to more
            // than 48.
            differing +=
                qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >
                48;
        }
    // Smoothing may differ a little along edges, nowhere else.
    QVERIFY2(differing < size.width() * size.height() / 50, qPrintable(QString::number(differing)));
}

NORVALE_TEST_MAIN(TestPictureLabel)
#include "tst_PictureLabel.moc"
