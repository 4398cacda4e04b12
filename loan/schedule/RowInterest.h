// The interest of one row under a lender's conventions: balance × annual
// rate × the fraction of a year the day count gives the row's period (or
// balance × the compounded periodic rate), rounded once by the interest
// rule. Extras paid between two payment dates under an actual day count
// lower the balance from their own date on.
#pragma once

#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/PaymentDates.h"

#include <QDate>

namespace norvale::schedule {

// An extra paid on a date inside a period (after the previous payment date,
// before this one).
struct EarlyExtra {
    qint64 period = 0;
    QDate date;
    Cents amount = 0;
};

class RowInterest {
public:
    // dates must be given for any day count other than PerPeriod.
    RowInterest(qint64 rateMillionths, calc::Frequency frequency,
                const LenderConventions &conventions, const LoanDates &dates);

    // The interest of payment period on balance, the early extras from
    // first to last (all in this period, in date order) each capped at the
    // balance left and summed into paid. False when a figure passes the
    // range of Cents.
    bool interestOn(qint64 period, Cents balance, const EarlyExtra *first,
                    const EarlyExtra *last, Cents &interest, Cents &paid) const;

    // The due date of a payment; period 0 is the start date.
    QDate dateOf(qint64 period) const;

private:
    // The year fraction from a to b, as a numerator over m_denominator.
    qint64 fractionBetween(QDate a, QDate b) const;
    // The fraction of period's whole span.
    qint64 periodFraction(qint64 period) const;

    qint64 m_millionths;
    DayCount m_dayCount;
    InterestRounding m_rounding;
    PaymentDates m_dates;
    QDate m_start;
    qint64 m_denominator = 1;
    // Per period and 30/360: each regular period's numerator, and the first's.
    qint64 m_regular = 1;
    qint64 m_first = 1;
    // Compounded: the periodic rate as a fixed-point fraction.
    bool m_compounded = false;
    unsigned __int128 m_rateNumerator = 0;
    unsigned __int128 m_rateDenominator = 1;
};

} // namespace norvale::schedule
