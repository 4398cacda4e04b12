/*
 * Writes a schedule's rows, summary or yearly totals to standard output in the chosen format. CSV,
 * TSV and the year totals are handed to the schedule library's device writers. For JSON, the head
 * is built here and the library streams the rows. The aligned table is built here: column widths
 * are measured first, and the text is flushed every rowsPerBlock rows. Each writer returns false
 * as soon as a write fails, and StandardOutput then refuses every later write.
 */
#include "cli/ScheduleWriters.h"

#include "loan/schedule/ScheduleText.h"
#include "loan/schedule/YearSubtotals.h"

#include <algorithm>

namespace norvale::cli {

namespace {

using schedule::CellFormat;
using schedule::ScheduleColumn;
using schedule::ScheduleRow;

// The number of table rows gathered as text before each write. A larger value holds more text in
// memory; a smaller one makes more write calls.
constexpr qsizetype rowsPerBlock = 4096;

// The plain cells the CSV file has: amounts "1234.56", ISO dates.
const CellFormat plainCells;

// Each warning is escaped by jsonString. With no warnings, the member is "warnings": [].
QString warningsJson(const ScheduleFacts &facts)
{
    QStringList warnings;
    for (const QString &warning : warningTexts(facts))
        warnings << jsonString(warning);
    return QStringLiteral("\"warnings\": [") + warnings.join(QStringLiteral(", ")) + u']';
}

// {"summary": {...}, "warnings": [...], "rows": [ {...},\n{...} ]}
bool writeJson(const ScheduleFacts &facts, StandardOutput &out)
{
    // The summary and warnings go out as one string before any row, so a failed write returns
    // before the rows are written.
    const QString head = QStringLiteral("{\"summary\": {") +
                         figuresJsonMembers(summaryItems(facts)).join(QStringLiteral(", ")) +
                         QStringLiteral("},\n") + warningsJson(facts) +
                         QStringLiteral(",\n\"rows\": [");
    if (!out.write(head))
        return false;
    // Each key is encoded once, as a quoted JSON string followed by ':', in the same order as
    // facts.columns, and every row reuses it.
    QList<QByteArray> keys;
    for (ScheduleColumn column : facts.columns)
        keys << jsonString(columnKey(column)).toUtf8() + ':';
    if (!schedule::writeScheduleJsonRows(out.device(), *facts.schedule, facts.columns,
                                         facts.dates, keys))
        return false;
    // Closes the rows array and the outer object.
    return out.write(QByteArrayLiteral("\n]}\n"));
}

// The widest cell of each column, found from the smallest and largest
// amount rather than from every cell's text.
QList<qsizetype> tableWidths(const ScheduleFacts &facts)
{
    const qsizetype rows = facts.schedule->rowCount();
    QList<qsizetype> widths;
    for (ScheduleColumn column : facts.columns)
        widths << schedule::columnTitle(column).size();
    // With no rows, each column's width is just the width of its title.
    if (rows == 0)
        return widths;
    for (qsizetype c = 0; c < facts.columns.size(); ++c) {
        const ScheduleColumn column = facts.columns[c];
        qsizetype width = 0;
        if (column == ScheduleColumn::Period) {
            width = QString::number(facts.schedule->row(rows - 1).period).size();
        } else if (column == ScheduleColumn::Date) {
            // ISO dates (YYYY-MM-DD) are always 10 characters wide.
            width = 10;
        } else if (column == ScheduleColumn::Rate) {
            // Rates with more decimals than three write wider than their value.
            width = schedule::rateText(facts.schedule->loan().rateMillionths).size();
            for (const schedule::RateChange &change : facts.schedule->rateChanges())
                width = std::max(width, schedule::rateText(change.rateMillionths).size());
        } else {
            // low and high both start at 0, so zero is always measured. A minus sign can make the
            // lowest amount the widest: -1234.56 is wider than 999.00.
            schedule::Cents low = 0;
            schedule::Cents high = 0;
            for (qsizetype index = 0; index < rows; ++index) {
                const schedule::Cents cents =
                    schedule::cellCents(facts.schedule->row(index), column);
                low = std::min(low, cents);
                high = std::max(high, cents);
            }
            width = std::max(schedule::plainCentsText(low).size(),
                             schedule::plainCentsText(high).size());
        }
        // A column is never narrower than its title.
        widths[c] = std::max(widths[c], width);
    }
    return widths;
}

bool writeTable(const ScheduleFacts &facts, StandardOutput &out)
{
    const QList<qsizetype> widths = tableWidths(facts);
    // Right-justifies each cell to its column width and separates cells with two spaces.
    // rightJustified pads but does not truncate, so a cell wider than measured only shifts the
    // alignment.
    const auto appendLine = [&](QString &text, const auto &cellOf) {
        for (qsizetype c = 0; c < facts.columns.size(); ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            text += cellOf(facts.columns[c]).rightJustified(widths[c]);
        }
        text += u'\n';
    };
    QString text;
    // The title line goes into the first block of text.
    appendLine(text, [](ScheduleColumn column) { return schedule::columnTitle(column); });
    const qsizetype rows = facts.schedule->rowCount();
    for (qsizetype index = 0; index < rows; ++index) {
        const ScheduleRow row = facts.schedule->row(index);
        appendLine(text, [&](ScheduleColumn column) {
            return schedule::cellText(*facts.schedule, row, column, facts.dates, plainCells);
        });
        // After every 4096th row, the gathered text is written and cleared. The last partial
        // block, or only the title line when there are no rows, is written at the end.
        if ((index + 1) % rowsPerBlock == 0) {
            if (!out.write(text))
                return false;
            text.clear();
        }
    }
    return out.write(text);
}

} // namespace

bool writeSchedule(const ScheduleFacts &facts, OutputFormat format, StandardOutput &out)
{
    switch (format) {
    case OutputFormat::Csv:
        return schedule::writeScheduleCsv(out.device(), *facts.schedule, facts.columns,
                                          facts.dates);
    case OutputFormat::Tsv:
        return schedule::writeScheduleTsv(out.device(), *facts.schedule, facts.columns,
                                          facts.dates);
    case OutputFormat::Json: return writeJson(facts, out);
    case OutputFormat::Table: return writeTable(facts, out);
    case OutputFormat::Text: break;
    }
    return false;
}

bool writeSummary(const ScheduleFacts &facts, OutputFormat format, StandardOutput &out)
{
    const Figures figures = summaryItems(facts);
    // Uses the same head as writeJson but closes the object instead of opening the rows.
    if (format == OutputFormat::Json)
        return out.write(QStringLiteral("{\"summary\": {") +
                         figuresJsonMembers(figures).join(QStringLiteral(", ")) +
                         QStringLiteral("},\n") + warningsJson(facts) + QStringLiteral("}\n"));
    // Writes only the figures to standard output.
    if (format == OutputFormat::Csv)
        return out.write(figuresCsv(figures));
    // One line per figure, followed by one "warning: " line per warning.
    QString text = figuresText(figures);
    for (const QString &warning : warningTexts(facts))
        text += QStringLiteral("warning: ") + warning + u'\n';
    return out.write(text);
}

bool writeYearTotals(const ScheduleFacts &facts, StandardOutput &out)
{
    // All the yearly subtotals are computed before anything is written.
    return schedule::writeYearsCsv(out.device(),
                                   schedule::yearSubtotals(*facts.schedule, facts.dates));
}

} // namespace norvale::cli
