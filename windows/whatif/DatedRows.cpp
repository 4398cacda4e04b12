/*
 * Helpers for the one-off extras editor's dated rows. typedDate tries ISO first, then the locale's
 * short date form. place merges an extra into a date-sorted list, or inserts it there, using a
 * binary search. whyLeftOut checks a date against the loan's start and last payment in a fixed
 * order and returns the first reason that applies.
 */
#include "windows/whatif/DatedRows.h"

#include "loan/core/DateForm.h"

#include <QCoreApplication>

#include <algorithm>

namespace norvale::whatif::datedrows {

std::optional<QDate> typedDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(trimmed, calc::shortDateFormat(QLocale()));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

qsizetype place(QList<schedule::DatedExtra> &rows, const schedule::DatedExtra &extra)
{
    // Binary search for the first row not before the new date. The rows must already be in date
    // order for it to find a match or the right slot.
    const auto at = std::lower_bound(
        rows.begin(), rows.end(), extra.date,
        [](const schedule::DatedExtra &row, QDate date) { return row.date < date; });
    const qsizetype index = at - rows.begin();
    // On the same date the amounts add, capped so the sum never passes maxCents: 500 plus 300
    // gives 800, and a sum above maxCents stops at maxCents.
    if (at != rows.end() && at->date == extra.date)
        at->amount = std::min(at->amount, schedule::maxCents - extra.amount) + extra.amount;
    else
        rows.insert(index, extra);
    return index;
}

QString whyLeftOut(QDate date, QDate start, QDate lastPayment)
{
    const QLocale locale;
    if (!start.isValid())
        return QCoreApplication::translate(
            "norvale::whatif::OneOffExtrasEditor",
            "Left out: an extra on a date needs the first payment date "
            "or the loan's start date.");
    if (date <= start)
        return QCoreApplication::translate("norvale::whatif::OneOffExtrasEditor",
                                           "Left out: the loan starts on %1.")
            .arg(calc::shortDateText(start, locale));
    if (lastPayment.isValid() && date > lastPayment)
        return QCoreApplication::translate("norvale::whatif::OneOffExtrasEditor",
                                           "Left out: the last payment is on %1.")
            .arg(calc::shortDateText(lastPayment, locale));
    return {};
}

} // namespace norvale::whatif::datedrows
