// A built schedule with everything its outputs need: the dates, the
// schedule without extras to compare with, and the summary as name/value
// pairs (the names are data, not translated).
#pragma once

#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/ScheduleColumns.h"
#include "cli/FigureOutput.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace norvale::cli {

struct ScheduleFacts {
    std::shared_ptr<const schedule::Schedule> schedule; // valid
    // Built only when there are extras; otherwise the schedule itself.
    std::shared_ptr<const schedule::Schedule> withoutExtras;
    // For accelerated biweekly payments, the same loan paid monthly.
    std::shared_ptr<const schedule::Schedule> monthly;
    schedule::PaymentDates dates;
    // The columns the window's export writes for this schedule and dates.
    QList<schedule::ScheduleColumn> columns;
};

// payment, payments, last_payment, total_interest, total_paid,
// payoff_years; with extras total_extra, interest_saved, payments_saved;
// with dates payoff_date; when the payment changes payment_at_end; with a
// balloon balloon; with accelerated
// biweekly payments monthly_payments, monthly_payoff_years and
// interest_saved_vs_monthly. Amounts plain with two decimals.
Figures summaryItems(const ScheduleFacts &facts);

// The schedule's warnings in words, amounts plain; in English when the
// caller holds an UntranslatedScope.
QStringList warningTexts(const ScheduleFacts &facts);

// The JSON key of a column ("cumulative_interest").
QString columnKey(schedule::ScheduleColumn column);

} // namespace norvale::cli
