/*
 * Builds the label and value pairs shown around a schedule. These cover the loan's inputs and
 * extras, plus the results and any savings from extras, each value formatted for the given number
 * locale. Pairs can be joined into one line, or into a line whose breaks fall only between pairs.
 * The file also recomputes the main window's total paid from the unrounded payment. When that
 * differs from the schedule's cent-by-cent total, it builds a sentence explaining why.
 */
#include "calculator/schedulewindow/ScheduleSummaryText.h"

#include "calculator/core/Frequency.h"
#include "calculator/core/NumberText.h"
#include "calculator/schedulewindow/ScheduleFormat.h"

#include <QCoreApplication>

#include <cmath>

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
    // Each kind of extra is listed only when present: a per-payment amount other than zero, at
    // least one one-off, or a recurring amount other than zero.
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
    if (extras.recurring.amount != 0)
        items.append({QStringLiteral("Recurring extra"),
                      QStringLiteral("%1 every %2 payments from payment %3")
                          .arg(moneyText(extras.recurring.amount, locale),
                               groupedNumber(extras.recurring.every, locale),
                               groupedNumber(extras.recurring.from, locale))});
    return items;
}

namespace {

QString tr(const char *text)
{
    // Strings passed here are looked up under the "ScheduleSummary" translation context; labels
    // built with QStringLiteral in this file are not.
    return QCoreApplication::translate("ScheduleSummary", text);
}

// The last payment, and the extra that goes with it when there is one: a
// last row that also clears the balance with an extra is not "just" the
// payment shown.
QString lastPaymentText(const Schedule &schedule, const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    // An empty schedule counts as having no last extra, so the plain last payment is shown.
    const Cents lastExtra = schedule.rowCount() > 0 ? schedule.row(schedule.rowCount() - 1).extra : 0;
    if (lastExtra == 0)
        return moneyText(summary.lastPayment, locale);
    return tr("%1 + %2 extra").arg(moneyText(summary.lastPayment, locale), moneyText(lastExtra, locale));
}

} // namespace

QList<SummaryItem> summaryItems(const Schedule &schedule, const Schedule &withoutExtras,
                                const PaymentDates &dates, const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    QList<SummaryItem> items{
        {QStringLiteral("Regular payment"), moneyText(summary.regularPayment, locale)},
        {QStringLiteral("Payments made"), groupedNumber(summary.paymentsMade, locale)},
        {QStringLiteral("Last payment"), lastPaymentText(schedule, locale)},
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
    // The payoff date is the date of the last payment made, so with no payments made no date is
    // listed.
    if (dates.hasDates() && summary.paymentsMade > 0)
        items.append({QStringLiteral("Paid off on"), shortDateText(dates.dateOf(summary.paymentsMade))});
    return items;
}

// Each pair reads "Label: value", and an empty list gives an empty string.
QString joinedItems(const QList<SummaryItem> &items, const QString &separator)
{
    QStringList parts;
    for (const SummaryItem &item : items)
        parts << item.label + QStringLiteral(": ") + item.value;
    return parts.join(separator);
}

QString unbreakableItems(const QList<SummaryItem> &items)
{
    // Inside a pair every space is a no-break space, so a line can end only
    // between pairs; the three spaces between pairs may break.
    QStringList parts;
    for (const SummaryItem &item : items)
        parts << QString(item.label + QStringLiteral(": ") + item.value).replace(u' ', QChar::Nbsp);
    return parts.join(QStringLiteral("   "));
}

std::optional<Cents> mainWindowTotalPaid(const Loan &loan)
{
    const std::optional<double> payment = mainWindowPayment(loan);
    if (!payment || !std::isfinite(*payment))
        return std::nullopt;
    // The main window multiplies the payment as computed, before any cent
    // rounding, by the number of payments.
    const long double cents = static_cast<long double>(*payment) * loan.count * 100;
    // Totals of 9e18 cents or more are refused, so llround stays inside the range of a long long.
    if (!(std::fabs(cents) < 9e18L))
        return std::nullopt;
    return static_cast<Cents>(std::llround(cents));
}

QString totalsDifferenceSentence(const Schedule &withoutExtras, bool withExtras,
                                 const calc::NumberLocale &locale)
{
    const std::optional<Cents> mainTotal = mainWindowTotalPaid(withoutExtras.loan());
    const Cents scheduleTotal = withoutExtras.summary().totalPaid;
    // No sentence is returned when the main window's total can't be computed or already equals the
    // schedule's.
    if (!mainTotal || *mainTotal == scheduleTotal)
        return {};
    const QString main = moneyText(*mainTotal, locale);
    const QString here = moneyText(scheduleTotal, locale);
    const QString count = groupedNumber(withoutExtras.loan().count, locale);
    // This wording tells the reader that the compared total is the schedule's without its extras,
    // since both totals come from withoutExtras.
    if (withExtras)
        return tr("The main window's total paid, %1, is its unrounded payment times %2; the "
                  "schedule adds the payments a lender charges, each in whole cents with the last "
                  "one settling the balance, so without the extras it comes to %3.")
            .arg(main, count, here);
    return tr("The main window's total paid, %1, is its unrounded payment times %2; the schedule "
              "adds the payments a lender charges, each in whole cents with the last one settling "
              "the balance, so it comes to %3.")
        .arg(main, count, here);
}

} // namespace norvale::schedulewindow
