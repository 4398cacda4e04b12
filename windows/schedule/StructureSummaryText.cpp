/*
 * Builds the label and value pairs that describe a loan's structure for the schedule window.
 * structureInputItems reads the structure's inputs, and structureItems reads results of the
 * computed schedule. Each text is translated in the "StructureSummary" context, and numbers are
 * written with the given locale. An item is added only for a feature that is present, so a loan
 * with none of them gives an empty list.
 */
#include "windows/schedule/StructureSummaryText.h"

#include "loan/core/NumberText.h"
#include "windows/common/ScheduleFormat.h"

#include <QCoreApplication>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

namespace {

// The %n forms of translate take an int, but counts here are qint64. Clamping to maxPayments
// before the cast keeps an oversized count from wrapping to a wrong or negative number.
int countForTr(qint64 count)
{
    return static_cast<int>(std::min<qint64>(count, maxPayments));
}

} // namespace

QString percentText(qint64 rateMillionths, const calc::NumberLocale &locale)
{
    // Every '.' in rateText's output becomes the locale's decimal separator, so a comma locale
    // reads the rate with a comma, followed by a percent sign.
    return QString(rateText(rateMillionths)).replace(u'.', locale.decimalSeparator) + u'%';
}

QList<SummaryItem> structureInputItems(const Schedule &schedule, const calc::NumberLocale &locale)
{
    const LoanStructure &structure = schedule.structure();
    QList<SummaryItem> items;
    if (!structure.rateChanges.isEmpty()) {
        QStringList changes;
        // The changes are listed in the order appliedRateChanges returns them, given the largest
        // qint64 as its second argument. Each change shows its rate and the payment it starts
        // from.
        for (const RateChange &change :
             appliedRateChanges(structure.rateChanges, std::numeric_limits<qint64>::max()))
            changes << QCoreApplication::translate("StructureSummary", "%1 from payment %2")
                           .arg(percentText(change.rateMillionths, locale),
                                groupedNumber(change.paymentNumber, locale));
        items.append({QCoreApplication::translate("StructureSummary", "Rate changes"),
                      changes.join(QStringLiteral(", "))});
    }
    if (structure.interestOnly > 0)
        items.append({QCoreApplication::translate("StructureSummary", "Interest only"),
                      QCoreApplication::translate("StructureSummary", "the first %n payments",
                                                  nullptr, countForTr(structure.interestOnly))});
    // When both a balloon term and a balloon payment are set, two items labelled "Balloon" appear,
    // one for each.
    if (structure.balloonOver > 0)
        items.append({QCoreApplication::translate("StructureSummary", "Balloon"),
                      QCoreApplication::translate("StructureSummary", "amortized over %n payments",
                                                  nullptr, countForTr(structure.balloonOver))});
    if (structure.balloonPayment > 0)
        items.append({QCoreApplication::translate("StructureSummary", "Balloon"),
                      QCoreApplication::translate("StructureSummary", "payment of %1")
                          .arg(moneyText(structure.balloonPayment, locale))});
    // Only the lower-payment effect is named; any other extra effect adds no item.
    if (structure.extraEffect == ExtraEffect::LowerPayment)
        items.append({QCoreApplication::translate("StructureSummary", "Extras"),
                      QCoreApplication::translate("StructureSummary", "lower the payment")});
    if (structure.acceleratedBiweekly)
        items.append({QCoreApplication::translate("StructureSummary", "Payments"),
                      QCoreApplication::translate(
                          "StructureSummary",
                          "accelerated biweekly: half the monthly payment every two weeks")});
    return items;
}

QList<SummaryItem> structureItems(const Schedule &schedule, const Schedule *monthly,
                                  const calc::NumberLocale &locale)
{
    const ScheduleSummary &summary = schedule.summary();
    QList<SummaryItem> items;
    // This item is shown only when the last payment differs from the regular one, for example
    // after a balloon or a final rounding.
    if (summary.endingPayment != summary.regularPayment)
        items.append({QCoreApplication::translate("StructureSummary", "Payment at the end"),
                      moneyText(summary.endingPayment, locale)});
    // This item follows the structure, not the result. A balloon that was set but came to zero or
    // less in the summary is reported as repaid early.
    if (schedule.structure().hasBalloon())
        items.append({QCoreApplication::translate("StructureSummary", "Balloon payment"),
                      summary.balloon > 0
                          ? moneyText(summary.balloon, locale)
                          : QCoreApplication::translate("StructureSummary", "none, repaid early")});
    // The monthly comparison needs a valid monthly schedule. A null or invalid one leaves out both
    // comparison items.
    if (monthly && monthly->isValid()) {
        const MonthlyComparison comparison = compareWithMonthly(schedule, *monthly);
        items.append({QCoreApplication::translate("StructureSummary", "Monthly instead"),
                      QCoreApplication::translate("StructureSummary", "%n payments", nullptr,
                                                  countForTr(comparison.monthlyPayments)) +
                          QStringLiteral(", ") +
                          QCoreApplication::translate("StructureSummary", "%1 years")
                              .arg(calc::termYearsText(comparison.monthlyYears, locale))});
        items.append(
            {QCoreApplication::translate("StructureSummary", "Interest saved against monthly"),
             moneyText(comparison.interestSaved, locale)});
    }
    return items;
}

} // namespace norvale::schedulewindow
