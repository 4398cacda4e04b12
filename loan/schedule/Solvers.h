// The reverse questions: given the payment someone can afford, how many
// payments, what rate, or how much can be borrowed. Each answers with a
// result or, for every impossible case, the reason in words (amounts in it
// written by money); none throws, and every search is bounded.
#pragma once

#include "loan/schedule/Loan.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/Result.h"

namespace norvale::schedule {

struct CountSolution {
    // Payments of the cent-exact schedule at this payment.
    qint64 count = 0;
    // The last one, balance + interest: at most the payment.
    Cents lastPayment = 0;
    // The formula's count, −ln(1 − amount × i / payment) / ln(1 + i)
    // rounded up, which the schedule can differ from by one.
    qint64 formulaCount = 0;
};

// The number of payments that repays loan.amount at loan.rateMillionths
// and loan.frequency with payment (loan.count is not used).
Result<CountSolution> solveCount(const Loan &loan, Cents payment,
                                 const MoneyFormatter &money = plainCentsText);

struct RateSolution {
    // The rate with the rate field's three decimals, in millionths of a percent.
    qint64 rateMillionths = 0;
    // The annual rate in percent before it was brought to three decimals.
    long double exactRate = 0;
    // The regular payment at rateMillionths, and whether it is payment.
    Cents paymentAtRate = 0;
    bool roundsBack = false;
    // When it does not round back: why, in words, for the window to show.
    QString note;
};

// The annual rate at which the level payment of loan.amount over loan.count
// payments at loan.frequency is payment (loan.rateMillionths not used):
// Newton's method with a bisection fallback inside a bracket, to a relative
// change below 1e-12.
Result<RateSolution> solveRate(const Loan &loan, Cents payment,
                               const MoneyFormatter &money = plainCentsText);

// The amount that payment repays over loan.count payments at
// loan.rateMillionths and loan.frequency (loan.amount not used), rounded
// half-up to the cent.
Result<Cents> solveAmount(const Loan &loan, Cents payment,
                          const MoneyFormatter &money = plainCentsText);

} // namespace norvale::schedule
