#include "loan/schedule/Solvers.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::schedule {

namespace {

using CountResult = Result<CountSolution>;

QString tooManyMessage(const MoneyFormatter &money, Cents payment)
{
    return QCoreApplication::translate("ScheduleMessages", "A payment of %1 would take more than 1,000,000 payments.")
        .arg(money(payment));
}

// The formula's count rounded up, or -1 when it passes any count that can
// be listed (or is no number).
qint64 formulaCount(const Loan &loan, Cents payment, const PeriodicRate &rate)
{
    const long double amount = static_cast<long double>(loan.amount);
    long double n;
    if (rate.isZero()) {
        n = amount / static_cast<long double>(payment);
    } else {
        const long double i = rate.value();
        n = -std::log1p(-amount * i / static_cast<long double>(payment)) / std::log1p(i);
    }
    // Written as a negated `<=` so that a NaN `n` also fails the test and gives -1, not an
    // undefined conversion to `qint64`.
    if (!(n <= static_cast<long double>(maxPayments) + 1))
        return -1;
    return static_cast<qint64>(std::ceil(n));
}

} // namespace

CountResult solveCount(const Loan &loan, Cents payment, const MoneyFormatter &money)
{
    Loan checked = loan;
    // The count is unknown here, so it is set to 1 only to let `checkedLoan` pass on the other
    // fields.
    checked.count = 1;
    if (const Result<Loan> valid = checkedLoan(checked); !valid)
        return CountResult::failure(valid.message());
    if (payment <= 0)
        return CountResult::failure(
            QCoreApplication::translate("ScheduleMessages", "A payment of %1 repays nothing.").arg(money(payment)));
    if (loan.amount == 0)
        return CountResult::failure(
            QCoreApplication::translate("ScheduleMessages", "Nothing is borrowed, so there is nothing to repay."));

    const PeriodicRate rate(loan.rateMillionths, loan.frequency);
    Cents interest = 0;
    // If `interestOn` does not succeed, or the payment is no more than the first period's
    // interest, the balance never falls. When `interest` is not positive, the message says "more"
    // instead of an amount.
    if (!rate.interestOn(loan.amount, interest) || payment <= interest)
        return CountResult::failure(
            QCoreApplication::translate("ScheduleMessages", "A payment of %1 does not cover the first period's interest of %2: "
                           "the loan is never repaid.")
                .arg(money(payment), interest > 0 ? money(interest) : QCoreApplication::translate("ScheduleMessages", "more", "an interest too large to write")));

    CountSolution solution;
    // This count is kept only for the answer's wording; the schedule walk below decides the count.
    solution.formulaCount = formulaCount(loan, payment, rate);
    if (solution.formulaCount < 0)
        return CountResult::failure(tooManyMessage(money, payment));

    // The count is that of the cent-exact schedule. Interest only falls from
    // here on, so every payment repays at least one cent.
    Cents balance = loan.amount;
    // The walk is bounded by `maxPayments`, so a payment that only just covers the interest still
    // ends in a failure rather than a long loop.
    for (qint64 period = 1; period <= maxPayments; ++period) {
        rate.interestOn(balance, interest);
        // This is the final period, when one payment covers what is left. For example, balance
        // 5000, interest 40 and payment 6000 give count = period and lastPayment 5040.
        if (balance + interest <= payment) {
            solution.count = period;
            solution.lastPayment = balance + interest;
            return solution;
        }
        // `payment - interest` is at least one cent here, because interest never exceeds the first
        // period's, and the payment was checked to be above that.
        balance -= payment - interest;
    }
    return CountResult::failure(tooManyMessage(money, payment));
}

} // namespace norvale::schedule
