#include "windows/offers/CostChart.h"

#include "platform/ColourScheme.h"

#include "windows/offers/ChartLine.h"
#include "windows/common/ScheduleFormat.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace norvale::offerswindow {

namespace {

struct LineStyle {
    QColor colour;
    Qt::PenStyle dash;
};

const LineStyle lineStyles[] = {{QColor(0, 90, 181), Qt::SolidLine},
                                {QColor(220, 50, 32), Qt::DashLine},
                                {QColor(0, 130, 60), Qt::DotLine},
                                {QColor(120, 60, 160), Qt::DashDotLine}};

// The legend's sample line: long enough to show its dash.
qreal legendSample(qreal unit)
{
    return 32 * unit;
}

double costAtYears(const offers::OfferFigures &figures, double years)
{
    const qint64 k = static_cast<qint64>(std::floor(years * figures.paymentsPerYear + 1e-9));
    return double(figures.costAfter[std::clamp<qint64>(k, 0, figures.costAfter.size() - 1)]);
}

// A cost line 2 px wide (at 96 dots per inch; `unit` px a point). The
// raster engine (the window) draws a 1-px cosmetic pen directly but fills
// the outline of a wider one, several times slower on a sloped, dashed
// line; there the line is two 1-px lines 0.7 px apart on both axes. A cost
// line never falls, so on the screen it runs level, up and to the right, or
// straight up, and the two lines always stand 0.7 px or more apart across
// it. Paper and fine images keep the one wide pen.
void drawCostLine(QPainter &painter, const QPolygonF &line, QPen pen, qreal unit)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster || unit > 1.5) {
        painter.setPen(pen);
        painter.drawPolyline(line);
        return;
    }
    pen.setWidthF(1);
    painter.setPen(pen);
    painter.drawPolyline(line);
    painter.drawPolyline(line.translated(0.7, 0.7));
}

// The legend's rows: each offer's sample line and name, as many to a row as
// the width takes.
struct LegendEntry {
    int index;
    QString name;
    QPointF at;
};

QList<LegendEntry> legendEntries(const offers::Comparison &comparison, const QFontMetricsF &metrics,
                                 qreal left, qreal right, qreal top, qreal unit, qreal rowHeight)
{
    QList<LegendEntry> entries;
    QPointF at(left, top);
    for (int index = 0; index < comparison.figures.size(); ++index) {
        const QString name = offers::offerName(comparison.offers, index);
        const qreal width = legendSample(unit) + 4 * unit + metrics.horizontalAdvance(name);
        if (at.x() > left && at.x() + width > right)
            at = QPointF(left, at.y() + rowHeight);
        entries.append({index, name, at});
        at.rx() += width + 16 * unit;
    }
    return entries;
}

} // namespace

QColor costChartLineColour(int index, const QPalette *schemePalette)
{
    const QColor light = lineStyles[index % std::size(lineStyles)].colour;
    return schemePalette ? scheme::foreground(light, schemePalette->color(QPalette::Base),
                                              scheme::graphicRatio, *schemePalette)
                         : light;
}

