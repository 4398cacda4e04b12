/*
 * Finds the annual rate at which the level payment on the amount over the count equals the given
 * payment. The result is brought to three decimals and checked by recomputing the payment.
 * `LevelPayment` gives the difference between level payment and payment, and its slope in the
 * periodic rate. `periodicRate` searches a bracket, taking Newton steps when they stay inside and
 * shrink, else halving it. `solveRate` validates the other inputs, rejects cases needing a
 * negative rate, and leaves the rate at 0 when the payments add up exactly to the amount.
 */
#include "loan/schedule/Solvers.h"

#include <QCoreApplication>

#include "loan/schedule/CoreArithmetic.h"

#include <cmath>

namespace norvale::schedule {

namespace {

using RateResult = Result<RateSolution>;

// Caps the search, so a slow or stuck iteration still returns its last estimate.
constexpr int maxIterations = 200;
// A relative bound: the search stops once a step changes the rate by less than this fraction of
// it.
constexpr long double tolerance = 1e-12L;

// The level payment at periodic rate i minus the payment, and its slope.
struct LevelPayment {
    long double amount;
    long double count;
    long double payment;

    long double gap(long double i, long double *slope) const
    {
        const long double log = std::log1p(i);
        // 1 − v with v = (1 + i)^−count, without losing the digits of a small i.
        const long double paidDown = -std::expm1(-count * log);
        // This is the level payment, amount × i / (1 − v). For example, amount 1000, count 1 and i
        // = 0.1 give 1000 × 0.1 / (1 − 1/1.1) = 1100.
        const long double level = amount * i / paidDown;
        // The slope is d/di of amount × i / (1 − v), using d(1 − v)/di = count × v / (1 + i). It
        // is needed only for Newton's step, so callers that only want the gap pass null.
        if (slope) {
            const long double v = 1 - paidDown;
            *slope = amount * (paidDown - i * count * v / (1 + i)) / (paidDown * paidDown);
        }
        return level - payment;
    }
};

// The periodic rate in (0, upper] where the gap is 0: Newton's method while
// its steps stay inside the bracket and shrink, bisection otherwise.
long double periodicRate(const LevelPayment &level, long double upper)
{
    long double low = 0;
    long double high = upper;
    // A first guess from the payment's first-order growth in the rate.
    long double i = 2 * (level.payment * level.count / level.amount - 1) / (level.count + 1);
    // A guess outside the bracket, or a NaN, is replaced by the bracket's middle.
    if (!(i > low && i < high))
        i = high / 2;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        long double slope = 0;
        const long double gap = level.gap(i, &slope);
        // An exact zero ends the search early; otherwise the bracket is narrowed first, so a bad
        // step cannot leave it.
        if (gap == 0)
            return i;
        // The gap rises with the rate, so a negative gap puts the root above i and a positive one
        // below it.
        if (gap < 0)
            low = i;
        else
            high = i;
        // A zero slope makes this infinite or NaN, and both fail the bracket test below, which
        // then falls back to bisection.
        long double next = i - gap / slope;
        if (!(next > low && next < high))
            next = low + (high - low) / 2;
        // The stop test is relative to `next`, so tiny and large rates get the same number of
        // significant digits.
        if (std::fabs(next - i) < tolerance * next)
            return next;
        i = next;
    }
    return i;
}

} // namespace

RateResult solveRate(const Loan &loan, Cents payment, const MoneyFormatter &money)
{
    Loan checked = loan;
    checked.rateMillionths = 0;
    if (const Result<Loan> valid = checkedLoan(checked); !valid)
        return RateResult::failure(valid.message());
    if (payment <= 0)
        return RateResult::failure(
            QCoreApplication::translate("ScheduleMessages", "A payment of %1 repays nothing.").arg(money(payment)));
    if (loan.amount == 0)
        return RateResult::failure(
            QCoreApplication::translate("ScheduleMessages", "Nothing is borrowed, so any rate gives that payment."));

    RateSolution solution;
    // The product is taken in 128 bits so that a large payment times a large count cannot overflow
    // before it is compared.
    const __int128 repaid = static_cast<__int128>(payment) * loan.count;
    if (repaid < loan.amount)
        return RateResult::failure(
            QCoreApplication::translate("ScheduleMessages", "%1 payments of %2 repay less than the amount of %3: that would need "
                           "a negative rate.")
                .arg(QString::number(loan.count), money(payment), money(loan.amount)));
    // When `repaid` equals the amount, no interest is paid, and `rateMillionths` keeps its default
    // of 0.
    if (repaid > loan.amount) {
        const LevelPayment level{static_cast<long double>(loan.amount),
                                 static_cast<long double>(loan.count),
                                 static_cast<long double>(payment)};
        // At i = payment/amount, the level payment is more than amount × i = payment, so the gap
        // is positive there. Near 0 it tends to amount/count, which is below payment. That makes
        // (0, upper] a valid bracket.
        const long double upper =
            static_cast<long double>(payment) / static_cast<long double>(loan.amount);
        const long double i = periodicRate(level, upper);
        // A divisor below 1 is taken as 1, so the annual rate is never scaled by zero or a
        // negative number.
        const int divisor = std::max(core::rateDivisor(loan.frequency), 1);
        solution.exactRate = i * divisor * 100;
        // The answer has the rate field's three decimals.
        const long double thousandths = std::floor(solution.exactRate * 1000 + 0.5L);
        // The negated test also catches NaN or infinity, which would otherwise be converted to
        // `qint64` below.
        if (!(thousandths <= 1e15L))
            return RateResult::failure(
                QCoreApplication::translate("ScheduleMessages", "The rate that gives a payment of %1 is too high to use.")
                    .arg(money(payment)));
        solution.rateMillionths = static_cast<qint64>(thousandths) * 1000;
    }

    // `checked` already holds the caller's amount and count, so only the found rate changes before
    // the payment is recomputed.
    checked.rateMillionths = solution.rateMillionths;
    const Result<Cents> back = regularPayment(checked);
    solution.paymentAtRate = back ? *back : 0;
    // The result rounds back only when a payment could be computed at all and it matches the
    // payment to the cent.
    solution.roundsBack = back && *back == payment;
    if (!back)
        solution.note = QCoreApplication::translate("ScheduleMessages", "At %1%, the payment cannot be calculated.")
                            .arg(rateText(solution.rateMillionths));
    else if (!solution.roundsBack)
        solution.note = QCoreApplication::translate("ScheduleMessages", "No rate with three decimals gives a payment of exactly "
                                       "%1; at %2% the payment is %3.")
                            .arg(money(payment), rateText(solution.rateMillionths),
                                 money(solution.paymentAtRate));
    return solution;
}

} // namespace norvale::schedule
