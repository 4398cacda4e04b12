// Reading an amount typed by the user. A group separator counts only where
// it groups three digits, so a misplaced one ("1,5", or "1.5" where "." groups)
// is refused instead of being dropped and turning 1.5 into 15.
#include "loan/schedule/Money.h"

#include <QCoreApplication>

#include <algorithm>

namespace norvale::schedule {

namespace {

bool isBlank(QChar c)
{
    // The locale's own forms hold no-break spaces ("100,00 €", "1 000,50").
    return c.isSpace() || c == QChar(0x00a0) || c == QChar(0x202f);
}

// Uses isBlank rather than QString::trimmed so the locale's no-break spaces are dropped too; an
// all-blank text ends up empty and fails for having no digit.
QStringView trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The amount's form, e.g. "1,000.50 or 1000.50", for a message.
QString expectedForm(const calc::NumberLocale &locale)
{
    const QString plain = QStringLiteral("1000") + locale.decimalSeparator + QStringLiteral("50");
    if (locale.thousandsSeparator.isEmpty())
        return plain;
    const QString grouped = QStringLiteral("1") + locale.thousandsSeparator + QStringLiteral("000") +
                            locale.decimalSeparator + QStringLiteral("50");
    return QCoreApplication::translate("MoneyReading", "%1 or %2").arg(grouped, plain);
}

// Reads the text in one pass from the front of m_rest: sign and currency symbol, the whole part
// with its grouping checked, then decimals. Digits collect unscaled in m_cents up to the second
// decimal; the third is kept as the rounding digit and later ones are counted and dropped. Call
// read() first, then fits() before cents().
class AmountReader {
public:
    AmountReader(QStringView text, const calc::NumberLocale &locale)
        : m_rest(trimmedBlanks(text)), m_locale(locale)
    {
        const QStringView group = locale.thousandsSeparator;
        // A single blank as group separator lets any blank stand for it, e.g. a plain space where
        // the locale writes a narrow no-break space.
        m_groupIsBlank = group.size() == 1 && isBlank(group.front());
        // "." is a decimal point unless the locale groups with it; then "1.5" goes through the
        // grouping rules and is refused.
        m_dotIsDecimal = locale.decimalSeparator == u"." || group != u".";
    }

    // false for text that is not an amount; m_tooLarge says why when set.
    bool read()
    {
        stripSignAndSymbol();
        if (!readWholePart())
            return false;
        if (startsDecimal() && !readDecimals())
            return false;
        // Needs nothing left over and at least one digit on either side, so "5." reads as 5.00 and
        // ".5" as 0.50, but a lone sign, symbol or separator fails.
        return m_rest.isEmpty() && m_anyDigit;
    }

    bool tooLarge() const { return m_tooLarge; }

    Cents cents() const
    {
        // The scale comes from the decimals read: none (m_decimals still -1) multiplies by 100,
        // one by 10, two or more by nothing, so "12.3" holds 123 and gives 1230. Rounding acts on
        // the magnitude before the sign, so "-1.005" gives -1.01.
        unsigned __int128 cents = m_cents;
        for (int d = std::max(m_decimals, 0); d < 2; ++d)
            cents *= 10;
        if (m_roundingDigit >= 5)
            ++cents;
        const auto value = static_cast<Cents>(cents);
        return m_negative ? -value : value;
    }

    bool fits() const
    {
        unsigned __int128 cents = m_cents;
        for (int d = std::max(m_decimals, 0); d < 2; ++d)
            cents *= 10;
        // Repeats the scaling of cents() without the cast, so readMoneyText can refuse a magnitude
        // above maxCents before cents() narrows it.
        return cents + (m_roundingDigit >= 5 ? 1 : 0) <= static_cast<unsigned __int128>(maxCents);
    }

private:
    // "-$5", "$-5", "-5 €" and "5 €" alike.
    void stripSignAndSymbol()
    {
        // The second takeSign runs only when no sign came first, so "$-5" is read but "--5" leaves
        // a "-" that no later step takes.
        takeSign();
        takeSymbol(true);
        if (!m_signed)
            takeSign();
        takeSymbol(false);
    }

    void takeSign()
    {
        if (!m_rest.isEmpty() && (m_rest.front() == u'-' || m_rest.front() == u'+')) {
            m_negative = m_rest.front() == u'-';
            m_signed = true;
            m_rest = trimmedBlanks(m_rest.mid(1));
        }
    }

