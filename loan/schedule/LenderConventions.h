// How a lender counts: the day the money is paid out, how much of a year
// each period is, how often interest compounds, and how the payment and each
// interest are rounded. A default one is this program's own rule (every
// period 1/p of a year, compounding with each payment, half-up cents), under
// which every schedule stays exactly as it always was.
#pragma once

#include "loan/core/Frequency.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/Result.h"

#include <QDate>
#include <QString>

#include <optional>

namespace norvale::schedule {

struct Loan;

enum class DayCount {
    PerPeriod, // every period 1/p of a year
    Thirty360, // 1/p, the first row with its odd days counted 30/360 US
    Actual365,
    Actual360,
    ActualActual, // ISDA: the days of each calendar year over its length
};

enum class PaymentRounding {
    NearestCent, // half-up
    UpToCent,
    UpToMultiple, // up to a multiple of paymentMultiple
};

enum class InterestRounding {
    HalfUp,
    HalfEven,
    Down, // truncated
};

struct LenderConventions {
    // The day the money is paid out; invalid when not given.
    QDate startDate;
    DayCount dayCount = DayCount::PerPeriod;
    // Times a year interest compounds; 0 is with each payment. Only with
    // DayCount::PerPeriod.
    int compoundingPerYear = 0;
    PaymentRounding paymentRounding = PaymentRounding::NearestCent;
    // The multiple UpToMultiple rounds the payment up to, in cents.
    Cents paymentMultiple = 100;
    InterestRounding interestRounding = InterestRounding::HalfUp;

    bool isDefault() const { return *this == LenderConventions(); }
    bool operator==(const LenderConventions &) const = default;
};

// Whether the conventions leave every figure as the default rule gives it
// for a loan of this frequency (a start date alone changes no figure, nor
// compounding as often as the payments).
bool figuresAsDefault(const LenderConventions &conventions, calc::Frequency frequency);

// Empty when the conventions fit the frequency; otherwise why not, in words:
// a day count on a frequency without a calendar, compounding with a day
// count or without payments a year, a multiple of 0.00 or less.
QString conventionsProblem(const LenderConventions &conventions, calc::Frequency frequency);

// The start date and the first payment date, each from the other when only
// one is given: one calendar step of the frequency apart.
struct LoanDates {
    QDate start;
    QDate firstPayment;
    bool hasDates() const { return firstPayment.isValid(); }
};
// Both invalid when neither is given. Fails in words when a date is needed
// and the frequency has no calendar, twice a month without a first payment
// date, or a start date on or after the first payment date.
Result<LoanDates> resolvedDates(QDate start, QDate firstPayment, calc::Frequency frequency);

// The date one calendar step of the frequency before a payment date.
QDate stepBefore(QDate date, calc::Frequency frequency);

// Days from a to b counted 30/360 US (a 31st is the 30th; an end day 31 is
// the 30th when the start day is 30 or 31); negative when b is before a.
qint64 days30360(QDate a, QDate b);

// The periodic rate compounded M times a year for p payments a year,
// (1 + r/M)^(M/p) − 1, from the annual rate in millionths of a percent.
long double compoundedRate(qint64 rateMillionths, int perYear, int paymentsPerYear);

// The regular payment under the conventions: the level payment at the
// periodic rate (compounded, or r/p), rounded by the payment rule. With
// the default rounding and no compounding it is regularPayment(loan).
Result<Cents> conventionPayment(const Loan &loan, const LenderConventions &conventions);

// numerator / denominator (both >= 0, denominator > 0) rounded to a whole
// number by the rule.
qint64 roundedQuotient(unsigned __int128 numerator, unsigned __int128 denominator,
                       InterestRounding rounding, bool *fits = nullptr);

// The words for each option as the summary, the command line's help and the
// window name them: "Actual/365", "payment rounded up to 1.00"...
QString dayCountName(DayCount dayCount);
// The words data writes them in (the command line's values, scenario files):
// "period", "30/360", "actual/365", "actual/360", "actual/actual" and
// "half-up", "half-even", "down"; untranslated. Empty for another word.
QString dayCountWord(DayCount dayCount);
std::optional<DayCount> dayCountFromWord(QStringView word);
QString interestRoundingWord(InterestRounding rounding);
std::optional<InterestRounding> interestRoundingFromWord(QStringView word);
// "nearest", "up" or "up-to:S" with S in plain form ("up-to:1.00").
QString paymentRoundingWord(const LenderConventions &conventions);
QString interestRoundingName(InterestRounding rounding);
// One line naming every arithmetic option that is not the default (the
// start date shows in the dates), amounts written by money; empty when
// there is none.
QString conventionsLine(const LenderConventions &conventions,
                        const MoneyFormatter &money = plainCentsText);

} // namespace norvale::schedule
