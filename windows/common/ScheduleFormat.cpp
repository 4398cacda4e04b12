/*
 * Turns whole cents and counts into text with the locale's separators and currency form, and
 * builds the cell format that carries the money, date and rate formatters. Each number is written
 * from its unsigned magnitude, with the sign handed on separately to the currency form or written
 * as a minus. Digits are grouped by inserting the separator every three places from the right.
 */
#include "windows/common/ScheduleFormat.h"

#include "loan/core/DateForm.h"

#include <QLocale>

namespace norvale::schedulewindow {

namespace {

// Inserts from the right in steps of three: "1234567" gets a separator before index 4, then before
// index 1, giving "1,234,567"; three digits or fewer get none.
QString groupedDigits(quint64 value, const QString &separator)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits;
}

// With the unsigned wrap, the smallest qint64 comes out as 2^63.
quint64 magnitude(qint64 value)
{
    // Written this way so that the smallest qint64 does not overflow.
    return value < 0 ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
}

} // namespace

QString moneyText(schedule::Cents cents, const calc::NumberLocale &locale)
{
    // For -123456 cents: 1234 is grouped to "1,234", then the decimal separator, then 56 padded to
    // two digits (5 cents gives "05"); the negative flag goes to currencyText separately.
    const quint64 all = magnitude(cents);
    const QString digits = groupedDigits(all / 100, locale.thousandsSeparator) +
                           locale.decimalSeparator +
                           QStringLiteral("%1").arg(all % 100, 2, 10, QLatin1Char('0'));
    return locale.currencyText(digits, cents < 0);
}

QString wholeMoneyText(qint64 units, const calc::NumberLocale &locale)
{
    return locale.currencyText(groupedDigits(magnitude(units), locale.thousandsSeparator), units < 0);
}

QString groupedNumber(qint64 number, const calc::NumberLocale &locale)
{
    const QString digits = groupedDigits(magnitude(number), locale.thousandsSeparator);
    // Plain numbers take a leading minus rather than the currency form's negative style.
    return number < 0 ? u'-' + digits : digits;
}

schedule::MoneyFormatter moneyFormatter(const calc::NumberLocale &locale)
{
    return [locale](schedule::Cents cents) { return moneyText(cents, locale); };
}

QString shortDateText(QDate date)
{
    return calc::shortDateText(date);
}

schedule::CellFormat windowCellFormat(const calc::NumberLocale &locale)
{
    schedule::CellFormat format;
    format.money = moneyFormatter(locale);
    format.date = shortDateText;
    format.decimalSeparator = locale.decimalSeparator;
    // The rate text's dot is swapped for the locale's decimal separator.
    format.rate = [separator = locale.decimalSeparator](qint64 thousandths) {
        return QString(schedule::rateText(thousandths)).replace(u'.', separator);
    };
    return format;
}

} // namespace norvale::schedulewindow
