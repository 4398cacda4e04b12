// Reading the loan from the command line: amounts, rate, count and
// frequency in the C locale ("." decimals, no grouping), whatever the
// user's locale, so that a script behaves the same everywhere.
#pragma once

#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/Money.h"
#include "cli/CommandOptions.h"
#include "cli/StandardStreams.h"

#include <QDate>
#include <QString>

#include <optional>

namespace norvale::cli {

// Why a value was not taken, in one line that names the option, and the
// status that tells it: Usage when the text cannot be read as the number
// it should be, Refused when it is read but out of range.
struct UsageError {
    QString message;
    ExitStatus status = ExitStatus::Usage;
};

template <typename T> struct Read {
    std::optional<T> value;
    UsageError error;

    static Read fail(const QString &message) { return {std::nullopt, {message}}; }
    static Read refuse(const QString &message)
    {
        return {std::nullopt, {message, ExitStatus::Refused}};
    }
    template <typename U> static Read failWith(const Read<U> &other)
    {
        return {std::nullopt, other.error};
    }
};

// The largest amount of money any option takes, in cents: up to it the
// payment is exact to the cent.
inline constexpr schedule::Cents maxOptionCents = 1'000'000'000'000'00;

struct LoanLimits {
    // The most payments --count may ask for.
    qint64 maxCount = 0;
    // Which of the three inputs the command needs; the solver leaves one out.
    bool needsAmount = true;
    bool needsRate = true;
    bool needsCount = true;
};

// --amount, --rate, --count and --frequency (monthly when absent). Amount
// and count may not be negative, the count must be 1 to limits.maxCount;
// the arithmetic judges the rest.
Read<schedule::LoanInputs> readLoanOptions(const CommandOptions &options, const LoanLimits &limits);

// Every number on the command line is a plain decimal: digits, an optional
// "." with digits after it, an optional leading "-" (refused by range);
// no exponent, grouping, "+" or spaces. Amounts take at most two
// decimals, percentages at most six; whole numbers none. More digits are
// refused, never rounded.

// Messages name the value "--name", or label when one is given.

// An amount of money to the cent, 0 to maxOptionCents.
Read<schedule::Cents> readMoneyOption(const QString &name, const QString &text,
                                      const QString &label = {});
// A percentage in millionths of a percent, 0 or more.
Read<qint64> readPercentOption(const QString &name, const QString &text,
                               const QString &label = {});
// A whole number of at least least.
Read<qint64> readWholeOption(const QString &name, const QString &text, qint64 least,
                             const QString &label = {});

// --one-off K:AMOUNT, K a payment number from 1 to count.
Read<QList<schedule::OneOffExtra>> readOneOffOptions(const CommandOptions &options, qint64 count);

// --recurring A:EVERY:FROM, FROM a payment number from 1 to count; none
// when absent.
Read<schedule::RecurringExtra> readRecurringOption(const CommandOptions &options, qint64 count);

// A date written YYYY-MM-DD.
Read<QDate> readDateOption(const QString &name, const QString &text);

} // namespace norvale::cli
