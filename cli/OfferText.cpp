#include "cli/OfferText.h"

#include "cli/FrequencyWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(OfferText)
};

using Offered = schedule::Result<offers::Offer>;

constexpr qsizetype maxTextLength = 4096;

std::optional<double> decimalOf(QStringView text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Outside text quoted in a one-line message: control characters shown as
// "?", and no more than 40 characters of it.
QString quoted(QStringView text)
{
    QString shown = text.left(40).toString();
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'?';
    }
    return shown;
}

QString notANumber(QStringView key, QStringView value)
{
    return Words::tr("%1 \"%2\" is not a number (write it like 1234.56)")
        .arg(quoted(key), quoted(value));
}

} // namespace

Offered readOfferText(QStringView text)
{
    if (text.size() > maxTextLength)
        return Offered::failure(
            Words::tr("the offer is longer than %1 characters").arg(maxTextLength));
    schedule::LoanInputs inputs;
    inputs.count = 0;
    setDefaultFrequency(inputs);
    offers::Offer offer;
    QSet<QString> seen;
    for (QStringView part : text.split(u',')) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0)
            return Offered::failure(Words::tr("\"%1\" is not key=value").arg(quoted(part)));
        const QString key = quoted(part.left(equals).trimmed()).toLower();
        const QStringView value = part.mid(equals + 1).trimmed();
        if (seen.contains(key))
            return Offered::failure(Words::tr("%1 is given more than once").arg(key));
        seen.insert(key);
        if (key == u"name") {
            offer.name = quoted(value);
        } else if (key == u"frequency") {
            if (!setFrequencyFromWord(inputs, value))
                return Offered::failure(
                    Words::tr("frequency \"%1\" is unknown; use one of %2")
                        .arg(quoted(value), frequencyShortWords().join(QStringLiteral(", "))));
        } else if (key == u"amount" || key == u"rate") {
            const auto number = decimalOf(value);
            if (!number)
                return Offered::failure(notANumber(key, value));
            (key == u"amount" ? inputs.amount : inputs.rate) = *number;
        } else if (key == u"count") {
            bool ok = false;
            const qint64 count = QLocale::c().toLongLong(value, &ok);
            if (!ok || count < 1 || count > schedule::maxPayments)
                return Offered::failure(Words::tr("count \"%1\" is not a number of payments from 1 "
                                                  "to %2")
                                            .arg(quoted(value))
                                            .arg(schedule::maxPayments));
            inputs.count = static_cast<int>(count);
        } else if (key == u"points") {
            const auto points = decimalOf(value);
            if (!points)
                return Offered::failure(notANumber(key, value));
            if (*points < 0 || *points > 100)
                return Offered::failure(Words::tr("points must be from 0 to 100"));
            offer.fees.pointsMillionths = std::llround(*points * 1000) * 1000;
        } else if (key == u"fees-paid" || key == u"fees-financed" || key == u"extra") {
            const auto cents = schedule::readMoneyText(value, u".", u"");
            if (!cents)
                return Offered::failure(
                    Words::tr("%1 \"%2\" is not an amount (write it like 1234.56)")
                        .arg(key, quoted(value)));
            if (*cents < 0)
                return Offered::failure(Words::tr("%1 may not be negative").arg(key));
            if (key == u"fees-paid")
                offer.fees.paidAtClosing = *cents;
            else if (key == u"fees-financed")
                offer.fees.financed = *cents;
            else
                offer.extraPerPayment = *cents;
        } else {
            return Offered::failure(
                Words::tr("unknown key \"%1\"; use amount, rate, count, frequency, points, "
                          "fees-paid, fees-financed, extra or name")
                    .arg(key));
        }
    }
    for (const char *needed : {"amount", "rate", "count"}) {
        if (!seen.contains(QLatin1String(needed)))
            return Offered::failure(Words::tr("%1 is missing").arg(QLatin1String(needed)));
    }
    const auto loan = schedule::loanFromInputs(inputs);
    if (!loan)
        return Offered::failure(loan.message());
    offer.loan = *loan;
    return offer;
}

} // namespace norvale::cli
