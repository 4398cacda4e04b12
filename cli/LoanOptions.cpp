#include "cli/LoanOptions.h"

#include "cli/FrequencyWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(LoanOptions)
};

QString missing(const QString &name)
{
    return Words::tr("--%1 is missing").arg(name);
}

QString negative(const QString &name)
{
    return Words::tr("--%1 must not be negative").arg(name);
}

// The C locale, with grouping refused: "1,000" is no number here.
QLocale plainLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

Read<qint64> readCount(const CommandOptions &options, qint64 maxCount)
{
    const QString name = QStringLiteral("count");
    if (!options.has(name))
        return Read<qint64>::fail(missing(name));
    const QString text = options.value(name);
    bool ok = false;
    const qint64 count = plainLocale().toLongLong(text, &ok);
    if (!ok)
        return Read<qint64>::fail(Words::tr("--%1 \"%2\" is not a whole number").arg(name, text));
    if (count < 0)
        return Read<qint64>::fail(negative(name));
    if (count == 0)
        return Read<qint64>::fail(Words::tr("--%1 must be at least 1").arg(name));
    if (count > maxCount)
        return Read<qint64>::fail(
            Words::tr("--%1 %2 is above the limit of %3 payments").arg(name, text).arg(maxCount));
    return {count, {}};
}

} // namespace

Read<double> readDecimalOption(const CommandOptions &options, const QString &name)
{
    if (!options.has(name))
        return Read<double>::fail(missing(name));
    const QString text = options.value(name);
    bool ok = false;
    const double value = plainLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return Read<double>::fail(
            Words::tr("--%1 \"%2\" is not a number (write it like 1234.56)").arg(name, text));
    return {value, {}};
}

Read<schedule::Cents> readMoneyOption(const QString &name, const QString &text)
{
    const auto cents = schedule::readMoneyText(text, u".", u"");
    if (!cents)
        return Read<schedule::Cents>::fail(
            Words::tr("--%1 \"%2\" is not an amount (write it like 1234.56)").arg(name, text));
    if (*cents < 0)
        return Read<schedule::Cents>::fail(negative(name));
    return {*cents, {}};
}

Read<schedule::LoanInputs> readLoanOptions(const CommandOptions &options, const LoanLimits &limits)
{
    using Inputs = Read<schedule::LoanInputs>;
    schedule::LoanInputs inputs;
    inputs.amount = 0;
    inputs.rate = 0;
    inputs.count = 1;
    if (limits.needsAmount) {
        const Read<double> amount = readDecimalOption(options, QStringLiteral("amount"));
        if (!amount.value)
            return Inputs::fail(amount.error.message);
        if (*amount.value < 0)
            return Inputs::fail(negative(QStringLiteral("amount")));
        inputs.amount = *amount.value;
    }
    if (limits.needsRate) {
        const Read<double> rate = readDecimalOption(options, QStringLiteral("rate"));
        if (!rate.value)
            return Inputs::fail(rate.error.message);
        inputs.rate = *rate.value;
    }
    if (limits.needsCount) {
        const Read<qint64> count = readCount(options, limits.maxCount);
        if (!count.value)
            return Inputs::fail(count.error.message);
        inputs.count = static_cast<int>(*count.value);
    }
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
    for (const QString &text : options.values(name)) {
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            return OneOffs::fail(
                Words::tr("--%1 \"%2\" is not PAYMENT:AMOUNT (write it like 12:500.00)")
                    .arg(name, text));
        bool ok = false;
        const qint64 number = plainLocale().toLongLong(text.left(colon), &ok);
        if (!ok)
            return OneOffs::fail(Words::tr("--%1 \"%2\": \"%3\" is not a payment number")
                                     .arg(name, text, text.left(colon)));
        if (number < 1 || number > count)
            return OneOffs::fail(
                Words::tr("--%1 \"%2\": the loan has payments 1 to %3").arg(name, text).arg(count));
        const Read<schedule::Cents> amount = readMoneyOption(name, text.mid(colon + 1));
        if (!amount.value)
            return OneOffs::fail(amount.error.message);
        oneOffs.append({number, *amount.value});
    }
    return {oneOffs, {}};
}

Read<QDate> readDateOption(const QString &name, const QString &text)
{
    // Exactly ten characters: fromString alone would take "2025-1-5" too.
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (text.size() != 10 || !date.isValid())
        return Read<QDate>::fail(
            Words::tr("--%1 \"%2\" is not a date (write it like 2025-01-31)").arg(name, text));
    return {date, {}};
}

} // namespace norvale::cli
