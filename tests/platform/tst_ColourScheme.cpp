// The colour scheme helpers: a palette is dark by its window and text, the
// light scheme's colours pass unchanged, a dark palette gets counterparts
// that keep the contrast ratios, and widgets set through them follow a
// change of the application palette without keeping stale colours.
#include "platform/ColourScheme.h"
#include "platform/FollowColourScheme.h"
#include "tests/support/ContrastCheck.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

using namespace norvale;
using namespace norvale::test;

namespace {

QPalette paletteNamed(const char *name)
{
    for (const SchemePalette &scheme : schemePalettes())
        if (qstrcmp(scheme.name, name) == 0)
            return scheme.palette;
    return {};
}

void usePalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The colours the windows fix in the light scheme.
const QList<QColor> fixedTexts{Qt::blue, QColor(0, 128, 0), QColor(0xa0, 0x20, 0x10),
                               Qt::red,  Qt::black,         QColor(0xc0, 0xc0, 0xc0)};
const QList<QColor> fixedBackgrounds{Qt::white, Qt::yellow, QColor(0xe8, 0xee, 0xf6),
                                     QColor(0xdd, 0xe6, 0xf1)};

} // namespace

class TestColourScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void cleanup() { usePalette(paletteNamed("light")); }

    void contrastRatio_data();
    void contrastRatio();
    void darkPalettes_data();
    void darkPalettes();
    void lightSchemeKeepsFixedColours();
    void darkSchemeColoursRead_data();
    void darkSchemeColoursRead();
    void setColourFollowsPaletteChanges();
    void inheritedColoursAreNotPinned();
    void followSchemeCallsOncePerChange();
};

void TestColourScheme::contrastRatio_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white is the maximum")
        << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("a colour on itself is the minimum")
        << QColor(Qt::blue) << QColor(Qt::blue) << 1.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Published WCAG figures.
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("#777777 on white, just under 4.5")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("white on yellow, the unreadable result field")
        << QColor(Qt::white) << QColor(Qt::yellow) << 1.07;
}

void TestColourScheme::contrastRatio()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(scheme::contrastRatio(one, other) - ratio) < 0.01,
             qPrintable(QString::number(scheme::contrastRatio(one, other))));
}

void TestColourScheme::darkPalettes_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    for (const SchemePalette &scheme : schemePalettes())
        QTest::newRow(scheme.name) << scheme.palette << (qstrcmp(scheme.name, "light") != 0);
    // A light palette with grey windows is still light.
    QPalette grey(QColor(0xb0, 0xb0, 0xb0));
    grey.setColor(QPalette::WindowText, Qt::black);
    QTest::newRow("grey light") << grey << false;
}

void TestColourScheme::darkPalettes()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    QCOMPARE(scheme::isDark(palette), dark);
}

void TestColourScheme::lightSchemeKeepsFixedColours()
{
    const QPalette light = paletteNamed("light");
    for (const QColor &colour : fixedTexts) {
        QCOMPARE(scheme::text(colour, light), colour);
        QCOMPARE(scheme::foreground(colour, Qt::white, scheme::bodyTextRatio, light), colour);
    }
    for (const QColor &colour : fixedBackgrounds)
        QCOMPARE(scheme::background(colour, light), colour);
}

void TestColourScheme::darkSchemeColoursRead_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark grey") << paletteNamed("dark grey");
    QTest::newRow("near black") << paletteNamed("near black");
}

