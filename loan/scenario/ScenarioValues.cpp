/*
 * Turns the JSON values of a scenario file into typed values. Money and rates are read from
 * strings by plainUnits as exact integer counts of cents or millionths, with no floating point on
 * the way. Every reader that refuses goes through refused, which quotes the value through
 * jsonText, itself built on compactJson, so the message shows the value as the file wrote it.
 * offerProblem checks an offer already read against the comparison's limits.
 */
#include "loan/scenario/ScenarioValues.h"

#include "loan/offers/OfferEntry.h"
#include "loan/schedule/Loan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace norvale::scenario {

namespace {

// The texts under one context, which lupdate sees as the code uses it.
struct Words {
    // Words::tr looks texts up under the ScenarioFile context, the same context each
    // QT_TRANSLATE_NOOP below marks its `what` with; if they differed, the marked texts would stay
    // untranslated.
    Q_DECLARE_TR_FUNCTIONS(ScenarioFile)
};

// `what` arrives only marked for lupdate and is translated here; for path offers[1].rate and the
// string abc the words read offers[1].rate: "abc" is not a rate, with ErrorKind::Input.
template <typename T> Result<T> refused(const QString &path, const QJsonValue &value, const char *what)
{
    return Result<T>::failure(Words::tr("%1: %2 is not %3").arg(path, jsonText(value), Words::tr(what)),
                              ErrorKind::Input);
}

// Whole digits and up to `decimals` decimals as a count of the smallest
// unit; empty when the text is not in that form or too long to be exact.
std::optional<qint64> plainUnits(const QString &text, int decimals, int wholeDigits)
{
    // A digit is needed before the point, and after it when there is one, so "5." and ".5" fail,
    // as do signs, spaces and grouping.
    static const QRegularExpression form(QStringLiteral("^([0-9]+)(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    // The limits keep the result inside qint64: thirteen whole digits and two decimals make at
    // most fifteen digits, as do nine and six. Leading zeros count, and surplus decimals are
    // refused, not rounded.
    if (whole.size() > wholeDigits || fraction.size() > decimals)
        return std::nullopt;
    qint64 units = whole.toLongLong();
    for (int i = 0; i < decimals; ++i)
        units = units * 10 + (i < fraction.size() ? fraction[i].digitValue() : 0);
    return units;
}

} // namespace

QByteArray compactJson(const QJsonValue &value)
{
    // A QJsonDocument holds only an object or an array, so a scalar is wrapped in a one-element
    // array and the outer brackets are cut off: ["a"] becomes "a".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QString jsonText(const QJsonValue &value)
{
    if (value.isUndefined())
        return Words::tr("nothing");
    QString text = QString::fromUtf8(compactJson(value));
    // A value quoted in a one-line message: no character that moves the
    // line or the terminal (JSON leaves DEL and the Unicode separators
    // as they are), and no more than a line's worth of it.
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u'?';
    constexpr qsizetype longest = 60;
    return text.size() > longest ? text.left(longest) + QStringLiteral("…") : text;
}

// Only a JSON string is taken, so the number 250000 is refused while "250000.00" gives 25000000
// cents.
Result<schedule::Cents> readMoney(const QJsonValue &value, const QString &path)
{
    // Thirteen whole digits: a trillion and more, the largest amount any
    // window takes, with room to say "too large" in the window's words.
    const std::optional<qint64> cents =
        value.isString() ? plainUnits(value.toString(), 2, 13) : std::nullopt;
    if (!cents)
        return refused<schedule::Cents>(path, value, QT_TRANSLATE_NOOP("ScenarioFile", "an amount"));
    return schedule::Cents{*cents};
}

Result<qint64> readRate(const QJsonValue &value, const QString &path)
{
    // "6.875" gives 6875000 millionths; nine whole digits allow up to 999999999.999999.
    const std::optional<qint64> millionths =
        value.isString() ? plainUnits(value.toString(), 6, 9) : std::nullopt;
    if (!millionths)
        return refused<qint64>(path, value, QT_TRANSLATE_NOOP("ScenarioFile", "a rate"));
    return *millionths;
}

Result<qint64> readWholeNumber(const QJsonValue &value, const QString &path)
{
    // JSON numbers are doubles: beyond 2^53 they are no longer whole for sure.
    constexpr double largest = 9'007'199'254'740'992.0;
    // The default of -1 makes a non-number fail the sign test too; 3.0 passes as 3, while 2.5
    // fails the floor test.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > largest || std::floor(number) != number)
        return refused<qint64>(path, value, QT_TRANSLATE_NOOP("ScenarioFile", "a whole number"));
    return static_cast<qint64>(number);
}

Result<calc::Frequency> readFrequency(const QJsonValue &value, const QString &path)
{
    const std::optional<calc::Frequency> frequency =
        value.isString() ? calc::frequencyFromText(value.toString()) : std::nullopt;
    if (!frequency)
        return refused<calc::Frequency>(path, value,
                                        QT_TRANSLATE_NOOP("ScenarioFile", "a payment frequency"));
    return *frequency;
}

Result<QDate> readDate(const QJsonValue &value, const QString &path)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    const QString text = value.toString();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The pattern pins the text to four, two and two digits with hyphens, and isValid refuses days
    // that do not exist, such as 2027-02-30; a non-string gives empty text and fails both.
    if (!value.isString() || !form.match(text).hasMatch() || !date.isValid())
        return refused<QDate>(path, value,
                              QT_TRANSLATE_NOOP("ScenarioFile", "a date (YYYY-MM-DD)"));
    return date;
}

Result<bool> readFlag(const QJsonValue &value, const QString &path)
{
    if (!value.isBool())
        return refused<bool>(path, value, QT_TRANSLATE_NOOP("ScenarioFile", "true or false"));
    return value.toBool();
}

Result<QString> readName(const QJsonValue &value, const QString &path)
{
    if (!value.isString())
        return refused<QString>(path, value, QT_TRANSLATE_NOOP("ScenarioFile", "a text"));
    return value.toString();
}

Result<schedule::DayCount> readDayCount(const QJsonValue &value, const QString &path)
{
    const auto known = value.isString() ? schedule::dayCountFromWord(value.toString()) : std::nullopt;
    if (!known)
        return refused<schedule::DayCount>(
            path, value,
            QT_TRANSLATE_NOOP("ScenarioFile",
                              "a day count (period, 30/360, actual/365, actual/360, actual/actual)"));
    return *known;
}

Result<schedule::InterestRounding> readInterestRounding(const QJsonValue &value, const QString &path)
{
    const auto known =
        value.isString() ? schedule::interestRoundingFromWord(value.toString()) : std::nullopt;
    if (!known)
        return refused<schedule::InterestRounding>(
            path, value, QT_TRANSLATE_NOOP("ScenarioFile", "an interest rounding (half-up, half-even, down)"));
    return *known;
}

// Starts from default conventions and sets only the payment rounding: "up-to:1.00" means a
// multiple of 100 cents, and "nearest" returns the defaults unchanged. "up-to:0" is refused
// because the multiple must be above 0, and "up-to:" because plainUnits finds no digits.
Result<schedule::LenderConventions> readPaymentRounding(const QJsonValue &value, const QString &path)
{
    schedule::LenderConventions conventions;
    const QString text = value.toString();
    const QString upTo = QStringLiteral("up-to:");
    std::optional<qint64> multiple;
    if (value.isString() && text.startsWith(upTo))
        multiple = plainUnits(text.mid(upTo.size()), 2, 13);
    if (value.isString() && text == u"up") {
        conventions.paymentRounding = schedule::PaymentRounding::UpToCent;
    } else if (multiple && *multiple > 0) {
        conventions.paymentRounding = schedule::PaymentRounding::UpToMultiple;
        conventions.paymentMultiple = *multiple;
    } else if (!(value.isString() && text == u"nearest")) {
        return refused<schedule::LenderConventions>(
            path, value,
            QT_TRANSLATE_NOOP("ScenarioFile", "a payment rounding (nearest, up, up-to:AMOUNT above 0)"));
    }
    return conventions;
}

// Checks in a fixed order and reports only the first limit exceeded; a value equal to its limit
// passes. An amount too large under offers[0] gives offers[0].amount: larger than a comparison
// takes.
QString offerProblem(const offers::Offer &offer, const QString &path)
{
    const auto tooLarge = [&path](const char *key) {
        return Words::tr("%1.%2: larger than a comparison takes").arg(path, QLatin1String(key));
    };
    if (offer.loan.amount > offers::maxOfferCents)
        return tooLarge("amount");
    if (offer.loan.rateMillionths > offers::maxOfferPercentMillionths)
        return tooLarge("rate");
    if (offer.fees.pointsMillionths > offers::maxOfferPercentMillionths)
        return tooLarge("points");
    if (offer.fees.paidAtClosing > offers::maxOfferCents)
        return tooLarge("fees-paid");
    if (offer.fees.financed > offers::maxOfferCents)
        return tooLarge("fees-financed");
    if (offer.extraPerPayment > offers::maxOfferCents)
        return tooLarge("extra");
    return {};
}

} // namespace norvale::scenario
