// The due date of each payment from the first one. Daily 365, Weekly and
// Biweekly step 1, 7 and 14 days; Monthly, Quarterly, Biannually and
// Annually step 1, 3, 6 and 12 calendar months from the first date, keeping
// its day and clamping to the month's end (31 January, then 28 or 29
// February, then 31 March); Bimonthly pays twice a month, on the first
// date's day (clamped) and 15 days after it. Daily 360 and "Constant" have
// no calendar and so no dates.
#pragma once

#include <QDate>
#include <QString>

namespace norvale::schedule {

class PaymentDates {
public:
    // No dates: the schedule shows period numbers only.
    PaymentDates() = default;
    // Dates from firstPayment when the frequency has a calendar and the date
    // is valid; no dates otherwise.
    PaymentDates(QDate firstPayment, int frequency);

    static bool hasCalendar(int frequency);
    // Why a frequency has no dates, in words; empty when it has them.
    static QString noCalendarReason(int frequency);

    bool hasDates() const { return m_first.isValid(); }
    QDate firstPayment() const { return m_first; }
    // The due date of payment number period (1 is the first); invalid when
    // there are no dates.
    QDate dateOf(qint64 period) const;

private:
    QDate m_first;
    int m_frequency = 0;
};

} // namespace norvale::schedule
