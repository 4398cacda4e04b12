/*
 * Checks the bundled pictures: each SVG parses with its expected default size and renders to a
 * pixmap of that size with enough visible pixels. The toolbar glyphs' hover and disabled variants
 * keep the shape, with hover never darker and disabled grey. The program icon offers the small
 * window sizes, and one PNG exists for each desktop size. `visiblePixels` is the shared measure of
 * how much of an image is actually drawn.
 */
#include "shell/widgets/Pictures.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QSvgRenderer>

using namespace norvale;

namespace {

// Pixels that are not fully transparent.
int visiblePixels(const QImage &image)
{
    // Any pixel with alpha above zero counts, so faint anti-aliased edges are included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void svgPictures_data();
    void svgPictures();
    void derivedPictures_data();
    void derivedPictures();
    void programIconSizes();
};

void TestPictures::svgPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");

    QTest::newRow("logo") << pictures::logo << QSize(277, 75);
    QTest::newRow("web calculator picture") << pictures::webCalculator << QSize(180, 97);
    QTest::newRow("program icon") << pictures::programIcon << QSize(256, 256);
    // Every glyph is expected at 16x16. Each row is named "glyph " plus its entry here so that a
    // failure names the glyph.
    const QList<std::pair<const char *, QString>> glyphList{
        {"reset", glyphs::reset},
        {"update", glyphs::update},
        {"about", glyphs::about},
        {"exit", glyphs::exit},
        {"web", glyphs::web},
        {"blog", glyphs::blog},
        {"mail", glyphs::mail},
        {"ok", glyphs::ok},
        {"check update", glyphs::checkUpdate},
        {"retrieve update", glyphs::retrieveUpdate}};
    for (const auto &[name, resource] : glyphList)
        QTest::newRow(qPrintable(QStringLiteral("glyph %1").arg(name)))
            << resource << QSize(16, 16);
}

void TestPictures::svgPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);

    // Called before the renderer is given a resource path, so each row can run on its own.
    initResources();
    QSvgRenderer renderer(resource);
    QVERIFY2(renderer.isValid(), qPrintable(resource));
    // The size written in the SVG must match the size the program draws it at.
    QCOMPARE(renderer.defaultSize(), size);

    const QPixmap picture = renderSvg(resource, size);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    // More than a tenth of the area must be drawn. For example, a 16x16 glyph needs at least 26 of
    // its 256 pixels visible, which catches an empty or clipped render.
    QVERIFY(visiblePixels(picture.toImage()) > size.width() * size.height() / 10);
}

void TestPictures::derivedPictures_data()
{
    QTest::addColumn<QString>("resource");
    // Only these three glyphs are checked for derived states, the ones shown on the toolbar.
    QTest::newRow("toolbar reset") << glyphs::reset;
    QTest::newRow("toolbar update") << glyphs::update;
    QTest::newRow("toolbar about") << glyphs::about;
}

void TestPictures::derivedPictures()
{
    QFETCH(QString, resource);
    const PictureSet set = PictureSet::fromSvg(resource);
    // Converting to ARGB32 makes `pixel()` return comparable unpremultiplied values, including
    // alpha, whatever format each pixmap came in.
    const QImage normal = set.normal.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage hover = set.hover.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = set.disabled.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hover.size(), normal.size());
    QCOMPARE(disabled.size(), normal.size());

    int brighter = 0;
    int coloured = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb n = normal.pixel(x, y), h = hover.pixel(x, y), d = disabled.pixel(x, y);
            // The same shape in every state.
            QCOMPARE(qAlpha(h), qAlpha(n));
            QCOMPARE(qAlpha(d), qAlpha(n));
            // Fully transparent pixels carry no colour worth comparing, so only drawn pixels are
            // checked for brightness and greyness.
            if (qAlpha(n) == 0)
                continue;
            // Each drawn pixel of hover must be at least as light as normal, and at least one must
            // be strictly lighter, so an unchanged copy fails.
            brighter += qGray(h) > qGray(n);
            QVERIFY2(qGray(h) >= qGray(n), "hover is never darker");
            QVERIFY2(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d), "disabled is grey");
            // Counting non-grey pixels in the normal picture guards the disabled check: a glyph
            // that was already grey would pass it without any conversion.
            coloured += !(qRed(n) == qGreen(n) && qGreen(n) == qBlue(n));
        }
    }
    QVERIFY(coloured > 0);
    QVERIFY(brighter > 0);
}

void TestPictures::programIconSizes()
{
    // The window icon carries the title-bar and task-bar sizes; every size
    // is drawn for the desktop menu.
    const QIcon icon = programIcon();
    // Only 16, 32 and 48 are required inside the window icon itself.
    for (const int size : {16, 32, 48})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QSize expected(size, size);
        // Each desktop size is a separate PNG resource whose name ends in the size.
        const QImage png(QStringLiteral(":/icons/norvale-loan-calculator-%1.png").arg(size));
        QCOMPARE(png.size(), expected);
        // Over a quarter of the area must be drawn. For example, the 16 px icon needs more than 64
        // visible pixels.
        QVERIFY(visiblePixels(png) > size * size / 4);
    }
}

NORVALE_TEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
