/*
 * Paints a valid schedule as a paged document. The first page holds a bold title, the input and
 * summary lists, any warnings and notes, a chart when room allows, and then the table; later pages
 * carry the table alone. DocumentPainter keeps the painter, page rectangle, line height and column
 * cells as shared state, all set up in paint() before any helper runs. Each helper takes the top y
 * and returns the y below what it drew. Every page repeats the table's header row and ends with a
 * "Page n of m" footer.
 */
#include "calculator/schedulewindow/ScheduleDocument.h"

#include "calculator/schedule/ScheduleColumns.h"
#include "calculator/schedulewindow/ChartPicture.h"
#include "calculator/schedulewindow/ScheduleFormat.h"
#include "calculator/schedulewindow/ScheduleSummaryText.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

namespace {

// Where each column starts and how wide it is, filling the page's width.
QList<QRect> columnCells(const QList<ScheduleColumn> &columns, const Schedule &schedule,
                         const PaymentDates &dates, const CellFormat &format,
                         const QFontMetrics &metrics, int pageWidth, int lineHeight)
{
    // A column's natural width is the widest of its title and the text of the first and last rows,
    // plus two average character widths of padding; only those two rows are measured. The widths
    // are then scaled to fill pageWidth, so natural widths of 100 and 300 on an 800-wide page
    // become 200 and 600.
    QList<int> widths;
    int total = 0;
    for (const ScheduleColumn column : columns) {
        int width = metrics.horizontalAdvance(columnTitle(column));
        for (const qsizetype row : {qsizetype(0), schedule.rowCount() - 1})
            width = std::max(width, metrics.horizontalAdvance(
                                        cellText(schedule.row(row), column, dates, format)));
        width += metrics.averageCharWidth() * 2;
        widths << width;
        total += width;
    }
    QList<QRect> cells;
    int x = 0;
    for (const int width : widths) {
        // The 64-bit product keeps width times pageWidth from overflowing at high resolutions, and
        // the max with 1 keeps an empty column list from dividing by zero.
        const int scaled = static_cast<int>(static_cast<qint64>(width) * pageWidth / std::max(1, total));
        cells << QRect(x, 0, scaled, lineHeight);
        x += scaled;
    }
    return cells;
}

class DocumentPainter {
public:
    DocumentPainter(QPagedPaintDevice &device, const ScheduleReport &report)
        : m_device(device), m_report(report), m_format(windowCellFormat(report.locale))
    {
    }

