/*
 * Turns calculator values into text under a NumberLocale's separators. General numbers, terms and
 * fixed-decimal fields go through toDecimalDigits and then fixedText or exponentText. Currency
 * amounts are first brought to whole hundredths by amountDigits, which also chooses between plain
 * and exponent form. amountNumber then lays out the plain digits with grouping.
 */
#include "loan/core/NumberText.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/DecimalDigits.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace norvale::calc {

namespace {

// Significant digits kept by general numbers, terms and amounts. The term and amount limits also
// cap how many integer digits are written before exponent form takes over.
constexpr int generalPrecision = 15;
constexpr int termPrecision = 12;
constexpr int amountPrecision = 12;

QString nonFiniteText(long double value)
{
    // NaN is tested first because it compares false with 0, so the sign test below would write it
    // as "INF".
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// A separator goes before each digit that has a multiple of three digits from itself to the end.
// For "1234567" that is before the 2 and before the 5, giving "1,234,567".
QString grouped(const std::string &integerDigits, const QString &separator)
{
    QString text;
    const auto count = integerDigits.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0 && (count - k) % 3 == 0)
            text += separator;
        text += QLatin1Char(integerDigits[k]);
    }
    return text;
}

// An amount as the currency fields show it, before the currency form.
struct AmountDigits {
    bool negative = false;
    bool exponentForm = false;
    DecimalDigits exponentDigits;
    std::string hundredths; // the digits of the rounded value × 100, at least three
};

AmountDigits amountDigits(long double value)
{
    constexpr long double limit = 0x1p63L;
    const long double scaled = value * 100;
    // The negated test also rejects NaN and infinities. The check is repeated after rounding,
    // because rounding can carry a value just below 2^63 up to it.
    if (!(std::fabs(scaled) < limit))
        throw MathError(MathError::Kind::InvalidOperation);
    // The display copy: hundredths, ties to even (the default rounding).
    const long double rounded = std::nearbyint(scaled);
    if (!(std::fabs(rounded) < limit))
        throw MathError(MathError::Kind::InvalidOperation);
    const auto cents = static_cast<long long>(rounded);
    const unsigned long long magnitude = cents < 0 ? 0 - static_cast<unsigned long long>(cents)
                                                   : static_cast<unsigned long long>(cents);

    AmountDigits result;
    result.negative = cents < 0;
    std::string digits = std::to_string(magnitude);
    // Only amountPrecision significant digits are shown; the rest become 0.
    if (digits.size() > amountPrecision) {
        // Rounds half up on the first dropped digit. For 1234567890125678 cents it keeps
        // "123456789012", sees the 5, adds one in the last place and pads with four zeros.
        const std::size_t dropped = digits.size() - amountPrecision;
        const bool up = digits[amountPrecision] >= '5';
        digits.resize(amountPrecision);
        if (up)
            addOneInLastPlace(digits);
        digits.append(dropped, '0');
    }
    // Padding keeps at least one integer digit: 5 cents becomes "005", shown as 0.05.
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const int integerDigits = static_cast<int>(digits.size()) - 2;
    // More than 12 integer digits means 10^12 or more. The exponent form's digits lose their
    // trailing zeros, including the padded ones.
    if (integerDigits > amountPrecision) {
        result.exponentForm = true;
        std::string significant = digits;
        while (significant.back() == '0')
            significant.pop_back();
        result.exponentDigits = {result.negative, significant, integerDigits};
    }
    result.hundredths = std::move(digits);
    return result;
}

// Splits the hundredths before their last two digits: the front is grouped and the rest follows
// the decimal separator. Callers add the sign.
QString amountNumber(const AmountDigits &amount, const NumberLocale &locale)
{
    const std::string &digits = amount.hundredths;
    const std::size_t split = digits.size() - 2;
    return grouped(digits.substr(0, split), locale.thousandsSeparator) + locale.decimalSeparator +
           QLatin1String(digits.data() + split, 2);
}

} // namespace

QString generalFloatText(long double value, const NumberLocale &locale)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const DecimalDigits number = toDecimalDigits(value, generalPrecision);
    if (number.isZero())
        return QStringLiteral("0");
    if (number.exponent > generalPrecision || number.exponent < -3)
        return exponentText(number, locale.decimalSeparator);
    // Decimals are the digits past the exponent, so no zeros are padded: digits "125" with
    // exponent 2 give one decimal.
    const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
    return fixedText(number, decimals, locale.decimalSeparator);
}

QString termYearsText(long double years, const NumberLocale &locale)
{
    if (!std::isfinite(years))
        return nonFiniteText(years);
    const DecimalDigits number = toDecimalDigits(years, termPrecision, 2);
    if (number.exponent > termPrecision)
        return exponentText(number, locale.decimalSeparator);
    return fixedText(number, 2, locale.decimalSeparator);
}

QString termLabelText(long double years, const NumberLocale &locale)
{
    const QString number = termYearsText(years, locale);
    // Only these two exact texts are singular, so a term that rounds to 1.00 counts as one year. A
    // decimal separator other than "." or "," always gives the plural.
    const bool oneYear = number == u"1.00" || number == u"1,00";
    // The number has two decimals, so it is no count for a plural form: the
    // one-year sentence is a text of its own.
    return oneYear ? QCoreApplication::translate("NumberText", "%1 year.").arg(number)
                   : QCoreApplication::translate("NumberText", "%1 years.").arg(number);
}

QString currencyText(long double value, const NumberLocale &locale)
{
    const AmountDigits amount = amountDigits(value);
    // Exponent form skips the locale's currency form.
    if (amount.exponentForm)
        return exponentText(amount.exponentDigits, locale.decimalSeparator);
    return locale.currencyText(amountNumber(amount, locale), amount.negative);
}

QString amountEditingText(long double value, const NumberLocale &locale)
{
    // Amounts shown in exponent form are edited as plain digits: the exponent
    // could not be typed back, and dropping it would change the amount.
    const QString number = amountNumber(amountDigits(value), locale);
    // The sign follows value itself. Exponent form is not used, so a large amount is edited as its
    // full padded digits.
    return value < 0 ? u'-' + number : number;
}

QString fixedDecimalText(double value, int decimals, const NumberLocale &locale)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return fixedText(toDecimalDigits(value, maxSignificantDigits, decimals), decimals,
                     locale.decimalSeparator);
}

QString wholeNumberText(qint64 value, const NumberLocale &locale)
{
    // Unsigned, so that the lowest value has a magnitude too.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    const QString digits = grouped(std::to_string(magnitude), locale.thousandsSeparator);
    return value < 0 ? u'-' + digits : digits;
}

} // namespace norvale::calc
