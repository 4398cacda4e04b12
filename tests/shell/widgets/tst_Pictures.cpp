/*
 * Checks the program's pictures against their sources. Each catalogued SVG must parse, have the
 * size the catalogue gives it and draw something. Each toolbar glyph's hover and disabled states
 * must keep the normal state's shape. The program icon must offer its sizes, and a picture read
 * from the build must match, pixel for pixel, the one drawn at run time. A deferred icon must
 * answer like the icon its factory returns.
 */
#include "resources/raster/SvgRaster.h"
#include "shell/widgets/Pictures.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QSvgRenderer>

using namespace norvale;

namespace {

// Pixels that are not fully transparent.
int visiblePixels(const QImage &image)
{
    // Used as a rough proof that a render drew anything at all: the tests compare this count with
    // a fraction of the picture's area.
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
    void prerenderedPictures_data();
    void prerenderedPictures();
    void deferredIconDrawsAsTheIconItStandsFor_data();
    void deferredIconDrawsAsTheIconItStandsFor();
};

// One row for each catalogue entry, named after the entry, so a failure names the picture.
void TestPictures::svgPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");

    for (const CataloguedPicture &picture : pictureCatalogue)
        QTest::newRow(picture.name) << picture.resource << picture.size;
}

void TestPictures::svgPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);

    // The resources are set up before any of them is read in this test.
    initResources();
    QSvgRenderer renderer(resource);
    QVERIFY2(renderer.isValid(), qPrintable(resource));
    // The catalogue's size must equal the SVG's own default size, so the two cannot drift apart
    // unnoticed.
    QCOMPARE(renderer.defaultSize(), size);

    const QPixmap picture = renderSvg(resource, size);
    // deviceIndependentSize divides the pixel size by the pixmap's device pixel ratio, so the
    // check holds whatever ratio renderSvg used.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    // More than a tenth of the area must be visible; a 32x32 picture needs at least 103 of its
    // 1024 pixels.
    QVERIFY(visiblePixels(picture.toImage()) > size.width() * size.height() / 10);
}

void TestPictures::derivedPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("toolbar reset") << glyphs::reset;
    QTest::newRow("toolbar update") << glyphs::update;
    QTest::newRow("toolbar about") << glyphs::about;
}

void TestPictures::derivedPictures()
{
    QFETCH(QString, resource);
    const PictureSet set = PictureSet::fromSvg(resource);
    // All three states are brought to one unpremultiplied format, so qAlpha, qGray and the channel
    // reads compare like with like.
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
            // A fully transparent pixel has no colour worth checking, so only its alpha is
            // compared.
            if (qAlpha(n) == 0)
                continue;
            // Counts pixels strictly lighter on hover; the check that follows forbids darker ones,
            // and at least one must be lighter.
            brighter += qGray(h) > qGray(n);
            QVERIFY2(qGray(h) >= qGray(n), "hover is never darker");
            QVERIFY2(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d), "disabled is grey");
            // Counts normal pixels that are not grey, so the grey disabled check cannot pass just
            // because the glyph was grey to begin with.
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
    // The three sizes the window icon must offer, whatever else it holds.
    for (const int size : {16, 32, 48})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    for (const int size : pictures::programIconSizes) {
        const QSize expected(size, size);
        const QImage png(pictures::programIconPng(size));
        QCOMPARE(png.size(), expected);
        // At least a quarter of each PNG must be visible; at 48 pixels that is more than 576
        // pixels.
        QVERIFY(visiblePixels(png) > size * size / 4);
    }
}

void TestPictures::prerenderedPictures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("fromTheBuild");
    // What the main window draws at start-up comes from the build, at the
    // ratios of ordinary and of high-density screens.
    for (const qreal ratio : {1.0, 2.0}) {
        const QString at = QStringLiteral(" at %1x").arg(ratio);
        QTest::newRow(qPrintable("logo" + at)) << pictures::logo << QSize(277, 75) << ratio << true;
        QTest::newRow(qPrintable("toolbar reset" + at)) << glyphs::reset << glyphSize << ratio << true;
        QTest::newRow(qPrintable("toolbar update" + at)) << glyphs::update << glyphSize << ratio << true;
        QTest::newRow(qPrintable("toolbar about" + at)) << glyphs::about << glyphSize << ratio << true;
    }
    // Any other size or ratio is drawn when it is asked for.
    QTest::newRow("logo at 1.5x") << pictures::logo << QSize(277, 75) << 1.5 << false;
    QTest::newRow("logo at another size") << pictures::logo << QSize(554, 150) << 1.0 << false;
    QTest::newRow("menu glyph") << glyphs::exit << glyphSize << 2.0 << false;
}

// A picture the build drew is the very picture drawn at run time, so that
// reading it instead changes no pixel on the screen.
void TestPictures::prerenderedPictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, fromTheBuild);

    initResources();
    // A picture is found in the build exactly when the row says it should be.
    QCOMPARE(!prerenderedImage(resource, size, ratio).isNull(), fromTheBuild);
    const QImage drawn = rasteriseSvg(resource, size, ratio);
    // The image is in device pixels: the 277x75 logo at ratio 2.0 is 554x150.
    QCOMPARE(drawn.size(), size * ratio);
    QVERIFY(visiblePixels(drawn) > 0);
    const QImage shown = renderSvg(resource, size, ratio).toImage();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    // What is shown, in premultiplied ARGB32, must equal what rasteriseSvg gives, whether that was
    // read from the build or drawn now.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

void TestPictures::deferredIconDrawsAsTheIconItStandsFor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("title bar size") << QSize(16, 16) << 1.0 << QIcon::Normal;
    QTest::newRow("title bar size, high density") << QSize(16, 16) << 2.0 << QIcon::Normal;
    // 40 lies between the 32 and 48 PNGs, so the icon must pick or scale exactly as the direct
    // icon does.
    QTest::newRow("between two sizes") << QSize(40, 40) << 1.0 << QIcon::Normal;
    QTest::newRow("larger than any") << QSize(64, 64) << 1.5 << QIcon::Normal;
    QTest::newRow("disabled") << QSize(32, 32) << 1.0 << QIcon::Disabled;
}

// The program icon stands for three PNGs that are read when first asked
// for; what it draws, and the sizes it offers, are those of the PNGs.
void TestPictures::deferredIconDrawsAsTheIconItStandsFor()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);

    // The icon the deferred one must behave like, built from the same three PNGs.
    QIcon direct;
    for (const int side : {16, 32, 48})
        direct.addFile(pictures::programIconPng(side));
    int made = 0;
    // made counts how often the factory runs.
    const QIcon deferred = deferredIcon([&] {
        ++made;
        return direct;
    });
    // Building the deferred icon must not run the factory.
    QCOMPARE(made, 0);
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    const QImage expected = direct.pixmap(size, ratio, mode).toImage();
    const QImage shown = deferred.pixmap(size, ratio, mode).toImage();
    // Checked on its own so that a difference in ratio is reported apart from a difference in
    // pixels.
    QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(shown, expected);
    // Over all the queries above, the factory ran exactly once.
    QCOMPARE(made, 1);
    QCOMPARE(programIcon().availableSizes(), direct.availableSizes());
}

NORVALE_TEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
