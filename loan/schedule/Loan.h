// A loan as the schedule works with it: whole cents, the rate in whole
// millionths of a percent (a rate typed with up to six decimals), and the
// periodic rate as an exact fraction, so no interest figure ever meets a
// binary rounding.
#pragma once

#include "loan/core/Frequency.h"
#include "loan/core/LoanInputs.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/Result.h"

#include <QtGlobal>

#include <limits>

namespace norvale::schedule {

// The most payments a schedule lists.
inline constexpr qint64 maxPayments = 1'000'000;

// The inputs of the main window's last successful calculation pass.
using LoanInputs = calc::LoanInputs;

struct Loan {
    Cents amount = 0;
    calc::Frequency frequency = calc::defaults::frequency;
    qint64 count = 0;
    // 8.75 % is 8'750'000.
    qint64 rateMillionths = 0;

    bool operator==(const Loan &) const = default;
};

// The loan for the main window's inputs: the amount rounded half-up to the
// cent, the rate to the nearest millionth of a percent. Fails, in words,
// for a count of 0 or below or above maxPayments, a negative amount or
// rate, a value that is not a number or too large.
Result<Loan> loanFromInputs(const LoanInputs &inputs);

// The same checks for a loan already in cents.
Result<Loan> checkedLoan(const Loan &loan);

// The rate as a double, e.g. 8'750'000 → 8.75.
double rateFromMillionths(qint64 rateMillionths);
// The rate with three decimals, more when it has them: 8'750'000 →
// "8.750", 6'812'500 → "6.8125".
QString rateText(qint64 rateMillionths);
// Millionths of a percent in one whole percent.
inline constexpr qint64 millionthsPerPercent = 1'000'000;

// The rate per period: the annual rate / 100 / the frequency's divisor, or
// the annual rate / 100 itself for "Constant", held as millionths over an
// integer denominator.
class PeriodicRate {
public:
    PeriodicRate(qint64 rateMillionths, calc::Frequency frequency);
    // A rate per period of numerator / denominator (even, so that its half
    // is exact), as a day count gives for a stretch of equal periods.
    PeriodicRate(qint64 numerator, qint64 evenDenominator, bool);

    qint64 numerator() const { return m_numerator; }
    qint64 denominator() const { return m_denominator; }
    bool isZero() const { return m_numerator == 0; }
    long double value() const;

    // balance × rate rounded half-up to the cent into interest; false when
    // the interest would pass the range of Cents. balance >= 0.
    bool interestOn(Cents balance, Cents &interest) const
    {
        if (static_cast<quint64>(balance) <= m_fastLimit) {
            interest = narrowInterestOn(balance);
            return true;
        }
        return wideInterestOn(balance, interest);
    }

    // The largest balance whose interest narrowInterestOn computes.
    quint64 narrowLimit() const { return m_fastLimit; }
    // Most balances: the product and the half fit 64 bits.
    Cents narrowInterestOn(Cents balance) const
    {
        return static_cast<Cents>(
            (static_cast<quint64>(balance) * static_cast<quint64>(m_numerator) + m_half) /
            static_cast<quint64>(m_denominator));
    }

private:
    bool wideInterestOn(Cents balance, Cents &interest) const;

    qint64 m_numerator;
    qint64 m_denominator;
    quint64 m_half;
    quint64 m_fastLimit;
};

// The regular payment: the main window's payment rounded half-up to the
// cent on its exact value, or for a rate of 0 amount / count rounded
// half-up exactly (100.10 over 4 payments is 25.03). Fails when the main
// window's arithmetic fails for these inputs.
Result<Cents> regularPayment(const Loan &loan);

// The payment the main window shows for this loan, before cent rounding.
std::optional<double> mainWindowPayment(const Loan &loan);

// Payments a year that turn a number of payments into years.
int paymentsPerYear(calc::Frequency frequency);

} // namespace norvale::schedule