    void takeSymbol(bool atStart)
    {
        const QStringView symbol = m_locale.currencySymbol;
        if (symbol.isEmpty())
            return;
        if (atStart && m_rest.startsWith(symbol))
            m_rest = trimmedBlanks(m_rest.mid(symbol.size()));
        else if (!atStart && m_rest.endsWith(symbol))
            m_rest = trimmedBlanks(m_rest.chopped(symbol.size()));
    }

    bool startsGroup() const
    {
        // A group separator equal to the decimal one is ignored, so that character is read as the
        // decimal point.
        if (m_rest.isEmpty() || m_locale.thousandsSeparator.isEmpty() ||
            m_locale.thousandsSeparator == m_locale.decimalSeparator)
            return false;
        if (m_groupIsBlank)
            return isBlank(m_rest.front());
        return m_rest.startsWith(m_locale.thousandsSeparator);
    }

    bool startsDecimal() const
    {
        if (m_rest.isEmpty())
            return false;
        return (!m_locale.decimalSeparator.isEmpty() &&
                m_rest.startsWith(m_locale.decimalSeparator)) ||
               (m_dotIsDecimal && m_rest.front() == u'.');
    }

    bool takeDigit()
    {
        if (m_rest.isEmpty() || m_rest.front() < u'0' || m_rest.front() > u'9')
            return false;
        const int digit = m_rest.front().unicode() - u'0';
        m_rest = m_rest.mid(1);
        m_anyDigit = true;
        if (m_decimals >= 2) {
            if (m_decimals == 2)
                m_roundingDigit = digit;
            ++m_decimals;
            return true;
        }
        // Past maxCents × 100 the amount cannot fit whatever its scale, so later digits are
        // consumed but not added; m_cents stays far inside 128 bits for a text of any length.
        if (m_cents > static_cast<unsigned __int128>(maxCents) * 100) {
            m_tooLarge = true;
            return true;
        }
        m_cents = m_cents * 10 + static_cast<unsigned>(digit);
        if (m_decimals >= 0)
            ++m_decimals;
        return true;
    }

    // Digits, ungrouped or in groups of three after a first group of one to three.
    bool readWholePart()
    {
        int inGroup = 0;
        bool grouped = false;
        for (;;) {
            if (takeDigit()) {
                ++inGroup;
                continue;
            }
            if (!startsGroup())
                break;
            // A separator is refused after no digits (",5", "1,,000"), after a first group longer
            // than three ("1000,000") or after a later group other than three.
            if (inGroup == 0 || inGroup > 3 || (grouped && inGroup != 3))
                return false;
            grouped = true;
            inGroup = 0;
            m_rest = m_rest.mid(m_groupIsBlank ? 1 : m_locale.thousandsSeparator.size());
        }
        // The last group must be three digits too: "1,5" is one digit, a separator, then one
        // digit, and fails.
        return !grouped || inGroup == 3;
    }

    bool readDecimals()
    {
        const bool localeSeparator = !m_locale.decimalSeparator.isEmpty() &&
                                     m_rest.startsWith(m_locale.decimalSeparator);
        m_rest = m_rest.mid(localeSeparator ? m_locale.decimalSeparator.size() : 1);
        m_decimals = 0;
        // Digits run until the first other character; a group separator or second decimal point
        // left in m_rest makes read() fail.
        while (takeDigit()) {
        }
        return true;
    }

    QStringView m_rest;
    const calc::NumberLocale &m_locale;
    bool m_groupIsBlank = false;
    bool m_dotIsDecimal = true;
    bool m_negative = false;
    bool m_signed = false;
    bool m_anyDigit = false;
    bool m_tooLarge = false;
    unsigned __int128 m_cents = 0;
    int m_decimals = -1; // -1 while in the whole part
    int m_roundingDigit = -1;
};

} // namespace

Result<Cents> readMoneyText(QStringView text, const calc::NumberLocale &locale)
{
    AmountReader reader(text, locale);
    const bool read = reader.read();
    // tooLarge is checked even when read failed, so a digit run too long for Cents is reported as
    // too large however the text goes on; fits runs only on a complete read.
    if (reader.tooLarge() || (read && !reader.fits()))
        return Result<Cents>::failure(
            QCoreApplication::translate("MoneyReading", "\"%1\" is too large an amount.")
                .arg(text.toString()));
    if (!read)
        return Result<Cents>::failure(
            QCoreApplication::translate("MoneyReading",
                                        "\"%1\" is not an amount of money. Type %2.")
                .arg(text.toString(), expectedForm(locale)));
    return reader.cents();
}

Result<Cents> readMoneyText(QStringView text, QStringView decimalSeparator,
                            QStringView groupSeparator)
{
    return readMoneyText(text, calc::NumberLocale::withSeparators(decimalSeparator, groupSeparator));
}

} // namespace norvale::schedule
