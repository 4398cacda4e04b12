/*
 * Reads the texts a user typed for one offer into an Offer, and turns an Offer back into such
 * texts. readOfferEntry runs one reader per field and copies each value that was read into the
 * offer. A field that cannot be read adds a problem for that field instead, so every unreadable
 * field is reported at once, not only the first. Amounts, fees and extras are bounded by
 * maxOfferCents, rates and points by maxOfferPercentMillionths, and payment counts by
 * schedule::maxPayments. offerTexts writes zero fees, points and extras as empty text, which
 * matches the readers' rule that empty means none.
 */
#include "loan/offers/OfferEntry.h"

#include "loan/core/DateForm.h"
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/LoanStructure.h"

#include <QCoreApplication>

#include <algorithm>

namespace norvale::offers {

namespace {

// Gives the helpers in this namespace tr() under the OfferEntry translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OfferEntry)
};

using schedule::Cents;
using schedule::Result;

Result<Cents> readAmount(const QString &text, const calc::NumberLocale &locale)
{
    // Empty text gets its own message before any parsing, so the user is asked for the amount
    // rather than told a blank is malformed.
    if (text.trimmed().isEmpty())
        return Result<Cents>::failure(Words::tr("Type the amount borrowed."));
    // A parse failure from readMoneyText is returned unchanged, with its own message.
    const Result<Cents> amount = schedule::readMoneyText(text, locale);
    if (!amount)
        return amount;
    // Zero is refused along with negatives: "0" and "0.00" both fail here with "must be more than
    // 0".
    if (*amount <= 0)
        return Result<Cents>::failure(Words::tr("The amount must be more than 0."));
    if (*amount > maxOfferCents)
        return Result<Cents>::failure(Words::tr("The amount may be at most 1,000,000,000,000."));
    return amount;
}

// Fees and the extra: empty is none.
Result<Cents> readFee(const QString &text, const calc::NumberLocale &locale)
{
    // Only a fee that was read is checked against the upper bound; a failed read is passed on with
    // readExtraAmount's message.
    const Result<Cents> fee = schedule::readExtraAmount(text, locale);
    if (fee && *fee > maxOfferCents)
        return Result<Cents>::failure(Words::tr("The amount may be at most 1,000,000,000,000."));
    return fee;
}

// A rate or points in percent, 0 to 100; empty points are none.
Result<qint64> readPercent(const QString &text, const calc::NumberLocale &locale, bool emptyIsZero)
{
    // emptyIsZero separates the required rate (called with false) from optional points (called
    // with true), which read as 0 when left blank.
    if (text.trimmed().isEmpty()) {
        if (emptyIsZero)
            return qint64{0};
        return Result<qint64>::failure(Words::tr("Type the annual rate in percent."));
    }
    const Result<qint64> percent = schedule::readRateMillionths(text, locale);
    // The bound is 100 % in millionths of a percent: "100.5" reads as 100'500'000 and is refused,
    // quoting the trimmed text.
    if (percent && *percent > maxOfferPercentMillionths)
        return Result<qint64>::failure(Words::tr("\"%1\" is more than 100 %.").arg(text.trimmed()));
    return percent;
}

// Digits alone, or grouped in threes by separator ("10,950").
bool isWholeNumberForm(const QString &text, const QString &separator)
{
    // With no separator the whole text is one group. KeepEmptyParts turns a doubled or trailing
    // separator into an empty group, which then fails the size rule.
    const QStringList groups =
        separator.isEmpty() ? QStringList{text} : text.split(separator, Qt::KeepEmptyParts);
    for (qsizetype k = 0; k < groups.size(); ++k) {
        const QString &group = groups[k];
        // A lone group needs at least one digit. With grouping, the first group takes 1 to 3
        // digits and every later group exactly 3: "10,950" passes, while "1,95" and "1095,000"
        // fail.
        const bool sized = groups.size() == 1 ? !group.isEmpty()
                           : k == 0          ? group.size() >= 1 && group.size() <= 3
                                             : group.size() == 3;
        if (!sized || !std::all_of(group.begin(), group.end(),
                                   [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
    }
    return true;
}

// A whole number of payments, grouped in threes by the locale or not at all.
Result<qint64> readCount(const QString &text, const calc::NumberLocale &locale)
{
    QString plain = text.trimmed();
    // Signs, decimal points and spaces all fail the form check. The 12-character cap keeps the
    // digits well inside qint64 before the range check; "1,000,000" is only 9 characters.
    if (!isWholeNumberForm(plain, locale.thousandsSeparator) || plain.size() > 12)
        return Result<qint64>::failure(
            Words::tr("\"%1\" is not a number of payments; type a whole number from 1 to "
                      "1,000,000.")
                .arg(plain));
    // The separators are removed because toLongLong does not accept group separators.
    if (!locale.thousandsSeparator.isEmpty())
        plain.remove(locale.thousandsSeparator);
    const qint64 count = plain.toLongLong();
    // The form check lets "0" through, so the range is still checked here.
    if (count < 1 || count > schedule::maxPayments)
        return Result<qint64>::failure(
            Words::tr("The number of payments must be from 1 to 1,000,000."));
    return count;
}

// Used by offerTexts for the rate and points. A rateText of "6.500" loses its trailing zeros and
// becomes "6.5", and then "6,5" where the locale's decimal separator is a comma.
QString percentText(qint64 millionths, const calc::NumberLocale &locale)
{
    QString text = schedule::rateText(millionths);
    // "6.500" is typed "6.5"; "6.000" as "6".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', locale.decimalSeparator);
}

// The day the money is paid out: the form the dates are shown in, or ISO.
schedule::Result<QDate> readStartDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty field gives an invalid QDate, which means no start date; it is not a failure.
    if (trimmed.isEmpty())
        return QDate();
    const QString shortForm = calc::shortDateFormat(QLocale());
    // ISO is tried first, then the default locale's short form. The error shows a fixed sample
    // date in that short form so the user can see the expected layout.
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(trimmed, shortForm);
    if (!date.isValid())
        return schedule::Result<QDate>::failure(
            Words::tr("\"%1\" is not a date; type it like %2.")
                .arg(trimmed, calc::shortDateText(QDate(2025, 1, 31), QLocale())));
    return date;
}

} // namespace

OfferEntry readOfferEntry(const OfferTexts &texts, const calc::NumberLocale &locale,
                          bool currentLoan)
{
    OfferEntry entry;
    Offer &offer = entry.offer;
    offer.name = texts.name.trimmed();
    offer.loan.frequency = texts.frequency;
    // The generic lambda accepts any Result type. It copies the value on success, or appends the
    // field and the message on failure. A field that fails keeps the default in the offer, and
    // entry.ok() is then false.
    const auto take = [&entry](OfferField field, const auto &read, auto &into) {
        if (read)
            into = *read;
        else
            entry.problems.append({field, read.message()});
    };
    take(OfferField::Amount, readAmount(texts.amount, locale), offer.loan.amount);
    take(OfferField::Rate, readPercent(texts.rate, locale, false), offer.loan.rateMillionths);
    take(OfferField::Count, readCount(texts.count, locale), offer.loan.count);
    // For the current loan the points and fee fields are neither read nor reported, and they keep
    // their defaults, whatever text they hold.
    if (!currentLoan) {
        take(OfferField::Points, readPercent(texts.points, locale, true),
             offer.fees.pointsMillionths);
        take(OfferField::FeesPaid, readFee(texts.feesPaid, locale), offer.fees.paidAtClosing);
        take(OfferField::FeesFinanced, readFee(texts.feesFinanced, locale), offer.fees.financed);
    }
    take(OfferField::Extra, readFee(texts.extra, locale), offer.extraPerPayment);
    take(OfferField::StartDate, readStartDate(texts.startDate), offer.conventions.startDate);
    // A day count without a start date is said by the offer's figures.
    offer.conventions.dayCount = texts.dayCount;
    return entry;
}

OfferTexts offerTexts(const Offer &offer, const calc::NumberLocale &locale)
{
    // Zero becomes empty text, so a fee or extra of 0 shows blank and reads back as none.
    const auto money = [&locale](Cents cents) {
        return cents == 0 ? QString() : schedule::typedMoneyText(cents, locale);
    };
    OfferTexts texts;
    texts.name = offer.name;
    // The amount is always written, because a read amount is never zero.
    texts.amount = schedule::typedMoneyText(offer.loan.amount, locale);
    texts.rate = percentText(offer.loan.rateMillionths, locale);
    texts.count = QString::number(offer.loan.count);
    texts.frequency = offer.loan.frequency;
    // Zero points are left blank, as readPercent with emptyIsZero reads blank as 0.
    texts.points = offer.fees.pointsMillionths == 0
                       ? QString()
                       : percentText(offer.fees.pointsMillionths, locale);
    texts.feesPaid = money(offer.fees.paidAtClosing);
    texts.feesFinanced = money(offer.fees.financed);
    texts.extra = money(offer.extraPerPayment);
    const QDate start = offer.conventions.startDate;
    // The date is written in the default locale's short form, which readStartDate accepts as its
    // second form. No start date gives empty text, which reads back as none.
    texts.startDate = start.isValid() ? calc::shortDateText(start, QLocale()) : QString();
    texts.dayCount = offer.conventions.dayCount;
    return texts;
}

} // namespace norvale::offers
