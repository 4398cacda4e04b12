// The due date of each payment from the first one, by the calendar step
// each frequency has in the frequency table: a number of days; or a number
// of calendar months from the first date, keeping its day and clamping to
// the month's end (31 January, then 28 or 29 February, then 31 March); or
// twice a month on two fixed days, the first date's day d and d + 15 when d
// is 15 or less (d - 15 and d otherwise), each clamped to the month's end.
// A frequency without a calendar has no dates.
#pragma once

#include "loan/core/Frequency.h"

#include <QDate>
#include <QString>

namespace norvale::schedule {

class PaymentDates {
public:
    // No dates: the schedule shows period numbers only.
    PaymentDates() = default;
    // Dates from firstPayment when the frequency has a calendar and the date
    // is valid; no dates otherwise.
    PaymentDates(QDate firstPayment, calc::Frequency frequency);

    static bool hasCalendar(calc::Frequency frequency);
    // Why a frequency has no dates, in words; empty when it has them.
    static QString noCalendarReason(calc::Frequency frequency);

    bool hasDates() const { return m_first.isValid(); }
    QDate firstPayment() const { return m_first; }
    // The due date of payment number period (1 is the first); invalid when
    // there are no dates.
    QDate dateOf(qint64 period) const;

private:
    QDate m_first;
    calc::Frequency m_frequency = calc::Frequency::Constant;
};

} // namespace norvale::schedule
