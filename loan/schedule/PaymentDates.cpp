#include "loan/schedule/PaymentDates.h"

#include <QCoreApplication>

#include <algorithm>

namespace norvale::schedule {

namespace {

using calc::CalendarStep;

// Day day of the month months after first's, clamped to that month's last
// day. Always counted from the first date, so a clamped February does not
// shorten the months after it.
QDate dayInMonthOn(QDate first, qint64 months, int day)
{
    const qint64 monthIndex = first.year() * 12LL + (first.month() - 1) + months;
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const QDate start(year, month, 1);
    return QDate(year, month, std::min(day, start.daysInMonth()));
}

// Twice a month on two fixed days half a month apart, the first date's day
// being one of them: d and d + 15 when d is 15 or less, d - 15 and d
// otherwise. Counted in half months from the early day of the first date's
// month, so a first date on the late day starts one half month in.
QDate twiceAMonthOn(QDate first, qint64 steps)
{
    const int day = first.day();
    const bool startsEarly = day <= 15;
    const int earlyDay = startsEarly ? day : day - 15;
    const qint64 halves = steps + (startsEarly ? 0 : 1);
    return dayInMonthOn(first, halves / 2, halves % 2 == 0 ? earlyDay : earlyDay + 15);
}

} // namespace

PaymentDates::PaymentDates(QDate firstPayment, calc::Frequency frequency)
    : m_first(hasCalendar(frequency) ? firstPayment : QDate()), m_frequency(frequency)
{
}

bool PaymentDates::hasCalendar(calc::Frequency frequency)
{
    return calc::traitsOf(frequency).step != CalendarStep::None;
}

QString PaymentDates::noCalendarReason(calc::Frequency frequency)
{
    const char *reason = calc::traitsOf(frequency).noDatesReason;
    return reason ? QCoreApplication::translate("PaymentDates", reason) : QString();
}

QDate PaymentDates::dateOf(qint64 period) const
{
    if (!hasDates() || period < 1)
        return {};
    const qint64 steps = period - 1;
    const calc::FrequencyTraits &traits = calc::traitsOf(m_frequency);
    switch (traits.step) {
    case CalendarStep::Days: return m_first.addDays(steps * traits.stepSize);
    case CalendarStep::Months: return dayInMonthOn(m_first, steps * traits.stepSize, m_first.day());
    case CalendarStep::TwiceAMonth: return twiceAMonthOn(m_first, steps);
    case CalendarStep::None: break;
    }
    return {};
}

} // namespace norvale::schedule
