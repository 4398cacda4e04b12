/*
 * Lays the schedule report out on a paged device. paintScheduleDocument rejects a missing or
 * invalid schedule, then a DocumentPainter opens a painter, sizes a line from a 9-point Arial,
 * fits the table's columns to the page, and paints the heading, the chart and the table page by
 * page. paint() fills the painter's state in order: the page rectangle and line height first, then
 * the columns, year subtotals and totals, then the cell rectangles, because every later step reads
 * them. The table is a flat list of lines, each year's payment rows followed by its subtotal, with
 * one totals line at the end. That list is cut into pages only after the page count is known, so
 * every footer can show the count.
 */
#include "windows/schedule/ScheduleDocument.h"

#include "loan/schedule/ScheduleColumns.h"
#include "loan/schedule/YearSubtotals.h"
#include "windows/schedule/ChartPicture.h"
#include "windows/common/ScheduleFormat.h"
#include "windows/schedule/ScheduleSummaryText.h"
#include "windows/schedule/StructureSummaryText.h"
#include "windows/schedule/WidestCells.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

namespace {

// Where each column starts and how wide it is: the widest text in bold
// (subtotals are bold) and a gap of two and a half average characters
// before it, the room left over spread over the columns. Empty when the
// columns need more than the page's width.
QList<QRect> columnCells(const QStringList &widest, const QStringList &titles,
                         const QFontMetrics &bold, int pageWidth, int lineHeight)
{
    QList<int> widths;
    int total = 0;
    // Two and a half average characters in integer steps: an average width of 6 gives 6 * 5 / 2 =
    // 15.
    const int padding = bold.averageCharWidth() * 5 / 2;
    for (qsizetype c = 0; c < widest.size(); ++c) {
        // titles is indexed by widest's positions, so it needs at least as many entries as widest.
        const int width = std::max(bold.horizontalAdvance(titles[c]),
                                   bold.horizontalAdvance(widest[c])) + padding;
        widths << width;
        total += width;
    }
    if (total > pageWidth)
        return {};
    // The leftover room is shared with integer division, so any remainder stays unused at the
    // right edge: a 1000-wide page with 7 columns totalling 940 gives 60 / 7 = 8 each and 4
    // unused. The max guards against an empty column list.
    const int spare = (pageWidth - total) / std::max<qsizetype>(1, widths.size());
    QList<QRect> cells;
    int x = 0;
    for (const int width : widths) {
        // Cells sit at y 0; textRect moves them down to the line being painted.
        cells << QRect(x, 0, width + spare, lineHeight);
        x += width + spare;
    }
    return cells;
}

// A line of the table: a payment, a year's subtotal or the totals.
struct TableLine {
    // Kind decides whether paintLine reads a schedule row or a subtotal; index is not read for
    // Total.
    enum class Kind { Payment, Year, Total } kind;
    qsizetype index; // the payment's row, or the year's place
};

// Holds the device and report by reference and a pointer to the painter that paint() opens, so an
// instance serves one paint() call and must not outlive the report.
class DocumentPainter {
public:
    DocumentPainter(QPagedPaintDevice &device, const ScheduleReport &report)
        : m_device(device), m_report(report), m_format(windowCellFormat(report.locale))
    {
    }

