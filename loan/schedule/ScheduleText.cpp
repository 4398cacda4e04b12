/*
 * Turns a schedule into CSV, tab-separated or JSON-row bytes on a device, and into tab-separated
 * text for the clipboard. Each device writer builds its header as text, or none for JSON. It then
 * hands writeRows a byte chunk and a callback that appends one row in place. The append helpers
 * write digits straight into the chunk, and writeRows sends the chunk to the device whenever it
 * passes flushSize. scheduleCsv runs the CSV writer into memory, while scheduleTabText goes
 * through cellText so that the caller's format applies.
 */
#include "loan/schedule/ScheduleText.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace norvale::schedule {

namespace {

// The chunk is written out once it holds at least this many bytes (64 KiB).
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

// The CSV rows are written as bytes, straight into the chunk: a million
// rows would otherwise make seven strings each. The text is that of
// cellText with the plain format: plainCentsText's "-1234.56" and ISO dates.
// A cell takes at most 21 bytes and its comma.
constexpr qsizetype maxCellBytes = 32;

// "00" to "99", so that digits are made two at a time.
constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

// Builds the number right to left in a local buffer, two digits per step, then pads with zeros up
// to minDigits. For 1234, 34 is placed, value becomes 12, which is placed as a pair: "1234". For 7
// with minDigits 2 the result is "07". 24 bytes hold the 20 digits of the largest quint64.
char *appendUnsigned(char *out, quint64 value, int minDigits = 1)
{
    char digits[24];
    char *const end = digits + sizeof digits;
    char *at = end;
    while (value >= 100) {
        at -= 2;
        std::memcpy(at, digitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        at -= 2;
        std::memcpy(at, digitPairs + 2 * value, 2);
    } else {
        *--at = static_cast<char>('0' + value);
    }
    while (end - at < minDigits)
        *--at = '0';
    return std::copy(at, end, out);
}

char *appendCents(char *out, Cents cents)
{
    // Unsigned, so that the lowest value has a magnitude too.
    const quint64 magnitude = cents < 0 ? 0 - static_cast<quint64>(cents) : cents;
    if (cents < 0)
        *out++ = '-';
    // Writes whole units, the point, then the two-digit remainder: -123456 cents gives "-",
    // "1234", "." and "56", so "-1234.56".
    out = appendUnsigned(out, magnitude / 100);
    *out++ = '.';
    std::memcpy(out, digitPairs + 2 * (magnitude % 100), 2);
    return out + 2;
}

char *appendIsoDate(char *out, QDate date)
{
    // Years outside 1..9999 have no short ISO form: Qt's text decides.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
        const QByteArray text = date.toString(Qt::ISODate).toUtf8();
        return std::copy(text.begin(), text.end(), out);
    }
    // The year is padded to four digits and the month and day to two, so a year of 987 is written
    // "0987" and a month of 3 "03".
    out = appendUnsigned(out, static_cast<quint64>(date.year()), 4);
    *out++ = '-';
    out = appendUnsigned(out, static_cast<quint64>(date.month()), 2);
    *out++ = '-';
    return appendUnsigned(out, static_cast<quint64>(date.day()), 2);
}

// As rateText writes it: three decimals, more when the rate has them.
char *appendRate(char *out, qint64 millionths)
{
    out = appendUnsigned(out, static_cast<quint64>(millionths / millionthsPerPercent));
    *out++ = '.';
    // Six decimals are kept, then trailing zeros are dropped down to a minimum of three. With
    // millionthsPerPercent at 1000000, 8750000 gives 8 and then 750000 shrinks to 750: "8.750".
    // 8765430 keeps 76543 and is written "8.76543".
    quint64 decimals = static_cast<quint64>(millionths % millionthsPerPercent);
    int digits = 6;
    while (digits > 3 && decimals % 10 == 0) {
        decimals /= 10;
        --digits;
    }
    return appendUnsigned(out, decimals, digits);
}

// One cell as the CSV writes it; quote puts text cells (all but the
// period) in JSON's double quotes.
char *appendCell(char *out, const Schedule &schedule, const ScheduleRow &row,
                 ScheduleColumn column, const PaymentDates &dates, bool quote)
{
    // The period is the only cell left unquoted, even in JSON. Its sign is written by hand because
    // appendUnsigned takes no negatives.
    if (column == ScheduleColumn::Period) {
        if (row.period < 0)
            *out++ = '-';
        return appendUnsigned(out, row.period < 0 ? 0 - static_cast<quint64>(row.period)
                                                  : static_cast<quint64>(row.period));
    }
    if (quote)
        *out++ = '"';
    switch (column) {
    case ScheduleColumn::Date: out = appendIsoDate(out, dates.dateOf(row.period)); break;
    case ScheduleColumn::Rate: out = appendRate(out, schedule.rateOf(row)); break;
    default: out = appendCents(out, cellCents(row, column)); break;
    }
    if (quote)
        *out++ = '"';
    return out;
}

char *appendCsvRow(char *out, const Schedule &schedule, const ScheduleRow &row,
                   const QList<ScheduleColumn> &columns, const PaymentDates &dates,
                   char separator = ',', bool crlf = true)
{
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (c > 0)
            *out++ = separator;
        out = appendCell(out, schedule, row, columns[c], dates, false);
    }
    // The CSV ends each row with CR LF; the tab form passes crlf false and ends rows with a bare
    // "\n".
    if (crlf)
        *out++ = '\r';
    *out++ = '\n';
    return out;
}