void paintCostChart(QPainter &painter, const QRectF &area, const offers::Comparison &comparison,
                    const calc::NumberLocale &locale, const QPalette *schemePalette)
{
    // Texts need 4.5:1 against the chart's background, lines 3:1.
    const auto ink = [schemePalette](const QColor &light, double ratio) {
        return schemePalette ? scheme::foreground(light, schemePalette->color(QPalette::Base),
                                                  ratio, *schemePalette)
                             : light;
    };
    const QColor textColour = ink(Qt::black, scheme::bodyTextRatio);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    long double lastYears = 0;
    long double low = 0;
    long double high = 0;
    bool any = false;
    for (const offers::OfferFigures &figures : comparison.figures) {
        if (!figures.ok() || figures.costAfter.isEmpty())
            continue;
        const auto [lowest, highest] =
            std::minmax_element(figures.costAfter.begin(), figures.costAfter.end());
        low = any ? std::min<long double>(low, *lowest) : *lowest;
        high = any ? std::max<long double>(high, *highest) : *highest;
        lastYears = std::max(lastYears, figures.payoffYears);
        any = true;
    }
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Pens and gaps are in points of 1/96 inch, so paper at 600 or 1200 dots
    // an inch keeps the lines and samples the screen has.
    const qreal unit = std::max(1.0, painter.device()->logicalDpiY() / 96.0);
    const qreal left =
        area.left() + metrics.horizontalAdvance(QStringLiteral("$000,000,000")) + 6 * unit;
    const qreal legendRow = metrics.height() * 1.4;
    const QList<LegendEntry> legend = legendEntries(
        comparison, metrics, left, area.right() - 8 * unit, area.top(), unit, legendRow);
    const qreal legendHeight =
        (legend.isEmpty() ? 0 : legend.last().at.y() - area.top()) + legendRow;
    const QRectF plot(left, area.top() + legendHeight, area.right() - left - 8 * unit,
                      area.height() - legendHeight - metrics.height() * 1.6);
    painter.setPen(QPen(Qt::gray, unit));
    painter.drawRect(plot);
    if (!any || plot.width() < 10 || plot.height() < 10 || lastYears <= 0) {
        painter.restore();
        return;
    }
    if (high <= low)
        high = low + 100;
    const auto x = [&](long double years) {
        return plot.left() + plot.width() * double(years / lastYears);
    };
    const auto y = [&](long double cents) {
        return plot.bottom() - plot.height() * double((cents - low) / (high - low));
    };
    // Axis texts: the cost at the bottom and top, the years at both ends.
    painter.setPen(textColour);
    painter.drawText(QRectF(area.left(), plot.top() - metrics.height() / 2, left - area.left() - 4,
                            metrics.height()),
                     Qt::AlignRight, schedulewindow::wholeMoneyText(qint64(high / 100), locale));
    painter.drawText(QRectF(area.left(), plot.bottom() - metrics.height() / 2,
                            left - area.left() - 4, metrics.height()),
                     Qt::AlignRight, schedulewindow::wholeMoneyText(qint64(low / 100), locale));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignLeft, QCoreApplication::translate("CostChart", "0 years"));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), metrics.height()),
                     Qt::AlignRight,
                     QCoreApplication::translate("CostChart", "%1 years")
                         .arg(QLocale().toString(double(lastYears), 'f', 1)));

    for (const LegendEntry &entry : legend) {
        const LineStyle &style = lineStyles[entry.index % std::size(lineStyles)];
        QPen pen(costChartLineColour(entry.index, schemePalette), 2 * unit, style.dash);
        const qreal middle = entry.at.y() + legendRow / 2;
        painter.setPen(pen);
        painter.drawLine(QPointF(entry.at.x(), middle),
                         QPointF(entry.at.x() + legendSample(unit), middle));
        painter.setPen(textColour);
        painter.drawText(QRectF(entry.at.x() + legendSample(unit) + 4 * unit, entry.at.y(),
                                metrics.horizontalAdvance(entry.name) + 2 * unit, legendRow),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.name);
        const offers::OfferFigures &figures = comparison.figures[entry.index];
        if (!figures.ok())
            continue;
        // One point every two pixels of the screen, however many payments,
        // and of those only the ones that bend the line.
        const int steps = std::max(2, int(plot.width() / (2 * unit)));
        const double span = double(figures.payoffYears);
        QList<QPointF> points;
        points.reserve(steps + 1);
        for (int step = 0; step <= steps; ++step) {
            const double years = span * step / steps;
            points.append(QPointF(x(years), y(costAtYears(figures, years))));
        }
        drawCostLine(painter, QPolygonF(simplifiedLine(points, 0.25 * unit)), pen, unit);
    }
    // One ring a pair at most: where the cheaper of the two changes for the
    // last time.
    painter.setPen(QPen(textColour, 1.5 * unit));
    painter.setBrush(Qt::NoBrush);
    for (const offers::Crossing &crossing : comparison.crossings) {
        const QPointF at(x(crossing.years),
                         y(costAtYears(comparison.figures[crossing.cheaper], crossing.years)));
        painter.drawEllipse(at, 5 * unit, 5 * unit);
    }
    painter.restore();
}

CostChart::CostChart(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent), m_locale(std::move(locale))
{
    setObjectName(QStringLiteral("chtCostOverTime"));
    setAccessibleName(tr("Cost over time, one line per offer"));
    setMinimumHeight(120);
}

void CostChart::setComparison(const offers::Comparison &comparison)
{
    m_comparison = comparison;
    QStringList sentences;
    for (const offers::Crossing &crossing : comparison.crossings)
        sentences << offers::crossingSentence(crossing, comparison.offers, QLocale());
    setAccessibleDescription(sentences.join(u' '));
    update();
}

void CostChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QPalette colours = palette();
    paintCostChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_comparison, m_locale,
                   &colours);
}

} // namespace norvale::offerswindow
