// Saving the schedule: CSV for spreadsheets, PDF for people, or the yearly
// subtotals as CSV, chosen by the file's suffix, or by the save dialog's
// filter when the name has neither suffix (the suffix is then added). A
// ".csv" name with the yearly filter chosen gives the yearly CSV.
#pragma once

#include "windows/schedule/ScheduleDocument.h"

#include "platform/Desktop.h"

#include <QString>

namespace norvale::schedulewindow {

enum class ExportFormat { Csv, Pdf, YearsCsv };

// The save dialog's filters, in the order of ExportFormat.
QVector<FileFilter> exportFilters();

struct ExportTarget {
    QString path;
    ExportFormat format = ExportFormat::Csv;
};
// What the dialog's answer means: ".csv" or ".pdf" in any case decides
// (".csv" under the yearly filter: the yearly CSV); otherwise the selected
// filter does and its suffix is appended.
ExportTarget exportTargetFor(const QString &fileName, int selectedFilter);
// The file name the dialog proposes in folder for a filter.
QString proposedExportName(const QString &folder, int selectedFilter);

// Writes the report to path in format, atomically. error says what failed
// and where.
bool exportSchedule(const ScheduleReport &report, const ExportTarget &target, QString *error);

} // namespace norvale::schedulewindow
