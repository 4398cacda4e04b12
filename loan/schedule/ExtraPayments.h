// Extra payments toward principal: an amount with every regular payment,
// one-off amounts on given payment numbers and an amount recurring every
// N-th payment. They are checked when typed
// (readExtraAmount, readPaymentNumber) and again before a schedule uses them.
#pragma once

#include "loan/schedule/Money.h"
#include "loan/schedule/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace norvale::schedule {

struct OneOffExtra {
    // 1 is the first payment.
    qint64 paymentNumber = 0;
    Cents amount = 0;

    bool operator==(const OneOffExtra &) const = default;
};

// An amount paid with payments from, from + every, from + 2 * every, ...
// ("once a year" is every paymentsPerYear(frequency)-th payment).
struct RecurringExtra {
    Cents amount = 0;
    qint64 every = 1;
    // 1 is the first payment.
    qint64 from = 1;

    bool operator==(const RecurringExtra &) const = default;
};

// A one-off extra given by its date: on a payment date it goes with that
// payment; between two, with the next one, or under an actual day count on
// its own date (see RowInterest).
struct DatedExtra {
    QDate date;
    Cents amount = 0;

    bool operator==(const DatedExtra &) const = default;
};

struct ExtraPayments {
    ExtraPayments() = default;
    // A constructor, not an aggregate, so that the extras written before the
    // recurring one keep compiling without warnings.
    ExtraPayments(Cents perPayment, QList<OneOffExtra> oneOffs, RecurringExtra recurring = {})
        : perPayment(perPayment), oneOffs(std::move(oneOffs)), recurring(recurring)
    {
    }

    Cents perPayment = 0;
    // In any order; several on one payment number add up.
    QList<OneOffExtra> oneOffs;
    // A zero amount is none, whatever its every and from.
    RecurringExtra recurring;
    // In any order; they need payment dates.
    QList<DatedExtra> dated;

    bool isEmpty() const;
    bool operator==(const ExtraPayments &) const = default;
};

// Empty when the extras fit a loan of count payments; otherwise why not: a
// negative amount, a payment number outside 1..count, or a recurring extra
// every fewer than 1 payments.
QString extraPaymentsProblem(const ExtraPayments &extras, qint64 count);

// An extra amount typed by the user (see readMoneyText for the forms read);
// empty text is no extra; refuses non-numbers and negative amounts in words.
Result<Cents> readExtraAmount(QStringView text, const calc::NumberLocale &locale);
Result<Cents> readExtraAmount(QStringView text, QStringView decimalSeparator = u".",
                              QStringView groupSeparator = u",");

// A payment number typed by the user: a whole number from 1 to count.
Result<qint64> readPaymentNumber(QStringView text, qint64 count);

} // namespace norvale::schedule
