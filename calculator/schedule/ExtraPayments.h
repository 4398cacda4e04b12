// Extra payments toward principal: an amount with every regular payment and
// one-off amounts on given payment numbers. They are checked when typed
// (readExtraAmount, readPaymentNumber) and again before a schedule uses them.
#pragma once

#include "calculator/schedule/Money.h"
#include "calculator/schedule/Result.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace norvale::schedule {

struct OneOffExtra {
    // 1 is the first payment.
    qint64 paymentNumber = 0;
    Cents amount = 0;

    bool operator==(const OneOffExtra &) const = default;
};

struct ExtraPayments {
    Cents perPayment = 0;
    // In any order; several on one payment number add up.
    QList<OneOffExtra> oneOffs;

    bool isEmpty() const;
    bool operator==(const ExtraPayments &) const = default;
};

// Empty when the extras fit a loan of count payments; otherwise why not: a
// negative amount, or a payment number outside 1..count.
QString extraPaymentsProblem(const ExtraPayments &extras, qint64 count);

// An extra amount typed by the user (see readMoneyText for the forms read);
// empty text is no extra; refuses non-numbers and negative amounts in words.
Result<Cents> readExtraAmount(QStringView text, const calc::NumberLocale &locale);
Result<Cents> readExtraAmount(QStringView text, QStringView decimalSeparator = u".",
                              QStringView groupSeparator = u",");

// A payment number typed by the user: a whole number from 1 to count.
Result<qint64> readPaymentNumber(QStringView text, qint64 count);

} // namespace norvale::schedule
