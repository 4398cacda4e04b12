// The APR and APRC of a loan with points and fees, from its cent-exact
// schedule: the amount financed (the amount less the points and the fees
// paid at closing) against the schedule's payments on the amount plus the
// fees financed, last payment adjusted.
#pragma once

#include "loan/apr/AnnualRates.h"
#include "loan/apr/CashFlows.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/Schedule.h"

#include <QDate>

namespace norvale::apr {

struct LoanFees {
    // Points in millionths of a percent of the amount: 1.5 points is 1'500'000.
    qint64 pointsMillionths = 0;
    schedule::Cents paidAtClosing = 0;
    schedule::Cents financed = 0;

    bool operator==(const LoanFees &) const = default;
};

struct FeeLoan {
    // The amount borrowed before any fee is financed.
    schedule::Loan loan;
    LoanFees fees;
    // Both or neither: the loan's date and its first payment's. Without
    // them the first period is a full unit-period.
    QDate loanDate;
    QDate firstPaymentDate;
};

struct LoanAprFigures {
    AnnualRates rates;
    schedule::Cents points = 0;
    schedule::Cents amountFinanced = 0;
    schedule::Cents totalOfPayments = 0;
    // Total of payments less the amount financed.
    schedule::Cents financeCharge = 0;
};

// The points in cents: the amount × the points, rounded half-up.
schedule::Cents pointsOf(const FeeLoan &loan);
// The loan the payments are computed on: the amount plus the fees
// financed. Fails when the fees are negative or the sum too large.
schedule::Result<schedule::Loan> borrowedLoan(const FeeLoan &loan);

// borrowed is the schedule of borrowedLoan(loan), which a caller that
// shows it too builds once. Fails in words: no schedule, dates for a
// frequency without a calendar, only one of the two dates, a first payment
// not after the loan date, fees that leave nothing financed, no rate.
schedule::Result<LoanAprFigures> loanAprOf(const FeeLoan &loan, const schedule::Schedule &borrowed);
// The same, building the schedule.
schedule::Result<LoanAprFigures> loanAprOf(const FeeLoan &loan);
// The same under a lender's conventions: without a loan date their start
// date is it, the first period counted from it (the first payment one
// period on unless the first payment date is given).
schedule::Result<LoanAprFigures> loanAprOf(const FeeLoan &loan,
                                           const schedule::LenderConventions &conventions);

} // namespace norvale::apr
