/*
 * Builds unit-periods from a kind and size, a payment frequency or text, and places a dated flow
 * among them. Every route goes through of(), which checks the size and fixes the periods a year,
 * except the undated units forFrequency makes for frequencies without a calendar. positionOf
 * counts whole units back from the flow's date and turns what is left into a fraction by the
 * kind's day rule.
 */
#include "loan/apr/UnitPeriod.h"

namespace norvale::apr {

namespace {

// A hundred years of days or weeks at most.
constexpr int maxDays = 36500;
constexpr int maxWeeks = 5200;

// The most whole months that can be counted back from date without passing
// start. Each count steps back from date itself, so a payment on the 31st
// counts back to the last day of shorter months.
qint64 wholeMonthsBack(QDate start, QDate date)
{
    qint64 months = (date.year() - start.year()) * 12LL + date.month() - start.month();
    // Starts from the calendar difference and steps down until counting back lands on or after
    // start; the 15th of one month to the 10th three months later gives 3, then 2.
    while (months > 0 && date.addMonths(-static_cast<int>(months)) < start)
        --months;
    return months;
}

} // namespace

std::optional<UnitPeriod> UnitPeriod::of(Kind kind, int size)
{
    switch (kind) {
    case Kind::Undated: return std::nullopt;
    case Kind::Days:
        if (size < 1 || size > maxDays)
            return std::nullopt;
        return UnitPeriod(kind, size, 365.0L / size);
    case Kind::Weeks:
        if (size < 1 || size > maxWeeks)
            return std::nullopt;
        return UnitPeriod(kind, size, 52.0L / size);
    case Kind::Semimonths: return UnitPeriod(kind, 1, 24);
    case Kind::Months:
        // Twelve months become a calendar year, counted by addYears with a fraction of days over
        // 365.
        if (size == 12)
            return UnitPeriod(Kind::Years, 1, 1);
        if (size < 1 || size > 12)
            return std::nullopt;
        return UnitPeriod(kind, size, 12.0L / size);
    case Kind::Years: return UnitPeriod(kind, 1, 1);
    }
    return std::nullopt;
}

UnitPeriod UnitPeriod::forFrequency(calc::Frequency frequency)
{
    using calc::Frequency;
    switch (frequency) {
    // Each size here is in range, so of() always has a value to dereference.
    case Frequency::Daily365: return *of(Kind::Days, 1);
    case Frequency::Weekly: return *of(Kind::Weeks, 1);
    case Frequency::Biweekly: return *of(Kind::Weeks, 2);
    case Frequency::Bimonthly: return *of(Kind::Semimonths);
    case Frequency::Monthly: return *of(Kind::Months, 1);
    case Frequency::Quarterly: return *of(Kind::Months, 3);
    case Frequency::Biannually: return *of(Kind::Months, 6);
    case Frequency::Annually: return *of(Kind::Years);
    case Frequency::Constant:
    case Frequency::Daily360: break;
    }
    // The periodic rate is the annual rate over this divisor, so the APR of
    // a loan without fees comes back to its note rate.
    const int divisor = calc::traitsOf(frequency).periodicRateDivisor;
    return UnitPeriod(Kind::Undated, 1, divisor > 0 ? divisor : 1);
}

std::optional<UnitPeriod> UnitPeriod::fromText(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0 || text.size() > 32)
        return std::nullopt;
    const QStringView word = text.left(colon);
    const QStringView number = text.mid(colon + 1);
    // Six digits at most keep toInt from overflowing; of() still refuses sizes out of range, so
    // "days:0" gives nothing and "months:12" gives a year.
    if (number.isEmpty() || number.size() > 6)
        return std::nullopt;
    for (QChar digit : number) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
    }
    const int size = number.toInt();
    if (word.compare(u"days", Qt::CaseInsensitive) == 0)
        return of(Kind::Days, size);
    if (word.compare(u"weeks", Qt::CaseInsensitive) == 0)
        return of(Kind::Weeks, size);
    if (word.compare(u"months", Qt::CaseInsensitive) == 0)
        return of(Kind::Months, size);
    return std::nullopt;
}

PeriodPosition UnitPeriod::positionOf(QDate start, QDate date) const
{
    const qint64 days = start.daysTo(date);
    switch (m_kind) {
    case Kind::Undated: return {};
    case Kind::Days:
    case Kind::Weeks: {
        const qint64 length = m_kind == Kind::Days ? m_size : 7LL * m_size;
        // Two-week units and 31 days, for example, give 2 periods and 3/14.
        return {days / length, static_cast<long double>(days % length) / length};
    }
    case Kind::Semimonths: {
        const qint64 months = wholeMonthsBack(start, date);
        qint64 left = start.daysTo(date.addMonths(-static_cast<int>(months)));
        qint64 periods = 2 * months;
        // What is left is under a month and is taken 15 days to a period: a month and 20 days give
        // 3 periods and 5/15.
        while (left >= 15) {
            ++periods;
            left -= 15;
        }
        return {periods, left / 15.0L};
    }
    case Kind::Months: {
        const qint64 months = wholeMonthsBack(start, date);
        const qint64 periods = months / m_size;
        const qint64 oddMonths = months % m_size;
        const qint64 oddDays = start.daysTo(date.addMonths(-static_cast<int>(months)));
        // Odd months and odd days make one fraction of the unit: quarters with 7 months and 12
        // days give 2 periods and (1 + 12/30) / 3.
        return {periods, (oddMonths + oddDays / 30.0L) / m_size};
    }
    case Kind::Years: {
        qint64 years = date.year() - start.year();
        while (years > 0 && date.addYears(-static_cast<int>(years)) < start)
            --years;
        return {years, start.daysTo(date.addYears(-static_cast<int>(years))) / 365.0L};
    }
    }
    return {};
}

} // namespace norvale::apr
