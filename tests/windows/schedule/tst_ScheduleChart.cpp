// The chart's pure parts: tick steps a reader takes in, the reduction of a
// long schedule to the lowest and highest value of each pixel column, and of
// a line to the vertices that show at the pixel scale; the picture on a
// printer's page (lines and legend samples that show) and a narrow legend.
#include "windows/schedule/ChartEnvelope.h"
#include "windows/schedule/ChartPolyline.h"
#include "windows/schedule/ChartPicture.h"
#include "windows/schedule/ChartTicks.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace norvale::schedule;
using norvale::calc::Frequency;
using namespace norvale::schedulewindow;

// Lets the Loan type sit in a QTest data column, as addColumn<Loan> and QFETCH(Loan, ...) below
// need.
Q_DECLARE_METATYPE(norvale::schedule::Loan)

namespace {

// Builds the schedule twice from the same loan, once with the extras and once without, and gives
// the chart both as shared read-only schedules with United States number forms; the third member
// is left at its default.
ChartData chartOf(const Loan &loan, const ExtraPayments &extras = {})
{
    auto withExtras = std::make_shared<const Schedule>(buildSchedule(loan, extras));
    auto without = std::make_shared<const Schedule>(buildSchedule(loan));
    return {withExtras, without, {}, norvale::calc::NumberLocale::unitedStates()};
}

// The longest vertical run of pixels of colour in column x.
int runIn(const QImage &image, int x, const QColor &colour)
{
    // Counts consecutive matching pixels from top to bottom, and a pixel that does not match
    // resets the current run to zero. A column with a six-pixel line and a few stray matching
    // pixels elsewhere gives 6.
    int longest = 0, run = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor at = image.pixelColor(x, y);
        // A pixel matches when each of its red, green and blue values is within 39 of the
        // colour's, so the blended pixels at a line's edge still count towards its thickness.
        const bool near = qAbs(at.red() - colour.red()) < 40 && qAbs(at.green() - colour.green()) < 40 &&
                          qAbs(at.blue() - colour.blue()) < 40;
        run = near ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class TestScheduleChart : public QObject {
    Q_OBJECT

private slots:
    // On a 300 dpi page a line two screen pixels wide is about six device
    // pixels, not a hairline; a legend sample about 30 screen pixels long.
    void linesAndSamplesShowOnPaper()
    {
        // 11,811 dots per metre is 300 dots per inch (11,811 × 0.0254 ≈ 300), so the 2400 by 1200
        // image stands for a page 8 inches wide and 4 high at printer resolution.
        QImage page(2400, 1200, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        page.fill(Qt::white);
        ChartPicture picture;
        // A 100,000.00 loan at 8.75% over 360 monthly payments with 200.00 extra on each, the same
        // data the legend test below uses.
        picture.setData(chartOf(Loan{10000000, Frequency::Monthly, 360, 8'750'000}, ExtraPayments{20000, {}}));
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9);
        {
            QPainter painter(&page);
            // The painter lives in its own block so that, when it is destroyed, painting has ended
            // before pixels are read back from the image.
            picture.paint(painter, page.rect(), font);
        }
        // The page is passed as the device here, as the painter drew on it, so the rectangle is
        // compared with pixels of the same image.
        const QRect plot = picture.plotRect(page.rect(), font, &page);
        // The balance falls across the plot: in its first tenth it is a line
        // that runs nearly flat, so its thickness is the pen's.
        const int x = plot.left() + plot.width() / 10;
        // Two screen pixels come out at about six device pixels at 300 dpi, as the slot's comment
        // says; asking for a run of at least 5 leaves a pixel for antialiasing at the edges.
        QVERIFY2(runIn(page, x, ChartPicture::balanceColour) >= 5,
                 qPrintable(QString::number(runIn(page, x, ChartPicture::balanceColour))));
        const QList<ChartPicture::LegendEntry> legend = picture.legendLayout(page.rect(), font, &page);
        QCOMPARE(legend.size(), 3);
        for (const ChartPicture::LegendEntry &entry : legend) {
            // 90 device pixels is the 30 screen pixels of a legend sample scaled by three, the
            // ratio the slot's comment gives for 300 dpi.
            QVERIFY(entry.sample.width() >= 90);
            // Half a label height above the plot's top is kept clear of legend text, the room
            // reserved for the top tick label.
            QVERIFY2(entry.label.bottom() < plot.top() - entry.label.height() / 2,
                     "the legend runs into the top tick label");
        }
    }

    // Widths of the chart area in pixels: 520 for a window of 800 by 600, 260 to force wrapping,
    // and 1200, where every entry fits on one row.
    void aNarrowLegendWrapsInsteadOfBeingCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("window at 800 × 600") << 520;
        QTest::newRow("narrow") << 260;
        QTest::newRow("wide: one row") << 1200;
    }

    // Each legend label must lie inside the area and be as wide as its whole text, so a legend
    // that does not fit moves entries to new rows instead of cutting them; the plot must start
    // below the last row.
    void aNarrowLegendWrapsInsteadOfBeingCut()
    {
        QFETCH(int, width);
        ChartPicture picture;
        picture.setData(chartOf(Loan{10000000, Frequency::Monthly, 360, 8'750'000}, ExtraPayments{20000, {}}));
        const QRect area(0, 0, width, 300);
        const QFont font;
        const QList<ChartPicture::LegendEntry> legend = picture.legendLayout(area, font);
        QCOMPARE(legend.size(), 3);
        for (const ChartPicture::LegendEntry &entry : legend) {
            QVERIFY2(area.contains(entry.label), qPrintable(entry.text));
            // A label as wide as the text's advance in the same font shows the text was neither
            // elided nor clipped.
            QCOMPARE(entry.label.width(), QFontMetrics(font).horizontalAdvance(entry.text));
        }
        const QRect plot = picture.plotRect(area, font);
        QVERIFY(plot.top() > legend.last().label.bottom());
        // Only the wide case pins the legend to one row, where the first and last labels share a
        // top; the narrower widths may wrap.
        if (width >= 1200)
            QCOMPARE(legend.first().label.top(), legend.last().label.top());
    }

    // Each row gives a range, the most ticks asked for, whether steps must be whole numbers, and
    // the exact tick values. Every expected step is 1, 2 or 5 times a power of ten, and the ends
    // move outward to multiples of the step: from -3 to 7 with a step of 2 the ticks run from -4
    // to 8. A range of zero width still gets one step, 5 to 6.
    void niceTicks_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("round range") << 0.0 << 100000.0 << 5 << true
                                     << QList<double>{0, 20000, 40000, 60000, 80000, 100000};
        QTest::newRow("ragged top rounds up to a step of 5")
            << 0.0 << 1234567.0 << 5 << true << QList<double>{0, 500000, 1000000, 1500000};
        QTest::newRow("below zero rounds down") << -3.0 << 7.0 << 5 << true
                                                << QList<double>{-4, -2, 0, 2, 4, 6, 8};
        QTest::newRow("whole steps never go under 1") << 0.0 << 3.0 << 10 << true
                                                      << QList<double>{0, 1, 2, 3};
        QTest::newRow("fractions allowed, 0.25 is no step of 1, 2 or 5") << 0.0 << 1.0 << 4 << false
                                           << QList<double>{0, 0.5, 1};
        QTest::newRow("empty range gets one step") << 5.0 << 5.0 << 5 << true << QList<double>{5, 6};
    }

