/*
 * Compares offers by their running cost curves and works out refinance figures. compareOffers
 * computes each offer's figures, dropping the current loan's fees, and hands them to
 * compareFigures. compareFigures asks crossingOf about each pair that has figures, and refinanceOf
 * about the current loan at index 0 against each later offer. Both rest on costOrderOf, which
 * walks two costAfter lists in time order; offerName and crossingSentence turn the results into
 * text.
 */
#include "loan/offers/OfferComparison.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace norvale::offers {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(OfferComparison)
};

using schedule::Cents;

} // namespace

CostOrder costOrderOf(const OfferFigures &a, const OfferFigures &b)
{
    // Walk the payment times of both offers in order: payment k of an offer
    // falls at k / paymentsPerYear years; compare k·perYearB with j·perYearA
    // so that equal times stay equal. Costs are compared after every payment
    // of either, both paid when they fall together.
    CostOrder order;
    const qint64 perA = a.paymentsPerYear;
    const qint64 perB = b.paymentsPerYear;
    order.samePace = perA == perB;
    // The last index of each costAfter list. The walk starts at index 0, at time 0.
    const qint64 lastA = a.costAfter.size() - 1;
    const qint64 lastB = b.costAfter.size() - 1;
    qint64 ka = 0;
    qint64 kb = 0;
    // The time of the payments just made, as a fraction.
    qint64 nowPayment = 0;
    qint64 nowPerYear = perA;
    // signOf gives -1 when B has cost less so far, 1 when A has, and 0 on a tie.
    const auto signOf = [](Cents difference) { return (difference > 0) - (difference < 0); };
    const Cents *costA = a.costAfter.constData();
    const Cents *costB = b.costAfter.constData();
    for (;;) {
        // Same frequency: both walk together, and only a change of order
        // needs more than a comparison.
        if (order.samePace) {
            const qint64 together = std::min(lastA, lastB);
            // The run stops at a tie as well as at a change. A tie then passes below without
            // changing the order.
            while (ka < together && signOf(costB[ka] - costA[ka]) == order.last) {
                ++ka;
                ++kb;
            }
            nowPayment = std::max(ka, kb);
        }
        const int now = signOf(costB[kb] - costA[ka]);
        // A flip adds to changes only when an order was already set (last not 0). fromYears is the
        // time of the payment just made: payment 26 at 26 a year gives 1.00 years.
        if (now != 0 && now != order.last) {
            if (order.last != 0)
                ++order.changes;
            order.last = now;
            order.fromPayment = nowPayment;
            order.fromYears = static_cast<long double>(nowPayment) / nowPerYear;
            (now < 0 ? order.bEverCheaper : order.aEverCheaper) = true;
        }
        if (ka >= lastA && kb >= lastB)
            break;
        // The next payment in time; both when they fall together.
        const bool aLeft = ka < lastA;
        const bool bLeft = kb < lastB;
        // Compares (ka+1)/perA with (kb+1)/perB by cross-multiplying, exactly and in 128 bits so
        // the products cannot overflow. With A monthly and B paid 26 times a year, B's first
        // payment (12) comes before A's (26).
        const __int128 timeA = static_cast<__int128>(ka + 1) * perB;
        const __int128 timeB = static_cast<__int128>(kb + 1) * perA;
        // An offer with no payments left keeps its last cost while the other goes on. When both
        // step at once, the time is taken from A.
        const bool stepA = aLeft && (!bLeft || timeA <= timeB);
        const bool stepB = bLeft && (!aLeft || timeB <= timeA);
        ka += stepA ? 1 : 0;
        kb += stepB ? 1 : 0;
        nowPayment = stepA ? ka : kb;
        nowPerYear = stepA ? perA : perB;
    }
    return order;
}

std::optional<Crossing> crossingOf(const OfferFigures &a, int indexA, const OfferFigures &b,
                                   int indexB)
{
    const CostOrder order = costOrderOf(a, b);
    // With no change of order, neither offer ever overtook the other, so there is no crossing.
    if (order.changes == 0)
        return std::nullopt;
    Crossing crossing;
    crossing.cheaper = order.last < 0 ? indexB : indexA;
    crossing.dearer = order.last < 0 ? indexA : indexB;
    crossing.changes = order.changes;
    crossing.years = order.fromYears;
    // Payment numbers are only shared when both offers pay at the same rate.
    if (order.samePace)
        crossing.afterPayment = order.fromPayment;
    return crossing;
}

