// The schedule as text for other programs: CSV files (RFC 4180, UTF-8,
// CRLF line ends, "." and two decimals, ISO dates, no grouping or currency
// sign, whatever the locale) and tab-separated text for the clipboard,
// which spreadsheets paste into columns. Both begin with a header row.
#pragma once

#include "loan/schedule/ScheduleColumns.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

namespace norvale::schedule {

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// a comma, a quote or a line break.
QString csvField(const QString &text);

// Writes the whole schedule as CSV in the given columns. False when the
// device fails; the caller decides what to do with a partly written file.
bool writeScheduleCsv(QIODevice &device, const Schedule &schedule,
                      const QList<ScheduleColumn> &columns, const PaymentDates &dates = {});
// The same cells separated by tabs, "\n" line ends, the titles unquoted.
bool writeScheduleTsv(QIODevice &device, const Schedule &schedule,
                      const QList<ScheduleColumn> &columns, const PaymentDates &dates = {});
// The rows as JSON objects separated by ",\n" (each after a "\n"): the
// period a number, the other cells strings as the CSV writes them. keys
// are each column's "\"key\":".
bool writeScheduleJsonRows(QIODevice &device, const Schedule &schedule,
                           const QList<ScheduleColumn> &columns, const PaymentDates &dates,
                           const QList<QByteArray> &keys);

// The same as one block of UTF-8, for small schedules and tests.
QByteArray scheduleCsv(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                       const PaymentDates &dates = {});

// Rows first..last (indexes, inclusive).
struct RowSpan {
    qsizetype first = 0;
    qsizetype last = 0;
};

// Tab-separated text with a header row and one line per row ("\n" line
// ends), cells written by format. rows lists the rows to copy in order;
// empty copies them all.
QString scheduleTabText(const Schedule &schedule, const QList<ScheduleColumn> &columns,
                        const PaymentDates &dates, const CellFormat &format,
                        const QList<RowSpan> &rows = {});

} // namespace norvale::schedule
