/*
 * Reads command-line numbers, dates and the loan's inputs as plain decimals in the C locale, and
 * returns each as a Read that holds either a value or a UsageError. Texts are split by
 * plainDecimal, then scaled to whole units: cents for money, millionths of a percent for rates, or
 * plain integers. Text that cannot be read, or that has too many decimals, fails with the Usage
 * status. A negative or too-large value is refused with the Refused status. readLoanOptions and
 * the extra-payment readers build on these readers and stop at the first error.
 */
#include "cli/LoanOptions.h"

#include "cli/FrequencyWords.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(LoanOptions)
};

// Used when a required option is absent, which is a Usage error rather than a refusal.
QString missing(const QString &name)
{
    return Words::tr("--%1 is missing").arg(name);
}

// How a message names the value: "--amount", or the caller's word.
QString labelOf(const QString &name, const QString &label)
{
    // An empty label means the message names the option itself, for example "--amount".
    return label.isEmpty() ? QStringLiteral("--") + name : label;
}

// A plain decimal split into its parts; nothing when the text is no such
// number.
struct PlainDecimal {
    // whole and decimals are views into the text passed to plainDecimal, so that text must outlive
    // this value.
    bool negative = false;
    QStringView whole;
    QStringView decimals;
};

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<PlainDecimal> plainDecimal(QStringView text)
{
    PlainDecimal number;
    // Only one leading minus is taken off, so "--5" fails because "-5" is not all digits. "+5",
    // "1e3", "1,000" and an empty text fail the same digit test.
    if (text.startsWith(u'-')) {
        number.negative = true;
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    // For "-12.50" this gives negative, whole "12" and decimals "50"; with no point, decimals is
    // an empty view.
    number.whole = point < 0 ? text : text.left(point);
    number.decimals = point < 0 ? QStringView() : text.mid(point + 1);
    // "5." and ".5" are refused: a digit on each side of the point.
    if (number.whole.isEmpty() || !allDigits(number.whole) ||
        (point >= 0 && (number.decimals.isEmpty() || !allDigits(number.decimals))))
        return std::nullopt;
    return number;
}

// The value in units of 10^-decimals; nothing when it passes limit.
std::optional<qint64> scaled(const PlainDecimal &number, int decimals, qint64 limit)
{
    QStringView whole = number.whole;
    // Leading zeros are dropped but one digit is kept, so "0000" becomes "0" and zero padding
    // alone never trips the length check.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole = whole.mid(1);
    // Eighteen digits always fit in a qint64, whose maximum has nineteen, so toLongLong cannot
    // overflow here.
    if (whole.size() > 18)
        return std::nullopt;
    qint64 value = whole.toLongLong();
    for (int k = 0; k < decimals; ++k) {
        if (value > limit / 10)
            return std::nullopt;
        // Missing decimal places count as zeros: "12.5" scaled to two places goes 12, 125, 1250.
        value = value * 10 + (k < number.decimals.size() ? number.decimals[k].unicode() - u'0' : 0);
    }
    if (value > limit)
        return std::nullopt;
    return value;
}

// A plain decimal with at most decimals decimals, in units of
// 10^-decimals, 0 to limit.
Read<qint64> readScaled(const QString &label, const QString &text, int decimals, qint64 limit,
                        const QString &example, const QString &tooManyDecimals,
                        const QString &tooLarge)
{
    const std::optional<PlainDecimal> number = plainDecimal(text);
    if (!number)
        return Read<qint64>::fail(Words::tr("%1 \"%2\" is not a plain decimal number (write it "
                                            "like %3)")
                                      .arg(label, text, example));
    // The decimal count is checked before the sign, so "-1.234" as an amount is a Usage failure
    // about decimals, not a refusal.
    if (number->decimals.size() > decimals)
        return Read<qint64>::fail(tooManyDecimals);
    // A negative sign is refused even on zero: "-0" is refused although its value is 0.
    if (number->negative)
        return Read<qint64>::refuse(Words::tr("%1 must not be negative").arg(label));
    const std::optional<qint64> value = scaled(*number, decimals, limit);
    if (!value)
        return Read<qint64>::refuse(tooLarge);
    return {*value, {}};
}

} // namespace

