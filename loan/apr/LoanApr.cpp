/*
 * Works out the APR figures of a loan with points and fees. The loan plus its financed fees is
 * scheduled, the points and closing fees come off the amount to give the amount financed, and that
 * one advance is set against the schedule's payments as CashFlows for annualRatesOf. Payments sit
 * at whole periods when the loan is undated, and at their due dates' positions, with years, when
 * it is dated.
 */
#include "loan/apr/LoanApr.h"

#include "loan/schedule/PaymentDates.h"

#include <QCoreApplication>

namespace norvale::apr {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(LoanApr)
};

using schedule::Cents;
using Figures = schedule::Result<LoanAprFigures>;

// The payments in unit-periods: payment k is k whole periods on without
// dates, or where its due date falls after the loan date.
schedule::Result<CashFlows> flowsOf(const FeeLoan &loan, const schedule::Schedule &borrowed,
                                    Cents financed)
{
    using Flows = schedule::Result<CashFlows>;
    // Either date makes the loan dated, so one without the other reaches the both-or-neither check
    // instead of being ignored.
    const bool dated = loan.loanDate.isValid() || loan.firstPaymentDate.isValid();
    const calc::Frequency frequency = loan.loan.frequency;
    const UnitPeriod unit = UnitPeriod::forFrequency(frequency);
    CashFlows flows(unit.perYear());
    if (!dated) {
        flows.addAdvance(financed, {});
        // Runs of equal payments go in whole: a 10,950-payment loan is two.
        const qsizetype rows = borrowed.rowCount();
        // Example: 360 payments of 1,000.00 with a last of 998.37 give two runs, 1,000.00 from
        // payment 1 for 359 and 998.37 at 360 for 1.
        for (qsizetype start = 0, end = 0; start < rows; start = end) {
            const Cents payment = borrowed.row(start).payment;
            for (end = start + 1; end < rows && borrowed.row(end).payment == payment;)
                ++end;
            flows.addPayments(payment, start + 1, end - start);
        }
        return flows;
    }
    if (!loan.loanDate.isValid() || !loan.firstPaymentDate.isValid())
        return Flows::failure(Words::tr("Give both the loan date and the first payment date, "
                                        "or neither."));
    if (!unit.hasCalendar())
        return Flows::failure(schedule::PaymentDates::noCalendarReason(frequency));
    if (loan.firstPaymentDate <= loan.loanDate)
        return Flows::failure(Words::tr("The first payment must fall after the loan date."));
    const schedule::PaymentDates dates(loan.firstPaymentDate, frequency);
    // The advance is at time zero both in unit-periods and in years, which also makes hasYears
    // true for the European rate.
    flows.addAdvance(financed, {});
    flows.addAdvanceYears(financed, 0);
    const qsizetype rows = borrowed.rowCount();
    for (qsizetype k = 0; k < rows; ++k) {
        // Payment k + 1's due date counts from the first payment date, while positions count from
        // the loan date, so the first period can be odd.
        const QDate due = dates.dateOf(k + 1);
        if (!due.isValid())
            return Flows::failure(Words::tr("The payment dates run past the calendar."));
        const Cents payment = borrowed.row(k).payment;
        flows.addPayment(payment, unit.positionOf(loan.loanDate, due));
        flows.addPaymentYears(payment, loan.loanDate.daysTo(due) / 365.0L);
    }
    return flows;
}

} // namespace

Cents pointsOf(const FeeLoan &loan)
{
    // The product is taken in 128 bits so no amount times points overflows before the division;
    // with 1.5 points as 1'500'000, 20,000,000 cents give 300,000.
    return schedule::divideHalfUp(
        static_cast<__int128>(loan.loan.amount) * loan.fees.pointsMillionths,
        100 * schedule::millionthsPerPercent);
}

schedule::Result<schedule::Loan> borrowedLoan(const FeeLoan &loan)
{
    using Borrowed = schedule::Result<schedule::Loan>;
    const LoanFees &fees = loan.fees;
    if (fees.pointsMillionths < 0 || fees.paidAtClosing < 0 || fees.financed < 0)
        return Borrowed::failure(Words::tr("Points and fees may not be negative."));
    if (fees.pointsMillionths > 100 * schedule::millionthsPerPercent)
        return Borrowed::failure(Words::tr("Points may not pass 100 % of the amount."));
    // Written as a subtraction so the check itself cannot overflow; financed is already known not
    // to be negative.
    if (loan.loan.amount > schedule::maxCents - fees.financed)
        return Borrowed::failure(Words::tr("The amount and the fees financed are too large."));
    schedule::Loan borrowed = loan.loan;
    borrowed.amount += fees.financed;
    return schedule::checkedLoan(borrowed);
}

Figures loanAprOf(const FeeLoan &given, const schedule::Schedule &borrowed)
{
    if (!borrowed.isValid())
        return Figures::failure(borrowed.errorMessage());
    // A start date dates the loan: the first payment one period on, or as given.
    FeeLoan loan = given;
    // Only when the caller gave no loan date and the schedule was built from a start date that
    // yields dates.
    if (!loan.loanDate.isValid() && borrowed.conventions().startDate.isValid() &&
        borrowed.dates().hasDates()) {
        loan.loanDate = borrowed.dates().start;
        if (!loan.firstPaymentDate.isValid())
            loan.firstPaymentDate = borrowed.dates().firstPayment;
    }
    LoanAprFigures figures;
    figures.points = pointsOf(loan);
    // Taken from the amount before financed fees: fees financed raise the payments, not the amount
    // financed.
    figures.amountFinanced = loan.loan.amount - figures.points - loan.fees.paidAtClosing;
    if (figures.amountFinanced <= 0)
        return Figures::failure(Words::tr("The points and fees paid at closing leave nothing "
                                          "financed."));
    const auto flows = flowsOf(loan, borrowed, figures.amountFinanced);
    if (!flows)
        return Figures::failure(flows.message());
    const __int128 paid = flows->totalPaid();
    // The total is summed in 128 bits and narrowed to Cents only once it fits.
    if (paid > schedule::maxCents)
        return Figures::failure(Words::tr("The payments come to too much to add up in cents."));
    figures.totalOfPayments = static_cast<Cents>(paid);
    figures.financeCharge = figures.totalOfPayments - figures.amountFinanced;
    const auto rates = annualRatesOf(*flows);
    if (!rates)
        return Figures::failure(rates.message());
    figures.rates = *rates;
    return figures;
}

Figures loanAprOf(const FeeLoan &loan)
{
    return loanAprOf(loan, schedule::LenderConventions());
}

Figures loanAprOf(const FeeLoan &loan, const schedule::LenderConventions &given)
{
    const auto borrowed = borrowedLoan(loan);
    if (!borrowed)
        return Figures::failure(borrowed.message());
    const QDate first = loan.firstPaymentDate;
    schedule::LenderConventions conventions = given;
    // The loan date starts the day count; dates out of order are refused below.
    if (loan.loanDate.isValid() && !conventions.startDate.isValid() &&
        loan.loanDate < loan.firstPaymentDate)
        conventions.startDate = loan.loanDate;
    // The caller's first payment date is handed to the schedule as given, valid or not.
    return loanAprOf(loan, schedule::buildSchedule(*borrowed, {}, {}, conventions, first));
}

} // namespace norvale::apr
