/*
 * Builds a Comparison from offers. Each offer gets its figures, with the current loan's fees
 * dropped. Every pair of offers that both have figures gets its crossings. When the first offer is
 * the current loan, each later offer gets a Refinance against it. crossingsOf merges the two
 * payment timelines in time order, refinanceOf compares the two schedules payment by payment, and
 * offerName and crossingSentence turn indexes into words.
 */
#include "calculator/offers/OfferComparison.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace norvale::offers {

namespace {

// Gives tr() the OfferComparison translation context for this file's messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OfferComparison)
};

using schedule::Cents;

} // namespace

QList<Crossing> crossingsOf(const OfferFigures &a, int indexA, const OfferFigures &b, int indexB)
{
    // Walk the payment times of both offers in order: payment k of an offer
    // falls at k / paymentsPerYear years; compare k·perYearB with j·perYearA
    // so that equal times stay equal.
    QList<Crossing> crossings;
    const qint64 perA = a.paymentsPerYear;
    const qint64 perB = b.paymentsPerYear;
    // Indexes of the last cost entries; each walk stops there.
    const qint64 lastA = a.costAfter.size() - 1;
    const qint64 lastB = b.costAfter.size() - 1;
    qint64 ka = 0;
    qint64 kb = 0;
    int order = 0; // sign of cost(b) − cost(a) last seen apart from zero
    const auto signOf = [](Cents difference) { return (difference > 0) - (difference < 0); };
    const Cents *costA = a.costAfter.constData();
    const Cents *costB = b.costAfter.constData();
    for (;;) {
        // Same frequency: both walk together, and only a change of order
        // needs more than a comparison.
        if (perA == perB) {
            const qint64 together = std::min(lastA, lastB);
            // Skips ahead while the order is unchanged; a tie (sign 0) against a set order stops
            // the skip and is handled below.
            while (ka < together && signOf(costB[ka] - costA[ka]) == order) {
                ++ka;
                ++kb;
            }
        }
        const int now = signOf(costB[kb] - costA[ka]);
        // A crossing needs both signs non-zero and different. Costs that meet and then part again
        // in the same order are not a crossing, and a tie does not reset the order.
        if (now != 0 && order != 0 && now != order) {
            Crossing crossing;
            crossing.cheaper = now < 0 ? indexB : indexA;
            crossing.dearer = now < 0 ? indexA : indexB;
            // The payment number and years are counted in the cheaper offer's own payments.
            crossing.afterPayment = now < 0 ? kb : ka;
            crossing.years =
                now < 0 ? static_cast<long double>(kb) / perB : static_cast<long double>(ka) / perA;
            crossings.append(crossing);
        }
        if (now != 0)
            order = now;
        if (ka >= lastA && kb >= lastB)
            break;
        // The next payment in time; both when they fall together.
        const bool aLeft = ka < lastA;
        const bool bLeft = kb < lastB;
        // Payment k+1 of A falls at (k+1)/perA years. Cross-multiplied, it is compared as
        // (k+1)·perB against (j+1)·perA in 128 bits, so the products cannot overflow. With perA 12
        // and perB 26, at the start 26 > 12, so B's first payment comes first and only kb
        // advances; equal times advance both.
        const __int128 timeA = static_cast<__int128>(ka + 1) * perB;
        const __int128 timeB = static_cast<__int128>(kb + 1) * perA;
        if (aLeft && (!bLeft || timeA <= timeB))
            ++ka;
        if (bLeft && (!aLeft || timeB <= timeA))
            ++kb;
    }
    return crossings;
}

