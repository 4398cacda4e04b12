#include "calculator/schedule/PaymentDates.h"

#include <QCoreApplication>

#include <algorithm>

namespace norvale::schedule {

namespace {

using calc::CalendarStep;

// The first date's day in the month months after it, clamped to that
// month's last day. Always from the first date, so a clamped February does
// not shorten the months after it.
QDate monthsOn(QDate first, qint64 months)
{
    const qint64 monthIndex = first.year() * 12LL + (first.month() - 1) + months;
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const QDate start(year, month, 1);
    return QDate(year, month, std::min(first.day(), start.daysInMonth()));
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
    case CalendarStep::Months: return monthsOn(m_first, steps * traits.stepSize);
    case CalendarStep::TwiceAMonth: {
        const QDate sameDay = monthsOn(m_first, steps / 2);
        return steps % 2 == 0 ? sameDay : sameDay.addDays(15);
    }
    case CalendarStep::None: break;
    }
    return {};
}

} // namespace norvale::schedule