    bool paint()
    {
        QPainter painter;
        // When begin fails, nothing is drawn and the caller gets false.
        if (!painter.begin(&m_device))
            return false;
        // m_painter points at this local painter and stays valid only until paint() returns; every
        // paint helper draws through it.
        m_painter = &painter;
        // The painter's origin is the top left of the area inside the margins.
        m_page = QRect(0, 0, m_device.width(), m_device.height());
        QFont body(QStringLiteral("Arial"));
        body.setPointSizeF(9);
        painter.setFont(body);
        // The metrics are taken against the device, so heights come out in the device's pixels at
        // its resolution.
        const QFontMetrics metrics(body, &m_device);
        // A line is a quarter taller than the font: a font 40 pixels high gives 50-pixel lines.
        m_line = metrics.height() * 5 / 4;
        // Two lines stay free at the bottom; paintFooter draws in the last of them.
        m_bottom = m_page.bottom() - 2 * m_line;

        const Schedule &schedule = *m_report.schedule;
        m_columns = scheduleColumns(schedule, m_report.dates);
        m_years = yearSubtotals(schedule, m_report.dates);
        m_totals = scheduleTotals(schedule);
        // This call must come after m_page, m_line, the columns, the years and the totals are set,
        // because it measures all of them.
        layOutColumns(body);

        int y = paintHeading(metrics);
        y = paintChart(y);
        // From here on painter.font() is the table font, and the header and row helpers copy it
        // for their bold variants.
        painter.setFont(m_tableFont);
        QList<TableLine> lines;
        // Each subtotal is taken to cover rows firstRow to lastRow inclusive, with the years in
        // row order, so the list follows the schedule.
        for (qsizetype year = 0; year < m_years.size(); ++year) {
            for (qsizetype row = m_years[year].firstRow; row <= m_years[year].lastRow; ++row)
                lines.append({TableLine::Kind::Payment, row});
            lines.append({TableLine::Kind::Year, year});
        }
        lines.append({TableLine::Kind::Total, 0});
        const qsizetype rows = lines.size();
        // These are the rows that fit below the heading and chart, less one line for the table
        // header. The value is zero when the first page is already full; page one then gets only
        // the header.
        const qsizetype firstPageRows = std::max<qsizetype>(0, (m_bottom - y) / m_line - 1);
        // Later pages start at the top. The minimum of one row per page keeps the page count
        // finite.
        const qsizetype perPage = std::max<qsizetype>(1, (m_bottom - m_page.top()) / m_line - 1);
        // The rows left after the first page are divided into pages, rounded up: 100 rows with 20
        // on the first page and 40 per page give 1 + (80 + 39) / 40 = 3 pages.
        m_pageCount = 1 + (rows > firstPageRows ? (rows - firstPageRows + perPage - 1) / perPage : 0);

        qsizetype row = 0;
        for (int page = 1; page <= m_pageCount; ++page) {
            if (page > 1) {
                // If the device cannot start another page, painting stops and returns false.
                if (!m_device.newPage())
                    return false;
                y = m_page.top();
            }
            const qsizetype count = page == 1 ? firstPageRows : perPage;
            y = paintTableHeader(y);
            // row carries over from page to page; the second condition ends a last page that is
            // not full.
            for (qsizetype k = 0; k < count && row < rows; ++k, ++row)
                y = paintLine(lines[row], y);
            paintFooter(page);
        }
        // end() reports whether the device finished, and that is the overall result.
        return painter.end();
    }

private:
    // Columns at the body's size when they fit the page's width, else the
    // table's type made smaller until they do (not below 6 points).
    void layOutColumns(const QFont &body)
    {
        QStringList titles;
        for (const ScheduleColumn column : m_columns)
            titles << columnShownTitle(column);
        const QStringList widest = widestCells(*m_report.schedule, m_columns, m_report.dates, m_years,
                                               m_totals, m_format);
        m_tableFont = body;
        // Tries 9, 8.5 and so on down to 6 points for a 9-point body, seven sizes in all; the
        // first size whose bold columns fit wins. Only the font shrinks: m_line keeps the body's
        // line height.
        for (qreal points = body.pointSizeF(); points >= 6; points -= 0.5) {
            m_tableFont.setPointSizeF(points);
            QFont bold = m_tableFont;
            bold.setBold(true);
            m_cells = columnCells(widest, titles, QFontMetrics(bold, &m_device), m_page.width(), m_line);
            if (!m_cells.isEmpty())
                return;
        }
        // Still too wide at 6 points: the columns share the page as they can.
        const int width = m_page.width() / std::max<int>(1, static_cast<int>(m_columns.size()));
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            m_cells << QRect(static_cast<int>(c) * width, 0, width, m_line);
    }

