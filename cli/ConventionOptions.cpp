/*
 * Turns the convention options into LenderConventions and --one-off-date texts into dated extra
 * payments. Each public reader only wraps a reader in the unnamed namespace with inOneLine, which
 * turns control, line-separator and paragraph-separator characters in a refusal's message into
 * "?". conventionsOf starts from default conventions, reads the options in a fixed order and stops
 * at the first that fails, returning that error.
 */
#include "cli/ConventionOptions.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Translation context for the refusals below.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ConventionOptions)
};

// Option names without dashes: keys into CommandOptions and, after "--", the names in messages.
const QString startDate = QStringLiteral("start-date");
const QString dayCount = QStringLiteral("day-count");
const QString compounding = QStringLiteral("compounding");
const QString paymentRounding = QStringLiteral("payment-rounding");
const QString interestRounding = QStringLiteral("interest-rounding");
const QString oneOffDate = QStringLiteral("one-off-date");

// A refusal quotes what was typed; control characters in it would break the
// one line it is said in, so they show as "?".
template <typename T> Read<T> inOneLine(Read<T> read)
{
    // read is a copy, so characters are replaced in place in the message that is returned; a tab,
    // for one, is Other_Control and becomes "?".
    for (QChar &c : read.error.message) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'?';
    }
    return read;
}

// Declared ahead so the public readers can wrap them above their definitions; the inner readers
// call each other, so the cleanup runs once per public call.
Read<schedule::DayCount> dayCountOf(const QString &text);
Read<schedule::LenderConventions> paymentRoundingOf(const QString &text,
                                                    schedule::LenderConventions conventions);
Read<schedule::InterestRounding> interestRoundingOf(const QString &text);
Read<schedule::LenderConventions> conventionsOf(const CommandOptions &options, bool hasFirstDate);
Read<schedule::DatedExtra> datedExtraOf(const QString &text);

} // namespace

Read<schedule::DayCount> readDayCount(const QString &text)
{
    return inOneLine(dayCountOf(text));
}

Read<schedule::LenderConventions> readPaymentRounding(const QString &text,
                                                      schedule::LenderConventions conventions)
{
    return inOneLine(paymentRoundingOf(text, conventions));
}

Read<schedule::InterestRounding> readInterestRounding(const QString &text)
{
    return inOneLine(interestRoundingOf(text));
}

Read<schedule::LenderConventions> readConventionOptions(const CommandOptions &options,
                                                        bool hasFirstDate)
{
    return inOneLine(conventionsOf(options, hasFirstDate));
}

Read<schedule::DatedExtra> readDatedExtra(const QString &text)
{
    return inOneLine(datedExtraOf(text));
}

