/*
 * Gathers a loan's advances and payments as dated cash flows and evaluates the difference of their
 * present values at a trial rate, the function a rate solver searches for a zero. Flows placed at
 * period positions are merged into runs of equal amount at consecutive periods, so a level
 * schedule costs one closed-form discount sum instead of one term per payment. Flows placed in
 * years are kept one by one and discounted with their own growth rate through yearBalanceAt.
 */
#include "calculator/apr/CashFlows.h"

#include <cmath>

namespace norvale::apr {

namespace {

// Σ (1 + i)^-t for t = first .. first + count - 1, in closed form; expm1 and
// log1p keep it exact to the last digits for rates near zero too.
long double discountSum(long double i, qint64 first, qint64 count)
{
    // At zero rate every discount factor is 1, and the closed form would divide by zero.
    if (i == 0)
        return static_cast<long double>(count);
    const long double logGrowth = std::log1p(i);
    // (1+i)^-first × (1 − (1+i)^-count) × (1+i)/i; for i = 0.1, first 1, count 2 both this and
    // 1/1.1 + 1/1.21 give 1.7355.
    return std::exp(-first * logGrowth) * -std::expm1(-count * logGrowth) * (1 + i) / i;
}

long double presentValue(const QList<FlowRun> &runs, long double i)
{
    long double sum = 0;
    for (const FlowRun &run : runs)
        sum += run.amount * discountSum(i, run.first, run.count) / (1 + run.fraction * i);
    return sum;
}

long double yearPresentValue(const QList<YearFlow> &flows, long double x)
{
    const long double logGrowth = std::log1p(x);
    long double sum = 0;
    for (const YearFlow &flow : flows)
        sum += flow.amount * std::exp(-flow.years * logGrowth);
    return sum;
}

} // namespace

void CashFlows::append(QList<FlowRun> &runs, schedule::Cents amount, PeriodPosition at)
{
    if (!runs.isEmpty()) {
        FlowRun &last = runs.back();
        // Extends the last run only for the same amount and fraction at the very next period: a
        // run from 1 with count 3 takes a flow at 4; one at 5 starts a new run.
        if (last.amount == amount && last.fraction == at.fraction &&
            last.first + last.count == at.periods) {
            ++last.count;
            return;
        }
    }
    runs.append({amount, at.periods, 1, at.fraction});
}

void CashFlows::addAdvance(schedule::Cents amount, PeriodPosition at)
{
    append(m_advances, amount, at);
    m_totalAdvanced += amount;
}

void CashFlows::addPayment(schedule::Cents amount, PeriodPosition at)
{
    append(m_payments, amount, at);
    m_totalPaid += amount;
}

void CashFlows::addAdvanceYears(schedule::Cents amount, long double years)
{
    m_yearAdvances.append({amount, years});
}

void CashFlows::addPaymentYears(schedule::Cents amount, long double years)
{
    m_yearPayments.append({amount, years});
}

long double CashFlows::balanceAt(long double i) const
{
    return presentValue(m_advances, i) - presentValue(m_payments, i);
}

long double CashFlows::yearBalanceAt(long double x) const
{
    return yearPresentValue(m_yearAdvances, x) - yearPresentValue(m_yearPayments, x);
}

} // namespace norvale::apr
