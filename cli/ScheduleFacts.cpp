/*
 * Turns a built schedule and the schedules it is compared with into the summary figures, warning
 * lines and JSON column keys that the command-line writers print. summaryItems always starts with
 * six base figures. It then appends optional groups in a fixed order: the extras' savings, a
 * changed ending payment, a balloon, the monthly comparison, a start date, a conventions line and
 * a payoff date. Every amount goes through plainCentsText, so it prints in plain form whatever the
 * user's locale.
 */
#include "cli/ScheduleFacts.h"

#include "cli/PlainNumbers.h"

namespace norvale::cli {

using schedule::plainCentsText;

Figures summaryItems(const ScheduleFacts &facts)
{
    const schedule::ScheduleSummary &summary = facts.schedule->summary();
    Figures items{
        Figure::text(QStringLiteral("payment"), plainCentsText(summary.regularPayment)),
        Figure::count(QStringLiteral("payments"), summary.paymentsMade),
        Figure::text(QStringLiteral("last_payment"), plainCentsText(summary.lastPayment)),
        Figure::text(QStringLiteral("total_interest"), plainCentsText(summary.totalInterest)),
        Figure::text(QStringLiteral("total_paid"), plainCentsText(summary.totalPaid)),
        Figure::text(QStringLiteral("payoff_years"), plainYearsText(summary.payoffYears)),
    };
    // withoutExtras is dereferenced only here, so it must be set whenever the schedule has extras.
    if (facts.schedule->hasExtras()) {
        const schedule::ExtrasSavings savings =
            schedule::savingsAgainst(*facts.schedule, *facts.withoutExtras);
        items.append(Figure::text(QStringLiteral("total_extra"), plainCentsText(summary.totalExtra)));
        items.append(Figure::text(QStringLiteral("interest_saved"), plainCentsText(savings.interestSaved)));
        items.append(Figure::count(QStringLiteral("payments_saved"), savings.paymentsSaved));
    }
    // payment_at_end is added only when the ending payment differs from the regular payment.
    if (summary.endingPayment != summary.regularPayment)
        items.append(Figure::text(QStringLiteral("payment_at_end"), plainCentsText(summary.endingPayment)));
    if (facts.schedule->structure().hasBalloon())
        items.append(Figure::text(QStringLiteral("balloon"), plainCentsText(summary.balloon)));
    // monthly is null unless a monthly schedule was built to compare with. The comparison gives
    // that schedule's payment count and years, and the interest saved against it.
    if (facts.monthly) {
        const schedule::MonthlyComparison monthly =
            schedule::compareWithMonthly(*facts.schedule, *facts.monthly);
        items.append(
            Figure::count(QStringLiteral("monthly_payments"), monthly.monthlyPayments));
        items.append(
            Figure::text(QStringLiteral("monthly_payoff_years"), plainYearsText(monthly.monthlyYears)));
        items.append(
            Figure::text(QStringLiteral("interest_saved_vs_monthly"), plainCentsText(monthly.interestSaved)));
    }
    // The lender's conventions, named only when they change a figure.
    const schedule::LenderConventions &conventions = facts.schedule->conventions();
    // Prints the schedule's own start date, not the convention's raw value, and only when a start
    // date was set.
    if (conventions.startDate.isValid())
        items.append(Figure::text(QStringLiteral("start_date"),
                                  facts.schedule->dates().start.toString(Qt::ISODate)));
    // conventionsLine comes back empty when no convention applies, and then no figure is added.
    if (const QString line = schedule::conventionsLine(conventions, plainCentsText);
        !line.isEmpty())
        items.append(Figure::text(QStringLiteral("conventions"), line));
    // The payoff date is the date of payment number paymentsMade, the last payment made.
    if (facts.dates.hasDates())
        items.append(Figure::text(QStringLiteral("payoff_date"),
                      facts.dates.dateOf(summary.paymentsMade).toString(Qt::ISODate)));
    return items;
}

QStringList warningTexts(const ScheduleFacts &facts)
{
    return facts.schedule->warningMessages(plainCentsText);
}

QString columnKey(schedule::ScheduleColumn column)
{
    // Lower-cases the column title and turns each space into an underscore, so "Cumulative
    // interest" becomes "cumulative_interest".
    return schedule::columnTitle(column).toLower().replace(u' ', u'_');
}

} // namespace norvale::cli