    // Paints the title, the input and summary lists and the remarks from the top of the page, then
    // returns the y where the chart may begin. metrics belongs to the body font and is used for
    // the label widths.
    int paintHeading(const QFontMetrics &metrics)
    {
        QPainter &painter = *m_painter;
        int y = m_page.top();
        QFont title = painter.font();
        title.setPointSizeF(15);
        title.setBold(true);
        // save and restore keep the 15-point title font from carrying over into the lists below.
        painter.save();
        painter.setFont(title);
        const QFontMetrics titleMetrics(title, &m_device);
        painter.drawText(QRect(0, y, m_page.width(), titleMetrics.height()), Qt::AlignLeft,
                         scheduleTitle());
        painter.restore();
        y += titleMetrics.height() + m_line / 2;

        const Schedule &schedule = *m_report.schedule;
        // Each list lines its values up after the widest label plus two average characters, one
        // line per item, and ends with half a line of space.
        const auto list = [&](const QList<SummaryItem> &items) {
            int labelWidth = 0;
            for (const SummaryItem &item : items)
                labelWidth = std::max(labelWidth, metrics.horizontalAdvance(item.label + u':'));
            for (const SummaryItem &item : items) {
                painter.drawText(QRect(0, y, labelWidth, m_line), Qt::AlignLeft | Qt::AlignVCenter,
                                 item.label + u':');
                painter.drawText(QRect(labelWidth + metrics.averageCharWidth() * 2, y,
                                       m_page.width() - labelWidth, m_line),
                                 Qt::AlignLeft | Qt::AlignVCenter, item.value);
                y += m_line;
            }
            y += m_line / 2;
        };
        list(inputItems(schedule, m_report.dates, m_report.locale) +
             structureInputItems(schedule, m_report.locale));
        // When there is no separate no-extras schedule, the schedule itself serves as the one
        // without extras.
        const Schedule &withoutExtras =
            m_report.withoutExtras ? *m_report.withoutExtras : *m_report.schedule;
        list(summaryItems(schedule, withoutExtras, m_report.dates, m_report.locale) +
             structureItems(schedule, m_report.monthly.get(), m_report.locale));
        QStringList remarks = schedule.warningMessages(moneyFormatter(m_report.locale)) + m_report.notes;
        // The difference sentence is built only for a plain structure. When it is not empty, it
        // comes first among the remarks.
        const QString difference =
            schedule.structure().isPlain()
                ? totalsDifferenceSentence(withoutExtras, schedule.hasExtras(), m_report.locale)
                : QString();
        if (!difference.isEmpty())
            remarks.prepend(difference);
        for (const QString &remark : remarks) {
            // boundingRect measures the wrapped height within the page width, so y moves past
            // every wrapped line, plus a quarter line between remarks.
            const QRect bounds = painter.boundingRect(QRect(0, y, m_page.width(), m_page.height()),
                                                      Qt::TextWordWrap, remark);
            painter.drawText(bounds, Qt::TextWordWrap, remark);
            y += bounds.height() + m_line / 4;
        }
        return y + m_line / 2;
    }

    int paintChart(int y)
    {
        // The chart takes at most a third of the page and leaves six lines below it. It is skipped
        // when that gives under eight lines, so it needs 14 lines between y and m_bottom. With
        // 50-pixel lines, a 3000-high page and 2000 left, the height is min(1000, 1700) = 1000.
        const int height = std::min(m_page.height() / 3, std::max(0, m_bottom - y - 6 * m_line));
        if (height < 8 * m_line)
            return y;
        // A fresh ChartPicture, with no marked point, is painted straight into the page's painter
        // in the current font.
        ChartPicture chart;
        chart.setData({m_report.schedule, m_report.withoutExtras, m_report.dates, m_report.locale});
        chart.paint(*m_painter, QRect(0, y, m_page.width(), height), m_painter->font());
        return y + height + m_line;
    }

    // A cell's text inside its column: right-aligned figures end a third
    // of a line before the column's end, the gap before them is the padding.
    QRect textRect(qsizetype column, int y) const
    {
        // With 30-pixel lines, each side of the cell is inset by 10 pixels.
        return m_cells[column].translated(0, y).adjusted(m_line / 3, 0, -m_line / 3, 0);
    }

    // Paints the titles in bold table type, then a rule along the header's bottom edge, and
    // returns the y of the first row.
    int paintTableHeader(int y)
    {
        QPainter &painter = *m_painter;
        painter.save();
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            painter.drawText(textRect(c, y), alignmentOf(m_columns[c]), columnShownTitle(m_columns[c]));
        painter.restore();
        painter.drawLine(0, y + m_line, m_page.width(), y + m_line);
        return y + m_line;
    }

