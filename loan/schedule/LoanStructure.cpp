/*
 * Checks the optional structure of a loan (rate changes, interest-only payments, a balloon,
 * accelerated biweekly payments) against the loan and returns the first problem in words.
 * appliedRateChanges turns the typed rate changes into the ordered list with no duplicates that a
 * schedule applies, and acceleratedBiweeklyLoan derives the biweekly loan from a monthly one.
 * readRateMillionths parses a typed percentage into whole millionths without passing through
 * floating point.
 */
#include "loan/schedule/LoanStructure.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace norvale::schedule {

namespace {

QString grouped(qint64 number)
{
    return QLocale().toString(number);
}

} // namespace

QString loanStructureProblem(const LoanStructure &structure, const Loan &loan)
{
    // Each changed rate goes through checkedLoan with the loan's other values, so it meets the
    // same sign and size limits as the loan's own rate. Rate changes past the last payment are not
    // refused here; appliedRateChanges drops them.
    for (const RateChange &change : structure.rateChanges) {
        if (change.paymentNumber < 2)
            return QCoreApplication::translate(
                       "LoanStructure",
                       "A rate change starts at payment 2 or later, not at payment %1; the rate "
                       "of the first payment is the loan's.")
                .arg(grouped(change.paymentNumber));
        Loan changed = loan;
        changed.rateMillionths = change.rateMillionths;
        if (const Result<Loan> checked = checkedLoan(changed); !checked)
            return checked.message();
    }
    // Zero means no interest-only payments. A positive count must leave at least one amortizing
    // payment: with 360 payments, 359 passes and 360 fails.
    if (structure.interestOnly < 0 ||
        (structure.interestOnly > 0 && structure.interestOnly >= loan.count)) {
        // A plain count: lupdate sees a plural only in a simple argument.
        const int payments = static_cast<int>(std::min<qint64>(loan.count, maxPayments));
        return QCoreApplication::translate(
            "LoanStructure", "Interest-only payments must be fewer than the loan's %n payments.",
            nullptr, payments);
    }
    if (structure.balloonOver > 0 && structure.balloonPayment > 0)
        return QCoreApplication::translate(
            "LoanStructure",
            "A balloon is set either by the payments it amortizes over or by a payment, "
            "not both.");
    if (structure.balloonOver < 0 || structure.balloonPayment < 0)
        return QCoreApplication::translate(
            "LoanStructure",
            "A balloon needs a positive number of payments or a positive payment.");
    // balloonOver is a longer amortization term: a 60-payment loan figured over 360 payments
    // passes, over 60 it fails.
    if (structure.balloonOver > 0 &&
        (structure.balloonOver <= loan.count || structure.balloonOver > maxPayments))
        return QCoreApplication::translate(
                   "LoanStructure",
                   "A balloon amortizes over more payments than the loan's %1 and at most "
                   "1,000,000.")
            .arg(grouped(loan.count));
    if (structure.acceleratedBiweekly) {
        if (loan.frequency != calc::Frequency::Monthly)
            return QCoreApplication::translate(
                "LoanStructure",
                "Accelerated biweekly payments start from a monthly loan; choose Monthly "
                "in the main window.");
        // Accelerated biweekly allows only extras that shorten the term; every other structure
        // option must be off.
        if (!structure.rateChanges.isEmpty() || structure.interestOnly > 0 ||
            structure.hasBalloon() || structure.extraEffect != ExtraEffect::ShortenTerm)
            return QCoreApplication::translate(
                "LoanStructure",
                "Accelerated biweekly payments go with extras only, not with rate "
                "changes, interest-only payments, a balloon or a lower payment after "
                "extras.");
        // The derived count is about 26/12 of the monthly one, so a monthly count within the limit
        // can still pass it.
        if (acceleratedBiweeklyLoan(loan).count > maxPayments)
            return QCoreApplication::translate(
                "LoanStructure", "The biweekly schedule would list more than 1,000,000 payments.");
    }
    return {};
}

QList<RateChange> appliedRateChanges(const QList<RateChange> &changes, qint64 count)
{
    QList<RateChange> applied;
    for (const RateChange &change : changes) {
        // Numbers below 2 or past the last payment are dropped silently here, unlike in
        // loanStructureProblem.
        if (change.paymentNumber < 2 || change.paymentNumber > count)
            continue;
        auto same = std::find_if(applied.begin(), applied.end(), [&](const RateChange &c) {
            return c.paymentNumber == change.paymentNumber;
        });
        // A later change on the same payment number replaces the earlier one in place, so the last
        // one typed wins.
        if (same != applied.end())
            *same = change;
        else
            applied << change;
    }
    // After duplicates are removed no two numbers are equal, so the sort order is fully
    // determined. Example: changes at 13 (5 %), 1, 13 (6 %) and 400 on a 360-payment loan leave
    // only 13 at 6 %.
    std::sort(applied.begin(), applied.end(), [](const RateChange &a, const RateChange &b) {
        return a.paymentNumber < b.paymentNumber;
    });
    return applied;
}

Loan acceleratedBiweeklyLoan(const Loan &monthly)
{
    Loan biweekly = monthly;
    biweekly.frequency = calc::Frequency::Biweekly;
    // 26 two-week periods for every 12 months, rounded up.
    biweekly.count = (monthly.count * 26 + 11) / 12;
    return biweekly;
}

Result<qint64> readRateMillionths(QStringView text, const calc::NumberLocale &locale)
{
    // Surrounding spaces and one trailing percent sign are dropped, so "6.8125 %" reads as
    // "6.8125".
    QString plain = text.trimmed().toString();
    if (plain.endsWith(u'%'))
        plain.chop(1);
    plain = plain.trimmed();
    // The locale's decimal separator becomes a dot; a dot itself is still accepted. No group
    // separators or signs are allowed.
    if (locale.decimalSeparator != QStringLiteral("."))
        plain.replace(locale.decimalSeparator, QStringLiteral("."));
    // At most 12 whole digits keep the result below 10^18, inside qint64. "5." is accepted, with
    // no decimals.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{0,6}))?$"));
    const QRegularExpressionMatch match = form.match(plain);
    if (!match.hasMatch())
        return Result<qint64>::failure(
            QCoreApplication::translate(
                "LoanStructure",
                "\"%1\" is not a rate; type a percentage with up to six decimals, e.g. %2.")
                .arg(text.toString(), QStringLiteral("6%18125").arg(locale.decimalSeparator)));
    // Right-padding the decimals to six digits scales them to millionths: "8125" becomes 812500,
    // giving 6'812'500 for "6.8125".
    const QString decimals = match.captured(2).leftJustified(6, u'0');
    return match.captured(1).toLongLong() * millionthsPerPercent + decimals.toLongLong();
}

} // namespace norvale::schedule
