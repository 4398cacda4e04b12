// The one-off extras given by date in the editor's list: reading a typed
// date, keeping the rows in date order, and why a row is left out of the
// schedule (no dates, or a date outside the loan).
#pragma once

#include "loan/schedule/ExtraPayments.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace norvale::whatif::datedrows {

// A date typed in the locale's short form or as YYYY-MM-DD; empty when the
// text is not a date (a payment number, say).
std::optional<QDate> typedDate(const QString &text);

// Puts extra in rows, kept in date order; an extra on a date already listed
// is added to it. The row it ended in.
qsizetype place(QList<schedule::DatedExtra> &rows, const schedule::DatedExtra &extra);

// Why a dated row is left out, or empty when the schedule uses it: the loan
// has no dates (start invalid), or the date is not after the start or after
// the last payment.
QString whyLeftOut(QDate date, QDate start, QDate lastPayment);

} // namespace norvale::whatif::datedrows
