/*
 * Writes a Comparison as CSV or as indented JSON, both built from the rows comparisonRows returns,
 * so each figure row becomes one CSV line or one key in each offer's JSON object. Cells go through
 * plainCellText. CSV fields are quoted only where needed, and JSON numbers are read back from that
 * same plain text.
 */
#include "calculator/offers/ComparisonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace norvale::offers {

namespace {

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a double quote or a newline; inside, each
    // quote is doubled, so say "12" becomes "say ""12""".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QJsonValue jsonCell(const FigureCell &cell, FigureKind kind)
{
    // A cell without a value becomes JSON null when it has no words, and its words as a string
    // otherwise.
    if (!cell.value)
        return cell.words.isEmpty() ? QJsonValue() : QJsonValue(cell.words);
    // Through the plain text, so the JSON number has the digits shown.
    return QJsonValue(plainCellText(cell, kind, 3).toDouble());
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

QString comparisonJson(const Comparison &comparison)
{
    const QList<FigureRow> rows = comparisonRows(comparison);
    QJsonArray offers;
    for (int k = 0; k < comparison.offers.size(); ++k) {
        QJsonObject offer{{QStringLiteral("name"), offerName(comparison.offers, k)}};
        QJsonArray best;
        for (const FigureRow &row : rows) {
            // Each row's cells are indexed by offer position, so every row needs one cell per
            // offer.
            offer.insert(row.key, jsonCell(row.cells[k], row.kind));
            if (row.cells[k].best)
                best.append(row.key);
        }
        offer.insert(QStringLiteral("best"), best);
        offers.append(offer);
    }
    QJsonArray crossings;
    for (const Crossing &crossing : comparison.crossings) {
        // Years go through two-decimal text, so 4.7499 becomes 4.75, the figure the crossing
        // sentence shows.
        crossings.append(QJsonObject{
            {QStringLiteral("cheaper"), offerName(comparison.offers, crossing.cheaper)},
            {QStringLiteral("dearer"), offerName(comparison.offers, crossing.dearer)},
            {QStringLiteral("changes"), crossing.changes},
            // A payment number only where both offers share one frequency.
            {QStringLiteral("after_payment"),
             crossing.afterPayment ? QJsonValue(static_cast<qint64>(*crossing.afterPayment))
                                   : QJsonValue()},
            {QStringLiteral("years"),
             QString::number(static_cast<double>(crossing.years), 'f', 2).toDouble()},
            {QStringLiteral("text"), crossingSentence(crossing, comparison.offers)},
        });
    }
    const QJsonObject root{{QStringLiteral("horizon_years"), comparison.horizonYears},
                           {QStringLiteral("current_loan"), comparison.currentLoan},
                           {QStringLiteral("offers"), offers},
                           {QStringLiteral("crossings"), crossings}};
    // The document is serialised as UTF-8 and decoded back into a QString.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace norvale::offers