    // The low and high ends of the axis must be the first and last tick values, so the axis covers
    // exactly the ticks drawn.
    void niceTicks()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, maxTicks);
        QFETCH(bool, whole);
        QFETCH(QList<double>, expected);
        const AxisTicks ticks = norvale::schedulewindow::niceTicks(minimum, maximum, maxTicks, whole);
        QCOMPARE(ticks.values, expected);
        QCOMPARE(ticks.low, expected.first());
        QCOMPARE(ticks.high, expected.last());
    }

    // Each row gives a loan and a number of pixel columns. 10,950 daily payments make 10,951
    // points for 600 columns; 12 monthly payments make 13 points, fewer than the 600 columns; and
    // a single column has to hold every point.
    void envelopeHoldsEveryColumnsExtremes_data()
    {
        QTest::addColumn<Loan>("loan");
        QTest::addColumn<int>("columns");
        // 250,000.00 daily at 6% over 30 years.
        QTest::newRow("10,950 points in 600 columns")
            << Loan{25'000'000, Frequency::Daily365, 10'950, 6'000'000} << 600;
        QTest::newRow("fewer points than columns")
            << Loan{120'000, Frequency::Monthly, 12, 0} << 600;
        // At 1,200% a month's interest equals the balance and the payment
        // rounds to it: the balance stays put while the interest climbs.
        QTest::newRow("a loan that does not amortise")
            << Loan{100'000, Frequency::Monthly, 5000, 1'200'000'000} << 333;
        QTest::newRow("one column") << Loan{25'000'000, Frequency::Daily365, 10'950, 6'000'000} << 1;
    }

    // The envelope is checked against a direct scan: for each column the lowest and highest value
    // of its points are recomputed from the schedule rows and compared with what the column holds.
    void envelopeHoldsEveryColumnsExtremes()
    {
        QFETCH(Loan, loan);
        QFETCH(int, columns);
        const Schedule schedule = buildSchedule(loan);
        QVERIFY(schedule.isValid());
        // Point 0 is the state before the first payment, so there is one point more than there are
        // rows.
        const qsizetype points = schedule.rowCount() + 1;
        for (const ChartSeries series : {ChartSeries::Balance, ChartSeries::CumulativeInterest}) {
            const QList<EnvelopeColumn> envelope = seriesEnvelope(schedule, series, columns);
            // Never more columns than points: the 12-row loan gives 13 columns although 600 are
            // asked for.
            QCOMPARE(envelope.size(), std::min<qsizetype>(columns, points));
            qsizetype next = 0;
            for (const EnvelopeColumn &column : envelope) {
                // The columns cover the points in order, each point once.
                QCOMPARE(column.firstPoint, next);
                QVERIFY(column.lastPoint >= column.firstPoint);
                next = column.lastPoint + 1;
                // Starting at the largest Cents value and at -1 makes the column's first point
                // replace both.
                Cents low = maxCents;
                Cents high = -1;
                for (qsizetype point = column.firstPoint; point <= column.lastPoint; ++point) {
                    // Point 0 is the loan amount for the balance and zero for the cumulative
                    // interest; point k reads row k − 1.
                    const Cents value = point == 0 ? (series == ChartSeries::Balance ? loan.amount : 0)
                                        : series == ChartSeries::Balance
                                            ? schedule.row(point - 1).balance
                                            : schedule.row(point - 1).cumulativeInterest;
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
                QCOMPARE(column.low, low);
                QCOMPARE(column.high, high);
            }
            // After the last column the next point must be one past the end, so no point is left
            // out.
            QCOMPARE(next, points);
            // The first column starts at the series' first value and the last column ends at its
            // final one: a zero balance, or the summary's total interest.
            QCOMPARE(envelope.first().first, series == ChartSeries::Balance ? loan.amount : 0);
            QCOMPARE(envelope.last().last, series == ChartSeries::Balance
                                               ? Cents(0)
                                               : schedule.summary().totalInterest);
        }
    }

    // Each row gives a line and the vertices that must remain after simplifying it with a
    // tolerance of 0.1 pixel.
    void polylineKeepsWhatShows_data()
    {
        QTest::addColumn<QList<QPointF>>("line");
        QTest::addColumn<QList<QPointF>>("expected");
        QTest::newRow("two vertices stay") << QList<QPointF>{{0, 0}, {5, 5}}
                                           << QList<QPointF>{{0, 0}, {5, 5}};
        QTest::newRow("a straight run keeps its ends")
            << QList<QPointF>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}
            << QList<QPointF>{{0, 0}, {4, 4}};
        // The middle vertex lies 0.05 off the line between its neighbours, half the tolerance, so
        // it is dropped.
        QTest::newRow("a bump under the tolerance goes")
            << QList<QPointF>{{0, 10}, {1, 10.05}, {2, 10}} << QList<QPointF>{{0, 10}, {2, 10}};
        // Vertex (1,10) lies on the segment from (0,10) to (2,10) and goes; the drop from (2,10)
        // to (2,2) and the climb back to (3,10) are far beyond the tolerance and stay.
        QTest::newRow("a spike in one column stays, and the flat runs beside it go")
            << QList<QPointF>{{0, 10}, {1, 10}, {2, 10}, {2, 2}, {3, 10}, {4, 10}}
            << QList<QPointF>{{0, 10}, {2, 10}, {2, 2}, {3, 10}, {4, 10}};
        // (1,0) and (2,1) lie on straight legs and go, while the corner at (2,0) is kept.
        QTest::newRow("a turn stays") << QList<QPointF>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}
                                      << QList<QPointF>{{0, 0}, {2, 0}, {2, 2}};
    }

    void polylineKeepsWhatShows()
    {
        QFETCH(QList<QPointF>, line);
        QFETCH(QList<QPointF>, expected);
        QCOMPARE(simplifiedPolyline(line, 0.1), expected);
    }

    void smoothCurveKeepsFewVerticesWithinTheTolerance()
    {
        // A balance falling over 700 pixel columns, two vertices a column
        // (its first and its last period), as the chart draws a long loan.
        const auto balanceAt = [](double x) {
            // The balance falls from about 213.96 at x = 0, that is 20 + 200 × (1 − e^−3.5), to
            // exactly 20 at x = 700, where the two exponentials cancel.
            return 20 + 200 * (1 - std::exp(0.005 * x) / std::exp(3.5));
        };
        QList<QPointF> curve;
        // 701 columns, from 0 to 700 inclusive, with two vertices each make 1402 vertices.
        for (int x = 0; x <= 700; ++x) {
            curve.append({double(x), balanceAt(x)});
            curve.append({x + 0.5, balanceAt(x + 0.5)});
        }
        const qreal tolerance = 0.1;
        const QList<QPointF> kept = simplifiedPolyline(curve, tolerance);
        QCOMPARE(kept.first(), curve.first());
        QCOMPARE(kept.last(), curve.last());
        // Integer division gives 1402 / 10 = 140, so fewer than 140 vertices may remain.
        QVERIFY2(kept.size() < curve.size() / 10, qPrintable(QString::number(kept.size())));
        // Every vertex left out lies within the tolerance of the line drawn.
        for (const QPointF &p : curve) {
            double nearest = 1e9;
            // Each point is projected onto every kept segment; clamping t to 0..1 measures to the
            // nearest point of the segment rather than of its endless line, so a point past a
            // segment's end is measured to that end.
            for (qsizetype k = 1; k < kept.size(); ++k) {
                const QPointF a = kept[k - 1];
                const QPointF ab = kept[k] - a;
                const double t = std::clamp(QPointF::dotProduct(p - a, ab) /
                                                QPointF::dotProduct(ab, ab), 0.0, 1.0);
                const QPointF d = p - (a + t * ab);
                nearest = std::min(nearest, std::hypot(d.x(), d.y()));
            }
            // The 1e-9 absorbs floating-point rounding in the distance.
            QVERIFY2(nearest <= tolerance + 1e-9, qPrintable(QStringLiteral("%1,%2 is %3 away")
                                                                 .arg(p.x()).arg(p.y()).arg(nearest)));
        }
    }
};

// Supplies main, which creates the application object and runs each private slot above as a test.
QTEST_MAIN(TestScheduleChart)
#include "tst_ScheduleChart.moc"
