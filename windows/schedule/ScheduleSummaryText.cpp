/*
 * Builds the label and value pairs that describe a schedule: the loan as entered, and the results.
 * It also turns such lists into text, either joined plainly or with line breaks allowed only
 * between pairs. Finally it works out the total the main window shows, its unrounded payment times
 * the payment count, and a sentence explaining why the schedule's total paid differs from it.
 */
#include "windows/schedule/ScheduleSummaryText.h"

#include "loan/core/Frequency.h"
#include "loan/core/NumberText.h"
#include "windows/common/ScheduleFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

QString frequencyName(calc::Frequency frequency)
{
    return calc::frequencyShownText(frequency);
}

QList<SummaryItem> inputItems(const Schedule &schedule, const PaymentDates &dates,
                              const calc::NumberLocale &locale)
{
    // The loan as the user gave it: an accelerated biweekly schedule runs
    // on a biweekly loan of its own, but the user borrowed a monthly one.
    const bool biweekly = schedule.structure().acceleratedBiweekly;
    // For accelerated biweekly schedules, givenLoan is the monthly loan as entered, so its amount,
    // frequency and count are the ones shown.
    const Loan &loan = biweekly ? schedule.givenLoan() : schedule.loan();
    // The fixed items come in this order, and optional ones are appended below only when they
    // apply. The rate's text gets its '.' replaced by the locale's decimal separator and a percent
    // sign added.
    QList<SummaryItem> items{
        {QCoreApplication::translate("ScheduleSummary", "Amount"), moneyText(loan.amount, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Frequency"), frequencyName(loan.frequency)},
        {QCoreApplication::translate("ScheduleSummary", "Number of payments"), groupedNumber(loan.count, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Annual rate"),
         QString(rateText(loan.rateMillionths)).replace(u'.', locale.decimalSeparator) + u'%'},
    };
    if (biweekly)
        items.append({QCoreApplication::translate("ScheduleSummary", "Paid"),
                      QCoreApplication::translate(
                          "ScheduleSummary",
                          "half the monthly payment every two weeks (accelerated biweekly)")});
    // The first payment's date appears only when the schedule has dates.
    if (dates.hasDates())
        items.append({QCoreApplication::translate("ScheduleSummary", "First payment"), shortDateText(dates.firstPayment())});
    const ExtraPayments &extras = schedule.extras();
    if (extras.perPayment != 0)
        items.append({QCoreApplication::translate("ScheduleSummary", "Extra per payment"), moneyText(extras.perPayment, locale)});
    // All one-off extras share a single item, separated by commas.
    if (!extras.oneOffs.isEmpty()) {
        QStringList oneOffs;
        for (const OneOffExtra &extra : extras.oneOffs)
            oneOffs << QCoreApplication::translate("ScheduleSummary", "%1 with payment %2")
                           .arg(moneyText(extra.amount, locale),
                                groupedNumber(extra.paymentNumber, locale));
        items.append({QCoreApplication::translate("ScheduleSummary", "One-off extras"), oneOffs.join(QStringLiteral(", "))});
    }
    // %n picks the plural form from every, the number of payments between recurring extras.
    if (extras.recurring.amount != 0)
        items.append({QCoreApplication::translate("ScheduleSummary", "Recurring extra"),
                      QCoreApplication::translate("ScheduleSummary",
                                                  "%1 every %n payments from payment %2", nullptr,
                                                  extras.recurring.every)
                          .arg(moneyText(extras.recurring.amount, locale),
                               groupedNumber(extras.recurring.from, locale))});
    return items;
}

namespace {

// The last payment, and the extra that goes with it when there is one: a
// last row that also clears the balance with an extra is not "just" the
// payment shown.
QString lastPaymentText(const Schedule &schedule, const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    // With no rows the extra counts as zero, so only the payment is shown.
    const Cents lastExtra = schedule.rowCount() > 0 ? schedule.row(schedule.rowCount() - 1).extra : 0;
    if (lastExtra == 0)
        return moneyText(summary.lastPayment, locale);
    // For example, the last payment followed by the extra that cleared the balance, as "%1 + %2
    // extra".
    return QCoreApplication::translate("ScheduleSummary", "%1 + %2 extra").arg(moneyText(summary.lastPayment, locale), moneyText(lastExtra, locale));
}

} // namespace

QList<SummaryItem> summaryItems(const Schedule &schedule, const Schedule &withoutExtras,
                                const PaymentDates &dates, const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    QList<SummaryItem> items{
        {QCoreApplication::translate("ScheduleSummary", "Regular payment"), moneyText(summary.regularPayment, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Payments made"), groupedNumber(summary.paymentsMade, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Last payment"), lastPaymentText(schedule, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Total interest"), moneyText(summary.totalInterest, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Total paid"), moneyText(summary.totalPaid, locale)},
        {QCoreApplication::translate("ScheduleSummary", "Paid off in"),
         QCoreApplication::translate("ScheduleSummary", "%1 years")
             .arg(calc::termYearsText(summary.payoffYears, locale))},
    };
    if (schedule.hasExtras()) {
        // Savings are measured against withoutExtras, the same loan paid with no extras.
        const ExtrasSavings savings = savingsAgainst(schedule, withoutExtras);
        items.append({QCoreApplication::translate("ScheduleSummary", "Total extra"), moneyText(summary.totalExtra, locale)});
        items.append({QCoreApplication::translate("ScheduleSummary", "Interest saved"), moneyText(savings.interestSaved, locale)});
        // Accelerated biweekly, both schedules are biweekly ones: the
        // comparison with the monthly loan has items of its own.
        items.append({schedule.structure().acceleratedBiweekly
                          ? QCoreApplication::translate("ScheduleSummary",
                                                        "Biweekly payments saved by the extras")
                          : QCoreApplication::translate("ScheduleSummary", "Payments saved"),
                      groupedNumber(savings.paymentsSaved, locale)});
    }
    // The payoff date is the date of the last payment made; with no payments there is none to
    // show.
    if (dates.hasDates() && summary.paymentsMade > 0)
        items.append({QCoreApplication::translate("ScheduleSummary", "Paid off on"), shortDateText(dates.dateOf(summary.paymentsMade))});
    return items;
}

// Each pair becomes "label: value", and the pairs are joined by separator; an empty list gives an
// empty string.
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
    // Example: "Total paid: 500" becomes one run that cannot break, and runs are joined by three
    // ordinary spaces.
    for (const SummaryItem &item : items)
        parts << QString(item.label + QStringLiteral(": ") + item.value).replace(u' ', QChar::Nbsp);
    return parts.join(QStringLiteral("   "));
}

std::optional<Cents> mainWindowTotalPaid(const Loan &loan)
{
    // No payment, or one that is not finite, gives no total.
    const std::optional<double> payment = mainWindowPayment(loan);
    if (!payment || !std::isfinite(*payment))
        return std::nullopt;
    // The main window multiplies the payment as computed, before any cent
    // rounding, by the number of payments.
    const long double cents = static_cast<long double>(*payment) * loan.count * 100;
    // Values of 9e18 or more would not fit llround's long long result, and the negated comparison
    // also turns a NaN into no total.
    if (!(std::fabs(cents) < 9e18L))
        return std::nullopt;
    return static_cast<Cents>(std::llround(cents));
}

QString totalsDifferenceSentence(const Schedule &withoutExtras, bool withExtras,
                                 const calc::NumberLocale &locale)
{
    // The loan without extras is compared, so extras never enter the difference.
    const std::optional<Cents> mainTotal = mainWindowTotalPaid(withoutExtras.loan());
    const Cents scheduleTotal = withoutExtras.summary().totalPaid;
    // There is no sentence when the main window's total cannot be computed or matches the
    // schedule's to the cent.
    if (!mainTotal || *mainTotal == scheduleTotal)
        return {};
    const QString main = moneyText(*mainTotal, locale);
    const QString here = moneyText(scheduleTotal, locale);
    const QString count = groupedNumber(withoutExtras.loan().count, locale);
    // Both sentences give the same three figures; with extras, the schedule's figure is marked as
    // the one without them.
    if (withExtras)
        return QCoreApplication::translate("ScheduleSummary", "The main window's total paid, %1, is its unrounded payment times %2; the "
                  "schedule adds the payments a lender charges, each in whole cents with the last "
                  "one settling the balance, so without the extras it comes to %3.")
            .arg(main, count, here);
    return QCoreApplication::translate("ScheduleSummary", "The main window's total paid, %1, is its unrounded payment times %2; the schedule "
              "adds the payments a lender charges, each in whole cents with the last one settling "
              "the balance, so it comes to %3.")
        .arg(main, count, here);
}

} // namespace norvale::schedulewindow
