/*
 * Maps the save dialog's choice to a path and format, then writes the report through
 * writeExportFile, whose callback gets the open device. The callback writes the yearly CSV from
 * the year subtotals, the CSV from the schedule's columns, or the PDF painted by
 * paintScheduleDocument on a QPdfWriter. The order of exportFilters must match ExportFormat's
 * values, since a selected filter's index is cast to that enum.
 */
#include "windows/schedule/ScheduleExport.h"

#include "loan/schedule/ScheduleText.h"
#include "loan/schedule/YearSubtotals.h"
#include "windows/common/ExportFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>

namespace norvale::schedulewindow {

QVector<FileFilter> exportFilters()
{
    return {{QCoreApplication::translate("ScheduleExport", "CSV for spreadsheets (*.csv)"), QStringLiteral("*.csv")},
            {QCoreApplication::translate("ScheduleExport", "PDF document (*.pdf)"), QStringLiteral("*.pdf")},
            {QCoreApplication::translate("ScheduleExport", "Totals by year, CSV for spreadsheets (*.csv)"),
             QStringLiteral("*.csv")}};
}

ExportTarget exportTargetFor(const QString &fileName, int selectedFilter)
{
    // The filter matters for a ".csv" name only in choosing the yearly form.
    const bool byYear = selectedFilter == static_cast<int>(ExportFormat::YearsCsv);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"csv")
        return {fileName, byYear ? ExportFormat::YearsCsv : ExportFormat::Csv};
    // Examples: "loan.CSV" under the PDF filter stays a plain CSV; "loan" under the PDF filter
    // becomes "loan.pdf"; "loan.txt" under filter 0 becomes "loan.txt.csv".
    if (suffix == u"pdf")
        return {fileName, ExportFormat::Pdf};
    if (selectedFilter == static_cast<int>(ExportFormat::Pdf))
        return {fileName + QStringLiteral(".pdf"), ExportFormat::Pdf};
    return {fileName + QStringLiteral(".csv"), byYear ? ExportFormat::YearsCsv : ExportFormat::Csv};
}

QString proposedExportName(const QString &folder, int selectedFilter)
{
    // File names are data: the same whatever the user's language.
    QString name;
    // Any index other than Pdf or YearsCsv, including one out of range, gets the CSV name.
    switch (static_cast<ExportFormat>(selectedFilter)) {
    case ExportFormat::Pdf: name = QCoreApplication::translate("ScheduleExport", "Amortization schedule.pdf"); break;
    case ExportFormat::YearsCsv: name = QCoreApplication::translate("ScheduleExport", "Amortization schedule by year.csv"); break;
    default: name = QCoreApplication::translate("ScheduleExport", "Amortization schedule.csv"); break;
    }
    // An empty folder gives the bare file name.
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

bool exportSchedule(const ScheduleReport &report, const ExportTarget &target, QString *error)
{
    // The check comes before any file is opened, so nothing is written without a valid schedule.
    if (!report.schedule || !report.schedule->isValid()) {
        if (error)
            *error = QCoreApplication::translate("ScheduleExport", "There is no schedule to save.");
        return false;
    }
    if (target.format == ExportFormat::YearsCsv) {
        return writeExportFile(
            target.path,
            [&](QIODevice &device) {
                return schedule::writeYearsCsv(
                    device, schedule::yearSubtotals(*report.schedule, report.dates));
            },
            error);
    }
    if (target.format == ExportFormat::Csv) {
        return writeExportFile(
            target.path,
            [&](QIODevice &device) {
                return schedule::writeScheduleCsv(
                    device, *report.schedule, schedule::scheduleColumns(*report.schedule, report.dates),
                    report.dates);
            },
            error);
    }
    return writeExportFile(
        target.path,
        [&](QIODevice &device) {
            // The writer paints into the device writeExportFile hands over, and the lambda returns
            // paintScheduleDocument's result, so a painting failure makes the export fail.
            QPdfWriter writer(&device);
            writer.setTitle(scheduleTitle());
            writer.setCreator(QStringLiteral("Norvale Free Loan Calculator"));
            // At 300 dots per inch, DocumentPainter's line heights, font metrics and page
            // rectangle are all measured in this resolution's pixels.
            writer.setResolution(300);
            // Letter where the user's locale measures in inches, A4 elsewhere.
            writer.setPageSize(QPageSize(QLocale::system().measurementSystem() ==
                                                 QLocale::ImperialUSSystem
                                             ? QPageSize::Letter
                                             : QPageSize::A4));
            // The margins shrink the paintable area, and the document draws from the top left
            // inside them.
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            return paintScheduleDocument(writer, report);
        },
        error);
}

} // namespace norvale::schedulewindow
