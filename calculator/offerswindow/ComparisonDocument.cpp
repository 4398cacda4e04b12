/*
 * Paints the comparison on a single page of a paged device, from top to bottom: a title, a header
 * row of offer names, and one line per figure row with the best cells in bold. Then come a note,
 * the crossing sentences and, in whatever height is left, the chart. top tracks the next free
 * vertical position.
 */
#include "calculator/offerswindow/ComparisonDocument.h"

#include "calculator/offers/ComparisonTable.h"
#include "calculator/offerswindow/CostChart.h"
#include "calculator/offerswindow/FigureText.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace norvale::offerswindow {

bool paintComparisonDocument(QPagedPaintDevice &device, const offers::Comparison &comparison,
                             const calc::NumberLocale &locale)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    QFont font = painter.font();
    font.setPointSizeF(9);
    painter.setFont(font);
    // The metrics are taken for the device, so line heights match its resolution; each line is 1.3
    // times the font height.
    const QFontMetricsF metrics(font, &device);
    const qreal line = metrics.height() * 1.3;
    qreal top = 0;

    QFont titleFont = font;
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    const QString title = QCoreApplication::translate("ComparisonDocument", comparisonTitle);
    painter.drawText(QRectF(0, top, page.width(), line * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    top += line * 2;
    painter.setFont(font);

    const QList<offers::FigureRow> rows = offers::comparisonRows(comparison);
    const int columns = int(comparison.offers.size());
    const qreal labelWidth = page.width() * 0.36;
    // Labels take 36% of the width and the offers share the rest; max(1, …) keeps a comparison
    // with no offers from dividing by zero. A 1000-unit page with three offers gives 360 for
    // labels and about 213 per offer.
    const qreal cellWidth = (page.width() - labelWidth) / std::max(1, columns);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    for (int k = 0; k < columns; ++k)
        painter.drawText(QRectF(labelWidth + k * cellWidth, top, cellWidth - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         offers::offerName(comparison.offers, k));
    top += line;
    for (const offers::FigureRow &row : rows) {
        painter.setFont(font);
        painter.drawText(QRectF(0, top, labelWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                         row.label);
        for (int k = 0; k < row.cells.size(); ++k) {
            painter.setFont(row.cells[k].best ? bold : font);
            // Each cell keeps 6 units clear on its right and is elided to that width, so a long
            // figure does not run into the next column.
            painter.drawText(QRectF(labelWidth + k * cellWidth, top, cellWidth - 6, line),
                             Qt::AlignRight | Qt::AlignVCenter,
                             metrics.elidedText(markedFigureText(row.cells[k], row.kind, locale),
                                                Qt::ElideRight, cellWidth - 6));
        }
        top += line;
    }
    painter.setFont(font);
    top += line / 2;
    painter.drawText(
        QRectF(0, top, page.width(), line), Qt::AlignLeft,
        QCoreApplication::translate("ComparisonDocument", "★ marks the best value of a row."));
    top += line;
    for (const offers::Crossing &crossing : comparison.crossings) {
        painter.drawText(QRectF(0, top, page.width(), line), Qt::AlignLeft,
                         offers::crossingSentence(crossing, comparison.offers, QLocale()));
        top += line;
    }
    top += line / 2;
    // The chart is at most half as high as the page is wide, and is left out when four lines or
    // fewer remain.
    const qreal chartHeight = std::min(page.height() - top, page.width() * 0.5);
    if (chartHeight > line * 4)
        paintCostChart(painter, QRectF(0, top, page.width(), chartHeight), comparison, locale);
    return painter.end();
}

} // namespace norvale::offerswindow