    int paintLine(const TableLine &line, int y)
    {
        // A payment line takes each column's text from cellText on the schedule's row; subtotal
        // and total lines build their own texts below.
        if (line.kind == TableLine::Kind::Payment) {
            const ScheduleRow row = m_report.schedule->row(line.index);
            for (qsizetype c = 0; c < m_columns.size(); ++c)
                m_painter->drawText(textRect(c, y), alignmentOf(m_columns[c]),
                                    cellText(*m_report.schedule, row, m_columns[c], m_report.dates,
                                             m_format));
            return y + m_line;
        }
        // Subtotals and totals in bold on a light band.
        QPainter &painter = *m_painter;
        painter.save();
        // The band is filled before the text is drawn, so the text stays on top of it.
        painter.fillRect(QRect(0, y, m_page.width(), m_line), QColor(0xe8, 0xee, 0xf6));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        for (qsizetype c = 0; c < m_columns.size(); ++c) {
            const QString text = line.kind == TableLine::Kind::Year ? yearCell(line.index, m_columns[c])
                                                                    : totalCell(m_columns[c]);
            // The Period column holds a year label or the word Total, so it is left-aligned here,
            // although alignmentOf right-aligns it.
            const Qt::Alignment alignment = m_columns[c] == ScheduleColumn::Period
                                                ? Qt::AlignLeft | Qt::AlignVCenter
                                                : alignmentOf(m_columns[c]);
            painter.drawText(textRect(c, y), alignment, text);
        }
        painter.restore();
        return y + m_line;
    }

    // A calendar year shows as its number; any other year shows its place in the loan as "Year N".
    // Balance and cumulative interest are the values at the year's end, and the remaining columns,
    // such as Date, stay empty.
    QString yearCell(qsizetype index, ScheduleColumn column) const
    {
        const YearSubtotal &year = m_years[index];
        switch (column) {
        case ScheduleColumn::Period:
            return year.calendarYear ? QString::number(year.year)
                                     : QCoreApplication::translate("ScheduleDocument", "Year %1")
                                           .arg(year.year);
        case ScheduleColumn::Payment: return m_format.money(year.sums.payment);
        case ScheduleColumn::Interest: return m_format.money(year.sums.interest);
        case ScheduleColumn::Principal: return m_format.money(year.sums.principal);
        case ScheduleColumn::Extra: return m_format.money(year.sums.extra);
        case ScheduleColumn::Balance: return m_format.money(year.endBalance);
        case ScheduleColumn::CumulativeInterest: return m_format.money(year.endCumulativeInterest);
        default: return QString();
        }
    }

    // Only the sums are filled in: Balance and cumulative interest have no total, so they and any
    // other column stay empty.
    QString totalCell(ScheduleColumn column) const
    {
        switch (column) {
        case ScheduleColumn::Period: return QCoreApplication::translate("ScheduleDocument", "Total");
        case ScheduleColumn::Payment: return m_format.money(m_totals.payment);
        case ScheduleColumn::Interest: return m_format.money(m_totals.interest);
        case ScheduleColumn::Principal: return m_format.money(m_totals.principal);
        case ScheduleColumn::Extra: return m_format.money(m_totals.extra);
        default: return QString();
        }
    }

    void paintFooter(int page)
    {
        // The page number is centered in the bottom line of the page, below m_bottom; m_pageCount
        // is final before the first footer is drawn.
        m_painter->drawText(QRect(0, m_page.bottom() - m_line, m_page.width(), m_line),
                            Qt::AlignHCenter | Qt::AlignVCenter,
                            QStringLiteral("Page %1 of %2").arg(page).arg(m_pageCount));
    }

    static Qt::Alignment alignmentOf(ScheduleColumn column)
    {
        // Only the Date column is left-aligned; all others, figures and Period alike, are
        // right-aligned.
        return column == ScheduleColumn::Date ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter;
    }

    QPagedPaintDevice &m_device;
    const ScheduleReport &m_report;
    CellFormat m_format;
    QPainter *m_painter = nullptr;
    QRect m_page;
    int m_line = 0;
    int m_bottom = 0;
    // Starts at 1 and is recomputed in paint() before any footer is drawn.
    int m_pageCount = 1;
    QList<ScheduleColumn> m_columns;
    // One rectangle per column at y 0, set by layOutColumns and indexed by column in textRect.
    QList<QRect> m_cells;
    QList<YearSubtotal> m_years;
    RowTotals m_totals;
    // The body font, made smaller if needed so the columns fit, set by layOutColumns.
    QFont m_tableFont;
};

} // namespace

bool paintScheduleDocument(QPagedPaintDevice &device, const ScheduleReport &report)
{
    // A missing or invalid schedule gives false before the device is touched.
    if (!report.schedule || !report.schedule->isValid())
        return false;
    return DocumentPainter(device, report).paint();
}

} // namespace norvale::schedulewindow
