/*
 * Writes the comparison table as CSV: a header with each offer's name, then one line per row
 * holding its key and each cell's plain text.
 */
#include "loan/offers/ComparisonText.h"

#include <QStringList>

namespace norvale::offers {

namespace {

QString csvField(const QString &text)
{
    // A field with a comma, quote or line break is quoted, with inner quotes doubled: a"b becomes
    // "a""b".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString comparisonCsv(const Comparison &comparison)
{
    QStringList header{QStringLiteral("figure")};
    for (int k = 0; k < comparison.offers.size(); ++k)
        header << csvField(offerName(comparison.offers, k));
    QString text = header.join(u',') + u'\n';
    for (const FigureRow &row : comparisonRows(comparison)) {
        QStringList fields{row.key};
        for (const FigureCell &cell : row.cells)
            fields << csvField(plainCellText(cell, row.kind));
        text += fields.join(u',') + u'\n';
    }
    return text;
}

} // namespace norvale::offers
