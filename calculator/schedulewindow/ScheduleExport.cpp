/*
 * Maps a save dialog's answer to a file path and a format, then writes the report there through
 * writeExportFile. CSV goes through writeScheduleCsv, and PDF is painted by paintScheduleDocument.
 */
#include "calculator/schedulewindow/ScheduleExport.h"

#include "calculator/schedule/ScheduleText.h"
#include "calculator/schedulewindow/ExportFile.h"

#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>

namespace norvale::schedulewindow {

QVector<FileFilter> exportFilters()
{
    return {{QStringLiteral("CSV for spreadsheets (*.csv)"), QStringLiteral("*.csv")},
            {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("*.pdf")}};
}

ExportTarget exportTargetFor(const QString &fileName, int selectedFilter)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"csv")
        return {fileName, ExportFormat::Csv};
    if (suffix == u"pdf")
        return {fileName, ExportFormat::Pdf};
    // A name with neither suffix, compared without regard to case, takes the filter's format:
    // filter 1 gives PDF and any other index gives CSV. So "loan" with filter 1 becomes loan.pdf,
    // and "loan.txt" with filter 0 becomes loan.txt.csv.
    const ExportFormat format = selectedFilter == 1 ? ExportFormat::Pdf : ExportFormat::Csv;
    return {fileName + (format == ExportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".csv")),
            format};
}

bool exportSchedule(const ScheduleReport &report, const ExportTarget &target, QString *error)
{
    // Checked before writeExportFile is called, so no file is opened when there is nothing to
    // save.
    if (!report.schedule || !report.schedule->isValid()) {
        if (error)
            *error = QStringLiteral("There is no schedule to save.");
        return false;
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
            QPdfWriter writer(&device);
            writer.setTitle(scheduleTitle);
            writer.setCreator(QStringLiteral("Norvale Free Loan Calculator"));
            // Sets 300 dots per inch with 15 mm margins on every side. The painter's page
            // rectangle and font metrics are then measured against these device values.
            writer.setResolution(300);
            // Letter where the user's locale measures in inches, A4 elsewhere.
            writer.setPageSize(QPageSize(QLocale::system().measurementSystem() ==
                                                 QLocale::ImperialUSSystem
                                             ? QPageSize::Letter
                                             : QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            return paintScheduleDocument(writer, report);
        },
        error);
}

} // namespace norvale::schedulewindow
