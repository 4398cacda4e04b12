#include "calculator/schedulewindow/ScheduleSummaryText.h"

#include "calculator/core/Frequency.h"
#include "calculator/core/NumberText.h"
#include "calculator/schedulewindow/ScheduleFormat.h"

namespace norvale::schedulewindow {

using namespace norvale::schedule;

QString frequencyName(calc::Frequency frequency)
{
    return calc::frequencyText(frequency);
}

QList<SummaryItem> inputItems(const Schedule &schedule, const PaymentDates &dates,
                              const calc::NumberLocale &locale)
{
    const Loan &loan = schedule.loan();
    QList<SummaryItem> items{
        {QStringLiteral("Amount"), moneyText(loan.amount, locale)},
        {QStringLiteral("Frequency"), frequencyName(loan.frequency)},
        {QStringLiteral("Number of payments"), groupedNumber(loan.count, locale)},
        {QStringLiteral("Annual rate"),
         QString(rateText(loan.rateThousandths)).replace(u'.', locale.decimalSeparator) + u'%'},
    };
    if (dates.hasDates())
        items.append({QStringLiteral("First payment"), shortDateText(dates.firstPayment())});
    const ExtraPayments &extras = schedule.extras();
    if (extras.perPayment != 0)
        items.append({QStringLiteral("Extra per payment"), moneyText(extras.perPayment, locale)});
    if (!extras.oneOffs.isEmpty()) {
        QStringList oneOffs;
        for (const OneOffExtra &extra : extras.oneOffs)
            oneOffs << QStringLiteral("%1 with payment %2")
                           .arg(moneyText(extra.amount, locale),
                                groupedNumber(extra.paymentNumber, locale));
        items.append({QStringLiteral("One-off extras"), oneOffs.join(QStringLiteral(", "))});
    }
    return items;
}

QList<SummaryItem> summaryItems(const Schedule &schedule, const Schedule &withoutExtras,
                                const PaymentDates &dates, const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    QList<SummaryItem> items{
        {QStringLiteral("Regular payment"), moneyText(summary.regularPayment, locale)},
        {QStringLiteral("Payments made"), groupedNumber(summary.paymentsMade, locale)},
        {QStringLiteral("Last payment"), moneyText(summary.lastPayment, locale)},
        {QStringLiteral("Total interest"), moneyText(summary.totalInterest, locale)},
        {QStringLiteral("Total paid"), moneyText(summary.totalPaid, locale)},
        {QStringLiteral("Paid off in"),
         calc::termYearsText(summary.payoffYears, locale) + QStringLiteral(" years")},
    };
    if (schedule.hasExtras()) {
        const ExtrasSavings savings = savingsAgainst(schedule, withoutExtras);
        items.append({QStringLiteral("Total extra"), moneyText(summary.totalExtra, locale)});
        items.append({QStringLiteral("Interest saved"), moneyText(savings.interestSaved, locale)});
        items.append({QStringLiteral("Payments saved"), groupedNumber(savings.paymentsSaved, locale)});
    }
    if (dates.hasDates() && summary.paymentsMade > 0)
        items.append({QStringLiteral("Paid off on"), shortDateText(dates.dateOf(summary.paymentsMade))});
    return items;
}

QString joinedItems(const QList<SummaryItem> &items, const QString &separator)
{
    QStringList parts;
    for (const SummaryItem &item : items)
        parts << item.label + QStringLiteral(": ") + item.value;
    return parts.join(separator);
}

} // namespace norvale::schedulewindow
