/*
 * Builds NumberLocale values from the system, a given QLocale or fixed sets, and writes an amount
 * in a locale's currency form. A QLocale's forms are found by having it write one unit with '¤' as
 * the symbol, then putting '#' where its digit 1 stands. currencyText later puts the real symbol
 * and digits in place of those marks.
 */
#include "loan/core/NumberLocale.h"

namespace norvale::calc {

namespace {

constexpr QChar symbolMark = u'¤';
constexpr QChar digitsMark = u'#';

// The locale's own currency form for one unit, with the marks put in place
// of the symbol and of the number.
QString currencyFormOf(const QLocale &locale, double one)
{
    // With no decimals the number part is the locale's single digit 1; only its first match is
    // replaced, so a locale writing -1 as "(¤1)" gives "(¤#)".
    QString form = locale.toCurrencyString(one, QString(symbolMark), 0);
    const QString digit = locale.toString(1);
    const qsizetype at = form.indexOf(digit);
    if (at < 0)
        return one < 0 ? QStringLiteral("-¤#") : QStringLiteral("¤#");
    form.replace(at, digit.size(), digitsMark);
    return form;
}

} // namespace

NumberLocale NumberLocale::fromSystem()
{
    return fromQLocale(QLocale::system());
}

NumberLocale NumberLocale::fromQLocale(const QLocale &locale)
{
    NumberLocale result;
    result.decimalSeparator = locale.decimalPoint();
    result.thousandsSeparator = locale.groupSeparator();
    result.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    result.positiveCurrencyForm = currencyFormOf(locale, 1);
    result.negativeCurrencyForm = currencyFormOf(locale, -1);
    return result;
}

NumberLocale NumberLocale::withSeparators(QStringView decimal, QStringView group)
{
    NumberLocale result;
    result.decimalSeparator = decimal.toString();
    result.thousandsSeparator = group.toString();
    return result;
}

NumberLocale NumberLocale::unitedStates()
{
    // Field order: decimal, thousands, symbol, positive form, negative form; a negative amount
    // comes out as "($1,234.50)".
    return {QStringLiteral("."), QStringLiteral(","), QStringLiteral("$"), QStringLiteral("¤#"),
            QStringLiteral("(¤#)")};
}

NumberLocale NumberLocale::germany()
{
    return {QStringLiteral(","), QStringLiteral("."), QStringLiteral("€"), QStringLiteral("# ¤"),
            QStringLiteral("-# ¤")};
}

QString NumberLocale::currencyText(const QString &digits, bool negative) const
{
    const QString &form = negative ? negativeCurrencyForm : positiveCurrencyForm;
    QString text;
    text.reserve(form.size() + digits.size() + currencySymbol.size());
    // One pass, so a symbol that holds a mark is not replaced again.
    for (QChar c : form) {
        if (c == symbolMark)
            text += currencySymbol;
        else if (c == digitsMark)
            text += digits;
        else
            text += c;
    }
    return text;
}

} // namespace norvale::calc
