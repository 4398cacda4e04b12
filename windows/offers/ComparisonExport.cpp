/*
 * Turns the save dialog's choice into a file path and a format, then writes the comparison either
 * as CSV text or as a paginated PDF. Both formats go through writeExportFile with the same failure
 * message. A suffix typed by the user overrides the selected filter.
 */
#include "windows/offers/ComparisonExport.h"

#include "loan/offers/ComparisonText.h"
#include "windows/offers/ComparisonDocument.h"
#include "windows/common/ExportFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>

namespace norvale::offerswindow {

QVector<FileFilter> comparisonFilters()
{
    return {{QCoreApplication::translate("ComparisonExport", "Comma-separated values (*.csv)"),
             QStringLiteral("*.csv")},
            {QCoreApplication::translate("ComparisonExport", "PDF document (*.pdf)"),
             QStringLiteral("*.pdf")}};
}

ComparisonTarget comparisonTargetFor(const QString &fileName, int selectedFilter)
{
    // The suffix is matched case-insensitively and takes precedence over the filter: "offers.PDF"
    // is saved as a PDF even when the CSV filter is selected.
    if (fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return {fileName, ComparisonFormat::Csv};
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return {fileName, ComparisonFormat::Pdf};
    // Filter indexes follow comparisonFilters' order (CSV, then PDF), which matches the enum's
    // order. With filter 1, "offers" becomes "offers.pdf"; any other index gives CSV.
    if (selectedFilter == int(ComparisonFormat::Pdf))
        return {fileName + QStringLiteral(".pdf"), ComparisonFormat::Pdf};
    return {fileName + QStringLiteral(".csv"), ComparisonFormat::Csv};
}

bool exportComparison(const offers::Comparison &comparison, const calc::NumberLocale &locale,
                      const ComparisonTarget &target, QString *error)
{
    const QString failure = QCoreApplication::translate(
        "ComparisonExport", "The comparison could not be saved as\n%1\n\n%2");
    if (target.format == ComparisonFormat::Csv) {
        return schedulewindow::writeExportFile(
            target.path,
            [&](QIODevice &device) {
                const QByteArray bytes = offers::comparisonCsv(comparison).toUtf8();
                // A short write counts as a failure.
                return device.write(bytes) == bytes.size();
            },
            error, failure);
    }
    return schedulewindow::writeExportFile(
        target.path,
        [&](QIODevice &device) {
            QPdfWriter writer(&device);
            writer.setTitle(QCoreApplication::translate("ComparisonDocument", comparisonTitle));
            writer.setCreator(QStringLiteral("Norvale Free Loan Calculator"));
            // The PDF is 300 dpi, on Letter paper where the system uses US units and on A4
            // everywhere else.
            writer.setResolution(300);
            writer.setPageSize(
                QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                              ? QPageSize::Letter
                              : QPageSize::A4));
            // Margins of 15 mm on every side.
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            return paintComparisonDocument(writer, comparison, locale);
        },
        error, failure);
}

} // namespace norvale::offerswindow
