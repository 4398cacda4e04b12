/*
 * Implements a lender's conventions for a schedule: checking them against the payment frequency,
 * pairing the start date with the first payment date, counting 30/360 days, compounding the
 * periodic rate, rounding integer quotients by a chosen rule, and finding the level payment under
 * a payment rounding rule. conventionPayment hands back regularPayment(loan) whenever neither
 * compounding nor payment rounding changes the figure, so default conventions reproduce the main
 * window's payment. The rest turns each option into translated names for display and into fixed
 * untranslated words for data, one table serving both directions for the latter.
 */
#include "loan/schedule/LenderConventions.h"

#include "loan/schedule/CoreArithmetic.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/PaymentDates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace norvale::schedule {

namespace {

// Payments a year that divide the annual rate; 1 for "Constant", whose
// annual rate is the rate per period.
int rateDivisorOf(calc::Frequency frequency)
{
    // conventionsProblem treats a rateDivisor of 0 as the Constant frequency, so clamping to 1
    // keeps the division defined and leaves the annual rate as the rate per period.
    return std::max(core::rateDivisor(frequency), 1);
}

// Compounding as many times a year as there are payments is the plain per-period rate, so it
// counts as no compounding; for example, 12 a year on a frequency whose divisor is 12 gives false.
bool compounds(const LenderConventions &conventions, calc::Frequency frequency)
{
    return conventions.compoundingPerYear > 0 &&
           conventions.compoundingPerYear != core::rateDivisor(frequency);
}

} // namespace

// All four conditions must hold. startDate and paymentMultiple are not looked at: a start date
// changes no figure, and the multiple only matters under UpToMultiple, which already fails the
// rounding test.
bool figuresAsDefault(const LenderConventions &conventions, calc::Frequency frequency)
{
    return conventions.dayCount == DayCount::PerPeriod && !compounds(conventions, frequency) &&
           conventions.paymentRounding == PaymentRounding::NearestCent &&
           conventions.interestRounding == InterestRounding::HalfUp;
}

// Returns the first problem found, in this order, so a day count on a calendarless frequency is
// named before any compounding problem. The multiple is only checked under UpToMultiple. The check
// against a rateDivisor of 0 also keeps conventionPayment from dividing by zero in compoundedRate.
QString conventionsProblem(const LenderConventions &conventions, calc::Frequency frequency)
{
    if (conventions.dayCount != DayCount::PerPeriod && !PaymentDates::hasCalendar(frequency))
        return QCoreApplication::translate(
                   "LenderConventions",
                   "A day count other than \"Per period\" needs payment dates: %1")
            .arg(PaymentDates::noCalendarReason(frequency));
    if (conventions.compoundingPerYear < 0)
        return QCoreApplication::translate("LenderConventions",
                                           "Interest compounds 1 or more times a year, not %1.")
            .arg(conventions.compoundingPerYear);
    if (conventions.compoundingPerYear > 0 && conventions.dayCount != DayCount::PerPeriod)
        return QCoreApplication::translate(
            "LenderConventions",
            "Compounding goes with the \"Per period\" day count only; a day count "
            "charges simple interest for the days of each period.");
    if (conventions.compoundingPerYear > 0 && core::rateDivisor(frequency) == 0)
        return QCoreApplication::translate(
            "LenderConventions", "The Constant frequency has no payments a year to compound over.");
    if (conventions.paymentRounding == PaymentRounding::UpToMultiple &&
        conventions.paymentMultiple <= 0)
        return QCoreApplication::translate(
            "LenderConventions",
            "The payment is rounded up to a multiple of an amount above 0.00.");
    return {};
}

QDate stepBefore(QDate date, calc::Frequency frequency)
{
    const calc::FrequencyTraits &traits = calc::traitsOf(frequency);
    switch (traits.step) {
    case calc::CalendarStep::Days: return date.addDays(-traits.stepSize);
    case calc::CalendarStep::Months: return date.addMonths(-traits.stepSize);
    // Worked cases: a 20th steps back to the 5th of the same month, and a 16th to the 1st; a 5th
    // steps to the previous month's 20th; a 15th steps to the previous month's 30th, cut to its
    // last day in a shorter month.
    case calc::CalendarStep::TwiceAMonth: {
        // The two days are d and d + 15: from the late one back to the early
        // one of the same month, from the early one to the previous month's
        // late one, clamped to its end.
        if (date.day() > 15)
            return QDate(date.year(), date.month(), date.day() - 15);
        // monthStart exists only to ask the previous month how many days it has, so that the
        // result never names a day past its end.
        const QDate previous = date.addMonths(-1);
        const QDate monthStart(previous.year(), previous.month(), 1);
        return QDate(previous.year(), previous.month(),
                     std::min(date.day() + 15, monthStart.daysInMonth()));
    }
    // A frequency without a calendar step has no date before a payment, so the result is an
    // invalid QDate.
    case calc::CalendarStep::None: break;
    }
    return {};
}