Refinance refinanceOf(const OfferFigures &current, const OfferFigures &next)
{
    Refinance refinance;
    if (!current.ok() || !next.ok()) {
        refinance.error = Words::tr("Both loans need figures first.");
        return refinance;
    }
    refinance.closingCosts = next.closingCosts;
    refinance.stayInterest = current.totalInterest;
    refinance.stayCost = current.totalCost;
    refinance.switchInterest = next.totalInterest;
    refinance.switchCost = next.totalCost;
    // The totals are filled before this check, so a frequency mismatch still reports both costs.
    if (current.paymentsPerYear != next.paymentsPerYear) {
        refinance.error = Words::tr("The two loans are paid at different frequencies, so their "
                                    "payments do not compare one to one.");
        return refinance;
    }
    refinance.savingPerPayment = current.payment - next.payment;
    // Example: closing costs of 300000 cents and a saving of 10000 a payment give a simple
    // break-even of 30 payments; no saving leaves it empty.
    if (refinance.savingPerPayment > 0)
        refinance.simpleBreakEven =
            static_cast<long double>(refinance.closingCosts) / refinance.savingPerPayment;
    const schedule::Schedule &stay = *current.schedule;
    const schedule::Schedule &move = *next.schedule;
    __int128 saved = 0;
    // Cumulative saving over the new loan's payments, counting payment plus extra on each side.
    // Once the current loan has no payments left, its side counts zero. The first payment at which
    // the saving reaches the closing costs is stored counted from one; otherwise it stays empty.
    for (qint64 k = 0; k < next.paymentsMade; ++k) {
        const schedule::ScheduleRow moved = move.row(k);
        Cents stayed = 0;
        if (k < current.paymentsMade) {
            const schedule::ScheduleRow row = stay.row(k);
            stayed = row.payment + row.extra;
        }
        saved += stayed - (moved.payment + moved.extra);
        if (saved >= refinance.closingCosts) {
            refinance.breakEvenPayment = k + 1;
            break;
        }
    }
    return refinance;
}

Offer comparedOffer(const Offer &offer, int index, bool currentLoan)
{
    Offer compared = offer;
    // The current loan's costs were paid long ago.
    if (currentLoan && index == 0)
        compared.fees = {};
    return compared;
}

Comparison compareOffers(const QList<Offer> &offers, int horizonYears, bool currentLoan)
{
    QList<OfferFigures> figures;
    for (int k = 0; k < offers.size(); ++k)
        figures.append(figuresOf(comparedOffer(offers[k], k, currentLoan), horizonYears));
    return compareFigures(offers, figures, horizonYears, currentLoan);
}

Comparison compareFigures(const QList<Offer> &offers, const QList<OfferFigures> &figures,
                          int horizonYears, bool currentLoan)
{
    Comparison comparison;
    comparison.offers = offers;
    comparison.figures = figures;
    comparison.horizonYears = horizonYears;
    comparison.currentLoan = currentLoan;
    // Each unordered pair is taken once, a before b, and only when both have figures.
    for (int a = 0; a < comparison.figures.size(); ++a) {
        for (int b = a + 1; b < comparison.figures.size(); ++b) {
            if (comparison.figures[a].ok() && comparison.figures[b].ok())
                comparison.crossings +=
                    crossingsOf(comparison.figures[a], a, comparison.figures[b], b);
        }
    }
    // One entry per offer, left empty unless the first offer is the current loan; that loan's own
    // entry at index 0 stays empty.
    comparison.refinances.resize(offers.size());
    if (currentLoan) {
        for (qsizetype k = 1; k < offers.size(); ++k)
            comparison.refinances[k] = refinanceOf(comparison.figures[0], comparison.figures[k]);
    }
    return comparison;
}

QString offerName(const QList<Offer> &offers, int index)
{
    // value() yields an empty Offer past the end, so an unknown index falls back to its letter;
    // index 2 gives Offer C.
    const QString name = offers.value(index).name.trimmed();
    if (!name.isEmpty())
        return name;
    return Words::tr("Offer %1").arg(QChar(u'A' + index));
}

QString crossingSentence(const Crossing &crossing, const QList<Offer> &offers,
                         const QLocale &locale)
{
    return Words::tr("%1 becomes cheaper than %2 after payment %3 (%4 years).")
        .arg(offerName(offers, crossing.cheaper), offerName(offers, crossing.dearer))
        .arg(crossing.afterPayment)
        .arg(locale.toString(static_cast<double>(crossing.years), 'f', 2));
}

} // namespace norvale::offers
