/*
 * Builds the comparison's figure rows and their plain texts. comparisonRows reads each offer's
 * OfferFigures through offerRow, whose cellOf lambda picks one figure. With a current loan it also
 * reads each Refinance through refinanceRow. markBest flags the lowest values of the offer rows,
 * and plainCellText writes one cell in the script form that the row's kind calls for.
 */
#include "loan/offers/ComparisonTable.h"

#include "loan/schedule/Money.h"

#include <QCoreApplication>

namespace norvale::offers {

namespace {

// Gives tr() its own translation context, "ComparisonTable".
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ComparisonTable)
};

using schedule::Cents;

FigureCell money(Cents cents)
{
    return {static_cast<long double>(cents), {}, false};
}

FigureCell number(long double value)
{
    return {value, {}, false};
}

// A cell with no value: it takes no part in best marking and shows its text.
FigureCell words(const QString &text)
{
    return {std::nullopt, text, false};
}

// Lower always counts as better, for counts and years as for money. Marks need two or more valued
// cells, and every cell equal to the lowest is marked. For example, the values 500, 400, words,
// 400 mark the second and fourth cells.
void markBest(FigureRow &row)
{
    std::optional<long double> lowest;
    int valued = 0;
    for (const FigureCell &cell : row.cells) {
        if (!cell.value)
            continue;
        ++valued;
        if (!lowest || *cell.value < *lowest)
            lowest = *cell.value;
    }
    if (valued < 2)
        return;
    for (FigureCell &cell : row.cells)
        cell.best = cell.value && *cell.value == *lowest;
}

// A row with a cell from each offer that has figures, words where it has none.
template <typename Cell>
FigureRow offerRow(const Comparison &comparison, const QString &key, const QString &label,
                   FigureKind kind, Cell cellOf)
{
    FigureRow row{key, label, kind, {}};
    for (const OfferFigures &figures : comparison.figures)
        row.cells.append(figures.ok() ? cellOf(figures) : words(figures.error));
    markBest(row);
    return row;
}

// Refinance rows are never passed to markBest. An empty entry, which compareFigures leaves at
// index 0 for the current loan, shows as "current loan".
template <typename Cell>
FigureRow refinanceRow(const Comparison &comparison, const QString &key, const QString &label,
                       FigureKind kind, Cell cellOf)
{
    FigureRow row{key, label, kind, {}};
    for (const std::optional<Refinance> &refinance : comparison.refinances) {
        if (!refinance)
            row.cells.append(words(Words::tr("current loan")));
        else
            row.cells.append(cellOf(*refinance));
    }
    return row;
}

} // namespace

