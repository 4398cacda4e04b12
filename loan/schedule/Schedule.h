// An amortization schedule in whole cents: its rows, the totals summed from
// them, the warnings that go with it, or the reason there is none.
//
// Each period: interest = balance × periodic rate rounded half-up to the
// cent; principal = payment − interest; the extra (capped at the balance
// left) goes to principal too. The last row is payment number count, or
// the first row where balance + interest is at most the regular payment,
// or the row whose extra clears the balance; its payment is balance +
// interest, so the balance ends at exactly 0.00.
#pragma once

#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/LoanStructure.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/RowStore.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace norvale::schedule {

// One payment; 56 bytes.
struct ScheduleRow {
    Cents payment = 0; // the regular payment, or the last one
    Cents interest = 0;
    Cents principal = 0; // payment − interest
    Cents extra = 0;
    Cents balance = 0; // after this payment and its extra
    Cents cumulativeInterest = 0;
    qint32 period = 0; // 1 is the first payment
    // Which rate the row's interest is at: 0 the loan's, s the s-th rate
    // change applied (see Schedule::rateOf). Fills what would be padding.
    qint32 rateStep = 0;

    bool operator==(const ScheduleRow &) const = default;
};

struct ScheduleSummary {
    Cents regularPayment = 0;
    qint64 paymentsMade = 0;
    Cents lastPayment = 0;
    Cents totalInterest = 0;
    // Payments and extras together.
    Cents totalPaid = 0;
    Cents totalExtra = 0;
    // paymentsMade over the frequency's payments a year.
    long double payoffYears = 0;
    // The last payment when the structure asks for a balloon and the loan
    // runs to its last payment; 0 otherwise.
    Cents balloon = 0;
    // The regular payment in force at the end: after rate changes or a
    // lower payment it differs from regularPayment.
    Cents endingPayment = 0;
};

enum class ScheduleWarning {
    // The regular payment is 0.00 while something is owed.
    PaymentRoundsToZero = 0x1,
    // A regular payment's principal part is under one cent: the payment
    // does not pay the loan down.
    NeverAmortises = 0x2,
    // The last payment exceeds the regular one by more than one payment.
    Balloon = 0x4,
};
Q_DECLARE_FLAGS(ScheduleWarnings, ScheduleWarning)
Q_DECLARE_OPERATORS_FOR_FLAGS(ScheduleWarnings)

class Schedule {
public:
    // An empty, invalid schedule.
    Schedule() = default;

    bool isValid() const { return m_errorMessage.isEmpty() && m_valid; }
    // Why there is no schedule, in words; empty for a valid one.
    const QString &errorMessage() const { return m_errorMessage; }

    // The loan as scheduled: for accelerated biweekly payments the
    // biweekly loan, otherwise the loan given.
    const Loan &loan() const { return m_loan; }
    // The loan as given to buildSchedule.
    const Loan &givenLoan() const { return m_givenLoan; }
    const ExtraPayments &extras() const { return m_extras; }
    bool hasExtras() const { return !m_extras.isEmpty(); }
    const LoanStructure &structure() const { return m_structure; }
    const LenderConventions &conventions() const { return m_conventions; }
    // The start and first payment dates the day count counted from (each
    // from the other when only one was given); invalid without dates.
    const LoanDates &dates() const { return m_dates; }
    // True when a rate change applies, so the rate differs between rows.
    bool hasRateChanges() const { return m_rates.size() > 1; }
    // The annual rate of a row's interest, in millionths of a percent.
    qint64 rateOf(const ScheduleRow &row) const;
    // The highest annual rate any row has, in millionths of a percent.
    qint64 highestRate() const
    {
        return m_rates.isEmpty() ? m_loan.rateMillionths
                                 : *std::max_element(m_rates.begin(), m_rates.end());
    }
    // The rate changes applied, in order (those past the end left out).
    const QList<RateChange> &rateChanges() const { return m_appliedChanges; }

    qsizetype rowCount() const { return static_cast<qsizetype>(m_rows.size()) + m_repeatCount; }
    // index 0 is payment 1; index < rowCount().
    ScheduleRow row(qsizetype index) const;

    const ScheduleSummary &summary() const { return m_summary; }
    ScheduleWarnings warnings() const { return m_warnings; }
    // One sentence for each warning, in the order of ScheduleWarning, with
    // amounts written by money (the window passes its locale's form).
    QStringList warningMessages(const MoneyFormatter &money = plainCentsText) const;

    // Bytes the rows take, reserved capacity included.
    std::size_t rowMemoryBytes() const { return m_rows.capacity() * sizeof(ScheduleRow); }

private:
    friend class ScheduleBuilder;

    bool m_valid = false;
    QString m_errorMessage;
    Loan m_loan;
    Loan m_givenLoan;
    ExtraPayments m_extras;
    LoanStructure m_structure;
    LenderConventions m_conventions;
    LoanDates m_dates;
    // The loan's rate, then each applied change's.
    QList<qint64> m_rates;
    QList<RateChange> m_appliedChanges;
    RowStore<ScheduleRow> m_rows;
    // A loan that stops amortising repeats one row up to its last payment;
    // those rows are not stored: m_rows[m_repeatAfter] stands for the
    // m_repeatCount rows after it too, each one period and one interest on.
    qsizetype m_repeatAfter = 0;
    qsizetype m_repeatCount = 0;
    ScheduleSummary m_summary;
    ScheduleWarnings m_warnings;
};

// The schedule of a loan with its extras. Never throws; a loan or extras
// that cannot be listed give an invalid schedule with the reason.
Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras = {});
// The same with a structure; a plain structure gives the schedule above.
Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras,
                       const LoanStructure &structure);
// The same under a lender's conventions, with the first payment date (or
// invalid); default conventions give the schedule above.
Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras,
                       const LoanStructure &structure, const LenderConventions &conventions,
                       QDate firstPayment);
// The same from the main window's inputs.
Schedule buildSchedule(const LoanInputs &inputs, const ExtraPayments &extras = {},
                       const LoanStructure &structure = {});

// What the extras save against the same loan without them.
struct ExtrasSavings {
    Cents interestSaved = 0;
    qint64 paymentsSaved = 0;
};
// withoutExtras is the schedule of the same loan with no extras; build it
// once per loan and keep it while only the extras change.
ExtrasSavings savingsAgainst(const Schedule &withExtras, const Schedule &withoutExtras);

// An accelerated biweekly schedule against the same loan and extras paid
// monthly.
struct MonthlyComparison {
    qint64 monthlyPayments = 0;
    long double monthlyYears = 0;
    // Monthly interest less biweekly interest.
    Cents interestSaved = 0;
};
// The monthly schedule an accelerated biweekly one compares with.
Schedule monthlyCounterpart(const Schedule &biweekly);
MonthlyComparison compareWithMonthly(const Schedule &biweekly, const Schedule &monthly);

// A short note on how the schedule computes, for a tooltip.
QString arithmeticNote();

} // namespace norvale::schedule
