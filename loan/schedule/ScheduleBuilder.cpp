// The schedule's rows, one period at a time, in whole cents.
#include "loan/schedule/Schedule.h"

#include "loan/schedule/RowInterest.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <new>
#include <type_traits>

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
    return recurring.from + (count - recurring.from) / recurring.every * recurring.every;
}

// The payment a dated extra goes with: the first whose date is on or after
// it; 0 when it is after the last payment.
qint64 paymentOnOrAfter(const RowInterest &dates, QDate date, qint64 count)
{
    qint64 low = 1;
    qint64 high = count;
    if (dates.dateOf(count) < date)
        return 0;
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (dates.dateOf(middle) < date)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

// The extras as the walk meets them: one-offs by payment number (the dated
// ones that go with a payment among them) and those paid on their own date
// inside a period under an actual day count.
struct WalkExtras {
    std::vector<OneOffExtra> oneOffs;
    std::vector<EarlyExtra> early;
};

// Where the builder stands between stretches of periods that share one
// rate and one payment.
struct Walk {
    Cents balance = 0;
    Cents cumulative = 0;
    Cents totalPaid = 0;
    Cents totalExtra = 0;
    // The regular payment in force.
    Cents payment = 0;
    // The next period to compute.
    qint32 period = 1;
    qint32 rateStep = 0;
    ScheduleRow *out = nullptr;
    std::vector<OneOffExtra>::const_iterator nextOneOff;
    std::vector<OneOffExtra>::const_iterator oneOffsEnd;
    const EarlyExtra *nextEarly = nullptr;
    const EarlyExtra *earlyEnd = nullptr;
    // The balance reached 0.00.
    bool closed = false;
    // The last row carried an extra and extras lower the payment.
    bool recastDue = false;
};

class ScheduleBuilder {
public:
    static Schedule build(const Loan &loan, const ExtraPayments &extras,
                          const LoanStructure &structure, const LenderConventions &conventions,
                          QDate firstPayment);
    static Schedule failed(QString message)
    {
        Schedule schedule;
        schedule.m_errorMessage = std::move(message);
        return schedule;
    }

private:
    static bool fillRows(Schedule &schedule, Cents payment, const WalkExtras &extras, bool counted);
    // The structure's stretches one after the other; a message when a
    // recomputed payment fails, "" when the figures grow too large. With
    // counted, each row's interest follows the schedule's conventions.
    static std::optional<QString> fillStructured(Schedule &schedule, Cents payment,
                                                 qint64 amortizeOver, const WalkExtras &extras,
                                                 bool counted);
    // Periods walk.period..end at one rate; stops early when the balance
    // is repaid or, with recast, after a row that carried an extra.
    template <bool checked, bool structured, class Rate>
    static bool runStretch(Schedule &schedule, Walk &walk, qint32 end, const Rate &rate,
                           bool interestOnly, bool recast);
    // The extras of the walk, dated ones placed by the schedule's dates; a
    // message when a date falls outside the loan.
    static std::optional<QString> placeExtras(const Schedule &schedule, WalkExtras &extras);
    // Whether a stretch from walk at rate can skip the overflow checks.
    static bool boundedStretch(const Walk &walk, const PeriodicRate &rate, qint64 count,
                               bool interestOnly);
    static void startWalk(Schedule &schedule, Walk &walk, const WalkExtras &extras);
    static void summarise(Schedule &schedule, Cents payment, Cents lastPayment, Cents totalPaid,
                          Cents totalExtra);
};

Schedule ScheduleBuilder::build(const Loan &loan, const ExtraPayments &extras,
                                const LoanStructure &structure,
                                const LenderConventions &conventions, QDate firstPayment)
{
    const Result<Loan> checked = checkedLoan(loan);
    if (!checked)
        return failed(checked.message());
    if (const QString problem = extraPaymentsProblem(extras, loan.count); !problem.isEmpty())
        return failed(problem);
    if (const QString problem = loanStructureProblem(structure, loan); !problem.isEmpty())
        return failed(problem);
    const Loan scheduled = structure.acceleratedBiweekly ? acceleratedBiweeklyLoan(loan) : loan;
    if (const QString problem = conventionsProblem(conventions, scheduled.frequency);
        !problem.isEmpty())
        return failed(problem);
    const Result<LoanDates> dates =
        resolvedDates(conventions.startDate, firstPayment, scheduled.frequency);
    if (!dates)
        return failed(dates.message());
    if (!dates->hasDates() &&
        (conventions.dayCount != DayCount::PerPeriod || !extras.dated.isEmpty()))
        return failed(QCoreApplication::translate(
            "ScheduleMessages",
            "A day count or an extra paid on a date needs the loan's dates: give the start date "
            "or the first payment date."));
    // The payment the loan starts from: over the balloon's longer count, as
    // typed, half the monthly one, or the plain loan's.
    Loan paymentLoan = loan;
    if (structure.balloonOver > 0)
        paymentLoan.count = structure.balloonOver;
    const Result<Cents> payment = structure.balloonPayment > 0
                                      ? Result<Cents>(structure.balloonPayment)
                                      : conventionPayment(paymentLoan, conventions);
    if (!payment)
        return failed(payment.message());
    Schedule schedule;
    schedule.m_loan = scheduled;
    schedule.m_givenLoan = loan;
    schedule.m_extras = extras;
    schedule.m_structure = structure;
    schedule.m_conventions = conventions;
    schedule.m_dates = *dates;
    schedule.m_appliedChanges = appliedRateChanges(structure.rateChanges, scheduled.count);
    schedule.m_rates << loan.rateMillionths;
    for (const RateChange &change : std::as_const(schedule.m_appliedChanges))
        schedule.m_rates << change.rateMillionths;
    WalkExtras walkExtras;
    if (const std::optional<QString> problem = placeExtras(schedule, walkExtras))
        return failed(*problem);
    // Under the default rule every row's interest is one fixed fraction of
    // the balance, which the fast walk computes.
    const bool counted =
        !figuresAsDefault(conventions, scheduled.frequency) || !walkExtras.early.empty();
    try {
        if (structure.isPlain()) {
            if (!fillRows(schedule, *payment, walkExtras, counted))
                return failed(tooLargeMessage());
        } else {
            const Cents start =
                structure.acceleratedBiweekly ? divideHalfUp(*payment, 2) : *payment;
            const std::optional<QString> problem =
                fillStructured(schedule, start, paymentLoan.count, walkExtras, counted);
            if (problem)
                return failed(problem->isEmpty() ? tooLargeMessage() : *problem);
        }
    } catch (const std::bad_alloc &) {
        return failed(QCoreApplication::translate("ScheduleMessages", "There is not enough memory for a schedule of %1 payments.")
                          .arg(scheduled.count));
    }
    if (schedule.m_repeatCount > 0)
        schedule.m_rows.shrinkToFit();
    schedule.m_valid = true;
    return schedule;
}

std::optional<QString> ScheduleBuilder::placeExtras(const Schedule &schedule, WalkExtras &extras)
{
    QList<OneOffExtra> oneOffs = schedule.m_extras.oneOffs;
    const Loan &loan = schedule.m_loan;
    const RowInterest dates(loan.rateMillionths, loan.frequency, schedule.m_conventions,
                            schedule.m_dates);
    const bool actual = schedule.m_conventions.dayCount == DayCount::Actual365 ||
                        schedule.m_conventions.dayCount == DayCount::Actual360 ||
                        schedule.m_conventions.dayCount == DayCount::ActualActual;
    for (const DatedExtra &extra : schedule.m_extras.dated) {
        const QLocale locale;
        if (extra.date <= schedule.m_dates.start)
            return QCoreApplication::translate("ScheduleMessages",
                                               "An extra on %1 is not after the loan's start "
                                               "on %2.")
                .arg(locale.toString(extra.date, QLocale::ShortFormat),
                     locale.toString(schedule.m_dates.start, QLocale::ShortFormat));
        const qint64 period = paymentOnOrAfter(dates, extra.date, loan.count);
        if (period == 0)
            return QCoreApplication::translate("ScheduleMessages",
                                               "An extra on %1 comes after the last payment "
                                               "on %2.")
                .arg(locale.toString(extra.date, QLocale::ShortFormat),
                     locale.toString(dates.dateOf(loan.count), QLocale::ShortFormat));
        if (actual && dates.dateOf(period) != extra.date)
            extras.early.push_back({period, extra.date, extra.amount});
        else
            oneOffs.append({period, extra.amount});
    }
    std::sort(extras.early.begin(), extras.early.end(),
              [](const EarlyExtra &a, const EarlyExtra &b) { return a.date < b.date; });
    extras.oneOffs = mergedOneOffs(oneOffs);
    return std::nullopt;
}

void ScheduleBuilder::startWalk(Schedule &schedule, Walk &walk, const WalkExtras &extras)
{
    schedule.m_rows.reserve(static_cast<std::size_t>(schedule.m_loan.count));
    walk.out = schedule.m_rows.data();
    walk.balance = schedule.m_loan.amount;
    walk.nextOneOff = extras.oneOffs.begin();
    walk.oneOffsEnd = extras.oneOffs.end();
    walk.nextEarly = extras.early.data();
    walk.earlyEnd = extras.early.data() + extras.early.size();
}

bool ScheduleBuilder::fillRows(Schedule &schedule, const Cents payment, const WalkExtras &extras,
                               const bool counted)
{
    const Loan &loan = schedule.m_loan;
    Walk walk;
    startWalk(schedule, walk, extras);
    walk.payment = payment;
    const auto count = static_cast<qint32>(loan.count);
    bool ok = false;
    if (counted) {
        const RowInterest interest(loan.rateMillionths, loan.frequency, schedule.m_conventions,
                                   schedule.m_dates);
        // Days counted on a calendar of equal steps: a year of daily rows
        // share one fraction, so they take the plain walk at that rate.
        qint64 numerator = 0;
        qint64 denominator = 1;
        ok = true;
        while (ok && !walk.closed && walk.period <= count) {
            const qint64 end = interest.inStretches() && extras.early.empty()
                                   ? interest.stretchFrom(walk.period, count, numerator,
                                                          denominator)
                                   : 0;
            if (end == 0) {
                ok = runStretch<true, false>(schedule, walk, count, interest, false, false);
                break;
            }
            const PeriodicRate rate(numerator, denominator, true);
            ok = boundedStretch(walk, rate, count, false)
                     ? runStretch<false, false>(schedule, walk, static_cast<qint32>(end), rate,
                                                false, false)
                     : runStretch<true, false>(schedule, walk, static_cast<qint32>(end), rate,
                                               false, false);
        }
    } else {
        const PeriodicRate rate(loan.rateMillionths, loan.frequency);
        ok = boundedStretch(walk, rate, loan.count, false)
                 ? runStretch<false, false>(schedule, walk, count, rate, false, false)
                 : runStretch<true, false>(schedule, walk, count, rate, false, false);
    }
    if (!ok)
        return false;
    schedule.m_rows.setSize(static_cast<std::size_t>(walk.out - schedule.m_rows.data()));
    summarise(schedule, payment, payment, walk.totalPaid, walk.totalExtra);
    return true;
}

bool ScheduleBuilder::boundedStretch(const Walk &walk, const PeriodicRate &rate, qint64 count,
                                     bool interestOnly)
{
    // When the first payment covers the first interest, the balance never
    // rises, so no interest exceeds the first one; if the periods left of
    // such interests and what is owed and paid so far fit, no sum in the
    // stretch can overflow and the checks go.
    Cents firstInterest = 0;
    const qint64 left = count - walk.period + 1;
    return static_cast<quint64>(walk.balance) <= rate.narrowLimit() &&
           rate.interestOn(walk.balance, firstInterest) &&
           (interestOnly || walk.payment >= firstInterest) &&
           static_cast<__int128>(walk.balance) + walk.cumulative + walk.totalPaid +
                   static_cast<__int128>(firstInterest) * (left + 1) <=
               maxCents;
}

std::optional<QString> ScheduleBuilder::fillStructured(Schedule &schedule, Cents payment,
                                                       const qint64 amortizeOver,
                                                       const WalkExtras &extras, const bool counted)
{
    const Loan &loan = schedule.m_loan;
    const LoanStructure &structure = schedule.m_structure;
    Walk walk;
    startWalk(schedule, walk, extras);
    walk.payment = payment;
    const auto count = static_cast<qint32>(loan.count);
    const auto interestOnly = static_cast<qint32>(structure.interestOnly);
    const bool recast = structure.extraEffect == ExtraEffect::LowerPayment;
    // A typed balloon payment stays as typed, whatever the rate.
    const bool recomputes = structure.balloonPayment == 0;
    const QList<RateChange> &changes = schedule.m_appliedChanges;
    qsizetype nextChange = 0;
    qint64 rate = loan.rateMillionths;
    // The first payment that pays principal, for the summary.
    std::optional<Cents> firstRegular;

    while (!walk.closed && walk.period <= count) {
        const qint32 period = walk.period;
        bool recompute = walk.recastDue || (interestOnly > 0 && period == interestOnly + 1);
        walk.recastDue = false;
        if (nextChange < changes.size() && changes[nextChange].paymentNumber == period) {
            rate = changes[nextChange].rateMillionths;
            ++walk.rateStep;
            ++nextChange;
            recompute = true;
        }
        const bool inInterestOnly = period <= interestOnly;
        if (recompute && recomputes && !inInterestOnly) {
            // The level payment that repays the balance over the payments
            // left to the amortization's end, at the rate now in force.
            const Loan rest{walk.balance, loan.frequency, amortizeOver - period + 1, rate};
            const Result<Cents> level =
                counted ? conventionPayment(rest, schedule.m_conventions) : regularPayment(rest);
            if (!level)
                return level.message();
            walk.payment = *level;
        }
        if (!inInterestOnly && !firstRegular)
            firstRegular = walk.payment;
        qint32 end = inInterestOnly ? interestOnly : count;
        if (nextChange < changes.size())
            end = std::min(end, static_cast<qint32>(changes[nextChange].paymentNumber - 1));
        bool ok = false;
        if (counted) {
            const RowInterest interest(rate, loan.frequency, schedule.m_conventions,
                                       schedule.m_dates);
            ok = runStretch<true, true>(schedule, walk, end, interest, inInterestOnly, recast);
        } else {
            const PeriodicRate periodic(rate, loan.frequency);
            ok =
                boundedStretch(walk, periodic, loan.count, inInterestOnly)
                    ? runStretch<false, true>(schedule, walk, end, periodic, inInterestOnly, recast)
                    : runStretch<true, true>(schedule, walk, end, periodic, inInterestOnly, recast);
        }
        if (!ok)
            return QString();
    }
    schedule.m_rows.setSize(static_cast<std::size_t>(walk.out - schedule.m_rows.data()));
    summarise(schedule, firstRegular.value_or(walk.payment), walk.payment, walk.totalPaid,
              walk.totalExtra);
    return std::nullopt;
}

template <bool checked, bool structured, class Rate>
bool ScheduleBuilder::runStretch(Schedule &schedule, Walk &walk, const qint32 end, const Rate &rate,
                                 const bool interestOnly, const bool recast)
{
    // Under a lender's conventions each row's interest has its own days.
    constexpr bool counted = std::is_same_v<Rate, RowInterest>;
    auto nextEarly = walk.nextEarly;
    const EarlyExtra *const earlyEnd = walk.earlyEnd;
    const Loan &loan = schedule.m_loan;
    const Cents perPayment = schedule.m_extras.perPayment;
    const RecurringExtra &recurring = schedule.m_extras.recurring;
    const qint64 lastRecurring = lastRecurringPayment(recurring, loan.count);
    auto nextOneOff = walk.nextOneOff;
    const auto oneOffsEnd = walk.oneOffsEnd;
    const Cents payment = walk.payment;

    ScheduleRow *const firstRow = schedule.m_rows.data();
    ScheduleRow *out = walk.out;
    Cents balance = walk.balance;
    Cents cumulative = walk.cumulative;
    Cents totalPaid = walk.totalPaid;
    Cents totalExtra = walk.totalExtra;
    const auto count = static_cast<qint32>(loan.count);
    qint32 period = walk.period;
    for (; period <= end; ++period) {
        ScheduleRow row;
        row.period = period;
        if constexpr (structured)
            row.rateStep = walk.rateStep;
        Cents owed;
        // Extras paid on their own date inside the period, before the payment.
        Cents early = 0;
        if constexpr (counted) {
            const auto first = nextEarly;
            while (nextEarly != earlyEnd && nextEarly->period <= period)
                ++nextEarly;
            if (!rate.interestOn(period, balance, first, nextEarly, row.interest, early))
                return false;
            balance -= early;
            if (__builtin_add_overflow(balance, row.interest, &owed))
                return false;
        } else if constexpr (checked) {
            if (!rate.interestOn(balance, row.interest) ||
                __builtin_add_overflow(balance, row.interest, &owed))
                return false;
        } else {
            row.interest = rate.narrowInterestOn(balance);
            owed = balance + row.interest;
        }
        bool last;
        if (structured && interestOnly) {
            // The balance is above 0.00 here, so this is never the last.
            last = false;
            row.payment = row.interest;
        } else {
            last = period == count || owed <= payment;
            row.payment = last ? owed : payment;
        }
        row.principal = row.payment - row.interest;
        if (row.principal <= 0 && !last && !(structured && interestOnly))
            schedule.m_warnings |= ScheduleWarning::NeverAmortises;
        // A payment below the interest adds to the balance.
        if constexpr (checked) {
            if (__builtin_sub_overflow(balance, row.principal, &balance))
                return false;
        } else {
            balance -= row.principal;
        }

        Cents extra = perPayment;
        if (nextOneOff != oneOffsEnd && nextOneOff->paymentNumber == period) {
            extra = std::min(extra, maxCents - nextOneOff->amount) + nextOneOff->amount;
            ++nextOneOff;
        }
        if (period <= lastRecurring && period >= recurring.from &&
            (period - recurring.from) % recurring.every == 0)
            extra = std::min(extra, maxCents - recurring.amount) + recurring.amount;
        row.extra = std::min(extra, balance);
        balance -= row.extra;
        row.extra += early;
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
        if (balance == 0) {
            walk.closed = true;
            ++period;
            break;
        }
        if constexpr (structured) {
            if (recast && row.extra > 0) {
                walk.recastDue = true;
                ++period;
                break;
            }
        }

        // With nothing paid off and no extra or change to come, every row
        // up to the last is this one again: keep it once instead of
        // repeating it.
        const qint32 repeats = count - 1 - period;
        if (!counted && row.principal == 0 && row.extra == 0 && perPayment == 0 &&
            nextOneOff == oneOffsEnd && period >= lastRecurring && repeats > 0 && end == count &&
            !(structured && interestOnly)) {
            const __int128 repeatedInterest = static_cast<__int128>(row.interest) * repeats;
            const __int128 repeatedPaid = static_cast<__int128>(row.payment) * repeats;
            if (cumulative + repeatedInterest > maxCents || totalPaid + repeatedPaid > maxCents)
                return false;
            schedule.m_repeatAfter = out - firstRow - 1;
            schedule.m_repeatCount = repeats;
            cumulative += static_cast<Cents>(repeatedInterest);
            totalPaid += static_cast<Cents>(repeatedPaid);
            period += repeats;
        }
    }
    walk.period = period;
    walk.out = out;
    walk.balance = balance;
    walk.cumulative = cumulative;
    walk.totalPaid = totalPaid;
    walk.totalExtra = totalExtra;
    walk.nextOneOff = nextOneOff;
    walk.nextEarly = nextEarly;
    return true;
}

void ScheduleBuilder::summarise(Schedule &schedule, Cents payment, Cents lastPayment,
                                Cents totalPaid, Cents totalExtra)
{
    ScheduleSummary &summary = schedule.m_summary;
    summary.regularPayment = payment;
    summary.endingPayment = lastPayment;
    summary.paymentsMade = schedule.rowCount();
    summary.lastPayment = schedule.m_rows.back().payment;
    summary.totalInterest = schedule.m_rows.back().cumulativeInterest;
    summary.totalPaid = totalPaid;
    summary.totalExtra = totalExtra;
    summary.payoffYears =
        static_cast<long double>(summary.paymentsMade) / paymentsPerYear(schedule.m_loan.frequency);
    if (payment == 0 && schedule.m_loan.amount > 0)
        schedule.m_warnings |= ScheduleWarning::PaymentRoundsToZero;
    // A balloon asked for is a figure of the summary, not a warning.
    const LoanStructure &structure = schedule.m_structure;
    if (structure.hasBalloon()) {
        if (summary.paymentsMade == schedule.m_loan.count)
            summary.balloon = summary.lastPayment;
    } else if (summary.lastPayment - lastPayment > lastPayment) {
        schedule.m_warnings |= ScheduleWarning::Balloon;
    }
}

Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras)
{
    return ScheduleBuilder::build(loan, extras, {}, {}, {});
}

Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras,
                       const LoanStructure &structure)
{
    return ScheduleBuilder::build(loan, extras, structure, {}, {});
}

Schedule buildSchedule(const Loan &loan, const ExtraPayments &extras,
                       const LoanStructure &structure, const LenderConventions &conventions,
                       QDate firstPayment)
{
    return ScheduleBuilder::build(loan, extras, structure, conventions, firstPayment);
}

Schedule buildSchedule(const LoanInputs &inputs, const ExtraPayments &extras,
                       const LoanStructure &structure)
{
    const Result<Loan> loan = loanFromInputs(inputs);
    if (!loan)
        return ScheduleBuilder::failed(loan.message());
    return buildSchedule(*loan, extras, structure);
}

} // namespace norvale::schedule
