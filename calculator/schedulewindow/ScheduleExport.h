// Saving the schedule: CSV for spreadsheets or PDF for people, chosen by
// the file's suffix, or by the save dialog's filter when the name has
// neither suffix (the suffix is then added).
#pragma once

#include "calculator/schedulewindow/ScheduleDocument.h"

#include "platform/Desktop.h"

#include <QString>

namespace norvale::schedulewindow {

enum class ExportFormat { Csv, Pdf };

// The save dialog's filters, in the order of ExportFormat.
QVector<FileFilter> exportFilters();

struct ExportTarget {
    QString path;
    ExportFormat format = ExportFormat::Csv;
};
// What the dialog's answer means: ".csv" or ".pdf" in any case decides;
// otherwise the selected filter does and its suffix is appended.
ExportTarget exportTargetFor(const QString &fileName, int selectedFilter);

// Writes the report to path in format, atomically. error says what failed
// and where.
bool exportSchedule(const ScheduleReport &report, const ExportTarget &target, QString *error);

} // namespace norvale::schedulewindow
