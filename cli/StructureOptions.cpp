#include "cli/StructureOptions.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(StructureOptions)
};

const QString rateChange = QStringLiteral("rate-change");
const QString interestOnly = QStringLiteral("interest-only");
const QString balloonOver = QStringLiteral("balloon-over");
const QString balloonPayment = QStringLiteral("balloon-payment");
const QString recast = QStringLiteral("recast");
const QString biweekly = QStringLiteral("accelerated-biweekly");

// A whole number of payments, at least least.
Read<qint64> readPayments(const CommandOptions &options, const QString &name, qint64 least)
{
    const QString text = options.value(name);
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < least)
        return Read<qint64>::fail(Words::tr("--%1 \"%2\" is not a whole number of %3 or more")
                                      .arg(name, text)
                                      .arg(least));
    return {number, {}};
}

Read<QList<schedule::RateChange>> readRateChanges(const CommandOptions &options)
{
    using Changes = Read<QList<schedule::RateChange>>;
    QList<schedule::RateChange> changes;
    for (const QString &text : options.values(rateChange)) {
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            return Changes::fail(
                Words::tr("--%1 \"%2\" is not PAYMENT:RATE (write it like 61:7.25)")
                    .arg(rateChange, text));
        bool ok = false;
        const qint64 number = text.left(colon).toLongLong(&ok);
        if (!ok || number < 2)
            return Changes::fail(
                Words::tr("--%1 \"%2\": \"%3\" is not a payment number of 2 or more")
                    .arg(rateChange, text, text.left(colon)));
        const schedule::Result<qint64> rate = schedule::readRateMillionths(
            text.mid(colon + 1), calc::NumberLocale::withSeparators(u".", u","));
        if (!rate)
            return Changes::fail(
                Words::tr("--%1 \"%2\": %3").arg(rateChange, text, rate.message()));
        changes.append({number, *rate});
    }
    return {changes, {}};
}

} // namespace

QList<OptionSpec> structureOptionSpecs()
{
    return {{rateChange, true, true}, {interestOnly},  {balloonOver},
            {balloonPayment},         {recast, false}, {biweekly, false}};
}

Read<schedule::LoanStructure> readStructureOptions(const CommandOptions &options)
{
    using Structure = Read<schedule::LoanStructure>;
    schedule::LoanStructure structure;
    const auto changes = readRateChanges(options);
    if (!changes.value)
        return Structure::fail(changes.error.message);
    structure.rateChanges = *changes.value;
    if (options.has(interestOnly)) {
        const Read<qint64> count = readPayments(options, interestOnly, 0);
        if (!count.value)
            return Structure::fail(count.error.message);
        structure.interestOnly = *count.value;
    }
    if (options.has(balloonOver) && options.has(balloonPayment))
        return Structure::fail(Words::tr("--%1 and --%2 both set the balloon; give one")
                                   .arg(balloonOver, balloonPayment));
    if (options.has(balloonOver)) {
        const Read<qint64> count = readPayments(options, balloonOver, 2);
        if (!count.value)
            return Structure::fail(count.error.message);
        structure.balloonOver = *count.value;
    }
    if (options.has(balloonPayment)) {
        const Read<schedule::Cents> payment =
            readMoneyOption(balloonPayment, options.value(balloonPayment));
        if (!payment.value)
            return Structure::fail(payment.error.message);
        if (*payment.value <= 0)
            return Structure::fail(Words::tr("--%1 must be more than 0").arg(balloonPayment));
        structure.balloonPayment = *payment.value;
    }
    if (options.has(recast))
        structure.extraEffect = schedule::ExtraEffect::LowerPayment;
    structure.acceleratedBiweekly = options.has(biweekly);
    return {structure, {}};
}

} // namespace norvale::cli
