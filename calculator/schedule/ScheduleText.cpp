/*
 * Turns a schedule's rows into text. It produces comma-separated CSV with CRLF line ends, either
 * written to a device in UTF-8 chunks or collected into a byte array, and tab-separated text for
 * chosen row spans. Each output starts with a line of column titles. Every line is built by
 * appendLine, which puts one cell per column between separators, with none at the end. An invalid
 * schedule gives the header line alone.
 */
#include "calculator/schedule/ScheduleText.h"

#include <QBuffer>

namespace norvale::schedule {

namespace {

// Count of pending CSV characters at which writeScheduleCsv encodes and writes what it has, so
// memory stays bounded for long schedules. The check runs only after whole rows, so a chunk can
// pass this by up to one row.
constexpr qsizetype flushSize = 1 << 16;

template <typename Append>
void appendLine(const QList<ScheduleColumn> &columns, QChar separator, Append cellOf, QString &line)
{
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (c > 0)
            line += separator;
        line += cellOf(columns[c]);
    }
}

} // namespace

// Quotes only when needed: text holding a comma, quote, CR or LF is wrapped in quotes with each
// inner quote doubled, so a"b becomes "a""b". Other text passes through unchanged.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool writeScheduleCsv(QIODevice &device, const Schedule &schedule,
                      const QList<ScheduleColumn> &columns, const PaymentDates &dates)
{
    const CellFormat plain;
    QString text;
    appendLine(
        columns, u',', [](ScheduleColumn column) { return csvField(columnTitle(column)); }, text);
    text += QStringLiteral("\r\n");
    QByteArray chunk;
    const qsizetype rowCount = schedule.isValid() ? schedule.rowCount() : 0;
    for (qsizetype index = 0; index < rowCount; ++index) {
        const ScheduleRow row = schedule.row(index);
        // Numbers and ISO dates never hold a comma or quote: no quoting.
        appendLine(
            columns, u',',
            [&](ScheduleColumn column) { return cellText(row, column, dates, plain); }, text);
        text += QStringLiteral("\r\n");
        if (text.size() >= flushSize) {
            chunk = text.toUtf8();
            // A short count means the device took only part of the chunk, so the export stops here
            // rather than writing later rows after a gap.
            if (device.write(chunk) != chunk.size())
                return false;
            text.clear();
        }
    }
    chunk = text.toUtf8();
    return device.write(chunk) == chunk.size();
}

QByteArray scheduleCsv(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                       const PaymentDates &dates)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeScheduleCsv(buffer, schedule, columns, dates);
    return bytes;
}

QString scheduleTabText(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                        const PaymentDates &dates, const CellFormat &format,
                        const QList<RowSpan> &rows)
{
    QString text;
    // Tabs and line breaks would split a cell; a formatter never needs them.
    const auto clean = [](QString cell) {
        cell.replace(u'\t', u' ');
        cell.replace(u'\n', u' ');
        return cell;
    };
    appendLine(
        columns, u'\t', [&](ScheduleColumn column) { return clean(columnTitle(column)); }, text);
    text += u'\n';
    const qsizetype rowCount = schedule.isValid() ? schedule.rowCount() : 0;
    // No spans means every row. Each span is clamped to the schedule, so {-3, 5} on four rows
    // gives rows 0 to 3, and with no rows the span {0, -1} gives nothing.
    const QList<RowSpan> spans = rows.isEmpty() ? QList<RowSpan>{{0, rowCount - 1}} : rows;
    for (const RowSpan &span : spans) {
        for (qsizetype index = std::max<qsizetype>(span.first, 0);
             index <= std::min(span.last, rowCount - 1); ++index) {
            const ScheduleRow row = schedule.row(index);
            appendLine(
                columns, u'\t',
                [&](ScheduleColumn column) { return clean(cellText(row, column, dates, format)); },
                text);
            text += u'\n';
        }
    }
    return text;
}

} // namespace norvale::schedule
