// Two to four offers compared: each one's figures, where their cost curves
// cross (one offer becomes cheaper than another), and with a current loan
// the refinance figures of every new offer against it.
#pragma once

#include "calculator/offers/OfferFigures.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace norvale::offers {

struct Crossing {
    // Indexes into the offers: cheaper becomes cheaper than dearer...
    int cheaper = 0;
    int dearer = 0;
    // ... after this payment of the cheaper offer, this many years in.
    qint64 afterPayment = 0;
    long double years = 0;
};

struct Refinance {
    // Empty when there are figures; otherwise why not (different
    // frequencies, an offer without figures), in words.
    QString error;
    // Current payment less the new one, per period.
    schedule::Cents savingPerPayment = 0;
    // The new loan's closing costs (points and fees paid).
    schedule::Cents closingCosts = 0;
    // The first new payment after which the cumulative saving from the two
    // schedules covers the closing costs; empty: never within its term.
    std::optional<qint64> breakEvenPayment;
    // closing costs / saving, payments; empty when nothing is saved.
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

// Where the cost curves of a and b change order, in time; figures must be ok.
QList<Crossing> crossingsOf(const OfferFigures &a, int indexA, const OfferFigures &b, int indexB);

Refinance refinanceOf(const OfferFigures &current, const OfferFigures &next);

// "Offer B becomes cheaper than Offer A after payment 57 (4.75 years)."
QString crossingSentence(const Crossing &crossing, const QList<Offer> &offers,
                         const QLocale &locale = QLocale::c());
// The offer's name, or "Offer A", "Offer B"... when it has none.
QString offerName(const QList<Offer> &offers, int index);

} // namespace norvale::offers
