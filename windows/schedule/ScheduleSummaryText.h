// The words around the schedule: the inputs it was built from and the
// summary of its rows, as label/value pairs that the window puts in one
// line and the printed page in a list.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"

#include <QList>
#include <QString>

#include <optional>

namespace norvale::schedulewindow {

struct SummaryItem {
    QString label;
    QString value;

    bool operator==(const SummaryItem &) const = default;
};

// Amount, frequency, number of payments, rate, and when set the first
// payment date, the extra per payment and the one-off extras.
QList<SummaryItem> inputItems(const schedule::Schedule &schedule,
                              const schedule::PaymentDates &dates,
                              const calc::NumberLocale &locale);

// Regular payment, payments made, last payment, total interest, total
// paid, payoff in years; with extras also total extra, interest saved and
// payments saved against withoutExtras (the same loan without them); with
// dates the payoff date. schedule must be valid.
QList<SummaryItem> summaryItems(const schedule::Schedule &schedule,
                                const schedule::Schedule &withoutExtras,
                                const schedule::PaymentDates &dates,
                                const calc::NumberLocale &locale);

// "Label: value" pairs joined for one line of text.
QString joinedItems(const QList<SummaryItem> &items, const QString &separator);
// The same for a wrapping label: a line may break between pairs, never
// inside one (no-break spaces within each pair).
QString unbreakableItems(const QList<SummaryItem> &items);

// The total paid the main window shows for the loan: its payment before
// cent rounding times the number of payments; empty when it has none.
std::optional<schedule::Cents> mainWindowTotalPaid(const schedule::Loan &loan);
// One sentence on why the main window's total paid differs from the
// schedule's, with both figures; empty when they agree. withoutExtras is the
// schedule of the loan as the main window has it.
QString totalsDifferenceSentence(const schedule::Schedule &withoutExtras, bool withExtras,
                                 const calc::NumberLocale &locale);

// The frequency's name as the main window's list shows it ("Monthly 12").
QString frequencyName(calc::Frequency frequency);

} // namespace norvale::schedulewindow
