// The Compare Offers window reads in the light palette and in dark ones:
// its fields, figures and sentences, and the cost chart's lines and texts
// against the chart's own background.
#include "loan/core/LoanModel.h"
#include "windows/offers/CompareOffersWindow.h"
#include "windows/offers/CostChart.h"
#include "platform/ColourScheme.h"
#include "tests/support/ContrastCheck.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

using namespace norvale;
using namespace norvale::offerswindow;
using namespace norvale::test;

namespace {

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

// Two offers that cross, so the chart draws both lines and a crossing.
void fillTwoOffers(CompareOffersWindow &window)
{
    offers::Offer points;
    points.name = QStringLiteral("Points");
    points.loan = {20000000, calc::Frequency::Monthly, 360, 6'500'000};
    points.fees.pointsMillionths = 2'000'000;
    points.fees.paidAtClosing = 150000;
    offers::Offer plain;
    plain.name = QStringLiteral("Plain");
    plain.loan = {20000000, calc::Frequency::Monthly, 360, 6'875'000};
    window.setOffer(0, points);
    window.setOffer(1, plain);
    window.recomputeNow();
}

QStringList chartFailures(QWidget *chart)
{
    QStringList failures;
    const QImage image = chart->grab().toImage();
    const QColor background = backgroundIn(image, image.rect());
    const QPalette palette = QGuiApplication::palette();
    QList<TextSample> samples{
        // The chart sits among the window's texts: it follows the scheme.
        {QStringLiteral("palette text on the chart"), palette.color(QPalette::Text), background},
    };
    // Axis texts and legend are drawn in the palette's text colour (black in
    // the light scheme), which the sample above holds to 4.5:1.
    if (pixelsOf(image, palette.color(QPalette::Text)) < 20)
        failures << QStringLiteral("the chart's texts are not drawn in the palette's text colour");
    for (int index = 0; index < 2; ++index) {
        const QColor line = costChartLineColour(index, &palette);
        samples.append({QStringLiteral("line of offer %1").arg(index + 1), line, background,
                        scheme::graphicRatio});
        // The colour checked is the one drawn.
        if (pixelsOf(image, line) < 20)
            failures << QStringLiteral("the line of offer %1 is not drawn in %2")
                            .arg(index + 1)
                            .arg(line.name());
    }
    return failures + lowContrast(samples);
}

} // namespace

class TestCompareOffersWindowContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setCursorFlashTime(0);
    }

    void everyTextAndLineReads_data()
    {
        QTest::addColumn<int>("paletteIndex");
        const QList<SchemePalette> palettes = schemePalettes();
        for (int index = 0; index < palettes.size(); ++index)
            QTest::newRow(palettes[index].name) << index;
    }

    void everyTextAndLineReads()
    {
        QFETCH(int, paletteIndex);
        QApplication::setPalette(schemePalettes().at(paletteIndex).palette);
        FakeDesktop desktop;
        CompareOffersWindow window{calc::NumberLocale::unitedStates()};
        fillTwoOffers(window);
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        auto *chart = window.findChild<QWidget *>(QStringLiteral("chtCostOverTime"));
        QVERIFY(chart);
        const QImage image = window.grab().toImage();
        const QStringList failures = lowContrast(textsOf(&window, image)) + chartFailures(chart);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

NORVALE_TEST_MAIN(TestCompareOffersWindowContrast)
#include "tst_CompareOffersWindowContrast.moc"
