/*
 * Computes each schedule row's interest from a rate in millionths of a percent as balance × rate ×
 * a fraction of a year. That fraction is an integer over a denominator the constructor fixes by
 * day count: the rate divisor per period, 360 × divisor under 30/360, 365 or 360 for actual days,
 * and 365 × 366 under actual/actual. refreshSpan caches a reduced fraction for a period's days and
 * year length, with a balance limit for 64-bit arithmetic. stretchFrom gives one fraction and the
 * last period sharing it, and slowInterestOn computes exactly in 128 bits, splitting the period at
 * early extras. The cached span and year bounds change inside const calls.
 */
#include "loan/schedule/RowInterest.h"

#include "loan/schedule/CoreArithmetic.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace norvale::schedule {

namespace {

// 365 × 366: actual/actual adds days of 365- and 366-day years exactly.
constexpr qint64 bothYearLengths = 365 * 366;
constexpr qint64 hundredMillion = 100'000'000; // percent and millionths

} // namespace

RowInterest::RowInterest(qint64 rateMillionths, calc::Frequency frequency,
                         const LenderConventions &conventions, const LoanDates &dates)
    : m_millionths(rateMillionths), m_dayCount(conventions.dayCount),
      m_rounding(conventions.interestRounding), m_dates(dates.firstPayment, frequency),
      m_start(dates.start)
{
    const int divisor = std::max(core::rateDivisor(frequency), 1);
    switch (m_dayCount) {
    case DayCount::PerPeriod:
        m_denominator = divisor;
        if (conventions.compoundingPerYear > 0 &&
            conventions.compoundingPerYear != core::rateDivisor(frequency)) {
            // An irrational rate: held to 18 significant digits or more, far
            // finer than any cent of the balances a schedule holds.
            m_compounded = true;
            const long double rate =
                compoundedRate(rateMillionths, conventions.compoundingPerYear, divisor);
            long double scale = 1e18L;
            // The scale shrinks until rate × scale is at most 4e18, so balance × m_rateNumerator
            // stays within 128 bits for any balance up to maxCents (about 9.2e18 × 4e18 ≈ 3.7e37).
            while (scale > 1 && rate * scale > 4e18L)
                scale /= 10;
            m_rateDenominator = static_cast<unsigned __int128>(scale);
            m_rateNumerator = static_cast<unsigned __int128>(std::nearbyint(rate * scale));
        }
        break;
    case DayCount::Thirty360:
        m_denominator = 360LL * divisor;
        m_regular = 360;
        m_first = 360;
        if (m_start.isValid())
            m_first += divisor * days30360(m_start, stepBefore(dates.firstPayment, frequency));
        m_first = std::max<qint64>(m_first, 0);
        break;
    case DayCount::Actual365: m_denominator = 365; break;
    case DayCount::Actual360: m_denominator = 360; break;
    case DayCount::ActualActual: m_denominator = bothYearLengths; break;
    }
    m_actual = m_denominator == 365 || m_denominator == 360 || m_denominator == bothYearLengths;
    // A per-period denominator of 365 or 360, or a 30/360 one of 360 with divisor 1, would match
    // above; only the actual conventions count as actual.
    m_actual = m_actual && m_dayCount != DayCount::PerPeriod && m_dayCount != DayCount::Thirty360;
    const calc::FrequencyTraits &traits = calc::traitsOf(frequency);
    // For day-step frequencies the payment days are kept as Julian day numbers, so dayNumberOf
    // uses arithmetic instead of calendar steps.
    if (m_actual && traits.step == calc::CalendarStep::Days && dates.firstPayment.isValid()) {
        m_stepDays = traits.stepSize;
        m_firstDay = dates.firstPayment.toJulianDay();
        m_startDay = dates.start.toJulianDay();
    }
    // Actual/365 and actual/360 have one year length: any day is in "the year".
    if (m_dayCount != DayCount::ActualActual) {
        m_yearStart = std::numeric_limits<qint64>::min();
        m_yearEnd = std::numeric_limits<qint64>::max();
    }
}

qint64 RowInterest::stretchFrom(qint64 period, qint64 count, qint64 &numerator,
                                qint64 &denominator) const
{
    const qint64 from = dayNumberOf(period - 1);
    const qint64 to = dayNumberOf(period);
    // The first period has its own days; so has one over a year's end
    // under actual/actual, whose fraction is two.
    qint64 last = period == 1 ? 1 : count;
    qint64 days = to - from;
    qint64 top = days;       // over the year length...
    qint64 length = m_denominator;
    if (m_dayCount == DayCount::ActualActual) {
        const int year = QDate::fromJulianDay(from).year();
        const qint64 yearEnd = QDate(year + 1, 1, 1).toJulianDay();
        const qint64 yearLength = yearEnd - QDate(year, 1, 1).toJulianDay();
        if (to <= yearEnd) {
            length = yearLength;
            if (period > 1)
                last = std::min(last, (yearEnd - m_firstDay) / m_stepDays + 1);
        } else {
            // d1 / L1 + d2 / L2 over L1 × L2.
            const qint64 nextLength = QDate::isLeapYear(year + 1) ? 366 : 365;
            // E.g. 10 days in a 365-day year and 4 in a 366-day one give 10 × 366 + 4 × 365 over
            // 365 × 366.
            top = (yearEnd - from) * nextLength + (to - yearEnd) * yearLength;
            length = yearLength * nextLength;
            last = period;
        }
    }
    if (__builtin_mul_overflow(m_millionths, top, &numerator) ||
        __builtin_mul_overflow(hundredMillion, length, &denominator))
        return 0;
    // 0 reports an overflowing product; any other result is at least period itself.
    return std::max(period, std::min(last, count));
}

