/*
 * Reads the schedule command's loan-structure options into a LoanStructure and stops at the first
 * value it cannot accept. structureOptionSpecs lists the options for readOptions.
 * readStructureOptions then reads the rate changes, the interest-only count, one of the two
 * balloon forms and the two flags, in that order. Each failure comes back as a Read failure
 * carrying that option's message.
 */
#include "cli/StructureOptions.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(StructureOptions)
};

// Option names have no leading dashes; the messages add "--".
const QString rateChange = QStringLiteral("rate-change");
const QString interestOnly = QStringLiteral("interest-only");
const QString balloonOver = QStringLiteral("balloon-over");
const QString balloonPayment = QStringLiteral("balloon-payment");
const QString recast = QStringLiteral("recast");
const QString biweekly = QStringLiteral("accelerated-biweekly");

// A whole number of payments, at least least.
Read<qint64> readPayments(const CommandOptions &options, const QString &name, qint64 least)
{
    return readWholeOption(name, options.value(name), least);
}

Read<QList<schedule::RateChange>> readRateChanges(const CommandOptions &options)
{
    using Changes = Read<QList<schedule::RateChange>>;
    QList<schedule::RateChange> changes;
    // Each repeated --rate-change is split at its first colon: "61:7.25" gives payment number 61
    // and the percent text "7.25". A payment number below 2 is refused.
    for (const QString &text : options.values(rateChange)) {
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0)
            return Changes::fail(
                Words::tr("--%1 \"%2\" is not PAYMENT:RATE (write it like 61:7.25)")
                    .arg(rateChange, text));
        const Read<qint64> number = readWholeOption(rateChange, text.left(colon), 2);
        if (!number.value)
            return Changes::failWith(number);
        const Read<qint64> rate = readPercentOption(rateChange, text.mid(colon + 1));
        if (!rate.value)
            return Changes::failWith(rate);
        // The changes keep the order they were given in.
        changes.append({*number.value, *rate.value});
    }
    return {changes, {}};
}

} // namespace

QList<OptionSpec> structureOptionSpecs()
{
    // Only recast and accelerated-biweekly are read with has() alone; every other option is read
    // for a value.
    return {{rateChange, true, true}, {interestOnly},  {balloonOver},
            {balloonPayment},         {recast, false}, {biweekly, false}};
}

Read<schedule::LoanStructure> readStructureOptions(const CommandOptions &options)
{
    using Structure = Read<schedule::LoanStructure>;
    schedule::LoanStructure structure;
    const auto changes = readRateChanges(options);
    if (!changes.value)
        return Structure::failWith(changes);
    structure.rateChanges = *changes.value;
    if (options.has(interestOnly)) {
        // Zero interest-only payments is accepted.
        const Read<qint64> count = readPayments(options, interestOnly, 0);
        if (!count.value)
            return Structure::failWith(count);
        structure.interestOnly = *count.value;
    }
    // Giving both balloon forms is refused before either one is read.
    if (options.has(balloonOver) && options.has(balloonPayment))
        return Structure::fail(Words::tr("--%1 and --%2 both set the balloon; give one")
                                   .arg(balloonOver, balloonPayment));
    if (options.has(balloonOver)) {
        // A balloon over fewer than 2 payments is refused through readWholeOption's minimum.
        const Read<qint64> count = readPayments(options, balloonOver, 2);
        if (!count.value)
            return Structure::failWith(count);
        structure.balloonOver = *count.value;
    }
    if (options.has(balloonPayment)) {
        const Read<schedule::Cents> payment =
            readMoneyOption(balloonPayment, options.value(balloonPayment));
        if (!payment.value)
            return Structure::failWith(payment);
        // An amount that reads correctly but is zero or negative goes through refuse, not through
        // fail as an unreadable amount does.
        if (*payment.value <= 0)
            return Structure::refuse(Words::tr("--%1 must be more than 0").arg(balloonPayment));
        structure.balloonPayment = *payment.value;
    }
    // --recast makes extra payments lower the payment; without it, extraEffect keeps the
    // structure's default.
    if (options.has(recast))
        structure.extraEffect = schedule::ExtraEffect::LowerPayment;
    structure.acceleratedBiweekly = options.has(biweekly);
    return {structure, {}};
}

} // namespace norvale::cli
