/*
 * Paints the offer comparison onto a paged device from top to bottom: a title, a table with one
 * row per figure and one column per offer, a sentence for each crossing, and then the cost chart.
 * A PageFlow keeps the current vertical position. Each row, each sentence and the chart ask it for
 * room before they are painted, and it starts a new page when a piece would not fit. Row heights
 * come from wrapping every cell's text at its column width. Any failure to begin, to start a page
 * or to finish returns false at once.
 */
#include "windows/offers/ComparisonDocument.h"

#include "loan/offers/ComparisonTable.h"
#include "windows/offers/CostChart.h"
#include "windows/offers/FigureText.h"
#include "windows/common/PrintMargins.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace norvale::offerswindow {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ComparisonDocument", text);
}

// Paints top to bottom and starts a new page where the next piece does not
// fit on this one.
class PageFlow {
public:
    explicit PageFlow(QPagedPaintDevice &device) : m_device(device), m_height(device.height()) {}
    qreal top() const { return m_top; }
    void advance(qreal height) { m_top += height; }
    // Room for `height` from here, on this page or the next; false when
    // the device could not start a page.
    bool room(qreal height)
    {
        // A piece at the top of a page is always painted there, even one taller than the page, so
        // an oversize piece never starts page after page.
        if (m_top == 0 || m_top + height <= m_height)
            return true;
        m_top = 0;
        return m_device.newPage();
    }
    qreal pageHeight() const { return m_height; }

private:
    QPagedPaintDevice &m_device;
    qreal m_height;
    qreal m_top = 0;
};

// The height a text takes wrapped at words in `width`.
qreal wrappedHeight(const QFont &font, QPaintDevice *device, qreal width, const QString &text)
{
    const QFontMetricsF metrics(font, device);
    // The 1e6 height acts as unlimited, so only the width constrains the wrapping.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

} // namespace

bool paintComparisonDocument(QPagedPaintDevice &device, const offers::Comparison &comparison,
                             const calc::NumberLocale &locale)
{
    // Called before the painter begins, so the width and height read from the device below already
    // fall within the kept margins.
    schedulewindow::keepPrintMargins(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageFlow flow(device);
    const qreal width = device.width();
    QFont font = painter.font();
    font.setPointSizeF(9);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    // Rows are spaced at 1.3 text heights, and gaps are 0.3 text heights: for a text height of 12
    // that gives a line of 15.6 and a gap of 3.6.
    const qreal line = metrics.height() * 1.3;
    const qreal gap = metrics.height() * 0.3;

    QFont titleFont = font;
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    // The title is centred vertically in a box two lines tall.
    painter.drawText(QRectF(0, flow.top(), width, line * 2), Qt::AlignLeft | Qt::AlignVCenter,
                     translated(comparisonTitle));
    flow.advance(line * 2);

    // The table: long words wrap inside their cell and make the row higher.
    const QList<offers::FigureRow> rows = offers::comparisonRows(comparison);
    const int columns = int(comparison.offers.size());
    // The label column takes 34% of the width and the offers share the rest evenly. For a width of
    // 2000 with 3 offers, the labels get 680 and each cell gets 440. The max(1, …) keeps the
    // division defined when there are no offers.
    const qreal labelWidth = width * 0.34;
    const qreal cellWidth = (width - labelWidth) / std::max(1, columns);
    QFont bold = font;
    bold.setBold(true);
    const auto paintRow = [&](const QString &label, const QList<QString> &cells,
                              const QList<bool> &strong) {
        qreal height = wrappedHeight(font, &device, labelWidth - gap, label);
        for (int k = 0; k < cells.size(); ++k)
            height = std::max(
                height, wrappedHeight(strong[k] ? bold : font, &device, cellWidth - gap, cells[k]));
        // Adds the leading above the bare text height, so a row of single-line cells is exactly
        // one line tall.
        height += line - metrics.height();
        // A row is never split across pages; the whole row moves to the next page.
        if (!flow.room(height))
            return false;
        painter.setFont(font);
        painter.drawText(QRectF(0, flow.top(), labelWidth - gap, height),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label);
        for (int k = 0; k < cells.size(); ++k) {
            painter.setFont(strong[k] ? bold : font);
            painter.drawText(
                QRectF(labelWidth + k * cellWidth, flow.top(), cellWidth - gap, height),
                Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, cells[k]);
        }
        flow.advance(height);
        return true;
    };
    QList<QString> heads;
    for (int k = 0; k < columns; ++k) {
        const QString name = offers::offerName(comparison.offers, k);
        // When the comparison includes the current loan, it is the first column and its heading
        // says so.
        heads << (comparison.currentLoan && k == 0
                      ? QCoreApplication::translate("ComparisonDocument", "%1 (current loan)")
                            .arg(name)
                      : name);
    }
    // The header row has an empty label, and every heading is bold.
    if (!paintRow(QString(), heads, QList<bool>(columns, true)))
        return false;
    for (const offers::FigureRow &row : rows) {
        QList<QString> cells;
        QList<bool> best;
        for (const offers::FigureCell &cell : row.cells) {
            cells << markedFigureText(cell, row.kind, locale);
            // A cell marked best is painted bold.
            best << cell.best;
        }
        if (!paintRow(row.label, cells, best))
            return false;
    }

    // The crossings in words, each wrapped to the page's width.
    painter.setFont(font);
    flow.advance(gap);
    QStringList sentences{
        QCoreApplication::translate("ComparisonDocument", "★ marks the best value of a row.")};
    for (const offers::Crossing &crossing : comparison.crossings)
        sentences << offers::crossingSentence(crossing, comparison.offers, QLocale());
    for (const QString &sentence : sentences) {
        const qreal height = wrappedHeight(font, &device, width, sentence) + gap;
        if (!flow.room(height))
            return false;
        painter.drawText(QRectF(0, flow.top(), width, height), Qt::AlignLeft | Qt::TextWordWrap,
                         sentence);
        flow.advance(height);
    }

    // The chart whole, on the next page when this one has too little room.
    flow.advance(gap);
    // The chart is the smaller of 60% of the page height and 55% of the width. On a page 2000 wide
    // and 2800 high that is min(1680, 1100), which is 1100.
    const qreal chartHeight = std::min(flow.pageHeight() * 0.6, width * 0.55);
    if (!flow.room(chartHeight))
        return false;
    paintCostChart(painter, QRectF(0, flow.top(), width, chartHeight), comparison, locale);
    // The result of end() is returned, so an error the device reports while finishing also makes
    // the call fail.
    return painter.end();
}

} // namespace norvale::offerswindow