// Three outcomes: both dates invalid when there is nothing to date, a failure in words, or two
// valid dates with the start strictly before the first payment. A missing date is derived from the
// other by one calendar step, forward or back.
Result<LoanDates> resolvedDates(QDate start, QDate firstPayment, calc::Frequency frequency)
{
    using Dates = Result<LoanDates>;
    // A first payment date alone dates nothing on a frequency without a
    // calendar, as it never has.
    if (!start.isValid() && (!firstPayment.isValid() || !PaymentDates::hasCalendar(frequency)))
        return LoanDates{};
    // Reached only with a valid date, so a start date given on a calendarless frequency fails here
    // rather than being ignored.
    if (!PaymentDates::hasCalendar(frequency))
        return Dates::failure(PaymentDates::noCalendarReason(frequency));
    const calc::FrequencyTraits &traits = calc::traitsOf(frequency);
    if (!firstPayment.isValid()) {
        // Days and Months step forward by stepSize; QDate::addMonths clamps to a month's last day,
        // so a start on a 31st gives a shorter month's last day. Twice a month cannot be stepped
        // from a start date alone, so it fails.
        switch (traits.step) {
        case calc::CalendarStep::Days: firstPayment = start.addDays(traits.stepSize); break;
        case calc::CalendarStep::Months: firstPayment = start.addMonths(traits.stepSize); break;
        default:
            return Dates::failure(QCoreApplication::translate(
                "LenderConventions", "Payments twice a month need the first payment date as "
                                     "well as the start date."));
        }
    }
    if (!start.isValid())
        start = stepBefore(firstPayment, frequency);
    // Derived dates already come one step apart; this check mostly catches the two dates typed in
    // the wrong order or equal.
    if (start >= firstPayment)
        return Dates::failure(
            QCoreApplication::translate(
                "LenderConventions", "The loan starts on %1, not before its first payment on %2.")
                .arg(QLocale().toString(start, QLocale::ShortFormat),
                     QLocale().toString(firstPayment, QLocale::ShortFormat)));
    return LoanDates{start, firstPayment};
}

// Swapping the arguments for b before a applies the 30/360 rules with the earlier date as the
// start and then negates the result. Example: from a 31st to the 31st two months later, d2 becomes
// 30 because d1 >= 30, then d1 becomes 30, giving 2 × 30 + 0 = 60 days.
qint64 days30360(QDate a, QDate b)
{
    if (b < a)
        return -days30360(b, a);
    int d1 = a.day();
    int d2 = b.day();
    if (d2 == 31 && d1 >= 30)
        d2 = 30;
    if (d1 == 31)
        d1 = 30;
    return 360LL * (b.year() - a.year()) + 30LL * (b.month() - a.month()) + (d2 - d1);
}

long double compoundedRate(qint64 rateMillionths, int perYear, int paymentsPerYear)
{
    // Dividing by 10^8 turns millionths of a percent into a fraction: 12'000'000 is 0.12.
    const long double annual = static_cast<long double>(rateMillionths) / 100'000'000.0L;
    // Written as expm1(M/p × log1p(r/M)), which stays accurate for small rates where pow(1 + x, y)
    // − 1 would lose digits. Example: 12 % compounded twice a year for 12 payments is 1.06^(1/6) −
    // 1 ≈ 0.00976.
    return std::expm1l(static_cast<long double>(perYear) / paymentsPerYear *
                       std::log1pl(annual / perYear));
}

