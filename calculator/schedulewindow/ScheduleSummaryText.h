// The words around the schedule: the inputs it was built from and the
// summary of its rows, as label/value pairs that the window puts in one
// line and the printed page in a list.
#pragma once

#include "calculator/core/NumberLocale.h"
#include "calculator/schedule/PaymentDates.h"
#include "calculator/schedule/Schedule.h"

#include <QList>
#include <QString>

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

// The frequency's name as the main window's list shows it ("Monthly 12").
QString frequencyName(calc::Frequency frequency);

} // namespace norvale::schedulewindow