    bool paint()
    {
        QPainter painter;
        if (!painter.begin(&m_device))
            return false;
        m_painter = &painter;
        // The painter's origin is the top left of the area inside the margins.
        m_page = QRect(0, 0, m_device.width(), m_device.height());
        QFont body(QStringLiteral("Arial"));
        body.setPointSizeF(9);
        painter.setFont(body);
        const QFontMetrics metrics(body, &m_device);
        // Rows are a quarter taller than the font's line height, and the bottom two lines of the
        // page are kept free for the footer.
        m_line = metrics.height() * 5 / 4;
        m_bottom = m_page.bottom() - 2 * m_line;

        const Schedule &schedule = *m_report.schedule;
        m_columns = scheduleColumns(schedule, m_report.dates);
        m_cells = columnCells(m_columns, schedule, m_report.dates, m_format, metrics, m_page.width(),
                              m_line);

        int y = paintHeading(metrics);
        y = paintChart(y);
        const qsizetype rows = schedule.rowCount();
        // Counts the rows that fit, less one line for the table's header row. For example, with
        // 100 rows, 20 on the first page and 50 on each later page, the count is 1 + (80 + 49) /
        // 50 = 3 pages.
        const qsizetype firstPageRows = std::max<qsizetype>(0, (m_bottom - y) / m_line - 1);
        const qsizetype perPage = std::max<qsizetype>(1, (m_bottom - m_page.top()) / m_line - 1);
        m_pageCount = 1 + (rows > firstPageRows ? (rows - firstPageRows + perPage - 1) / perPage : 0);

        qsizetype row = 0;
        for (int page = 1; page <= m_pageCount; ++page) {
            if (page > 1) {
                if (!m_device.newPage())
                    return false;
                y = m_page.top();
            }
            const qsizetype count = page == 1 ? firstPageRows : perPage;
            y = paintTableHeader(y);
            for (qsizetype k = 0; k < count && row < rows; ++k, ++row)
                y = paintRow(schedule.row(row), y);
            paintFooter(page);
        }
        return painter.end();
    }

private:
    int paintHeading(const QFontMetrics &metrics)
    {
        QPainter &painter = *m_painter;
        int y = m_page.top();
        QFont title = painter.font();
        title.setPointSizeF(15);
        title.setBold(true);
        painter.save();
        painter.setFont(title);
        const QFontMetrics titleMetrics(title, &m_device);
        painter.drawText(QRect(0, y, m_page.width(), titleMetrics.height()), Qt::AlignLeft,
                         scheduleTitle);
        painter.restore();
        y += titleMetrics.height() + m_line / 2;

        const Schedule &schedule = *m_report.schedule;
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
        list(inputItems(schedule, m_report.dates, m_report.locale));
        // When the report has no schedule without extras, summaryItems is given the schedule
        // itself for both arguments.
        const Schedule &withoutExtras =
            m_report.withoutExtras ? *m_report.withoutExtras : *m_report.schedule;
        list(summaryItems(schedule, withoutExtras, m_report.dates, m_report.locale));
        const QStringList remarks =
            schedule.warningMessages(moneyFormatter(m_report.locale)) + m_report.notes;
        for (const QString &remark : remarks) {
            // Each remark is wrapped to the page width, and y moves down by its wrapped height
            // plus a quarter line.
            const QRect bounds = painter.boundingRect(QRect(0, y, m_page.width(), m_page.height()),
                                                      Qt::TextWordWrap, remark);
            painter.drawText(bounds, Qt::TextWordWrap, remark);
            y += bounds.height() + m_line / 4;
        }
        return y + m_line / 2;
    }

    int paintChart(int y)
    {
        // The chart takes at most a third of the page and must leave six lines below it for table
        // rows. If that leaves less than eight lines of height, no chart is drawn and y is
        // returned unchanged.
        const int height = std::min(m_page.height() / 3, std::max(0, m_bottom - y - 6 * m_line));
        if (height < 8 * m_line)
            return y;
        ChartPicture chart;
        chart.setData({m_report.schedule, m_report.withoutExtras, m_report.dates, m_report.locale});
        chart.paint(*m_painter, QRect(0, y, m_page.width(), height), m_painter->font());
        return y + height + m_line;
    }

    int paintTableHeader(int y)
    {
        QPainter &painter = *m_painter;
        painter.save();
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            painter.drawText(m_cells[c].translated(0, y).adjusted(0, 0, -m_line / 3, 0),
                             alignmentOf(m_columns[c]), columnTitle(m_columns[c]));
        painter.restore();
        painter.drawLine(0, y + m_line, m_page.width(), y + m_line);
        return y + m_line;
    }

    int paintRow(const ScheduleRow &row, int y)
    {
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            m_painter->drawText(m_cells[c].translated(0, y).adjusted(0, 0, -m_line / 3, 0),
                                alignmentOf(m_columns[c]),
                                cellText(row, m_columns[c], m_report.dates, m_format));
        return y + m_line;
    }

    void paintFooter(int page)
    {
        // The footer sits in the page's last line, inside the two lines that paint() reserved
        // below m_bottom.
        m_painter->drawText(QRect(0, m_page.bottom() - m_line, m_page.width(), m_line),
                            Qt::AlignHCenter | Qt::AlignVCenter,
                            QStringLiteral("Page %1 of %2").arg(page).arg(m_pageCount));
    }

    static Qt::Alignment alignmentOf(ScheduleColumn column)
    {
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
    int m_pageCount = 1;
    QList<ScheduleColumn> m_columns;
    QList<QRect> m_cells;
};

} // namespace

bool paintScheduleDocument(QPagedPaintDevice &device, const ScheduleReport &report)
{
    // A missing or invalid schedule paints nothing and reports failure, so DocumentPainter can
    // rely on having a valid schedule.
    if (!report.schedule || !report.schedule->isValid())
        return false;
    return DocumentPainter(device, report).paint();
}

} // namespace norvale::schedulewindow
