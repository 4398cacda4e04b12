// Two to four offers compared: each one's figures, where their cost curves
// cross (one offer becomes cheaper than another), and with a current loan
// the refinance figures of every new offer against it.
#pragma once

#include "loan/offers/OfferFigures.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace norvale::offers {

// How the cost curves of two offers compare on one time axis: payment k
// of an offer falls k / paymentsPerYear years in, and a curve stays level
// between its payments and after its last. The walk runs until both loans
// are paid off.
struct CostOrder {
    // The sign of cost(b) - cost(a) at the end, the last one apart from a
    // tie: -1 when b costs less, 1 when a does, 0 when they never differ.
    int last = 0;
    // How many times the cheaper of the two changed.
    int changes = 0;
    // When the last order began: the last change, or where the curves first
    // parted when they never changed (0 when they differ from the start).
    long double fromYears = 0;
    // The same as a payment number, which both share when they are paid at
    // one frequency (the later running loan's count once one has ended).
    qint64 fromPayment = 0;
    bool samePace = false;
    // Whether b (a) cost less at some time.
    bool bEverCheaper = false;
    bool aEverCheaper = false;
};

struct Crossing {
    // Indexes into the offers: cheaper costs less than dearer from the last
    // time the cheaper of the two changed until both are paid off.
    int cheaper = 0;
    int dearer = 0;
    // How many times the cheaper of the two changed; 1 for a plain crossing.
    int changes = 1;
    // The last change, in years from the start.
    long double years = 0;
    // ... and as a payment number when both are paid at one frequency.
    std::optional<qint64> afterPayment;
};

struct Refinance {
    // Empty when there are figures; otherwise why not (different
    // frequencies, an offer without figures), in words.
    QString error;
    // Current payment less the new one, per period.
    schedule::Cents savingPerPayment = 0;
    // The new loan's closing costs (points and fees paid).
    schedule::Cents closingCosts = 0;
    // The payment after which the new loan costs less than staying, by the
    // cost curves the chart draws (closing costs, payments so far and the
    // balance owed), and keeps costing less until both are paid off: the
    // crossing of the two curves. Empty when it does not end cheaper.
    std::optional<qint64> breakEvenPayment;
    // Whether the new loan costs less at some time (perhaps not for good).
    bool everCheaper = false;
    // closing costs / saving, payments; empty when the payment is not lower.
    std::optional<long double> simpleBreakEven;
    schedule::Cents stayInterest = 0;
    schedule::Cents stayCost = 0;
    schedule::Cents switchInterest = 0;
    schedule::Cents switchCost = 0;
};

struct Comparison {
    QList<Offer> offers;
    QList<OfferFigures> figures;
    int horizonYears = 5;
    // The first offer is the loan to refinance.
    bool currentLoan = false;
    QList<Crossing> crossings;
    // One for each offer; the current loan's own is empty.
    QList<std::optional<Refinance>> refinances;
};

Comparison compareOffers(const QList<Offer> &offers, int horizonYears, bool currentLoan);
// The offer as the comparison computes it: the current loan without fees.
Offer comparedOffer(const Offer &offer, int index, bool currentLoan);
// The same from figures already computed for each comparedOffer (a window
// keeps the figures of the offers that did not change).
Comparison compareFigures(const QList<Offer> &offers, const QList<OfferFigures> &figures,
                          int horizonYears, bool currentLoan);

// The two cost curves compared in time; figures must be ok.
CostOrder costOrderOf(const OfferFigures &a, const OfferFigures &b);
// Where the cheaper of a and b changes for the last time, if it ever does.
std::optional<Crossing> crossingOf(const OfferFigures &a, int indexA, const OfferFigures &b,
                                   int indexB);

Refinance refinanceOf(const OfferFigures &current, const OfferFigures &next);

// "Offer B becomes cheaper than Offer A after payment 57 (4.75 years).", or
// after a number of years for offers paid at different frequencies, or
// "The cheaper of Offer A and Offer B changes 3 times; from 4.92 years on,
// Offer B stays cheaper."
QString crossingSentence(const Crossing &crossing, const QList<Offer> &offers,
                         const QLocale &locale = QLocale::c());
// The offer's name, or "Offer A", "Offer B"... when it has none.
QString offerName(const QList<Offer> &offers, int index);

} // namespace norvale::offers