// Every fixed text reads on every background of the palette and on every
// derived background; the palette's text reads on the derived backgrounds.
void TestColourScheme::darkSchemeColoursRead()
{
    QFETCH(QPalette, palette);
    QList<QColor> backgrounds{palette.color(QPalette::Window), palette.color(QPalette::Base),
                              palette.color(QPalette::Button)};
    for (const QColor &colour : fixedBackgrounds) {
        const QColor derived = scheme::background(colour, palette);
        QVERIFY2(scheme::isDark(QPalette(derived)) || scheme::relativeLuminance(derived) < 0.2,
                 qPrintable(derived.name()));
        QVERIFY2(scheme::contrastRatio(palette.color(QPalette::Text), derived) >= 4.5,
                 qPrintable(colour.name() + QStringLiteral(" -> ") + derived.name()));
    }
    // The yellow result fields keep a hue of their own.
    QVERIFY(scheme::background(Qt::yellow, palette) != palette.color(QPalette::Base));
    for (const QColor &colour : fixedTexts) {
        const QColor derived = scheme::text(colour, palette);
        for (const QColor &background : backgrounds)
            QVERIFY2(scheme::contrastRatio(derived, background) >= 4.5,
                     qPrintable(colour.name() + QStringLiteral(" -> ") + derived.name() +
                                QStringLiteral(" on ") + background.name()));
    }
    // Blue stays blue, only lighter.
    const QColor blue = scheme::text(Qt::blue, palette);
    QVERIFY(blue.blue() > blue.red() && blue.blue() > blue.green());
    // A line only needs the graphics ratio, and gets no more change than that.
    const QColor line = scheme::foreground(QColor(0x1f, 0x5f, 0xa8), palette.color(QPalette::Base),
                                           scheme::graphicRatio, palette);
    QVERIFY(scheme::contrastRatio(line, palette.color(QPalette::Base)) >= 3.0);
    QVERIFY(scheme::contrastRatio(line, palette.color(QPalette::Base)) < 4.5);
}

// Dark and back again: the widget's colours are derived, then exactly the
// light ones once more.
void TestColourScheme::setColourFollowsPaletteChanges()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *label = new QLabel(QStringLiteral("Loan Calculator"), panel);
    scheme::setColour(panel, QPalette::Window, Qt::white);
    scheme::setColour(label, QPalette::WindowText, Qt::blue);
    scheme::setColourFromRole(&window, QPalette::Window, QPalette::Button);
    window.show();

    const QPalette dark = paletteNamed("dark grey");
    usePalette(dark);
    QCOMPARE(panel->palette().color(QPalette::Window), dark.color(QPalette::Base));
    QCOMPARE(label->palette().color(QPalette::WindowText), scheme::text(Qt::blue, dark));
    QCOMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Button));

    usePalette(paletteNamed("light"));
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(window.palette().color(QPalette::Window),
             paletteNamed("light").color(QPalette::Button));
}

// A child that fixes one role of its own still takes the others from its
// parent after the parent's colours change.
void TestColourScheme::inheritedColoursAreNotPinned()
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *label = new QLabel(QStringLiteral("Status Unknown"), panel);
    scheme::setColour(panel, QPalette::Window, Qt::white);
    scheme::setColour(label, QPalette::WindowText, QColor(0xc0, 0xc0, 0xc0));
    label->setAutoFillBackground(true);
    window.show();

    usePalette(paletteNamed("near black"));
    QCOMPARE(label->palette().color(QPalette::Window), panel->palette().color(QPalette::Window));
    QCOMPARE(label->palette().color(QPalette::Window),
             paletteNamed("near black").color(QPalette::Base));
    QCOMPARE(label->palette().color(QPalette::Text),
             paletteNamed("near black").color(QPalette::Text));
}

void TestColourScheme::followSchemeCallsOncePerChange()
{
    QWidget window;
    auto *child = new QWidget(&window);
    int calls = 0;
    scheme::followScheme(child, [&calls] { ++calls; });
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);

    usePalette(paletteNamed("dark grey"));
    QCOMPARE(calls, 1);
    // The same palette again is no change.
    usePalette(paletteNamed("dark grey"));
    QCOMPARE(calls, 1);
    // The widget's own palette changing is no change of scheme.
    QPalette own = child->palette();
    own.setColor(QPalette::Window, Qt::green);
    child->setPalette(own);
    QCOMPARE(calls, 1);
    usePalette(paletteNamed("light"));
    QCOMPARE(calls, 2);
}

NORVALE_TEST_MAIN(TestColourScheme)
#include "tst_ColourScheme.moc"
