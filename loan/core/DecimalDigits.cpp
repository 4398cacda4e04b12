/*
 * Turns a long double into a rounded string of significant decimal digits with a decimal exponent,
 * and writes such a number out in exponent or fixed form. toDecimalDigits does all the rounding;
 * exponentText and fixedText only lay out the digits it kept, with the caller's decimal separator.
 */
#include "loan/core/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace norvale::calc {

// Adds one to a digit string, carrying through nines; returns true when the string grew, as "999"
// becomes "1000" or an empty string becomes "1".
bool addOneInLastPlace(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

DecimalDigits toDecimalDigits(long double value, int precision, int decimals)
{
    DecimalDigits result;
    if (value == 0 || !std::isfinite(value))
        return result;

    // 18 significant digits, correctly rounded from the binary value.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, maxSignificantDigits - 1);
    const char *e = std::find(buffer, written.ptr, 'e');
    std::string digits;
    digits.reserve(maxSignificantDigits + 1);
    for (const char *p = buffer; p != e; ++p) {
        if (*p != '.')
            digits += *p;
    }
    // to_chars writes no terminating zero: read the exponent within what it
    // wrote, or stale bytes after it become exponent digits.
    int exponent = 0;
    const char *exponentStart = e + 1;
    if (exponentStart != written.ptr && *exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, written.ptr, exponent);
    // The value is now 0.digits × 10^exponent: 1234.5 reads as e+03 and becomes 4.
    ++exponent;

    // Keeps no more than precision significant digits and no more than decimals places after the
    // point.
    const long long wanted = std::min<long long>(std::clamp(precision, 1, maxSignificantDigits),
                                                 static_cast<long long>(exponent) + decimals);
    if (wanted < 0)
        return result;
    const auto keep = static_cast<std::size_t>(wanted);
    if (keep < digits.size()) {
        // Rounds half away from zero on the first dropped digit. With keep 0, 0.006 at 2 decimals
        // empties the digits, the carry makes "1" and raises the exponent, giving 0.01.
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up && addOneInLastPlace(digits))
            ++exponent;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return result;

    result.negative = value < 0;
    result.digits = std::move(digits);
    result.exponent = exponent;
    return result;
}

QString exponentText(const DecimalDigits &number, const QString &decimalSeparator)
{
    if (number.isZero())
        return QStringLiteral("0");
    QString text;
    if (number.negative)
        text += u'-';
    text += QLatin1Char(number.digits.front());
    if (number.digits.size() > 1) {
        text += decimalSeparator;
        text += QLatin1String(number.digits.data() + 1,
                              static_cast<qsizetype>(number.digits.size() - 1));
    }
    text += u'E';
    // The stored exponent counts the digits before the point, one more than the scientific one:
    // "12345" with 4 is 1.2345E3.
    text += QString::number(number.exponent - 1);
    return text;
}

QString fixedText(const DecimalDigits &number, int decimals, const QString &decimalSeparator)
{
    const auto digitAt = [&number](int position) {
        return position >= 0 && position < static_cast<int>(number.digits.size())
                   ? QLatin1Char(number.digits[static_cast<std::size_t>(position)])
                   : QLatin1Char('0');
    };
    QString text;
    if (number.negative && !number.isZero())
        text += u'-';
    // Integer digits past those stored are zeros, and fraction digits start at position exponent,
    // so "1" with exponent -1 at 2 decimals is 0.01; nothing is rounded here.
    if (number.exponent <= 0 || number.isZero()) {
        text += u'0';
    } else {
        for (int position = 0; position < number.exponent; ++position)
            text += digitAt(position);
    }
    if (decimals > 0) {
        text += decimalSeparator;
        const int first = number.isZero() ? 0 : number.exponent;
        for (int k = 0; k < decimals; ++k)
            text += number.isZero() ? QLatin1Char('0') : digitAt(first + k);
    }
    return text;
}

} // namespace norvale::calc