namespace {

Read<schedule::DayCount> dayCountOf(const QString &text)
{
    using schedule::DayCount;
    if (const std::optional<DayCount> known = schedule::dayCountFromWord(text))
        return {*known, {}};
    // Both strings go into one arg call, filled in one pass, so a "%1" in the typed text stays as
    // typed.
    return Read<DayCount>::fail(
        Words::tr("--%1 \"%2\" is unknown; use period, 30/360, actual/365, actual/360 or "
                  "actual/actual")
            .arg(dayCount, text));
}

// Changes only the payment-rounding fields of the conventions it is given, so conventionsOf keeps
// what it read before.
Read<schedule::LenderConventions> paymentRoundingOf(const QString &text,
                                                    schedule::LenderConventions conventions)
{
    using Conventions = Read<schedule::LenderConventions>;
    using schedule::PaymentRounding;
    const QString upTo = QStringLiteral("up-to:");
    // Exact, case-sensitive matches: "Nearest" is unknown.
    if (text == u"nearest") {
        conventions.paymentRounding = PaymentRounding::NearestCent;
    } else if (text == u"up") {
        conventions.paymentRounding = PaymentRounding::UpToCent;
    } else if (text.startsWith(upTo)) {
        const Read<schedule::Cents> multiple =
            readMoneyOption(paymentRounding, text.mid(upTo.size()));
        if (!multiple.value)
            return Conventions::failWith(multiple);
        // A readable amount of zero or below is refused rather than failed.
        if (*multiple.value <= 0)
            return Conventions::refuse(
                Words::tr("--%1 rounds up to a multiple of more than 0.00").arg(paymentRounding));
        conventions.paymentRounding = PaymentRounding::UpToMultiple;
        conventions.paymentMultiple = *multiple.value;
    } else {
        return Conventions::fail(
            Words::tr("--%1 \"%2\" is unknown; use nearest, up or up-to:AMOUNT (e.g. up-to:1.00)")
                .arg(paymentRounding, text));
    }
    return {conventions, {}};
}

Read<schedule::InterestRounding> interestRoundingOf(const QString &text)
{
    using schedule::InterestRounding;
    if (const std::optional<InterestRounding> known = schedule::interestRoundingFromWord(text))
        return {*known, {}};
    return Read<InterestRounding>::fail(
        Words::tr("--%1 \"%2\" is unknown; use half-up, half-even or down")
            .arg(interestRounding, text));
}

Read<schedule::LenderConventions> conventionsOf(const CommandOptions &options, bool hasFirstDate)
{
    using Conventions = Read<schedule::LenderConventions>;
    // Default conventions; each option given overrides its fields in the order below, whatever
    // order the options were typed in.
    schedule::LenderConventions conventions;
    if (options.has(startDate)) {
        const Read<QDate> date = readDateOption(startDate, options.value(startDate));
        if (!date.value)
            return Conventions::failWith(date);
        conventions.startDate = *date.value;
    }
    if (options.has(dayCount)) {
        const Read<schedule::DayCount> count = dayCountOf(options.value(dayCount));
        if (!count.value)
            return Conventions::failWith(count);
        conventions.dayCount = *count.value;
    }
    // Checked only after both options are read, so --start-date may follow --day-count on the
    // command line.
    if (conventions.dayCount != schedule::DayCount::PerPeriod && !conventions.startDate.isValid() &&
        !hasFirstDate)
        return Conventions::fail(
            Words::tr("--%1 %2 counts days between dates; give --start-date or --first-date")
                .arg(dayCount, options.value(dayCount)));
    if (options.has(compounding)) {
        const Read<qint64> times = readWholeOption(compounding, options.value(compounding), 1);
        if (!times.value)
            return Conventions::failWith(times);
        // The limit is checked before the day count, so 400 reports the limit whatever the day
        // count.
        if (*times.value > 366)
            return Conventions::refuse(
                Words::tr("--%1 is at most 366 times a year").arg(compounding));
        if (conventions.dayCount != schedule::DayCount::PerPeriod)
            return Conventions::refuse(
                Words::tr("--%1 goes with --%2 period only: a day count charges simple "
                          "interest for each period's days")
                    .arg(compounding, dayCount));
        // At most 366 here, so the value fits an int.
        conventions.compoundingPerYear = static_cast<int>(*times.value);
    }
    if (options.has(paymentRounding)) {
        const Conventions rounded = paymentRoundingOf(options.value(paymentRounding), conventions);
        // Already of the returned type, so the error passes on unchanged.
        if (!rounded.value)
            return rounded;
        conventions = *rounded.value;
    }
    if (options.has(interestRounding)) {
        const Read<schedule::InterestRounding> rule =
            interestRoundingOf(options.value(interestRounding));
        if (!rule.value)
            return Conventions::failWith(rule);
        conventions.interestRounding = *rule.value;
    }
    return {conventions, {}};
}

Read<schedule::DatedExtra> datedExtraOf(const QString &text)
{
    using Extra = Read<schedule::DatedExtra>;
    // Split at the first colon: "2025-03-17:5000" gives the date "2025-03-17" and the amount
    // "5000"; text without a colon fails before either part is read.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return Extra::fail(Words::tr("--%1 \"%2\" is not DATE:AMOUNT (write it like "
                                     "2025-03-17:5000)")
                               .arg(oneOffDate, text));
    // Both parts are read under --one-off-date's name, so their errors name that option.
    const Read<QDate> date = readDateOption(oneOffDate, text.left(colon));
    if (!date.value)
        return Extra::failWith(date);
    const Read<schedule::Cents> amount = readMoneyOption(oneOffDate, text.mid(colon + 1));
    if (!amount.value)
        return Extra::failWith(amount);
    return {schedule::DatedExtra{*date.value, *amount.value}, {}};
}

} // namespace

// Each --one-off-date in the order given; the first bad one ends reading, and no option at all
// gives an empty list. readDatedExtra is the public reader, so each error is already on one line.
Read<QList<schedule::DatedExtra>> readDatedExtraOptions(const CommandOptions &options)
{
    using Extras = Read<QList<schedule::DatedExtra>>;
    QList<schedule::DatedExtra> extras;
    for (const QString &text : options.values(oneOffDate)) {
        const Read<schedule::DatedExtra> extra = readDatedExtra(text);
        if (!extra.value)
            return Extras::failWith(extra);
        extras.append(*extra.value);
    }
    return {extras, {}};
}

} // namespace norvale::cli
