/*
 * Turns the main window's inputs into a loan in whole cents and millionths of a percent, and
 * refuses values a schedule cannot list. loanFromInputs converts the values and then passes the
 * result through checkedLoan, so both ways in give the same messages. The file also formats rates
 * and builds PeriodicRate, whose even denominator makes half-up interest rounding exact in
 * integers, with a 64-bit path for most balances and a 128-bit one past a precomputed limit. The
 * regular payment comes from the main window's own arithmetic, except at a zero rate, where it is
 * an exact division.
 */
#include "loan/schedule/Loan.h"

#include <QCoreApplication>

#include "loan/schedule/CoreArithmetic.h"

#include <QLocale>

#include <cmath>

namespace norvale::schedule {

namespace {

// Keeps balance × millionths well inside 128 bits.
constexpr qint64 maxRateMillionths = 1'000'000'000'000'000'000; // 10^12 percent

// Grouped as the user's locale groups, like every other figure in a message.
QString countText(qint64 count)
{
    return QLocale().toString(count);
}

} // namespace

// Checks run in a fixed order and the first failure wins, so a loan with no payments is named as
// such before any problem with its amount or rate. An amount of 0 passes.
Result<Loan> checkedLoan(const Loan &loan)
{
    if (loan.count <= 0)
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "A schedule needs at least one payment; the number of payments is %1.")
                .arg(countText(loan.count)));
    if (loan.count > maxPayments)
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "The schedule lists at most 1,000,000 payments; %1 payments are too "
                           "many to show.")
                .arg(countText(loan.count)));
    if (loan.amount < 0)
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "The amount borrowed is negative; a schedule needs an amount of 0 or "
                           "more."));
    if (loan.rateMillionths < 0)
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "The interest rate is negative; a schedule needs a rate of 0 or more."));
    if (loan.rateMillionths > maxRateMillionths)
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "The interest rate is too high to list a schedule for."));
    return loan;
}

Result<Loan> loanFromInputs(const LoanInputs &inputs)
{
    // NaN and infinities are refused before any conversion, since no sign or size test would catch
    // them.
    if (!std::isfinite(inputs.amount) || !std::isfinite(inputs.rate))
        return Result<Loan>::failure(
            QCoreApplication::translate("ScheduleMessages", "The amount or the rate is not a number; there is no schedule."));
    Loan loan;
    loan.frequency = inputs.frequency;
    loan.count = inputs.count;
    // Sign checks first, so that a negative value is named as such even when
    // it is also too large.
    if (inputs.count > 0 && inputs.count <= maxPayments && inputs.amount >= 0 && inputs.rate >= 0) {
        const std::optional<Cents> amount = centsFromValue(inputs.amount);
        if (!amount)
            return Result<Loan>::failure(
                QCoreApplication::translate("ScheduleMessages", "The amount borrowed is too large to list a schedule for."));
        loan.amount = *amount;
        // nearbyint rounds to the nearest millionth under the current rounding mode, giving 8.75 →
        // 8'750'000. The range test comes before the cast, so the cast never overflows.
        const long double millionths =
            std::nearbyint(static_cast<long double>(inputs.rate) * millionthsPerPercent);
        if (millionths > maxRateMillionths)
            return Result<Loan>::failure(
                QCoreApplication::translate("ScheduleMessages", "The interest rate is too high to list a schedule for."));
        loan.rateMillionths = static_cast<qint64>(millionths);
    } else {
        loan.amount = inputs.amount < 0 ? -1 : 0;
        loan.rateMillionths = inputs.rate < 0 ? -1 : 0;
    }
    return checkedLoan(loan);
}

double rateFromMillionths(qint64 rateMillionths)
{
    return static_cast<double>(rateMillionths) / millionthsPerPercent;
}

QString rateText(qint64 rateMillionths)
{
    // Example 6'812'500: the fraction 812500 is padded to "812500" and trailing zeros are chopped
    // down to "8125", giving "6.8125"; 8'750'000 keeps three decimals as "8.750".
    const qint64 fraction = rateMillionths % millionthsPerPercent;
    QString decimals = QStringLiteral("%1").arg(fraction < 0 ? -fraction : fraction, 6, 10,
                                                QChar(u'0'));
    while (decimals.size() > 3 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return QStringLiteral("%1.%2").arg(rateMillionths / millionthsPerPercent).arg(decimals);
}

// The denominator is 10^8 × the payments a year, always even. Example: 8.75 % monthly with a
// divisor of 12 is 8'750'000 / 1'200'000'000.
PeriodicRate::PeriodicRate(qint64 rateMillionths, calc::Frequency frequency)
    : PeriodicRate(rateMillionths,
                   100 * millionthsPerPercent * std::max(core::rateDivisor(frequency), 1), true)
{
}

// m_fastLimit is the largest balance b with b × numerator + half within 64 bits. A zero numerator
// takes maxCents, so every valid balance uses the narrow path and gets half / denominator, which
// is 0.
PeriodicRate::PeriodicRate(qint64 numerator, qint64 evenDenominator, bool)
    : m_numerator(numerator),
      m_denominator(evenDenominator),
      m_half(static_cast<quint64>(m_denominator / 2)),
      m_fastLimit(m_numerator > 0 ? (~quint64{0} - m_half) / static_cast<quint64>(m_numerator)
                                  : static_cast<quint64>(maxCents))
{
}

long double PeriodicRate::value() const
{
    return static_cast<long double>(m_numerator) / static_cast<long double>(m_denominator);
}

// Reached only past narrowLimit. The 128-bit product cannot overflow, but the interest may still
// pass maxCents, and then false is returned with interest left unchanged.
bool PeriodicRate::wideInterestOn(Cents balance, Cents &interest) const
{
    // The denominator is even, so adding its half rounds half-up exactly.
    const unsigned __int128 quotient =
        (static_cast<unsigned __int128>(balance) * static_cast<quint64>(m_numerator) + m_half) /
        static_cast<quint64>(m_denominator);
    if (quotient > static_cast<unsigned __int128>(maxCents))
        return false;
    interest = static_cast<Cents>(quotient);
    return true;
}

std::optional<double> mainWindowPayment(const Loan &loan)
{
    // The main window holds both as doubles of their decimal texts, which
    // these divisions reproduce exactly (each is correctly rounded).
    const double amount = static_cast<double>(loan.amount) / 100;
    // The int cast of the count holds, since checked counts are at most maxPayments.
    return core::mainWindowPayment(static_cast<int>(loan.count), loan.frequency, amount,
                                   rateFromMillionths(loan.rateMillionths));
}

// At a zero rate the payment is exact integer division, so no double is involved. Otherwise the
// main window's double is turned into cents, and any failure on the way becomes one message.
Result<Cents> regularPayment(const Loan &loan)
{
    if (loan.count <= 0)
        return Result<Cents>::failure(QCoreApplication::translate("ScheduleMessages", "There is no payment without payments."));
    if (loan.rateMillionths == 0)
        return divideHalfUp(loan.amount, loan.count);
    const std::optional<double> payment = mainWindowPayment(loan);
    const std::optional<Cents> cents = payment ? centsFromValue(*payment) : std::nullopt;
    if (!cents)
        return Result<Cents>::failure(
            QCoreApplication::translate("ScheduleMessages", "The payment cannot be calculated for these values."));
    return *cents;
}

// Uses the same divisor that labels the term in years, which is not core::rateDivisor.
int paymentsPerYear(calc::Frequency frequency)
{
    return calc::termLabelDivisor(frequency);
}

} // namespace norvale::schedule
