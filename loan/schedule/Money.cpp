#include "loan/schedule/Money.h"

#include <cmath>

namespace norvale::schedule {

Cents divideHalfUp(__int128 numerator, qint64 denominator)
{
    const bool negative = numerator < 0;
    const unsigned __int128 magnitude =
        negative ? -static_cast<unsigned __int128>(numerator) : numerator;
    const auto divisor = static_cast<unsigned __int128>(denominator);
    unsigned __int128 quotient = magnitude / divisor;
    // Half-up: a remainder of at least half the divisor rounds away from 0.
    if ((magnitude % divisor) * 2 >= divisor)
        ++quotient;
    const auto result = static_cast<__int128>(quotient);
    return static_cast<Cents>(negative ? -result : result);
}

std::optional<Cents> centsFromValue(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Exact for doubles: 53 significant bits times the 5 of 100 fit the 64
    // of the extended format, so the rounding below sees the true value.
    const long double scaled = std::fabs(value) * 100;
    if (scaled >= 9.2e18L)
        return std::nullopt;
    long double whole = std::floor(scaled);
    if (scaled - whole >= 0.5L)
        whole += 1;
    const auto cents = static_cast<Cents>(whole);
    return value < 0 ? -cents : cents;
}

long double unitsFromCents(Cents cents)
{
    return static_cast<long double>(cents) / 100;
}

QString plainCentsText(Cents cents)
{
    const bool negative = cents < 0;
    // Unsigned, so that the lowest value has a magnitude too.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(cents) : cents;
    QString text = QString::number(magnitude / 100);
    text += u'.';
    const quint64 fraction = magnitude % 100;
    text += QChar(u'0' + static_cast<char16_t>(fraction / 10));
    text += QChar(u'0' + static_cast<char16_t>(fraction % 10));
    return negative ? u'-' + text : text;
}

QString typedMoneyText(Cents cents, const calc::NumberLocale &locale)
{
    QString text = plainCentsText(cents);
    text.replace(text.size() - 3, 1, locale.decimalSeparator);
    return text;
}

} // namespace norvale::schedule
