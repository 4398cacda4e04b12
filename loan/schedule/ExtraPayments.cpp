/*
 * Checks a set of extra payments against a loan's payment count and reads extra amounts and
 * payment numbers from user text, with every message translated under the ScheduleMessages
 * context. extraPaymentsProblem returns the first problem's words or an empty string, while the
 * readers return Result values.
 */
#include "loan/schedule/ExtraPayments.h"

#include <QCoreApplication>

namespace norvale::schedule {

namespace {

QString negativeExtraMessage()
{
    return QCoreApplication::translate("ScheduleMessages", "An extra payment cannot be negative.");
}

QString missingPaymentMessage(qint64 number, qint64 count)
{
    return QCoreApplication::translate("ScheduleMessages", "There is no payment number %1; the loan has payments 1 to %2.")
        .arg(number)
        .arg(count);
}

} // namespace

// A negative amount counts as present, so such extras are not empty and still reach the checks.
bool ExtraPayments::isEmpty() const
{
    return perPayment == 0 && oneOffs.isEmpty() && recurring.amount == 0 && dated.isEmpty();
}

// Checks run in order: per-payment, one-offs, dated, recurring. With count 360, a one-off on
// payment 361 gives There is no payment number 361; the loan has payments 1 to 360. A recurring
// extra's every and from are checked only when its amount is above 0.
QString extraPaymentsProblem(const ExtraPayments &extras, qint64 count)
{
    if (extras.perPayment < 0)
        return negativeExtraMessage();
    for (const OneOffExtra &extra : extras.oneOffs) {
        if (extra.amount < 0)
            return negativeExtraMessage();
        if (extra.paymentNumber < 1 || extra.paymentNumber > count)
            return missingPaymentMessage(extra.paymentNumber, count);
    }
    for (const DatedExtra &extra : extras.dated) {
        if (extra.amount < 0)
            return negativeExtraMessage();
        if (!extra.date.isValid())
            return QCoreApplication::translate("ScheduleMessages",
                                               "An extra paid on a date needs a valid date.");
    }
    const RecurringExtra &recurring = extras.recurring;
    if (recurring.amount < 0)
        return negativeExtraMessage();
    if (recurring.amount > 0) {
        if (recurring.every < 1)
            return QCoreApplication::translate("ScheduleMessages", "A recurring extra must come every 1 or more payments, not "
                                  "every %1.")
                .arg(recurring.every);
        if (recurring.from < 1 || recurring.from > count)
            return missingPaymentMessage(recurring.from, count);
    }
    return {};
}

Result<Cents> readExtraAmount(QStringView text, const calc::NumberLocale &locale)
{
    // Blank or all-space text means no extra, 0 cents; parse failures from readMoneyText come back
    // unchanged.
    if (text.trimmed().isEmpty())
        return Cents{0};
    Result<Cents> amount = readMoneyText(text, locale);
    if (amount && *amount < 0)
        return Result<Cents>::failure(negativeExtraMessage());
    return amount;
}

Result<Cents> readExtraAmount(QStringView text, QStringView decimalSeparator,
                              QStringView groupSeparator)
{
    return readExtraAmount(text,
                           calc::NumberLocale::withSeparators(decimalSeparator, groupSeparator));
}

Result<qint64> readPaymentNumber(QStringView text, qint64 count)
{
    bool ok = false;
    // Only a whole integer reads: "12.0" fails, and with count 0 every number is refused.
    const qint64 number = text.trimmed().toLongLong(&ok);
    if (!ok)
        return Result<qint64>::failure(
            QCoreApplication::translate("ScheduleMessages", "\"%1\" is not a payment number.").arg(text.toString()));
    if (number < 1 || number > count)
        return Result<qint64>::failure(missingPaymentMessage(number, count));
    return number;
}

} // namespace norvale::schedule