Refinance refinanceOf(const OfferFigures &current, const OfferFigures &next)
{
    Refinance refinance;
    if (!current.ok() || !next.ok()) {
        refinance.error = Words::tr("Both loans need figures first.");
        return refinance;
    }
    // The totals are filled before the frequency check, so they exist even when the per-payment
    // figures do not.
    refinance.closingCosts = next.closingCosts;
    refinance.stayInterest = current.totalInterest;
    refinance.stayCost = current.totalCost;
    refinance.switchInterest = next.totalInterest;
    refinance.switchCost = next.totalCost;
    if (current.paymentsPerYear != next.paymentsPerYear) {
        refinance.error = Words::tr("The two loans are paid at different frequencies, so their "
                                    "payments do not compare one to one.");
        return refinance;
    }
    refinance.savingPerPayment = current.payment - next.payment;
    // Closing costs of 3000_00 and a saving of 150_00 give 20 payments. A saving of zero or less
    // leaves the value unset.
    if (refinance.savingPerPayment > 0)
        refinance.simpleBreakEven =
            static_cast<long double>(refinance.closingCosts) / refinance.savingPerPayment;
    // The same curves and the same crossing as the chart and the sentence.
    const CostOrder order = costOrderOf(current, next);
    refinance.everCheaper = order.bEverCheaper;
    if (order.last < 0) {
        // Break-even is where switching has cost no more than staying: the
        // running saving has caught up with the closing costs to the cent
        // one or more payments before the new loan is strictly cheaper.
        qint64 payment = order.fromPayment;
        // Steps back while the costs are equal. If the new loan is first strictly cheaper after
        // payment 40, and the costs were equal after 38 and 39 but not 37, break-even is payment
        // 38.
        while (payment > 0 && current.costAfter.value(payment - 1) == next.costAfter.value(payment - 1))
            --payment;
        refinance.breakEvenPayment = payment;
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
    for (int a = 0; a < comparison.figures.size(); ++a) {
        for (int b = a + 1; b < comparison.figures.size(); ++b) {
            if (!comparison.figures[a].ok() || !comparison.figures[b].ok())
                continue;
            if (const auto crossing =
                    crossingOf(comparison.figures[a], a, comparison.figures[b], b))
                comparison.crossings.append(*crossing);
        }
    }
    // One entry per offer. Index 0 stays empty, and the table shows it as the current loan.
    comparison.refinances.resize(offers.size());
    if (currentLoan) {
        for (qsizetype k = 1; k < offers.size(); ++k)
            comparison.refinances[k] = refinanceOf(comparison.figures[0], comparison.figures[k]);
    }
    return comparison;
}

QString offerName(const QList<Offer> &offers, int index)
{
    const QString name = offers.value(index).name.trimmed();
    if (!name.isEmpty())
        return name;
    // Unnamed offers are lettered by position: index 2 gives "Offer C".
    return Words::tr("Offer %1").arg(QChar(u'A' + index));
}

QString crossingSentence(const Crossing &crossing, const QList<Offer> &offers,
                         const QLocale &locale)
{
    const QString cheaper = offerName(offers, crossing.cheaper);
    const QString years = locale.toString(static_cast<double>(crossing.years), 'f', 2);
    if (crossing.changes > 1) {
        // With several changes, the pair is named in list order, then the offer that stays
        // cheaper.
        const int first = std::min(crossing.cheaper, crossing.dearer);
        const int second = std::max(crossing.cheaper, crossing.dearer);
        return Words::tr("The cheaper of %1 and %2 changes %n times; from %3 years on, %4 stays "
                         "cheaper.",
                         nullptr, crossing.changes)
            .arg(offerName(offers, first), offerName(offers, second), years, cheaper);
    }
    const QString dearer = offerName(offers, crossing.dearer);
    if (!crossing.afterPayment)
        return Words::tr("%1 becomes cheaper than %2 after %3 years.").arg(cheaper, dearer, years);
    return Words::tr("%1 becomes cheaper than %2 after payment %3 (%4 years).")
        .arg(cheaper, dearer)
        .arg(*crossing.afterPayment)
        .arg(years);
}

} // namespace norvale::offers
