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
    bool interestOn(qint64 period, Cents balance, const EarlyExtra *first, const EarlyExtra *last,
                    Cents &interest, Cents &paid) const
    {
        // Most rows: one span of days within one year, a balance whose
        // product with the reduced fraction fits 64 bits.
        if (first == last && m_actual && spanFraction(period) &&
            static_cast<quint64>(balance) <= m_span.limit) {
            paid = 0;
            interest = m_span.interestOn(static_cast<quint64>(balance), m_rounding);
            return true;
        }
        return slowInterestOn(period, balance, first, last, interest, paid);
    }

    // The due date of a payment; period 0 is the start date.
    QDate dateOf(qint64 period) const;

    // Whether the rows come in stretches of one fraction of a year: an
    // actual day count on dates a number of days apart, rounded half up.
    bool inStretches() const
    {
        return m_actual && m_stepDays > 0 && m_rounding == InterestRounding::HalfUp;
    }
    // The last period, at most count, of the stretch from period whose rows
    // all take the same fraction of a year, and the rate per period for it;
    // 0 when the rate does not fit 64 bits.
    qint64 stretchFrom(qint64 period, qint64 count, qint64 &numerator,
                       qint64 &denominator) const;

private:
    // rate × days / year length reduced to lowest terms, for one length of
    // period at a time (a daily loan has one, a monthly one four).
    struct Span {
        qint64 days = -1;
        qint64 yearLength = 0;
        quint64 numerator = 0;
        quint64 denominator = 1;
        quint64 half = 0;
        // The largest balance whose product with numerator, plus half,
        // fits 64 bits.
        quint64 limit = 0;

        Cents interestOn(quint64 balance, InterestRounding rounding) const
        {
            const quint64 product = balance * numerator;
            if (rounding == InterestRounding::HalfUp) // the common rule, one division
                return static_cast<Cents>((product + half) / denominator);
            const quint64 quotient = product / denominator;
            const quint64 twiceRest = 2 * (product - quotient * denominator);
            switch (rounding) {
            case InterestRounding::HalfUp:
                return static_cast<Cents>(quotient + (twiceRest >= denominator));
            case InterestRounding::HalfEven:
                return static_cast<Cents>(
                    quotient +
                    (twiceRest > denominator || (twiceRest == denominator && (quotient & 1) == 1)));
            case InterestRounding::Down: break;
            }
            return static_cast<Cents>(quotient);
        }
    };

    bool slowInterestOn(qint64 period, Cents balance, const EarlyExtra *first,
                        const EarlyExtra *last, Cents &interest, Cents &paid) const;
    // Sets m_span for the period's days when they lie in one year (all do
    // under actual/365 and actual/360); false when they do not.
    bool spanFraction(qint64 period) const
    {
        // Dates a number of days apart, the period in the year already looked
        // at and as long as the last one: the fraction is the one kept.
        if (m_stepDays > 0) {
            const qint64 from = period == 1 ? m_startDay : m_firstDay + (period - 2) * m_stepDays;
            const qint64 to = m_firstDay + (period - 1) * m_stepDays;
            if (from >= m_yearStart && to <= m_yearEnd && to - from == m_span.days)
                return true;
        }
        return refreshSpan(period);
    }
    bool refreshSpan(qint64 period) const;
    // The Julian day of a payment's due date; period 0 is the start date.
    qint64 dayNumberOf(qint64 period) const;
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
    // An actual day count, and the step of its dates when it is in days.
    bool m_actual = false;
    qint64 m_stepDays = 0;
    qint64 m_firstDay = 0;
    qint64 m_startDay = 0;
    // The calendar year of the last period looked at: its first day and the
    // next year's, in Julian days.
    mutable qint64 m_yearStart = 0;
    mutable qint64 m_yearEnd = 0;
    mutable Span m_span;
};

} // namespace norvale::schedule