qint64 roundedQuotient(unsigned __int128 numerator, unsigned __int128 denominator,
                       InterestRounding rounding, bool *fits)
{
    // twiceRest compares the remainder with half the denominator without fractions. Examples over
    // a denominator of 2: 7 gives quotient 3 and twiceRest 2, so HalfUp gives 4, HalfEven 4 (3 is
    // odd) and Down 3; 5 gives HalfUp 3 but HalfEven 2.
    unsigned __int128 quotient = numerator / denominator;
    const unsigned __int128 twiceRest = 2 * (numerator % denominator);
    switch (rounding) {
    case InterestRounding::HalfUp: quotient += twiceRest >= denominator ? 1 : 0; break;
    case InterestRounding::HalfEven:
        quotient +=
            (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1)) ? 1 : 0;
        break;
    case InterestRounding::Down: break;
    }
    // Above maxCents the result is 0, and fits, when a pointer is given, is set to false; callers
    // that pass a pointer can tell this apart from a true zero.
    const bool inRange = quotient <= static_cast<unsigned __int128>(maxCents);
    if (fits)
        *fits = inRange;
    return inRange ? static_cast<qint64>(quotient) : 0;
}

Result<Cents> conventionPayment(const Loan &loan, const LenderConventions &conventions)
{
    const bool compounded = compounds(conventions, loan.frequency);
    const PaymentRounding rule = conventions.paymentRounding;
    // Default payment rounding without compounding is exactly the main window's rounded payment,
    // so it is reused.
    if (rule == PaymentRounding::NearestCent && !compounded)
        return regularPayment(loan);
    // A count of 0 or less gets regularPayment's failure message instead of a division by zero
    // below.
    if (loan.count <= 0)
        return regularPayment(loan);
    // UpToCent is rounding up to a step of 1 cent, so both upward rules share one path.
    const Cents step = rule == PaymentRounding::UpToMultiple ? conventions.paymentMultiple : 1;
    // Only NearestCent with compounding or an upward rule reaches here. With no interest the level
    // payment is amount / count. Example: 100000 cents over 3 payments with a step of 100 gives a
    // divisor of 300, (100000 + 299) / 300 = 334 steps, so a payment of 33400.
    if (loan.rateMillionths == 0) {
        // amount / count exactly, then up to the step.
        const unsigned __int128 divisor = static_cast<unsigned __int128>(loan.count) * step;
        if (rule == PaymentRounding::NearestCent)
            return divideHalfUp(loan.amount, loan.count);
        const unsigned __int128 steps =
            (static_cast<unsigned __int128>(loan.amount) + divisor - 1) / divisor;
        if (steps * step > static_cast<unsigned __int128>(maxCents))
            return Result<Cents>::failure(QCoreApplication::translate(
                "LenderConventions",
                "The payment rounded up is too large to list a schedule for."));
        return static_cast<Cents>(steps * step);
    }
    // Compounded, the periodic rate comes from compoundedRate; otherwise it is the annual fraction
    // over the frequency's divisor, which is 1 for Constant.
    const long double i = compounded
                              ? compoundedRate(loan.rateMillionths, conventions.compoundingPerYear,
                                               core::rateDivisor(loan.frequency))
                              : static_cast<long double>(loan.rateMillionths) /
                                    (100'000'000.0L * rateDivisorOf(loan.frequency));
    // The annuity payment P × i / (1 − (1 + i)^−n), with the denominator written as −expm1(−n ×
    // log1p(i)) for accuracy. Example: 100000 cents at i = 0.01 over 12 payments is about 8884.88
    // cents, so 8885 to the nearest cent.
    const long double exact = static_cast<long double>(loan.amount) * i /
                              -std::expm1l(-static_cast<long double>(loan.count) * std::log1pl(i));
    // A non-finite value, or one above half of maxCents, is refused before it is converted to
    // Cents.
    if (!std::isfinite(exact) || exact > static_cast<long double>(maxCents) / 2)
        return Result<Cents>::failure(QCoreApplication::translate(
            "LenderConventions", "The payment cannot be calculated for these values."));
    long double cents = 0;
    if (rule == PaymentRounding::NearestCent) {
        cents = std::floor(exact + 0.5L);
    } else {
        // A payment a rounding error above a whole step is that step.
        const long double tolerance = 1e-9L + exact * 1e-15L;
        cents = std::ceil((exact - tolerance) / step) * step;
    }
    return static_cast<Cents>(cents);
}