// {"period":1,"payment":"786.70",...}; keys are the columns' JSON keys,
// already quoted with their colon.
char *appendJsonRow(char *out, const Schedule &schedule, const ScheduleRow &row,
                    const QList<ScheduleColumn> &columns, const PaymentDates &dates,
                    const QList<QByteArray> &keys)
{
    *out++ = '{';
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (c > 0)
            *out++ = ',';
        // keys[c] goes with columns[c], so keys needs at least one entry per column, in the same
        // order.
        out = std::copy(keys[c].begin(), keys[c].end(), out);
        out = appendCell(out, schedule, row, columns[c], dates, true);
    }
    *out++ = '}';
    return out;
}

// Rows appended by appendRow into chunks written whole to device.
template <typename AppendRow>
bool writeRows(QIODevice &device, const Schedule &schedule, QByteArray chunk,
               qsizetype rowBytes, const AppendRow &appendRow)
{
    qsizetype used = chunk.size();
    // The chunk keeps the bytes it came with (the header) and gets rowBytes of room past
    // flushSize. A row started while used is below flushSize therefore always fits, as long as
    // rowBytes covers the largest row appendRow can write.
    chunk.resize(flushSize + rowBytes);
    // An invalid schedule writes only what the chunk started with.
    const qsizetype rowCount = schedule.isValid() ? schedule.rowCount() : 0;
    for (qsizetype index = 0; index < rowCount; ++index) {
        char *const start = chunk.data() + used;
        used += appendRow(start, index) - start;
        if (used >= flushSize) {
            // A short write returns false at once, and the rows already sent stay on the device.
            if (device.write(chunk.constData(), used) != used)
                return false;
            used = 0;
        }
    }
    // Writes the last partial chunk. With no rows this is just the header, or nothing at all for
    // JSON.
    return device.write(chunk.constData(), used) == used;
}

} // namespace

QString csvField(const QString &text)
{
    // Text with none of these characters comes back unchanged. a,b becomes "a,b" in quotes, and
    // say "hi" becomes "say ""hi""".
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
    QString header;
    appendLine(
        columns, u',', [](ScheduleColumn column) { return csvField(columnTitle(column)); }, header);
    // Each row can take maxCellBytes per column plus CR and LF, which is the rowBytes passed to
    // writeRows.
    header += QStringLiteral("\r\n");
    // Numbers and ISO dates never hold a comma or quote: no quoting.
    return writeRows(device, schedule, header.toUtf8(), maxCellBytes * columns.size() + 2,
                     [&](char *out, qsizetype index) {
                         return appendCsvRow(out, schedule, schedule.row(index), columns, dates);
                     });
}

bool writeScheduleTsv(QIODevice &device, const Schedule &schedule,
                      const QList<ScheduleColumn> &columns, const PaymentDates &dates)
{
    QString header;
    appendLine(
        columns, u'\t', [](ScheduleColumn column) { return columnTitle(column); }, header);
    // The header ends with a bare "\n" to match the rows, and its titles are not quoted.
    header += u'\n';
    return writeRows(device, schedule, header.toUtf8(), maxCellBytes * columns.size() + 2,
                     [&](char *out, qsizetype index) {
                         return appendCsvRow(out, schedule, schedule.row(index), columns, dates,
                                             '\t', false);
                     });
}

bool writeScheduleJsonRows(QIODevice &device, const Schedule &schedule,
                           const QList<ScheduleColumn> &columns, const PaymentDates &dates,
                           const QList<QByteArray> &keys)
{
    qsizetype keyBytes = 0;
    for (const QByteArray &key : keys)
        keyBytes += key.size();
    // JSON has no header, so the chunk starts empty. A row can take its keys, up to maxCellBytes
    // plus two quotes and a comma per cell, and four bytes for the braces, the comma and the
    // newline.
    return writeRows(device, schedule, QByteArray(),
                     keyBytes + (maxCellBytes + 3) * columns.size() + 4,
                     [&](char *out, qsizetype index) {
                         // The first object gets only "\n" and later ones get ",\n", so the output
                         // reads "\n{...},\n{...}" and the caller supplies any enclosing brackets.
                         if (index > 0)
                             *out++ = ',';
                         *out++ = '\n';
                         return appendJsonRow(out, schedule, schedule.row(index), columns, dates,
                                              keys);
                     });
}

QByteArray scheduleCsv(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                       const PaymentDates &dates)
{
    QByteArray bytes;
    // A QBuffer over bytes lets the streaming CSV writer fill the array directly.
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
        // A tab or line break inside a cell becomes a space.
        cell.replace(u'\t', u' ');
        cell.replace(u'\n', u' ');
        return cell;
    };
    appendLine(
        columns, u'\t', [&](ScheduleColumn column) { return clean(columnTitle(column)); }, text);
    text += u'\n';
    const qsizetype rowCount = schedule.isValid() ? schedule.rowCount() : 0;
    // An empty rows means one span over every row. With no rows at all that span is 0 to -1 and
    // yields nothing.
    const QList<RowSpan> spans = rows.isEmpty() ? QList<RowSpan>{{0, rowCount - 1}} : rows;
    for (const RowSpan &span : spans) {
        // Each span is clamped to the indexes that exist, so out-of-range or reversed spans add
        // fewer lines or none. Spans are copied in the order given, and overlapping spans repeat
        // rows.
        for (qsizetype index = std::max<qsizetype>(span.first, 0);
             index <= std::min(span.last, rowCount - 1); ++index) {
            // Unlike the byte writers, this goes through cellText with the schedule, so the
            // caller's format decides the money, date and rate text.
            const ScheduleRow row = schedule.row(index);
            appendLine(
                columns, u'\t',
                [&](ScheduleColumn column) { return clean(cellText(schedule, row, column, dates, format)); },
                text);
            text += u'\n';
        }
    }
    return text;
}

} // namespace norvale::schedule
