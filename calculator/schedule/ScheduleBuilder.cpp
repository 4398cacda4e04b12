// The schedule's rows, one period at a time, in whole cents.
#include "calculator/schedule/Schedule.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>

namespace norvale::schedule {

namespace {

QString tooLargeMessage()
{
    return QCoreApplication::translate("ScheduleMessages", "The schedule's figures grow too large to compute in cents.");
}

// One-offs sorted by payment number, several on one number added up, so
// the builder walks them with a cursor instead of searching each period.
std::vector<OneOffExtra> mergedOneOffs(const QList<OneOffExtra> &oneOffs)
{
    std::vector<OneOffExtra> merged(oneOffs.begin(), oneOffs.end());
    std::sort(merged.begin(), merged.end(), [](const OneOffExtra &a, const OneOffExtra &b) {
        return a.paymentNumber < b.paymentNumber;
    });
    std::vector<OneOffExtra> result;
    for (const OneOffExtra &extra : merged) {
        // The input is sorted, so equal payment numbers sit side by side and fold into one entry.
        // The sum saturates at maxCents: with amounts a = maxCents - 5 and b = 10, min(maxCents -
        // 5, maxCents - 10) + 10 gives maxCents, not an overflow.
        if (!result.empty() && result.back().paymentNumber == extra.paymentNumber)
            result.back().amount =
                std::min(result.back().amount, maxCents - extra.amount) + extra.amount;
        else
            result.push_back(extra);
    }
    return result;
}

// The last payment, at most count, that the recurring extra falls on; 0 when
// it falls on none.
qint64 lastRecurringPayment(const RecurringExtra &recurring, qint64 count)
{
    if (recurring.amount <= 0 || recurring.from > count)
        return 0;
    // Rounds down to the last hit of the from, from + every, … sequence: from 3, every 4, count 20
    // gives 3 + (17 / 4) * 4 = 19, so the extra lands on payments 3, 7, 11, 15 and 19.
    return recurring.from + (count - recurring.from) / recurring.every * recurring.every;
}

} // namespace

class ScheduleBuilder {
public:
    static Schedule build(const Loan &loan, const ExtraPayments &extras);
    static Schedule failed(QString message)
    {
        Schedule schedule;
        schedule.m_errorMessage = std::move(message);
        return schedule;
    }

private:
    static bool fillRows(Schedule &schedule, Cents payment);
    template <bool checked>
    static bool fillRows(Schedule &schedule, Cents payment, const PeriodicRate &rate);
    static void summarise(Schedule &schedule, Cents payment, Cents totalPaid, Cents totalExtra);
};

Schedule ScheduleBuilder::build(const Loan &loan, const ExtraPayments &extras)
{
    // Every check runs before any row is built, so a failed schedule carries only the first
    // problem's message: the loan, then the extras against its count, then the regular payment.
    const Result<Loan> checked = checkedLoan(loan);
    if (!checked)
        return failed(checked.message());
    if (const QString problem = extraPaymentsProblem(extras, loan.count); !problem.isEmpty())
        return failed(problem);
    const Result<Cents> payment = regularPayment(loan);
    if (!payment)
        return failed(payment.message());
    Schedule schedule;
    schedule.m_loan = loan;
    schedule.m_extras = extras;
    try {
        if (!fillRows(schedule, *payment))
            return failed(tooLargeMessage());
    } catch (const std::bad_alloc &) {
        // The reservation of count rows is what can run out of memory, and the message reports
        // that count.
        return failed(QCoreApplication::translate("ScheduleMessages", "There is not enough memory for a schedule of %1 payments.")
                          .arg(loan.count));
    }
    // Storage was reserved for count rows; after the repeated rows are folded into one, far fewer
    // are kept, so the spare is released.
    if (schedule.m_repeatCount > 0)
        schedule.m_rows.shrinkToFit();
    schedule.m_valid = true;
    return schedule;
}

bool ScheduleBuilder::fillRows(Schedule &schedule, const Cents payment)
{
    const Loan &loan = schedule.m_loan;
    const PeriodicRate rate(loan.rateThousandths, loan.frequency);
    // When the first payment covers the first interest, the balance never
    // rises, so no interest exceeds the first one; if count such interests
    // and the amount fit, no sum in the loop can overflow and the checks go.
    Cents firstInterest = 0;
    // Picks the loop without overflow checks only when it can be shown safe up front. The sum is
    // taken in __int128, so this test itself cannot overflow for any count.
    const bool boundedByTheFirstRow =
        static_cast<quint64>(loan.amount) <= rate.narrowLimit() &&
        rate.interestOn(loan.amount, firstInterest) && payment >= firstInterest &&
        loan.amount + static_cast<__int128>(firstInterest) * (loan.count + 1) <= maxCents;
    return boundedByTheFirstRow ? fillRows<false>(schedule, payment, rate)
                                : fillRows<true>(schedule, payment, rate);
}

template <bool checked>
bool ScheduleBuilder::fillRows(Schedule &schedule, const Cents payment, const PeriodicRate &rate)
{
    const Loan &loan = schedule.m_loan;
    const Cents perPayment = schedule.m_extras.perPayment;
    // The merged one-offs are walked with nextOneOff, which moves forward only when its payment
    // number equals the current period.
    const std::vector<OneOffExtra> oneOffs = mergedOneOffs(schedule.m_extras.oneOffs);
    auto nextOneOff = oneOffs.begin();
    const RecurringExtra &recurring = schedule.m_extras.recurring;
    const qint64 lastRecurring = lastRecurringPayment(recurring, loan.count);

    RowStore<ScheduleRow> &rows = schedule.m_rows;
    // Rows are written through a raw pointer into this reserved space, and setSize below records
    // how many were written.
    rows.reserve(static_cast<std::size_t>(loan.count));
    ScheduleRow *const firstRow = rows.data();
    ScheduleRow *out = firstRow;
    Cents balance = loan.amount;
    Cents cumulative = 0;
    Cents totalPaid = 0;
    Cents totalExtra = 0;
    const auto count = static_cast<qint32>(loan.count);
    for (qint32 period = 1; period <= count; ++period) {
        ScheduleRow row;
        row.period = period;
        Cents owed;
        if constexpr (checked) {
            // interestOn reports failure instead of wrapping, and the sum is overflow-checked, so
            // a false return becomes the "too large" message.
            if (!rate.interestOn(balance, row.interest) ||
                __builtin_add_overflow(balance, row.interest, &owed))
                return false;
        } else {
            row.interest = rate.narrowInterestOn(balance);
            owed = balance + row.interest;
        }
        // The final period, or any period whose payment covers everything owed, pays exactly what
        // is owed. Example: balance 100.00, interest 0.50, payment 200.00 gives a payment of
        // 100.50, a principal of 100.00 and a balance of 0.
        const bool last = period == count || owed <= payment;
        row.payment = last ? owed : payment;
        row.principal = row.payment - row.interest;
        // A principal of zero or less outside the last row means the balance does not fall.
        if (row.principal <= 0 && !last)
            schedule.m_warnings |= ScheduleWarning::NeverAmortises;
        // A payment below the interest adds to the balance.
        if constexpr (checked) {
            if (__builtin_sub_overflow(balance, row.principal, &balance))
                return false;
        } else {
            balance -= row.principal;
        }

        // The extra is this period's recurring amount plus any one-off and the recurring extra,
        // each addition saturating at maxCents. It is then capped at the balance, so an extra
        // never takes the balance below zero.
        Cents extra = perPayment;
        if (nextOneOff != oneOffs.end() && nextOneOff->paymentNumber == period) {
            extra = std::min(extra, maxCents - nextOneOff->amount) + nextOneOff->amount;
            ++nextOneOff;
        }
        if (period <= lastRecurring && period >= recurring.from &&
            (period - recurring.from) % recurring.every == 0)
            extra = std::min(extra, maxCents - recurring.amount) + recurring.amount;
        row.extra = std::min(extra, balance);
        balance -= row.extra;
        row.balance = balance;
        if constexpr (checked) {
            if (__builtin_add_overflow(cumulative, row.interest, &cumulative) ||
                __builtin_add_overflow(totalPaid, row.payment, &totalPaid) ||
                __builtin_add_overflow(totalPaid, row.extra, &totalPaid))
                return false;
        } else {
            cumulative += row.interest;
            totalPaid += row.payment + row.extra;
        }
        totalExtra += row.extra;
        row.cumulativeInterest = cumulative;
        *out++ = row;
        // Paid off early: no further rows are written, so fewer rows than count are stored.
        if (balance == 0)
            break;

        // With nothing paid off and no extra to come, every row up to the
        // last is this one again: keep it once instead of repeating it.
        const qint32 repeats = count - 1 - period;
        // The balance is unchanged here (principal and extra are both 0), so every row before the
        // final one would be the same. Example: count 360, period 10 gives repeats 349, and period
        // jumps to 359. The loop's ++period then builds row 360, where the last-row rule settles
        // everything owed.
        if (row.principal == 0 && row.extra == 0 && perPayment == 0 &&
            nextOneOff == oneOffs.end() && period >= lastRecurring && repeats > 0) {
            const __int128 repeatedInterest = static_cast<__int128>(row.interest) * repeats;
            const __int128 repeatedPaid = static_cast<__int128>(row.payment) * repeats;
            // The totals for the skipped rows are added in one step, checked in __int128 against
            // maxCents.
            if (cumulative + repeatedInterest > maxCents || totalPaid + repeatedPaid > maxCents)
                return false;
            // The index of the row just written, which stands for the repeated rows.
            schedule.m_repeatAfter = out - firstRow - 1;
            schedule.m_repeatCount = repeats;
            cumulative += static_cast<Cents>(repeatedInterest);
            totalPaid += static_cast<Cents>(repeatedPaid);
            period += repeats;
        }
    }
    // Records the number of rows written through out.
    rows.setSize(static_cast<std::size_t>(out - firstRow));
    summarise(schedule, payment, totalPaid, totalExtra);
    return true;
}

void ScheduleBuilder::summarise(Schedule &schedule, Cents payment, Cents totalPaid,
                                Cents totalExtra)
{
    ScheduleSummary &summary = schedule.m_summary;
    summary.regularPayment = payment;
    summary.paymentsMade = schedule.rowCount();
    // The last stored row is the final payment. Its cumulative interest already includes the
    // interest of the folded rows, because cumulative was raised before that row was built.
    summary.lastPayment = schedule.m_rows.back().payment;
    summary.totalInterest = schedule.m_rows.back().cumulativeInterest;
    summary.totalPaid = totalPaid;
    summary.totalExtra = totalExtra;
    // Example: 360 payments at 12 a year give 30.0 years.
    summary.payoffYears =
        static_cast<long double>(summary.paymentsMade) / paymentsPerYear(schedule.m_loan.frequency);
    if (payment == 0 && schedule.m_loan.amount > 0)
        schedule.m_warnings |= ScheduleWarning::PaymentRoundsToZero;
    // Balloon means the last payment is more than twice the regular one. Example: regular 500.00
    // and last 1200.00 give a difference of 700.00, which exceeds 500.00.
    if (summary.lastPayment - payment > payment)
        schedule.m_warnings |= ScheduleWarning::Balloon;
}

Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras)
{
    return ScheduleBuilder::build(loan, extras);
}

Schedule buildSchedule(const LoanInputs &inputs, const ExtraPayments &extras)
{
    // Input that cannot be read as a Loan gives a failed schedule with the reader's message, just
    // as a failed check in build does.
    const Result<Loan> loan = loanFromInputs(inputs);
    if (!loan)
        return ScheduleBuilder::failed(loan.message());
    return buildSchedule(*loan, extras);
}

} // namespace norvale::schedule