QString dayCountName(DayCount dayCount)
{
    switch (dayCount) {
    case DayCount::PerPeriod: return QCoreApplication::translate("LenderConventions", "Per period");
    case DayCount::Thirty360: return QCoreApplication::translate("LenderConventions", "30/360");
    case DayCount::Actual365: return QCoreApplication::translate("LenderConventions", "Actual/365");
    case DayCount::Actual360: return QCoreApplication::translate("LenderConventions", "Actual/360");
    case DayCount::ActualActual:
        return QCoreApplication::translate("LenderConventions", "Actual/actual");
    }
    // Reached only for a value outside the enumerators; it gives empty text.
    return {};
}

QString interestRoundingName(InterestRounding rounding)
{
    switch (rounding) {
    case InterestRounding::HalfUp:
        return QCoreApplication::translate("LenderConventions", "Half up");
    case InterestRounding::HalfEven:
        return QCoreApplication::translate("LenderConventions", "Half even");
    case InterestRounding::Down: return QCoreApplication::translate("LenderConventions", "Down");
    }
    return {};
}

// Options appear in a fixed order: day count, compounding, payment rounding, interest rounding.
// Example: Actual/365 with Down interest gives "Actual/365, interest rounded down". Compounding is
// listed whenever its count is above 0, even when it equals the payments a year.
QString conventionsLine(const LenderConventions &conventions, const MoneyFormatter &money)
{
    QStringList parts;
    if (conventions.dayCount != DayCount::PerPeriod)
        parts << dayCountName(conventions.dayCount);
    if (conventions.compoundingPerYear > 0)
        parts << QCoreApplication::translate("LenderConventions", "compounded %1 times a year")
                     .arg(conventions.compoundingPerYear);
    switch (conventions.paymentRounding) {
    case PaymentRounding::NearestCent: break;
    case PaymentRounding::UpToCent:
        parts << QCoreApplication::translate("LenderConventions", "payment rounded up to the cent");
        break;
    case PaymentRounding::UpToMultiple:
        parts << QCoreApplication::translate("LenderConventions", "payment rounded up to %1")
                     .arg(money(conventions.paymentMultiple));
        break;
    }
    switch (conventions.interestRounding) {
    case InterestRounding::HalfUp: break;
    case InterestRounding::HalfEven:
        parts << QCoreApplication::translate("LenderConventions", "interest rounded half even");
        break;
    case InterestRounding::Down:
        parts << QCoreApplication::translate("LenderConventions", "interest rounded down");
        break;
    }
    return parts.join(QStringLiteral(", "));
}

namespace {

// One table serves both dayCountWord and dayCountFromWord, so writing a value and reading it back
// always agree. Matching is exact and case-sensitive, so "Actual/365" does not read back.
constexpr std::pair<DayCount, QStringView> dayCountWords[] = {
    {DayCount::PerPeriod, u"period"},        {DayCount::Thirty360, u"30/360"},
    {DayCount::Actual365, u"actual/365"},    {DayCount::Actual360, u"actual/360"},
    {DayCount::ActualActual, u"actual/actual"}};
constexpr std::pair<InterestRounding, QStringView> interestRoundingWords[] = {
    {InterestRounding::HalfUp, u"half-up"},
    {InterestRounding::HalfEven, u"half-even"},
    {InterestRounding::Down, u"down"}};

} // namespace

QString dayCountWord(DayCount dayCount)
{
    for (const auto &[value, word] : dayCountWords)
        if (value == dayCount)
            return word.toString();
    return {};
}

std::optional<DayCount> dayCountFromWord(QStringView word)
{
    for (const auto &[value, known] : dayCountWords)
        if (known == word)
            return value;
    return std::nullopt;
}

QString interestRoundingWord(InterestRounding rounding)
{
    for (const auto &[value, word] : interestRoundingWords)
        if (value == rounding)
            return word.toString();
    return {};
}

std::optional<InterestRounding> interestRoundingFromWord(QStringView word)
{
    for (const auto &[value, known] : interestRoundingWords)
        if (known == word)
            return value;
    return std::nullopt;
}

// Only UpToMultiple carries a value, the multiple in plain form; NearestCent and any other value
// give "nearest".
QString paymentRoundingWord(const LenderConventions &conventions)
{
    switch (conventions.paymentRounding) {
    case PaymentRounding::UpToCent:
        return QStringLiteral("up");
    case PaymentRounding::UpToMultiple:
        return QStringLiteral("up-to:") + plainCentsText(conventions.paymentMultiple);
    case PaymentRounding::NearestCent:
        break;
    }
    return QStringLiteral("nearest");
}

} // namespace norvale::schedule
