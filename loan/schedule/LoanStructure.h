// How a loan departs from level payments: rate changes, an interest-only
// start, a balloon, recasting after extras and accelerated biweekly
// payments. The schedule builder reads it; a default one is the plain loan.
#pragma once

#include "loan/schedule/Loan.h"
#include "loan/schedule/Money.h"
#include "loan/schedule/Result.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace norvale::schedule {

// From payment paymentNumber on, interest at the new annual rate.
struct RateChange {
    // 2 or more; a change past the loan's last payment is kept but not applied.
    qint64 paymentNumber = 0;
    qint64 rateMillionths = 0;

    bool operator==(const RateChange &) const = default;
};

// What an extra payment does to the loan.
enum class ExtraEffect {
    // The payment stays; the loan ends early.
    ShortenTerm,
    // The payment is recomputed over the payments left; the loan still ends
    // at its last payment.
    LowerPayment,
};

struct LoanStructure {
    // In any order; two on one payment number: the later in the list holds.
    QList<RateChange> rateChanges;
    // The first interestOnly payments pay the interest only.
    qint64 interestOnly = 0;
    // A balloon: the payment amortizes over balloonOver payments (more
    // than the loan has), or is balloonPayment as typed; the last payment
    // pays off what is left. At most one of the two is set (0 is none).
    qint64 balloonOver = 0;
    Cents balloonPayment = 0;
    ExtraEffect extraEffect = ExtraEffect::ShortenTerm;
    // Half the monthly payment every two weeks until repaid (monthly loans).
    bool acceleratedBiweekly = false;

    bool isPlain() const { return *this == LoanStructure(); }
    bool hasBalloon() const { return balloonOver > 0 || balloonPayment > 0; }
    bool operator==(const LoanStructure &) const = default;
};

// Empty when structure fits loan; otherwise why not, in words.
QString loanStructureProblem(const LoanStructure &structure, const Loan &loan);

// The rate changes that apply to a loan of count payments: sorted by
// payment number, one per number, those past count left out.
QList<RateChange> appliedRateChanges(const QList<RateChange> &changes, qint64 count);

// The loan an accelerated biweekly structure pays: biweekly, over as many
// two-week periods as the monthly term spans (it ends sooner).
Loan acceleratedBiweeklyLoan(const Loan &monthly);

// A rate typed by the user: a percentage with at most six decimals, in
// the locale's form or the plain one, 0 or more; more decimals are refused
// in words, never cut.
Result<qint64> readRateMillionths(QStringView text, const calc::NumberLocale &locale);

} // namespace norvale::schedule
