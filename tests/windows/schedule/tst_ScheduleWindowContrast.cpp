// The schedule window reads in the light palette and in dark ones: summary,
// warnings, the table's rows and subtotals, the what-if panel, and the
// chart's lines, axes, legend and read-out against the chart's own
// background; and it recolours while open when the palette changes.
#include "tests/windows/schedule/WindowFixture.h"

#include "windows/schedule/ChartColours.h"
#include "windows/schedule/ScheduleChart.h"
#include "windows/whatif/WhatIfPanel.h"
#include "platform/ColourScheme.h"
#include "tests/support/ContrastCheck.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QStyleFactory>

Q_DECLARE_METATYPE(norvale::schedule::LoanInputs)

using namespace norvale;
using namespace norvale::schedule;
using namespace norvale::schedulewindow;
using namespace norvale::test;

namespace {

void usePalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The window as the main window builds it, with the what-if panel.
struct PanelFixture : WindowFixture {
    PanelFixture()
    {
        window.setWhatIfPanel(new whatif::WhatIfPanel(nullptr, calc::NumberLocale::unitedStates()));
    }
};

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

// A colour with alpha laid over an opaque background.
QColor over(const QColor &top, const QColor &below)
{
    return scheme::mixed(below, QColor(top.rgb()), top.alphaF());
}

// The chart as drawn: its background is what most of its pixels are; every
// line must show in its colour and stand out from that background, every
// text too; with a period marked, the read-out's text against its box.
QStringList chartFailures(ScheduleChart *chart, bool withExtras)
{
    QStringList failures;
    QTest::mouseMove(chart, chart->rect().center());
    if (chart->readoutText().isEmpty())
        failures << QStringLiteral("no read-out under the mouse");
    const QImage image = chart->grab().toImage();
    const QColor background = backgroundIn(image, image.rect());
    const ChartColours colours = ChartColours::forPalette(QGuiApplication::palette());
    QList<TextSample> samples{
        {QStringLiteral("chart axes"), colours.ink, background},
        {QStringLiteral("chart legend"), colours.legendText, background},
        {QStringLiteral("chart balance"), colours.balance, background, scheme::graphicRatio},
        {QStringLiteral("chart interest"), colours.interest, background, scheme::graphicRatio},
        {QStringLiteral("chart marker"), colours.marker, background, scheme::graphicRatio},
        {QStringLiteral("chart read-out"), colours.readoutText,
         over(colours.readoutFill, background)},
        // The chart sits among the window's texts: it follows the scheme
        // rather than stay a white box in a dark window.
        {QStringLiteral("palette text on the chart"),
         QGuiApplication::palette().color(QPalette::Text), background},
    };
    QList<std::pair<QString, QColor>> lines{{QStringLiteral("balance"), colours.balance},
                                            {QStringLiteral("interest"), colours.interest}};
    if (withExtras) {
        samples.append({QStringLiteral("chart without extras"), colours.withoutExtras, background,
                        scheme::graphicRatio});
        lines.append({QStringLiteral("without extras"), colours.withoutExtras});
    }
    failures += lowContrast(samples);
    // The colours checked are the ones drawn, not a list beside the drawing.
    for (const auto &[name, colour] : lines)
        if (pixelsOf(image, colour) < 20)
            failures << QStringLiteral("the %1 line is not drawn in %2").arg(name, colour.name());
    if (background != colours.background)
        failures << QStringLiteral("chart background %1, expected %2")
                        .arg(background.name(), colours.background.name());
    return failures;
}

QStringList windowFailures(ScheduleWindow &window, bool withExtras)
{
    const QImage image = window.grab().toImage();
    return lowContrast(textsOf(&window, image)) + chartFailures(window.chart(), withExtras);
}

} // namespace

class TestScheduleWindowContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // A caret that does not blink: two pictures differ only in colours.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { usePalette(schemePalettes().constFirst().palette); }

    void everyTextAndLineReads_data();
    void everyTextAndLineReads();
    void paletteChangeRecoloursTheOpenWindow();
};

void TestScheduleWindowContrast::everyTextAndLineReads_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<bool>("withExtras");
    for (const SchemePalette &scheme : schemePalettes()) {
        const QByteArray name(scheme.name);
        QTest::newRow(name + " plain loan")
            << scheme.palette << loanOf(100000, monthly, 360, 8.75) << false;
        QTest::newRow(name + " with an extra each payment")
            << scheme.palette << loanOf(100000, monthly, 360, 8.75) << true;
        // The warnings line shows: a payment that rounds to 0.00.
        QTest::newRow(name + " with a warning")
            << scheme.palette << loanOf(0.01, monthly, 1000, 0) << false;
    }
}

void TestScheduleWindowContrast::everyTextAndLineReads()
{
    QFETCH(QPalette, palette);
    QFETCH(LoanInputs, inputs);
    QFETCH(bool, withExtras);
    usePalette(palette);
    PanelFixture f;
    ScheduleWindow &window = f.shown(inputs);
    if (withExtras)
        window.setExtras(ExtraPayments(20000, {}));
    // The table shows a year's subtotal row among the payments.
    window.resize(1000, 800);
    QCoreApplication::processEvents();
    const QStringList failures = windowFailures(window, withExtras);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// Open while the desktop's palette goes dark and back: dark, the chart is no
// white box and every text and line reads; light again, every pixel is as
// before.
void TestScheduleWindowContrast::paletteChangeRecoloursTheOpenWindow()
{
    usePalette(schemePalettes().constFirst().palette);
    PanelFixture f;
    ScheduleWindow &window = f.shown(loanOf(25000, monthly, 60, 7.125));
    window.setExtras(ExtraPayments(5000, {}));
    window.resize(1000, 800);
    // The read-out shows in every picture.
    QTest::mouseMove(window.chart(), window.chart()->rect().center());
    QCoreApplication::processEvents();
    const QImage light = window.grab().toImage();

    for (const SchemePalette &scheme : schemePalettes().mid(1)) {
        usePalette(scheme.palette);
        const QStringList failures = windowFailures(window, true);
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QString::fromLatin1(scheme.name) + QLatin1Char('\n') +
                            failures.join(QLatin1Char('\n'))));
        const QImage chart = window.chart()->grab().toImage();
        QCOMPARE(backgroundIn(chart, chart.rect()), scheme.palette.color(QPalette::Base));
    }

    usePalette(schemePalettes().constFirst().palette);
    QCOMPARE(window.grab().toImage(), light);
}

NORVALE_TEST_MAIN(TestScheduleWindowContrast)
#include "tst_ScheduleWindowContrast.moc"
