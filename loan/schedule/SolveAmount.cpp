#include "loan/schedule/Solvers.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::schedule {

Result<Cents> solveAmount(const Loan &loan, Cents payment, const MoneyFormatter &money)
{
    Loan checked = loan;
    checked.amount = 0;
    if (const Result<Loan> valid = checkedLoan(checked); !valid)
        return Result<Cents>::failure(valid.message());
    if (payment <= 0)
        return Result<Cents>::failure(
            QCoreApplication::translate("ScheduleMessages", "A payment of %1 repays nothing.").arg(money(payment)));

    const PeriodicRate rate(loan.rateMillionths, loan.frequency);
    const auto tooLarge = [] {
        return Result<Cents>::failure(
            QCoreApplication::translate("ScheduleMessages", "The amount these payments repay is too large to compute in cents."));
    };
    if (rate.isZero()) {
        // Exactly payment × count: no interest, nothing to round.
        Cents amount;
        if (__builtin_mul_overflow(payment, loan.count, &amount))
            return tooLarge();
        return amount;
    }
    // The present value of count payments: payment × (1 − (1 + i)^−count) / i,
    // with expm1 and log1p so that small rates keep their digits.
    const long double i = rate.value();
    const long double cents = static_cast<long double>(payment) *
                              -std::expm1(-static_cast<long double>(loan.count) * std::log1p(i)) /
                              i;
    const std::optional<Cents> amount = centsFromValue(cents / 100);
    if (!amount)
        return tooLarge();
    return *amount;
}

} // namespace norvale::schedule
