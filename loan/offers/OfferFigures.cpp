/*
 * Works out one offer's figures from its cent-exact schedule. figuresOf turns the offer and its
 * fees into the borrowed loan, checks the extra, and builds the schedule with the offer's
 * conventions. It then takes totals from the schedule's summary, asks for the APR, and walks every
 * row to fill the cost curve and the figures kept at the horizon. A failure before the schedule is
 * usable returns figures with only error set, so ok() is false and every other field keeps its
 * default.
 */
#include "loan/offers/OfferFigures.h"

#include <QCoreApplication>

namespace norvale::offers {

namespace {

using schedule::Cents;

// Sums that cannot pass the range of cents for any schedule the builder
// makes (its own totals are checked), kept in 128 bits all the same.
Cents clamped(__int128 value)
{
    // Only the upper end is clamped, to schedule::maxCents.
    return value > schedule::maxCents ? schedule::maxCents : static_cast<Cents>(value);
}

} // namespace

Cents closingCostsOf(const Offer &offer)
{
    // Closing costs are the points on the loan plus the fees paid at closing. Financed fees are
    // left out here and added to totalFees instead.
    return apr::pointsOf({offer.loan, offer.fees, {}, {}}) + offer.fees.paidAtClosing;
}

OfferFigures figuresOf(const Offer &offer, int horizonYears)
{
    OfferFigures figures;
    const apr::FeeLoan feeLoan{offer.loan, offer.fees, {}, {}};
    const auto borrowed = apr::borrowedLoan(feeLoan);
    if (!borrowed) {
        figures.error = borrowed.message();
        return figures;
    }
    schedule::ExtraPayments extras;
    extras.perPayment = offer.extraPerPayment;
    // This check runs before the schedule is built, so a negative extra never produces a schedule.
    if (offer.extraPerPayment < 0) {
        figures.error = QCoreApplication::translate("OfferFigures", "The extra payment may not be "
                                                                    "negative.");
        return figures;
    }
    auto withExtras = std::make_shared<schedule::Schedule>(
        schedule::buildSchedule(*borrowed, extras, {}, offer.conventions, {}));
    if (!withExtras->isValid()) {
        figures.error = withExtras->errorMessage();
        return figures;
    }
    const schedule::Schedule &rows = *withExtras;
    const schedule::ScheduleSummary &summary = rows.summary();
    figures.schedule = withExtras;
    figures.payment = summary.regularPayment;
    figures.paymentsMade = summary.paymentsMade;
    figures.totalInterest = summary.totalInterest;
    figures.closingCosts = closingCostsOf(offer);
    figures.totalFees = figures.closingCosts + offer.fees.financed;
    figures.totalCost = clamped(static_cast<__int128>(summary.totalPaid) + figures.closingCosts);
    figures.payoffYears = summary.payoffYears;
    figures.paymentsPerYear = std::max(1, schedule::paymentsPerYear(offer.loan.frequency));

    // With extras, the rates are computed from the conventions alone. Without them, the rows
    // already built are reused for the rates.
    const auto rates =
        offer.extraPerPayment > 0 ? apr::loanAprOf(feeLoan, offer.conventions)
                                  : apr::loanAprOf(feeLoan, rows);
    if (rates)
        figures.rates = rates->rates;
    else
        figures.aprError = rates.message();

    const qint64 made = figures.paymentsMade;
    figures.costAfter.reserve(made + 1);
    __int128 paid = 0;
    // costAfter[0] is the cost before any payment, with nothing paid and the whole amount owed:
    // 2,000.00 of closing costs on 300,000.00 borrowed gives 302,000.00.
    figures.costAfter.append(
        clamped(static_cast<__int128>(figures.closingCosts) + borrowed->amount));
    // A negative horizon counts as 0. Five years paid monthly gives 60, but a loan paid off at
    // payment 48 caps horizonPayments at 48.
    const qint64 horizon = static_cast<qint64>(std::max(0, horizonYears)) * figures.paymentsPerYear;
    figures.horizonPayments = std::min(horizon, made);
    // When horizonPayments is 0 the loop never updates these two, so horizonCost is the borrowed
    // amount plus the closing costs.
    figures.balanceAtHorizon = borrowed->amount;
    for (qint64 k = 0; k < made; ++k) {
        const schedule::ScheduleRow row = rows.row(k);
        paid += row.payment + row.extra;
        // Each entry adds the running total of payments and extras, the balance left after the
        // row, and the closing costs.
        figures.costAfter.append(clamped(paid + row.balance + figures.closingCosts));
        if (k + 1 == figures.horizonPayments) {
            figures.paidByHorizon = clamped(paid);
            figures.balanceAtHorizon = row.balance;
        }
    }
    figures.horizonCost = clamped(static_cast<__int128>(figures.paidByHorizon) +
                                  figures.balanceAtHorizon + figures.closingCosts);
    return figures;
}

} // namespace norvale::offers
