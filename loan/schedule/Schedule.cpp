/*
 * Reads a built schedule back and compares schedules. Rows come from the row store, with one
 * stored row standing in for a compressed run of repeated rows; a row's rate step picks its rate
 * from the schedule's rates; warning flags become translated sentences. The comparisons take their
 * figures from the summaries of two schedules that are already built, and monthlyCounterpart
 * builds the second one for the biweekly comparison.
 */
#include "loan/schedule/Schedule.h"

#include <QCoreApplication>

namespace norvale::schedule {

ScheduleRow Schedule::row(qsizetype index) const
{
    // Rows up to and including m_repeatAfter are stored at their own index. Example: with
    // m_repeatAfter 5 and m_repeatCount 10, index 5 reads stored row 5.
    if (index <= m_repeatAfter || m_repeatCount == 0)
        return m_rows[static_cast<std::size_t>(index)];
    // Past the repeated run, the stored rows sit m_repeatCount places earlier: index 16 reads
    // stored row 6.
    if (index > m_repeatAfter + m_repeatCount)
        return m_rows[static_cast<std::size_t>(index - m_repeatCount)];
    // A repeated row: the same payment, one more period of the same interest.
    ScheduleRow row = m_rows[static_cast<std::size_t>(m_repeatAfter)];
    // Index 8 gives steps 3: the period moves 3 on, and the cumulative interest gains 3 × the
    // row's interest.
    const qsizetype steps = index - m_repeatAfter;
    row.period += static_cast<qint32>(steps);
    row.cumulativeInterest += row.interest * steps;
    return row;
}

qint64 Schedule::rateOf(const ScheduleRow &row) const
{
    // Step 0, or a step outside the list, gives the loan's own rate.
    if (row.rateStep <= 0 || row.rateStep >= m_rates.size())
        return m_loan.rateMillionths;
    return m_rates[row.rateStep];
}

QStringList Schedule::warningMessages(const MoneyFormatter &money) const
{
    QStringList messages;
    if (m_warnings.testFlag(ScheduleWarning::PaymentRoundsToZero))
        messages << QCoreApplication::translate("ScheduleMessages", "The payment rounds to 0.00: the payments repay nothing, and "
                                   "the whole amount falls due with the last payment.");
    if (m_warnings.testFlag(ScheduleWarning::NeverAmortises))
        messages << QCoreApplication::translate("ScheduleMessages", "Less than one cent of a payment goes to principal: the "
                                   "payments do not pay the loan down.");
    if (m_warnings.testFlag(ScheduleWarning::Balloon))
        messages << QCoreApplication::translate("ScheduleMessages", "The last payment of %1 is more than twice the regular "
                                   "payment of %2: a balloon payment.")
                        .arg(money(m_summary.lastPayment), money(m_summary.regularPayment));
    return messages;
}

ExtrasSavings savingsAgainst(const Schedule &withExtras, const Schedule &withoutExtras)
{
    // If either schedule is invalid, the result is zero savings.
    if (!withExtras.isValid() || !withoutExtras.isValid())
        return {};
    return {withoutExtras.summary().totalInterest - withExtras.summary().totalInterest,
            withoutExtras.summary().paymentsMade - withExtras.summary().paymentsMade};
}

Schedule monthlyCounterpart(const Schedule &biweekly)
{
    LoanStructure structure = biweekly.structure();
    structure.acceleratedBiweekly = false;
    // The monthly loan starts on the same day and counts the same way.
    LenderConventions conventions = biweekly.conventions();
    // Pinning the start date to the one resolved keeps both loans on the same day, even when only
    // a first payment date was given.
    conventions.startDate = biweekly.dates().start;
    // The given loan keeps the original count and frequency, and the invalid first payment date
    // lets the dates follow from the start.
    return buildSchedule(biweekly.givenLoan(), biweekly.extras(), structure, conventions, {});
}

MonthlyComparison compareWithMonthly(const Schedule &biweekly, const Schedule &monthly)
{
    if (!biweekly.isValid() || !monthly.isValid())
        return {};
    return {monthly.summary().paymentsMade, monthly.summary().payoffYears,
            monthly.summary().totalInterest - biweekly.summary().totalInterest};
}

QString arithmeticNote()
{
    return QCoreApplication::translate("ScheduleMessages", "Figures are in whole cents, rounded half-up. The regular payment is the calculator's "
        "payment rounded to the cent. Each period's interest is the balance times the periodic "
        "rate, rounded to the cent; the rest of the payment, and any extra, pays down the "
        "balance. The last payment is the balance left plus its interest, so the loan ends at "
        "exactly 0.00; the totals add up the rows.");
}

} // namespace norvale::schedule
