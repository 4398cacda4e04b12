/*
 * Reads an offer text of comma-separated key=value parts into an offers::Offer, or stops at the
 * first problem with a one-line message. Each part is trimmed and split at its first "="; its key
 * is lowercased and checked against the keys already seen. Money, percent and whole values go
 * through the shared option readers, and frequency goes through the frequency words. After the
 * loop, amount, rate and count must all have been given, the frequency is copied into the loan,
 * and schedule::checkedLoan has the last word. Outside text passes through quoted before it
 * reaches a message or the name.
 */
#include "cli/OfferText.h"

#include "cli/FrequencyWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace norvale::cli {

namespace {

// Gives tr() the OfferText context, so the messages below can be translated; it has no members.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OfferText)
};

using Offered = Read<offers::Offer>;

// Checked against the whole text before any splitting.
constexpr qsizetype maxTextLength = 4096;

// Outside text quoted in a one-line message: control characters shown as
// "?", and no more than 40 characters of it.
QString quoted(QStringView text)
{
    // The text is cut first and its characters replaced after, so "Bank\nA" becomes "Bank?A", and
    // a 100-character name keeps its first 40.
    QString shown = text.left(40).toString();
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'?';
    }
    return shown;
}

} // namespace

Offered readOfferText(QStringView text)
{
    if (text.size() > maxTextLength)
        return Offered::fail(
            Words::tr("the offer is longer than %1 characters").arg(maxTextLength));
    // inputs only carries the frequency: setDefaultFrequency gives the value an offer keeps
    // without frequency=, and setFrequencyFromWord overwrites it.
    schedule::LoanInputs inputs;
    inputs.count = 0;
    setDefaultFrequency(inputs);
    offers::Offer offer;
    // Holds each key in its quoted, lowercased form, so "Amount" and "amount" count as the same
    // key.
    QSet<QString> seen;
    // Empty parts are skipped, so doubled or trailing commas ("amount=1,,rate=2,") are allowed.
    for (QStringView part : text.split(u',')) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // Only the first "=" splits the part, so "name=A=B" gives the name "A=B".
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0)
            return Offered::fail(Words::tr("\"%1\" is not key=value").arg(quoted(part)));
        const QString key = quoted(part.left(equals).trimmed()).toLower();
        const QStringView value = part.mid(equals + 1).trimmed();
        // The repeat check comes before the key is matched, so an unknown key given twice is
        // reported as given more than once, not as unknown.
        if (seen.contains(key))
            return Offered::fail(Words::tr("%1 is given more than once").arg(key));
        seen.insert(key);
        if (key == u"name") {
            // The name is kept as quoted makes it: at most 40 characters, with control characters
            // shown as "?".
            offer.name = quoted(value);
        } else if (key == u"frequency") {
            if (!setFrequencyFromWord(inputs, value))
                return Offered::fail(
                    Words::tr("frequency \"%1\" is unknown; use one of %2")
                        .arg(quoted(value), frequencyShortWords().join(QStringLiteral(", "))));
        } else if (key == u"amount" || key == u"fees-paid" || key == u"fees-financed" ||
                   key == u"extra") {
            const Read<schedule::Cents> cents = readMoneyOption(key, quoted(value), key);
            // failWith carries the reader's own status and message over to the offer.
            if (!cents.value)
                return Offered::failWith(cents);
            if (key == u"amount")
                offer.loan.amount = *cents.value;
            else if (key == u"fees-paid")
                offer.fees.paidAtClosing = *cents.value;
            else if (key == u"fees-financed")
                offer.fees.financed = *cents.value;
            else
                offer.extraPerPayment = *cents.value;
        } else if (key == u"rate" || key == u"points") {
            const Read<qint64> percent = readPercentOption(key, quoted(value), key);
            if (!percent.value)
                return Offered::failWith(percent);
            if (key == u"rate") {
                offer.loan.rateMillionths = *percent.value;
            } else {
                // Percents are held in millionths, so 100 * millionthsPerPercent is 100 percent,
                // and points=1 holds one millionthsPerPercent.
                if (*percent.value > 100 * schedule::millionthsPerPercent)
                    return Offered::refuse(Words::tr("points must be from 0 to 100"));
                offer.fees.pointsMillionths = *percent.value;
            }
        } else if (key == u"count") {
            // The count must be at least 1, and above schedule::maxPayments it is refused rather
            // than unreadable.
            const Read<qint64> count = readWholeOption(key, quoted(value), 1, key);
            if (!count.value)
                return Offered::failWith(count);
            if (*count.value > schedule::maxPayments)
                return Offered::refuse(Words::tr("count %1 is above the limit of %2 payments")
                                           .arg(quoted(value))
                                           .arg(schedule::maxPayments));
            offer.loan.count = *count.value;
        } else {
            return Offered::fail(
                Words::tr("unknown key \"%1\"; use amount, rate, count, frequency, points, "
                          "fees-paid, fees-financed, extra or name")
                    .arg(key));
        }
    }
    // Checked only after every part has been read; when several keys are missing, the first in the
    // order amount, rate, count is the one named.
    for (const char *needed : {"amount", "rate", "count"}) {
        if (!seen.contains(QLatin1String(needed)))
            return Offered::fail(Words::tr("%1 is missing").arg(QLatin1String(needed)));
    }
    // Copied here, after the loop, so frequency= takes effect wherever it stands in the text.
    offer.loan.frequency = inputs.frequency;
    // The checked loan is only tested; the offer returned keeps offer.loan as built above.
    const auto loan = schedule::checkedLoan(offer.loan);
    if (!loan)
        return Offered::refuse(loan.message());
    return {offer, {}};
}

} // namespace norvale::cli
