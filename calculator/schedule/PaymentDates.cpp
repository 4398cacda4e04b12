#include "calculator/schedule/PaymentDates.h"

#include <algorithm>

namespace norvale::schedule {

namespace {

enum class Step { None, Days, Months, TwiceAMonth };

struct Calendar {
    Step step;
    int size;
};

// By frequency index, in the order of the frequency table.
constexpr Calendar calendars[] = {
    {Step::None, 0},        // Constant
    {Step::Days, 1},        // Daily 365
    {Step::None, 0},        // Daily 360
    {Step::Days, 7},        // Weekly 52
    {Step::Days, 14},       // Biweekly 26
    {Step::TwiceAMonth, 0}, // Bimonthly 24
    {Step::Months, 1},      // Monthly 12
    {Step::Months, 3},      // Quarterly 4
    {Step::Months, 6},      // Biannually 2
    {Step::Months, 12},     // Annually 1
};

Calendar calendarOf(int frequency)
{
    if (frequency < 0 || frequency >= static_cast<int>(std::size(calendars)))
        return {Step::None, 0};
    return calendars[frequency];
}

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

PaymentDates::PaymentDates(QDate firstPayment, int frequency)
    : m_first(hasCalendar(frequency) ? firstPayment : QDate()), m_frequency(frequency)
{
}

bool PaymentDates::hasCalendar(int frequency)
{
    return calendarOf(frequency).step != Step::None;
}

QString PaymentDates::noCalendarReason(int frequency)
{
    if (hasCalendar(frequency))
        return {};
    if (frequency == 2)
        return QStringLiteral("Daily 360 counts a year of 360 days, which no calendar has, so "
                              "the payments have no dates.");
    return QStringLiteral("The Constant frequency has no period in the calendar, so the "
                          "payments have no dates.");
}

QDate PaymentDates::dateOf(qint64 period) const
{
    if (!hasDates() || period < 1)
        return {};
    const qint64 steps = period - 1;
    const Calendar calendar = calendarOf(m_frequency);
    switch (calendar.step) {
    case Step::Days: return m_first.addDays(steps * calendar.size);
    case Step::Months: return monthsOn(m_first, steps * calendar.size);
    case Step::TwiceAMonth: {
        const QDate sameDay = monthsOn(m_first, steps / 2);
        return steps % 2 == 0 ? sameDay : sameDay.addDays(15);
    }
    case Step::None: break;
    }
    return {};
}

} // namespace norvale::schedule
