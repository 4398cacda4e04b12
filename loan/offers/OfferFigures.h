// The figures of one offer, all from its cent-exact schedule: payment,
// payments made, totals, APR and APRC, payoff, the cost if the loan is kept
// a number of years, and the cost curve the chart draws.
#pragma once

#include "loan/apr/AnnualRates.h"
#include "loan/offers/Offer.h"
#include "loan/schedule/Schedule.h"

#include <QList>

#include <memory>

namespace norvale::offers {

struct OfferFigures {
    // Empty when the offer has figures; otherwise why not, in words.
    QString error;
    std::shared_ptr<const schedule::Schedule> schedule;

    schedule::Cents payment = 0;
    qint64 paymentsMade = 0;
    schedule::Cents totalInterest = 0;
    // Points, fees paid at closing and fees financed.
    schedule::Cents totalFees = 0;
    schedule::Cents closingCosts = 0;
    // Every payment and extra, and the closing costs.
    schedule::Cents totalCost = 0;
    // The APR and APRC of the contract's payments (extras are the
    // borrower's choice, not the lender's charge); aprError when none.
    std::optional<apr::AnnualRates> rates;
    QString aprError;
    long double payoffYears = 0;

    // Kept horizonYears: payments made by then, paid by then, the balance
    // still owed, and those two with the closing costs.
    qint64 horizonPayments = 0;
    schedule::Cents paidByHorizon = 0;
    schedule::Cents balanceAtHorizon = 0;
    schedule::Cents horizonCost = 0;

    // costAfter[k]: the cost of the loan paid off right after payment k
    // (closing costs, all paid so far and the balance owed); [0] is before
    // the first payment. That is the amount and fees plus the interest so
    // far, so where two curves cross one offer's savings have covered its
    // higher costs.
    QList<schedule::Cents> costAfter;
    int paymentsPerYear = 12;

    bool ok() const { return error.isEmpty(); }
};

OfferFigures figuresOf(const Offer &offer, int horizonYears);

} // namespace norvale::offers
