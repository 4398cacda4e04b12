// The reading half of NumberText.h.
#include "loan/core/NumberText.h"

#include "loan/core/CalcErrors.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace norvale::calc {

namespace {

// Only ASCII 0 to 9; any other digit makes a text no number.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The C library reads numbers in its current locale, which the application
// sets from the environment; reading goes through a fixed "C" locale instead.
long double readCNumber(const std::string &text)
{
    // Created once, on the first read, and kept for the whole run.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // Trailing text is not reported; plainNumber has already checked the whole text.
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// Checks the syntax and rewrites the number with '.' as the decimal point.
// nullopt when the text is no number.
std::optional<std::string> plainNumber(QStringView text, QStringView decimalSeparator)
{
    // Accepted: spaces, an optional sign, digits with at most one decimal separator and a digit
    // somewhere around it, an optional exponent with its own sign and at least one digit, spaces.
    // With "," as separator " -1,5e3 " becomes "-1.5e3"; "5," and ",5" pass, while ",", "1e" and
    // "1 000" do not.
    qsizetype pos = 0;
    const qsizetype size = text.size();
    const auto skipBlanks = [&] {
        while (pos < size && text[pos] == u' ')
            ++pos;
    };
    const auto readDigits = [&](std::string &out) {
        const auto start = out.size();
        while (pos < size && isAsciiDigit(text[pos]))
            out += static_cast<char>(text[pos++].unicode());
        return out.size() - start;
    };

    std::string number;
    skipBlanks();
    if (pos < size && (text[pos] == u'-' || text[pos] == u'+'))
        number += static_cast<char>(text[pos++].unicode());
    std::size_t mantissaDigits = readDigits(number);
    if (!decimalSeparator.isEmpty() && text.sliced(pos).startsWith(decimalSeparator)) {
        pos += decimalSeparator.size();
        number += '.';
        mantissaDigits += readDigits(number);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < size && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        number += 'e';
        if (pos < size && (text[pos] == u'-' || text[pos] == u'+'))
            number += static_cast<char>(text[pos++].unicode());
        if (readDigits(number) == 0)
            return std::nullopt;
    }
    skipBlanks();
    if (pos != size)
        return std::nullopt;
    return number;
}

} // namespace

double parseFloat(const QString &text, const NumberLocale &locale)
{
    const std::optional<std::string> number = plainNumber(text, locale.decimalSeparator);
    if (!number)
        throw ConversionError::notFloat(text);
    // Read at extended precision, then rounded to double: a number that
    // does not fit a double is an overflow; one too small for it is 0.
    const long double value = readCNumber(*number);
    // "1e400" comes out infinite as a double and throws Overflow, while "1e-400" becomes 0 without
    // an error.
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded))
        throw MathError(MathError::Kind::Overflow);
    return rounded;
}

// Only an optional sign and ASCII digits, without spaces or separators; an empty text or a lone
// sign is refused.
int parseInteger(const QString &text)
{
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        negative = text[pos++] == u'-';
    if (pos == text.size())
        throw ConversionError::notInteger(text);
    constexpr long long lowest = std::numeric_limits<int>::min();
    long long magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!isAsciiDigit(text[pos]))
            throw ConversionError::notInteger(text);
        magnitude = magnitude * 10 + (text[pos].unicode() - u'0');
        // Checked after every digit against 2147483648, the size of the lowest int, so the long
        // long never overflows however long the text; "-2147483648" passes and "2147483648" fails
        // on the check below.
        if (magnitude > -lowest)
            throw ConversionError::notInteger(text);
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        throw ConversionError::notInteger(text);
    return static_cast<int>(value);
}

std::optional<long double> parseAmountEntry(const QString &text, const NumberLocale &locale)
{
    constexpr qsizetype maxEntryLength = 80;
    const QString &separator = locale.decimalSeparator;
    QString entry;
    // A minus at either end makes the entry negative; every other character but digits and the
    // decimal separator is dropped, so "-$1,234.50" with "." reads as -1234.5 and "1e3" as 13.
    if (text.startsWith(u'-') || text.endsWith(u'-'))
        entry += u'-';
    for (qsizetype pos = 0; pos < text.size();) {
        if (isAsciiDigit(text[pos])) {
            entry += text[pos++];
        } else if (!separator.isEmpty() && QStringView(text).sliced(pos).startsWith(separator)) {
            entry += separator;
            pos += separator.size();
        } else {
            ++pos;
        }
    }
    entry.truncate(maxEntryLength);
    // Only a text with no digits, no separator and no minus at either end reads as 0; a lone minus
    // or "1.2.3" reaches plainNumber and gives nullopt.
    if (entry.isEmpty())
        return 0.0L;
    const std::optional<std::string> number = plainNumber(entry, separator);
    if (!number)
        return std::nullopt;
    // Returned at extended precision, without the overflow check of parseFloat.
    return readCNumber(*number);
}

// True when there is nothing to check: no thousands separator in the locale or the text, or one
// equal to the decimal separator. Otherwise the first group needs 1 to 3 digits and each later one
// exactly 3; other characters are passed over without ending a group.
bool groupsDigitsInThrees(const QString &text, const NumberLocale &locale)
{
    const QString &group = locale.thousandsSeparator;
    const QString &decimal = locale.decimalSeparator;
    if (group.isEmpty() || group == decimal || !text.contains(group))
        return true;
    int digitsInGroup = 0;
    bool grouped = false;
    bool anyDigit = false;
    for (qsizetype pos = 0; pos < text.size();) {
        const QStringView rest = QStringView(text).sliced(pos);
        if (isAsciiDigit(text[pos])) {
            ++digitsInGroup;
            anyDigit = true;
            ++pos;
        } else if (rest.startsWith(group)) {
            // With "," grouping, "1,234,567" passes; "1234,567" fails on its four-digit first
            // group, ",123" on its empty one, and "12,34" at the end on its two-digit last group.
            if (digitsInGroup == 0 || digitsInGroup > 3 || (grouped && digitsInGroup != 3))
                return false;
            grouped = true;
            digitsInGroup = 0;
            pos += group.size();
        } else if (!decimal.isEmpty() && rest.startsWith(decimal)) {
            // A separator among the decimals groups nothing.
            return (!grouped || digitsInGroup == 3) &&
                   !QStringView(text).sliced(pos + decimal.size()).contains(group);
        } else {
            ++pos;
        }
    }
    // A text without any digit fails here.
    return anyDigit && (!grouped || digitsInGroup == 3);
}

} // namespace norvale::calc
