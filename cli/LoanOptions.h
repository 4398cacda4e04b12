// Reading the loan from the command line: amounts, rate, count and
// frequency in the C locale ("." decimals, no grouping), whatever the
// user's locale, so that a script behaves the same everywhere.
#pragma once

#include "calculator/schedule/ExtraPayments.h"
#include "calculator/schedule/Loan.h"
#include "calculator/schedule/Money.h"
#include "cli/CommandOptions.h"

#include <QDate>
#include <QString>

#include <optional>

namespace norvale::cli {

// A wrong command line, in one line that names the option.
struct UsageError {
    QString message;
};

template <typename T> struct Read {
    std::optional<T> value;
    UsageError error;

    static Read fail(const QString &message) { return {std::nullopt, {message}}; }
};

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

// A decimal number: digits with an optional "." part and exponent, no
// grouping, finite.
Read<double> readDecimalOption(const CommandOptions &options, const QString &name);

// An amount of money to the cent, the way the window reads a typed amount
// (digits past the second decimal round it half-up); not negative.
Read<schedule::Cents> readMoneyOption(const QString &name, const QString &text);

// --one-off K:AMOUNT, K a payment number from 1 to count.
Read<QList<schedule::OneOffExtra>> readOneOffOptions(const CommandOptions &options, qint64 count);

// A date written YYYY-MM-DD.
Read<QDate> readDateOption(const QString &name, const QString &text);

} // namespace norvale::cli
