#include "cli/ScheduleFacts.h"

#include "cli/PlainNumbers.h"

namespace norvale::cli {

using schedule::plainCentsText;

SummaryItems summaryItems(const ScheduleFacts &facts)
{
    const schedule::ScheduleSummary &summary = facts.schedule->summary();
    SummaryItems items{
        {QStringLiteral("payment"), plainCentsText(summary.regularPayment)},
        {QStringLiteral("payments"), QString::number(summary.paymentsMade)},
        {QStringLiteral("last_payment"), plainCentsText(summary.lastPayment)},
        {QStringLiteral("total_interest"), plainCentsText(summary.totalInterest)},
        {QStringLiteral("total_paid"), plainCentsText(summary.totalPaid)},
        {QStringLiteral("payoff_years"), plainYearsText(summary.payoffYears)},
    };
    if (facts.schedule->hasExtras()) {
        const schedule::ExtrasSavings savings =
            schedule::savingsAgainst(*facts.schedule, *facts.withoutExtras);
        items.append({QStringLiteral("total_extra"), plainCentsText(summary.totalExtra)});
        items.append({QStringLiteral("interest_saved"), plainCentsText(savings.interestSaved)});
        items.append({QStringLiteral("payments_saved"), QString::number(savings.paymentsSaved)});
    }
    if (summary.endingPayment != summary.regularPayment)
        items.append({QStringLiteral("payment_at_end"), plainCentsText(summary.endingPayment)});
    if (facts.schedule->structure().hasBalloon())
        items.append({QStringLiteral("balloon"), plainCentsText(summary.balloon)});
    if (facts.monthly) {
        const schedule::MonthlyComparison monthly =
            schedule::compareWithMonthly(*facts.schedule, *facts.monthly);
        items.append(
            {QStringLiteral("monthly_payments"), QString::number(monthly.monthlyPayments)});
        items.append(
            {QStringLiteral("monthly_payoff_years"), plainYearsText(monthly.monthlyYears)});
        items.append(
            {QStringLiteral("interest_saved_vs_monthly"), plainCentsText(monthly.interestSaved)});
    }
    if (facts.dates.hasDates())
        items.append({QStringLiteral("payoff_date"),
                      facts.dates.dateOf(summary.paymentsMade).toString(Qt::ISODate)});
    return items;
}

QStringList warningTexts(const ScheduleFacts &facts)
{
    return facts.schedule->warningMessages(plainCentsText);
}

QString columnKey(schedule::ScheduleColumn column)
{
    return schedule::columnTitle(column).toLower().replace(u' ', u'_');
}

} // namespace norvale::cli