QList<FigureRow> comparisonRows(const Comparison &comparison)
{
    using F = OfferFigures;
    QList<FigureRow> rows;
    rows << offerRow(comparison, "payment", Words::tr("Payment"), FigureKind::Money,
                     [](const F &f) { return money(f.payment); });
    rows << offerRow(comparison, "payments-made", Words::tr("Payments made"), FigureKind::Count,
                     [](const F &f) { return number(f.paymentsMade); });
    rows << offerRow(comparison, "total-interest", Words::tr("Total interest"), FigureKind::Money,
                     [](const F &f) { return money(f.totalInterest); });
    rows << offerRow(comparison, "total-fees", Words::tr("Total fees"), FigureKind::Money,
                     [](const F &f) { return money(f.totalFees); });
    rows << offerRow(comparison, "total-cost", Words::tr("Total cost"), FigureKind::Money,
                     [](const F &f) { return money(f.totalCost); });
    rows << offerRow(comparison, "apr", Words::tr("APR (US)"), FigureKind::Percent,
                     [](const F &f) { return f.rates ? number(f.rates->apr) : words(f.aprError); });
    rows << offerRow(
        comparison, "aprc", Words::tr("APRC (EU)"), FigureKind::Percent,
        [](const F &f) { return f.rates ? number(f.rates->aprc) : words(f.aprError); });
    rows << offerRow(comparison, "payoff-years", Words::tr("Payoff in years"), FigureKind::Years,
                     [](const F &f) { return number(f.payoffYears); });
    const int years = comparison.horizonYears;
    // %n with the horizon's year count lets translations choose the plural form.
    rows << offerRow(comparison, "horizon-paid", Words::tr("Paid in %n year(s)", nullptr, years),
                     FigureKind::Money, [](const F &f) { return money(f.paidByHorizon); });
    rows << offerRow(comparison, "horizon-balance",
                     Words::tr("Balance owed after %n year(s)", nullptr, years), FigureKind::Money,
                     [](const F &f) { return money(f.balanceAtHorizon); });
    rows << offerRow(comparison, "horizon-cost",
                     Words::tr("Cost over %n year(s) (paid, owed and fees)", nullptr, years),
                     FigureKind::Money, [](const F &f) { return money(f.horizonCost); });
    // Without a current loan every refinance entry is empty, so no refinance rows are built.
    if (!comparison.currentLoan)
        return rows;

    using R = Refinance;
    // Wraps a cell function so that a refinance with an error text shows that text instead of its
    // figure.
    const auto unless = [](auto cellOf) {
        return [cellOf](const R &r) { return r.error.isEmpty() ? cellOf(r) : words(r.error); };
    };
    rows << refinanceRow(comparison, "saving-per-payment", Words::tr("Payment saving per period"),
                         FigureKind::Money,
                         unless([](const R &r) { return money(r.savingPerPayment); }));
    // One meaning of "cheaper after" for these rows, the crossing sentence
    // and the chart: the cost curves (closing costs, paid so far, owed).
    rows << refinanceRow(comparison, "break-even-payment", Words::tr("Break-even payment"),
                         FigureKind::Payments, unless([](const R &r) {
                             // With no break-even payment the new loan does not end cheaper.
                             // everCheaper tells whether it was cheaper for a while, and that
                             // picks the wording.
                             if (r.breakEvenPayment)
                                 return number(*r.breakEvenPayment);
                             return words(r.everCheaper
                                              ? Words::tr("never for good: staying costs less "
                                                          "in the end")
                                              : Words::tr("never: the new loan never costs less"));
                         }));
    rows << refinanceRow(
        comparison, "simple-break-even", Words::tr("Simple break-even (costs ÷ saving), payments"),
        FigureKind::Decimal, unless([](const R &r) {
            // simpleBreakEven is set only when the saving per payment is positive.
            if (r.simpleBreakEven)
                return number(*r.simpleBreakEven);
            // "No saving" only where the new loan never costs less.
            return words(r.everCheaper ? Words::tr("does not apply: the payment is not "
                                                   "lower")
                                       : Words::tr("never: no saving"));
        }));
    // The stay and switch rows skip unless, because refinanceOf fills these figures before its
    // frequency check, so they show even when the payments do not compare.
    rows << refinanceRow(comparison, "stay-interest", Words::tr("Total interest if you stay"),
                         FigureKind::Money, [](const R &r) { return money(r.stayInterest); });
    rows << refinanceRow(comparison, "switch-interest", Words::tr("Total interest if you switch"),
                         FigureKind::Money, [](const R &r) { return money(r.switchInterest); });
    rows << refinanceRow(comparison, "stay-cost", Words::tr("Total cost if you stay"),
                         FigureKind::Money, [](const R &r) { return money(r.stayCost); });
    rows << refinanceRow(comparison, "switch-cost",
                         Words::tr("Total cost if you switch (with closing costs)"),
                         FigureKind::Money, [](const R &r) { return money(r.switchCost); });
    return rows;
}

QString plainCellText(const FigureCell &cell, FigureKind kind, int percentDecimals)
{
    if (!cell.value)
        return cell.words;
    const long double value = *cell.value;
    switch (kind) {
    // Money goes back to whole cents, Count and Payments drop any fraction, Percent uses the
    // caller's decimals, and Years and Decimal use two. All use QString::number's "." form with no
    // grouping.
    case FigureKind::Money: return schedule::plainCentsText(static_cast<Cents>(value));
    case FigureKind::Count:
    case FigureKind::Payments: return QString::number(static_cast<qint64>(value));
    case FigureKind::Percent:
        return QString::number(static_cast<double>(value), 'f', percentDecimals);
    case FigureKind::Years:
    case FigureKind::Decimal: return QString::number(static_cast<double>(value), 'f', 2);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace norvale::offers