qint64 RowInterest::dayNumberOf(qint64 period) const
{
    if (m_stepDays > 0)
        return period == 0 ? m_startDay : m_firstDay + (period - 1) * m_stepDays;
    return dateOf(period).toJulianDay();
}

bool RowInterest::refreshSpan(qint64 period) const
{
    const qint64 from = dayNumberOf(period - 1);
    const qint64 to = dayNumberOf(period);
    qint64 yearLength = m_denominator;
    if (m_dayCount == DayCount::ActualActual) {
        if (from < m_yearStart || from >= m_yearEnd) {
            const int year = QDate::fromJulianDay(from).year();
            m_yearStart = QDate(year, 1, 1).toJulianDay();
            m_yearEnd = QDate(year + 1, 1, 1).toJulianDay();
        }
        if (to > m_yearEnd)
            return false;
        yearLength = m_yearEnd - m_yearStart;
    }
    const qint64 days = to - from;
    if (days == m_span.days && yearLength == m_span.yearLength)
        return true;
    // balance × millionths × days / (10^8 × year length), in lowest terms.
    m_span = Span{days, yearLength, 0, 1, 0, 0};
    const unsigned __int128 numerator = static_cast<unsigned __int128>(m_millionths) * days;
    const quint64 denominator = static_cast<quint64>(hundredMillion * yearLength);
    if (days < 0 || numerator > ~quint64{0})
        return true; // limit 0: every balance takes the slow way
    quint64 top = static_cast<quint64>(numerator);
    // Reducing by the gcd lets larger balances stay within 64 bits: 5% (5,000,000) over 30 days
    // actual/365 gives 150,000,000 / 36,500,000,000, reduced to 3 / 730, half 365.
    const quint64 divisor = std::gcd(top, denominator);
    top /= divisor;
    m_span.numerator = top;
    m_span.denominator = denominator / divisor;
    m_span.half = m_span.denominator / 2;
    // The half is added exactly only for an even denominator; an odd one
    // never leaves a remainder of exactly half, so rounding the half down
    // changes nothing.
    m_span.limit = top == 0 ? static_cast<quint64>(maxCents) : (~quint64{0} - m_span.half) / top;
    return true;
}

QDate RowInterest::dateOf(qint64 period) const
{
    return period == 0 ? m_start : m_dates.dateOf(period);
}

qint64 RowInterest::fractionBetween(QDate a, QDate b) const
{
    switch (m_dayCount) {
    case DayCount::Actual365:
    case DayCount::Actual360: return a.daysTo(b);
    case DayCount::ActualActual: {
        // The days in each calendar year over that year's length.
        qint64 numerator = 0;
        while (a < b) {
            const QDate yearEnd(a.year() + 1, 1, 1);
            const QDate until = std::min(b, yearEnd);
            // Each piece is counted over 365 × 366: leap-year days times 365 are days/366, others
            // times 366 are days/365; 12 leap-year days then 9 give 12 × 365 + 9 × 366.
            numerator += a.daysTo(until) * (QDate::isLeapYear(a.year()) ? 365 : 366);
            a = until;
        }
        return numerator;
    }
    case DayCount::PerPeriod:
    case DayCount::Thirty360: break;
    }
    return 0;
}

qint64 RowInterest::periodFraction(qint64 period) const
{
    if (m_dayCount == DayCount::PerPeriod)
        return 1;
    if (m_dayCount == DayCount::Thirty360)
        return period == 1 ? m_first : m_regular;
    return fractionBetween(dateOf(period - 1), dateOf(period));
}

bool RowInterest::slowInterestOn(qint64 period, Cents balance, const EarlyExtra *first,
                                 const EarlyExtra *last, Cents &interest, Cents &paid) const
{
    using Wide = unsigned __int128;
    bool fits = true;
    paid = 0;
    if (m_compounded) {
        // The compounded rate is already per period: only the opening balance is charged, no early
        // extra splits it and paid stays 0.
        Wide numerator = 0;
        if (__builtin_mul_overflow(static_cast<Wide>(balance), m_rateNumerator, &numerator))
            return false;
        interest = roundedQuotient(numerator, m_rateDenominator, m_rounding, &fits);
        return fits;
    }
    // Σ balance × fraction over the stretches between the early extras'
    // dates, then × rate, divided once.
    Wide weighted = 0;
    Wide part = 0;
    if (first == last) {
        if (__builtin_mul_overflow(static_cast<Wide>(balance),
                                   static_cast<Wide>(periodFraction(period)), &weighted))
            return false;
    } else {
        QDate from = dateOf(period - 1);
        for (const EarlyExtra *extra = first; extra != last; ++extra) {
            if (__builtin_mul_overflow(static_cast<Wide>(balance),
                                       static_cast<Wide>(fractionBetween(from, extra->date)),
                                       &part) ||
                __builtin_add_overflow(weighted, part, &weighted))
                return false;
            // An extra lowers the balance by no more than it holds, so the balance never goes
            // below zero and paid counts only what was applied.
            const Cents lowered = std::min(extra->amount, balance);
            balance -= lowered;
            paid += lowered;
            from = extra->date;
        }
        if (__builtin_mul_overflow(static_cast<Wide>(balance),
                                   static_cast<Wide>(fractionBetween(from, dateOf(period))),
                                   &part) ||
            __builtin_add_overflow(weighted, part, &weighted))
            return false;
    }
    Wide numerator = 0;
    if (__builtin_mul_overflow(weighted, static_cast<Wide>(m_millionths), &numerator))
        return false;
    // Dividing once by 10^8 × m_denominator after summing the stretches leaves a single rounding
    // for the row.
    interest = roundedQuotient(numerator, static_cast<Wide>(hundredMillion) * m_denominator,
                               m_rounding, &fits);
    return fits;
}

} // namespace norvale::schedule
