#include "loan/apr/CashFlows.h"

#include <cmath>
#include <utility>

namespace norvale::apr {

namespace {

// Σ (1 + i)^-t for t = first .. first + count - 1 over (1 + f·i), in closed
// form, and its slope; expm1 and log1p keep it exact to the last digits for
// rates near zero too. logGrowth is log1p(i), worked out once per rate.
BalanceAt discounted(const FlowRun &run, long double i, long double logGrowth)
{
    const long double n = run.count;
    const long double a = run.first;
    const long double odd = 1 + run.fraction * i;
    if (i == 0)
        return {n, -(n * a + n * (n - 1) / 2) - n * run.fraction};
    // The powers in double: x87 transcendentals cost ten times as much,
    // and the solver needs 1e-12 of the rate, not 1e-19.
    const long double start = std::exp(static_cast<double>(-a * logGrowth)); // v^a
    const long double kept = -std::expm1(static_cast<double>(-n * logGrowth)); // 1 - v^n
    const long double spread = (1 + i) / i;
    const long double sum = start * kept * spread;
    // d/di of each factor: v^a → -a·v^a/(1+i); 1 - v^n → n·v^n/(1+i);
    // (1+i)/i → -1/i².
    const long double v = 1 / (1 + i);
    const long double slope = -a * v * start * kept * spread + start * n * v * (1 - kept) * spread -
                              start * kept / (i * i);
    return {sum / odd, slope / odd - sum * run.fraction / (odd * odd)};
}

BalanceAt presentValue(const QList<FlowRun> &runs, long double i)
{
    const long double logGrowth = std::log1p(static_cast<double>(i));
    BalanceAt total;
    for (const FlowRun &run : runs) {
        const BalanceAt one = discounted(run, i, logGrowth);
        total.value += run.amount * one.value;
        total.slope += run.amount * one.slope;
    }
    return total;
}

BalanceAt yearPresentValue(const QList<YearFlow> &flows, long double x)
{
    const long double logGrowth = std::log1p(x);
    BalanceAt total;
    for (const YearFlow &flow : flows) {
        const long double value = flow.amount * std::exp(-flow.years * logGrowth);
        total.value += value;
        total.slope -= flow.years * value / (1 + x);
    }
    return total;
}

// (paid / advanced - 1) over the time between the average advance and the
// average payment, both weighted by amount.
template <typename Flows, typename TimeOf>
long double simpleGuess(const Flows &advances, const Flows &payments, TimeOf timeOf)
{
    long double advanced = 0, paid = 0, advanceTime = 0, paymentTime = 0;
    for (const auto &flow : advances) {
        advanced += timeOf(flow).first;
        advanceTime += timeOf(flow).second;
    }
    for (const auto &flow : payments) {
        paid += timeOf(flow).first;
        paymentTime += timeOf(flow).second;
    }
    if (advanced <= 0 || paid <= 0)
        return 0;
    const long double span = paymentTime / paid - advanceTime / advanced;
    return span > 0 ? (paid / advanced - 1) / span : 0;
}

} // namespace

void CashFlows::append(QList<FlowRun> &runs, schedule::Cents amount, PeriodPosition at)
{
    if (!runs.isEmpty()) {
        FlowRun &last = runs.back();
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

void CashFlows::addPayments(schedule::Cents amount, qint64 first, qint64 count)
{
    if (count <= 0)
        return;
    append(m_payments, amount, {first, 0});
    m_payments.back().count += count - 1;
    m_totalPaid += static_cast<__int128>(amount) * count;
}

void CashFlows::addAdvanceYears(schedule::Cents amount, long double years)
{
    m_yearAdvances.append({amount, years});
}

void CashFlows::addPaymentYears(schedule::Cents amount, long double years)
{
    m_yearPayments.append({amount, years});
}

BalanceAt CashFlows::balanceAt(long double i) const
{
    const BalanceAt advanced = presentValue(m_advances, i);
    const BalanceAt paid = presentValue(m_payments, i);
    return {advanced.value - paid.value, advanced.slope - paid.slope};
}

BalanceAt CashFlows::yearBalanceAt(long double x) const
{
    const BalanceAt advanced = yearPresentValue(m_yearAdvances, x);
    const BalanceAt paid = yearPresentValue(m_yearPayments, x);
    return {advanced.value - paid.value, advanced.slope - paid.slope};
}

long double CashFlows::guess() const
{
    return simpleGuess(m_advances, m_payments, [](const FlowRun &run) {
        const long double total = static_cast<long double>(run.amount) * run.count;
        // The run's middle, in unit-periods.
        const long double middle = run.first + (run.count - 1) / 2.0L + run.fraction;
        return std::pair<long double, long double>{total, total * middle};
    });
}

long double CashFlows::yearGuess() const
{
    return simpleGuess(m_yearAdvances, m_yearPayments, [](const YearFlow &flow) {
        return std::pair<long double, long double>{static_cast<long double>(flow.amount),
                                                   flow.amount * flow.years};
    });
}

} // namespace norvale::apr
