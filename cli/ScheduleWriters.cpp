#include "cli/ScheduleWriters.h"

#include "calculator/schedule/ScheduleText.h"

#include <algorithm>

namespace norvale::cli {

namespace {

using schedule::CellFormat;
using schedule::ScheduleColumn;
using schedule::ScheduleRow;

constexpr qsizetype rowsPerBlock = 4096;

// The plain cells the CSV file has: amounts "1234.56", ISO dates.
const CellFormat plainCells;

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

bool writeTsv(const ScheduleFacts &facts, StandardOutput &out)
{
    const qsizetype rows = facts.schedule->rowCount();
    for (qsizetype first = 0; first < rows; first += rowsPerBlock) {
        const qsizetype last = std::min(first + rowsPerBlock, rows) - 1;
        QString text = schedule::scheduleTabText(*facts.schedule, facts.columns, facts.dates,
                                                 plainCells, {{first, last}});
        // Every block comes with the header; only the first keeps it.
        if (first > 0)
            text.remove(0, text.indexOf(u'\n') + 1);
        if (!out.write(text))
            return false;
    }
    return true;
}

QString jsonHead(const ScheduleFacts &facts)
{
    QString text = QStringLiteral("{\"summary\":{");
    const SummaryItems items = summaryItems(facts);
    for (qsizetype k = 0; k < items.size(); ++k) {
        if (k > 0)
            text += u',';
        text += jsonString(items[k].first) + u':' + jsonString(items[k].second);
    }
    text += QStringLiteral("},\"warnings\":[");
    const QStringList warnings = warningTexts(facts);
    for (qsizetype k = 0; k < warnings.size(); ++k)
        text += (k > 0 ? QStringLiteral(",") : QString()) + jsonString(warnings[k]);
    return text + QStringLiteral("],\"rows\":[");
}

bool writeJson(const ScheduleFacts &facts, StandardOutput &out)
{
    QString text = jsonHead(facts);
    QStringList keys;
    for (ScheduleColumn column : facts.columns)
        keys << jsonString(columnKey(column)) + u':';
    const qsizetype rows = facts.schedule->rowCount();
    for (qsizetype index = 0; index < rows; ++index) {
        const ScheduleRow row = facts.schedule->row(index);
        text += index > 0 ? QStringLiteral(",\n{") : QStringLiteral("\n{");
        for (qsizetype c = 0; c < facts.columns.size(); ++c) {
            if (c > 0)
                text += u',';
            text += keys[c];
            const QString cell = schedule::cellText(*facts.schedule, row, facts.columns[c], facts.dates,
                                                        plainCells);
            // The period is a number; amounts are strings, so no reader rounds them.
            text += facts.columns[c] == ScheduleColumn::Period ? cell : jsonString(cell);
        }
        text += u'}';
        if ((index + 1) % rowsPerBlock == 0) {
            if (!out.write(text))
                return false;
            text.clear();
        }
    }
    text += QStringLiteral("\n]}\n");
    return out.write(text);
}

// The widest cell of each column, found from the smallest and largest
// amount rather than from every cell's text.
QList<qsizetype> tableWidths(const ScheduleFacts &facts)
{
    const qsizetype rows = facts.schedule->rowCount();
    QList<qsizetype> widths;
    for (ScheduleColumn column : facts.columns)
        widths << schedule::columnTitle(column).size();
    if (rows == 0)
        return widths;
    for (qsizetype c = 0; c < facts.columns.size(); ++c) {
        const ScheduleColumn column = facts.columns[c];
        qsizetype width = 0;
        if (column == ScheduleColumn::Period) {
            width = QString::number(facts.schedule->row(rows - 1).period).size();
        } else if (column == ScheduleColumn::Date) {
            width = 10;
        } else if (column == ScheduleColumn::Rate) {
            width = schedule::rateText(facts.schedule->highestRate()).size();
        } else {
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
        widths[c] = std::max(widths[c], width);
    }
    return widths;
}

bool writeTable(const ScheduleFacts &facts, StandardOutput &out)
{
    const QList<qsizetype> widths = tableWidths(facts);
    const auto appendLine = [&](QString &text, const auto &cellOf) {
        for (qsizetype c = 0; c < facts.columns.size(); ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            text += cellOf(facts.columns[c]).rightJustified(widths[c]);
        }
        text += u'\n';
    };
    QString text;
    appendLine(text, [](ScheduleColumn column) { return schedule::columnTitle(column); });
    const qsizetype rows = facts.schedule->rowCount();
    for (qsizetype index = 0; index < rows; ++index) {
        const ScheduleRow row = facts.schedule->row(index);
        appendLine(text, [&](ScheduleColumn column) {
            return schedule::cellText(*facts.schedule, row, column, facts.dates, plainCells);
        });
        if ((index + 1) % rowsPerBlock == 0) {
            if (!out.write(text))
                return false;
            text.clear();
        }
    }
    return out.write(text);
}

} // namespace

bool writeSchedule(const ScheduleFacts &facts, ScheduleFormat format, StandardOutput &out)
{
    switch (format) {
    case ScheduleFormat::Csv:
        return schedule::writeScheduleCsv(out.device(), *facts.schedule, facts.columns,
                                          facts.dates);
    case ScheduleFormat::Tsv: return writeTsv(facts, out);
    case ScheduleFormat::Json: return writeJson(facts, out);
    case ScheduleFormat::Table: return writeTable(facts, out);
    }
    return false;
}

bool writeSummaryLines(const ScheduleFacts &facts, StandardOutput &out)
{
    QString text;
    for (const auto &[name, value] : summaryItems(facts))
        text += name + QStringLiteral(": ") + value + u'\n';
    for (const QString &warning : warningTexts(facts))
        text += QStringLiteral("warning: ") + warning + u'\n';
    return out.write(text);
}

} // namespace norvale::cli
