// The schedule on paper, for the PDF export and the printer alike: a title,
// the inputs, the summary and warnings, the chart on the first page, then
// the table with its header on every page, a subtotal row after each
// year and a totals row at the end, and page numbers.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;

namespace norvale::schedulewindow {

struct ScheduleReport {
    std::shared_ptr<const schedule::Schedule> schedule;
    std::shared_ptr<const schedule::Schedule> withoutExtras;
    schedule::PaymentDates dates;
    calc::NumberLocale locale;
    // Notes the window shows beside the summary (why there are no dates).
    QStringList notes;
    // For accelerated biweekly payments, the same loan paid monthly.
    std::shared_ptr<const schedule::Schedule> monthly;
};

inline QString scheduleTitle()
{
    return QCoreApplication::translate("ScheduleDocument", "Amortization Schedule");
}

// Paints the report on device, a page at a time. False when painting could
// not start or the device failed on the way (a file that cannot be written).
bool paintScheduleDocument(QPagedPaintDevice &device, const ScheduleReport &report);

} // namespace norvale::schedulewindow