Read<schedule::Cents> readMoneyOption(const QString &name, const QString &text,
                                      const QString &label)
{
    const QString shown = labelOf(name, label);
    // Two decimals against maxOptionCents: a limit of 10^14 cents, which is the 1000000000000 in
    // the message.
    return readScaled(shown, text, 2, maxOptionCents, QStringLiteral("1234.56"),
                      Words::tr("%1 \"%2\" has more than two decimals; amounts are to the cent")
                          .arg(shown, text),
                      Words::tr("%1 %2 is above the limit of 1000000000000, up to which "
                                "payments are exact to the cent")
                          .arg(shown, text));
}

Read<qint64> readPercentOption(const QString &name, const QString &text, const QString &label)
{
    // Up to 10^12 percent, the most the schedule takes.
    constexpr qint64 maxMillionths = 1'000'000'000'000'000'000;
    const QString shown = labelOf(name, label);
    return readScaled(shown, text, 6, maxMillionths, QStringLiteral("6.8125"),
                      Words::tr("%1 \"%2\" has more than six decimals; rates and percentages "
                                "take up to six decimals")
                          .arg(shown, text),
                      Words::tr("%1 %2 is too high").arg(shown, text));
}

Read<qint64> readWholeOption(const QString &name, const QString &text, qint64 least,
                             const QString &label)
{
    const QString shown = labelOf(name, label);
    const std::optional<PlainDecimal> number = plainDecimal(text);
    // Any decimal part fails, even "5.0", because a whole number takes no point.
    if (!number || !number->decimals.isEmpty())
        return Read<qint64>::fail(Words::tr("%1 \"%2\" is not a whole number").arg(shown, text));
    const std::optional<qint64> value = scaled(*number, 0, std::numeric_limits<qint64>::max());
    // A negative value, or one below least, is refused with one "below" message; for counts, least
    // is 1, so "0" is refused.
    if (number->negative || !value || *value < least)
        return Read<qint64>::refuse(Words::tr("%1 %2 is below %3").arg(shown, text).arg(least));
    return {*value, {}};
}

Read<schedule::LoanInputs> readLoanOptions(const CommandOptions &options, const LoanLimits &limits)
{
    using Inputs = Read<schedule::LoanInputs>;
    schedule::LoanInputs inputs;
    // Inputs a command does not need keep these placeholders, such as the one the solver solves
    // for.
    inputs.amount = 0;
    inputs.rate = 0;
    inputs.count = 1;
    // The arithmetic takes doubles, as the main window hands them on; the
    // cents and millionths read here come back from them exactly.
    if (limits.needsAmount) {
        if (!options.has(QStringLiteral("amount")))
            return Inputs::fail(missing(QStringLiteral("amount")));
        const Read<schedule::Cents> amount =
            readMoneyOption(QStringLiteral("amount"), options.value(QStringLiteral("amount")));
        if (!amount.value)
            return Inputs::failWith(amount);
        // Cents are divided by 100 only after the range check, so the double comes from an integer
        // of at most 10^14.
        inputs.amount = static_cast<double>(*amount.value) / 100;
    }
    if (limits.needsRate) {
        if (!options.has(QStringLiteral("rate")))
            return Inputs::fail(missing(QStringLiteral("rate")));
        const Read<qint64> rate =
            readPercentOption(QStringLiteral("rate"), options.value(QStringLiteral("rate")));
        if (!rate.value)
            return Inputs::failWith(rate);
        inputs.rate = schedule::rateFromMillionths(*rate.value);
    }
    if (limits.needsCount) {
        const QString name = QStringLiteral("count");
        if (!options.has(name))
            return Inputs::fail(missing(name));
        const Read<qint64> count = readWholeOption(name, options.value(name), 1);
        if (!count.value)
            return Inputs::failWith(count);
        // LoanLimits defaults maxCount to 0, so a caller must set it or every count is refused.
        // The int conversion below follows this check and stays in range only while maxCount fits
        // an int.
        if (*count.value > limits.maxCount)
            return Inputs::refuse(Words::tr("--%1 %2 is above the limit of %3 payments")
                                      .arg(name, options.value(name))
                                      .arg(limits.maxCount));
        inputs.count = static_cast<int>(*count.value);
    }
    // The default is set first so an absent --frequency leaves monthly. An unknown word is a Usage
    // failure that lists the short words.
    setDefaultFrequency(inputs);
    if (options.has(QStringLiteral("frequency"))) {
        const QString word = options.value(QStringLiteral("frequency"));
        if (!setFrequencyFromWord(inputs, word))
            return Inputs::fail(Words::tr("--frequency \"%1\" is unknown; use one of %2")
                                    .arg(word, frequencyShortWords().join(QStringLiteral(", "))));
    }
    return {inputs, {}};
}

