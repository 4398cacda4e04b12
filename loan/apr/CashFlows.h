// The cash flows of a credit as the rate equations read them: advances and
// payments in cents at their places in unit-periods (runs of equal flows a
// period apart kept as one, so a 360-payment loan is two or three runs), and
// for the European rate, when the flows have dates, their times in years.
#pragma once

#include "loan/apr/RateSolver.h"
#include "loan/apr/UnitPeriod.h"
#include "loan/schedule/Money.h"

#include <QList>

namespace norvale::apr {

// count equal flows at periods first, first + 1, ..., all with one fraction.
struct FlowRun {
    schedule::Cents amount = 0;
    qint64 first = 0;
    qint64 count = 1;
    long double fraction = 0;
};

// A flow's time in years from the first drawdown (days / 365).
struct YearFlow {
    schedule::Cents amount = 0;
    long double years = 0;
};

class CashFlows {
public:
    explicit CashFlows(long double perYear = 12) : m_perYear(perYear) {}

    void addAdvance(schedule::Cents amount, PeriodPosition at);
    void addPayment(schedule::Cents amount, PeriodPosition at);
    // count equal payments at whole periods first, first + 1, ...
    void addPayments(schedule::Cents amount, qint64 first, qint64 count);
    // Dated flows also give the European rate its times in years.
    void addAdvanceYears(schedule::Cents amount, long double years);
    void addPaymentYears(schedule::Cents amount, long double years);

    long double perYear() const { return m_perYear; }
    const QList<FlowRun> &advances() const { return m_advances; }
    const QList<FlowRun> &payments() const { return m_payments; }
    const QList<YearFlow> &yearAdvances() const { return m_yearAdvances; }
    const QList<YearFlow> &yearPayments() const { return m_yearPayments; }
    bool hasYears() const { return !m_yearAdvances.isEmpty(); }

    // Exact sums in cents.
    __int128 totalAdvanced() const { return m_totalAdvanced; }
    __int128 totalPaid() const { return m_totalPaid; }

    // Present value of the advances less that of the payments at periodic
    // rate i (i > -1), by the actuarial equation: each flow over
    // (1 + f·i)(1 + i)^t.
    BalanceAt balanceAt(long double i) const;
    // The same with times in years at annual rate x.
    BalanceAt yearBalanceAt(long double x) const;
    // A first rate for the solver: the interest over the amount and the
    // time it is out, as simple interest would have it.
    long double guess() const;
    long double yearGuess() const;

private:
    static void append(QList<FlowRun> &runs, schedule::Cents amount, PeriodPosition at);

    long double m_perYear;
    QList<FlowRun> m_advances;
    QList<FlowRun> m_payments;
    QList<YearFlow> m_yearAdvances;
    QList<YearFlow> m_yearPayments;
    __int128 m_totalAdvanced = 0;
    __int128 m_totalPaid = 0;
};

} // namespace norvale::apr