Read<QList<schedule::OneOffExtra>> readOneOffOptions(const CommandOptions &options, qint64 count)
{
    using OneOffs = Read<QList<schedule::OneOffExtra>>;
    const QString name = QStringLiteral("one-off");
    QList<schedule::OneOffExtra> oneOffs;
    // Every --one-off occurrence is read in order. Repeated payment numbers are all kept, and an
    // amount of 0 is accepted.
    for (const QString &text : options.values(name)) {
        // The text splits at its first colon: "12:500.00" gives payment 12 and 50000 cents. A
        // second colon falls into the amount, which then fails as no plain decimal.
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            return OneOffs::fail(
                Words::tr("--%1 \"%2\" is not PAYMENT:AMOUNT (write it like 12:500.00)")
                    .arg(name, text));
        const Read<qint64> number = readWholeOption(name, text.left(colon), 1);
        if (!number.value)
            return OneOffs::failWith(number);
        if (*number.value > count)
            return OneOffs::refuse(
                Words::tr("--%1 \"%2\": the loan has payments 1 to %3").arg(name, text).arg(count));
        const Read<schedule::Cents> amount = readMoneyOption(name, text.mid(colon + 1));
        if (!amount.value)
            return OneOffs::failWith(amount);
        oneOffs.append({*number.value, *amount.value});
    }
    return {oneOffs, {}};
}

Read<schedule::RecurringExtra> readRecurringOption(const CommandOptions &options, qint64 count)
{
    using Recurring = Read<schedule::RecurringExtra>;
    const QString name = QStringLiteral("recurring");
    if (!options.has(name))
        return {schedule::RecurringExtra{}, {}};
    const QString text = options.value(name);
    // It must split into exactly three parts: "1200:12:12" gives 120000 cents every 12 payments
    // from payment 12. EVERY must be at least 1, and only FROM is checked against count.
    const QStringList parts = text.split(u':');
    if (parts.size() != 3)
        return Recurring::fail(
            Words::tr("--%1 \"%2\" is not AMOUNT:EVERY:FROM (write it like 1200:12:12)")
                .arg(name, text));
    const Read<schedule::Cents> amount = readMoneyOption(name, parts[0]);
    if (!amount.value)
        return Recurring::failWith(amount);
    const Read<qint64> every = readWholeOption(name, parts[1], 1);
    if (!every.value)
        return Recurring::failWith(every);
    const Read<qint64> from = readWholeOption(name, parts[2], 1);
    if (!from.value)
        return Recurring::failWith(from);
    if (*from.value > count)
        return Recurring::refuse(
            Words::tr("--%1 \"%2\": the loan has payments 1 to %3").arg(name, text).arg(count));
    return {schedule::RecurringExtra{*amount.value, *every.value, *from.value}, {}};
}

Read<QDate> readDateOption(const QString &name, const QString &text)
{
    // Exactly ten characters: fromString alone would take "2025-1-5" too.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // QDate rejects impossible dates such as 2025-02-30, and the length test rejects unpadded
    // ones, so both fail as Usage.
    if (text.size() != 10 || !date.isValid())
        return Read<QDate>::fail(
            Words::tr("--%1 \"%2\" is not a date (write it like 2025-01-31)").arg(name, text));
    return {date, {}};
}

} // namespace norvale::cli
