// The number texts: writing values for the user and reading typed texts.
#include "loan/core/CalcErrors.h"
#include "loan/core/NumberLocale.h"
#include "loan/core/NumberText.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace norvale::calc;

// Registering both types lets QTest::addColumn and QFETCH carry long double values and
// NumberLocale objects through the data tables below.
Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(NumberLocale)

namespace {

// Both locales are built once at static initialisation and shared by every data row. The US locale
// uses a dot for decimals, a comma for grouping and parentheses for negative amounts; the German
// one uses a comma for decimals, a dot for grouping and a minus sign.
const NumberLocale us = NumberLocale::unitedStates();
const NumberLocale german = NumberLocale::germany();

} // namespace

// Qt Test runs each private slot as a test. A slot with a matching _data slot runs once per row
// that the _data slot adds, and QFETCH reads that row's columns by name and type.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void generalFloatText_data();
    void generalFloatText();
    void exponentIgnoresStaleStack();
    void termLabel_data();
    void termLabel();
    void currency_data();
    void currency();
    void currencyBeyondHundredths_data();
    void currencyBeyondHundredths();
    void amountEditingForm_data();
    void amountEditingForm();
    void fixedDecimals_data();
    void fixedDecimals();
    void parseFloatReadsNumbers_data();
    void parseFloatReadsNumbers();
    void parseFloatRejectsNonNumbers_data();
    void parseFloatRejectsNonNumbers();
    void parseFloatOverflow_data();
    void parseFloatOverflow();
    void parseInteger_data();
    void parseInteger();
    void amountEntry_data();
    void amountEntry();
    void localeFromQLocale_data();
    void localeFromQLocale();
};

// Rows show the rule: at most 15 significant digits with trailing zeros dropped. Plain digits are
// used from 0.0001 up to just below 10^15, and an "E" exponent otherwise, with no plus sign and no
// leading zeros. The locale supplies the decimal separator in both forms.
void TestNumberText::generalFloatText_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("payment") << 786.7L << us << "786.7";
    QTest::newRow("rate") << 8.75L << us << "8.75";
    QTest::newRow("whole number") << 360.0L << us << "360";
    QTest::newRow("zero") << 0.0L << us << "0";
    QTest::newRow("negative") << -12.0L << us << "-12";
    QTest::newRow("15 digits stay plain") << 999999999999999.0L << us << "999999999999999";
    QTest::newRow("10^15 takes the exponent") << 1e15L << us << "1E15";
    QTest::newRow("large with digits") << 123456789012345678.0L << us << "1.23456789012346E17";
    QTest::newRow("0.0001 stays plain") << 0.0001L << us << "0.0001";
    QTest::newRow("below 0.0001 takes the exponent") << 0.00001L << us << "1E-5";
    QTest::newRow("small with digits") << 1.5e-7L << us << "1.5E-7";
    QTest::newRow("15 significant digits") << 1.0L / 3 << us << "0.333333333333333";
    // The cast keeps the double nearest 359.99999999999997, not a long double literal. Rounded to
    // 15 digits it becomes 360.000000000000, and dropping the zeros leaves "360".
    QTest::newRow("rounded to 15 digits, then no trailing zeros")
        << static_cast<long double>(359.99999999999997) << us << "360";
    // 0.1 + 0.2 is summed in double as 0.30000000000000004. At 15 significant digits that is
    // 0.300000000000000, so the text is "0.3".
    QTest::newRow("binary noise dropped") << static_cast<long double>(0.1 + 0.2) << us << "0.3";
    QTest::newRow("past 32 bits") << 2147483648.0L << us << "2147483648";
    QTest::newRow("fraction") << 360.5L << us << "360.5";
    QTest::newRow("comma decimals") << 8.75L << german << "8,75";
    QTest::newRow("comma decimals in the exponent form") << 1.5e20L << german << "1,5E20";
}

void TestNumberText::generalFloatText()
{
    QFETCH(long double, value);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, text);

    // The qualified name is needed because the slot of the same name would otherwise hide the free
    // function.
    QCOMPARE(norvale::calc::generalFloatText(value, locale), text);
}

// Leaves digits in the stack below the caller, where the next call's
// scratch buffers live.
Q_NEVER_INLINE static void dirtyTheStack()
{
    volatile char junk[4096];
    for (char &c : const_cast<char(&)[4096]>(junk))
        c = '7';
}

// The text of a three-digit exponent is read from what the conversion
// wrote, never from bytes that happen to follow it.
void TestNumberText::exponentIgnoresStaleStack()
{
    // A hundred rounds, each preceded by a fresh fill, give stale digits many chances to leak into
    // the text.
    for (int round = 0; round < 100; ++round) {
        dirtyTheStack();
        // Both values need three exponent digits: one is positive and the other carries a minus on
        // both the mantissa and the exponent.
        QCOMPARE(norvale::calc::generalFloatText(8.33333333333333e301L, us),
                 QStringLiteral("8.33333333333333E301"));
        dirtyTheStack();
        QCOMPARE(norvale::calc::generalFloatText(-2.5e-300L, us), QStringLiteral("-2.5E-300"));
    }
}

void TestNumberText::termLabel_data()
{
    QTest::addColumn<long double>("years");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("label");

    // Each term is the payment count divided by payments per year. For example, 360 / 26 =
    // 13.846..., which rounds to 13.85.
    QTest::newRow("360 monthly") << 360.0L / 12 << us << "30.00 years.";
    QTest::newRow("360 annually") << 360.0L << us << "360.00 years.";
    QTest::newRow("360 daily 365") << 360.0L / 365 << us << "0.99 years.";
    QTest::newRow("360 biweekly") << 360.0L / 26 << us << "13.85 years.";
    QTest::newRow("exactly one year") << 1.0L << us << "1.00 year.";
    QTest::newRow("one year, comma decimals") << 1.0L << german << "1,00 year.";
    QTest::newRow("rounds to one year") << 0.999L << us << "1.00 year.";
    QTest::newRow("no payments") << 0.0L << us << "0.00 years.";
    // Only positive one is singular, so -1.00 keeps "years.".
    QTest::newRow("minus one year") << -1.0L << us << "-1.00 years.";
    QTest::newRow("12 significant digits, the rest 0")
        << 12345678901.235L << us << "12345678901.20 years.";
    QTest::newRow("13 digits take the exponent") << 1e13L << us << "1E13 years.";
    QTest::newRow("rounds up into 13 digits") << 999999999999.999L << us << "1E12 years.";
    QTest::newRow("exponent with digits") << 1.5e13L << us << "1.5E13 years.";
    QTest::newRow("half away from zero") << 0.125L << us << "0.13 years.";
}

void TestNumberText::termLabel()
{
    QFETCH(long double, years);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, label);

    QCOMPARE(termLabelText(years, locale), label);
}

// Cents round half to even here, unlike the half-away-from-zero rounding of term labels and fixed
// decimals. 1000.125 and 0.375 are exact in binary and become .12 and .38. Values round to 12
// significant digits. From 10^12 the general exponent form is used, with no symbol, no grouping
// and a plain minus.
void TestNumberText::currency_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("amount") << 100000.0L << us << "$100,000.00";
    QTest::newRow("negative in parentheses") << -100000.0L << us << "($100,000.00)";
    QTest::newRow("payment") << static_cast<long double>(786.7004056) << us << "$786.70";
    QTest::newRow("zero") << 0.0L << us << "$0.00";
    // -0.001 rounds to zero cents, so it is shown without parentheses.
    QTest::newRow("tiny negative rounds to plain zero") << -0.001L << us << "$0.00";
    QTest::newRow("cents") << 0.05L << us << "$0.05";
    QTest::newRow("tie to even, down") << 1000.125L << us << "$1,000.12";
    QTest::newRow("tie to even, up") << 0.375L << us << "$0.38";
    QTest::newRow("ten billion keeps all digits") << 1e10L << us << "$10,000,000,000.00";
    QTest::newRow("12 significant digits, the rest 0")
        << 12345678901.23L << us << "$12,345,678,901.20";
    QTest::newRow("exponent form from 10^12") << 2832121460210.37L << us << "2.83212146021E12";
    QTest::newRow("negative exponent form has a plain minus") << -2.5e12L << us << "-2.5E12";
    QTest::newRow("rounds up into the exponent form") << 999999999999.995L << us << "1E12";
    // 92233720368547758.00 is 9223372036854775800 hundredths, just under 2^63 - 1 =
    // 9223372036854775807, so its cents still fit in a signed 64-bit integer.
    QTest::newRow("largest that fits in hundredths")
        << 92233720368547758.0L << us << "9.22337203685E16";
    QTest::newRow("comma decimals, symbol after") << 1234.5L << german << "1.234,50 €";
    QTest::newRow("comma decimals, negative") << -1234.5L << german << "-1.234,50 €";
    QTest::newRow("comma decimals in the exponent form")
        << 2832121460210.37L << german << "2,83212146021E12";
}

void TestNumberText::currency()
{
    QFETCH(long double, value);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, text);

    QCOMPARE(currencyText(value, locale), text);
}

// These rows are values whose hundredths do not fit in a signed 64-bit integer, plus NaN and
// infinity. The display form and the editing form both refuse them.
void TestNumberText::currencyBeyondHundredths_data()
{
    QTest::addColumn<long double>("value");

    QTest::newRow("just past 2^63 hundredths") << 92233720368547758.1L;
    QTest::newRow("negative, just past") << -92233720368547758.1L;
    QTest::newRow("far beyond") << 1e300L;
    QTest::newRow("not a number") << static_cast<long double>(NAN);
    QTest::newRow("infinity") << static_cast<long double>(INFINITY);
}

void TestNumberText::currencyBeyondHundredths()
{
    QFETCH(long double, value);

    // Both functions take the same parameters and return QString, so the braces deduce an
    // initializer list of one function-pointer type.
    for (const auto &format : {currencyText, amountEditingText}) {
        try {
            format(value, us);
            // QFAIL is reached only if the call returned instead of throwing.
            QFAIL("no error");
        } catch (const MathError &error) {
            QCOMPARE(error.kind(), MathError::Kind::InvalidOperation);
        }
    }
}

// The editing form rounds like the display form but has no currency symbol, puts a minus in front
// of negatives and keeps grouping. A value shown in exponent form is written out in full, with the
// digits past the 12th set to zero: 2832121460210.37 becomes 2,832,121,460,210.00.
void TestNumberText::amountEditingForm_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("display digits without the symbol") << 100000.0L << us << "100,000.00";
    QTest::newRow("negative gets a minus") << -12.0L << us << "-12.00";
    QTest::newRow("rounded like the display") << 1000.125L << us << "1,000.12";
    QTest::newRow("12 significant digits") << 12345678901.23L << us << "12,345,678,901.20";
    QTest::newRow("exponent display edits as plain digits")
        << 2832121460210.37L << us << "2,832,121,460,210.00";
    QTest::newRow("comma decimals") << 1234.5L << german << "1.234,50";
}

void TestNumberText::amountEditingForm()
{
    QFETCH(long double, value);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, text);

    QCOMPARE(amountEditingText(value, locale), text);
    // What is edited reads back as the amount shown.
    const std::optional<long double> back = parseAmountEntry(text, locale);
    QVERIFY(back);
    // The comparison is between display texts, not raw values, because the editing form has
    // already dropped digits past the 12th significant one.
    QCOMPARE(currencyText(*back, locale), currencyText(value, locale));
}

// Rows round the stored double half away from zero. 1.005 is held slightly below 1.005, so it
// gives 1.00. There is no grouping and no exponent even at 1e20, and a negative value that rounds
// to zero loses its sign.
void TestNumberText::fixedDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("rate with 3 decimals") << 8.75 << 3 << us << "8.750";
    QTest::newRow("term without decimals") << 360.0 << 0 << us << "360";
    QTest::newRow("half away from zero") << 0.125 << 2 << us << "0.13";
    QTest::newRow("negative half away from zero") << -0.125 << 2 << us << "-0.13";
    QTest::newRow("half up to a whole number") << 2.5 << 0 << us << "3";
    QTest::newRow("negative half to a whole number") << -2.5 << 0 << us << "-3";
    QTest::newRow("binary value below the half") << 1.005 << 2 << us << "1.00";
    QTest::newRow("carry into the integer part") << 9.9996 << 3 << us << "10.000";
    QTest::newRow("zero") << 0.0 << 3 << us << "0.000";
    QTest::newRow("negative rounding to zero has no sign") << -0.0004 << 3 << us << "0.000";
    QTest::newRow("no grouping") << 1234567.0 << 0 << us << "1234567";
    QTest::newRow("large number in plain digits") << 1e20 << 0 << us << "100000000000000000000";
    QTest::newRow("comma decimals") << 8.75 << 3 << german << "8,750";
}

void TestNumberText::fixedDecimals()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(NumberLocale, locale);
    QFETCH(QString, text);

    QCOMPARE(fixedDecimalText(value, decimals, locale), text);
}

// parseFloat accepts surrounding blanks, an optional sign, a missing integer or fraction part and
// an e/E exponent. Only the locale's decimal separator is allowed. Underflow gives 0, and results
// are compared as double.
void TestNumberText::parseFloatReadsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<double>("value");

    QTest::newRow("decimal") << "8.750" << us << 8.75;
    QTest::newRow("blanks around") << "  360  " << us << 360.0;
    QTest::newRow("minus") << "-12" << us << -12.0;
    QTest::newRow("plus") << "+2.5" << us << 2.5;
    QTest::newRow("no integer digits") << ".5" << us << 0.5;
    QTest::newRow("no decimal digits") << "5." << us << 5.0;
    QTest::newRow("exponent") << "1e3" << us << 1000.0;
    QTest::newRow("negative exponent") << "25E-2" << us << 0.25;
    QTest::newRow("rounded to double") << "359.99999999999997" << us << 359.99999999999997;
    QTest::newRow("comma decimals") << "8,75" << german << 8.75;
    QTest::newRow("too small for a double is 0") << "1e-400" << us << 0.0;
    QTest::newRow("beyond every range, too small, is 0") << "1e-99999" << us << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << us << 1.7976931348623157e308;
}

void TestNumberText::parseFloatReadsNumbers()
{
    QFETCH(QString, text);
    QFETCH(NumberLocale, locale);
    QFETCH(double, value);

    QCOMPARE(parseFloat(text, locale), value);
}

// Every row must raise ConversionError. The rejected forms include the other locale's separator,
// grouping, currency symbols and blanks inside the number.
void TestNumberText::parseFloatRejectsNonNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberLocale>("locale");

    QTest::newRow("empty") << "" << us;
    QTest::newRow("blank") << " " << us;
    QTest::newRow("word") << "rate" << us;
    QTest::newRow("two separators") << "8.75.1" << us;
    QTest::newRow("the other locale's separator") << "8,75" << us;
    QTest::newRow("dot under comma decimals") << "8.75" << german;
    QTest::newRow("grouped") << "1,000" << us;
    QTest::newRow("exponent without digits") << "1e" << us;
    QTest::newRow("sign only") << "-" << us;
    QTest::newRow("separator only") << "." << us;
    QTest::newRow("two signs") << "--1" << us;
    QTest::newRow("blank inside") << "1 2" << us;
    QTest::newRow("trailing letter") << "8.75x" << us;
    QTest::newRow("currency") << "$5" << us;
}

void TestNumberText::parseFloatRejectsNonNumbers()
{
    QFETCH(QString, text);
    QFETCH(NumberLocale, locale);

    try {
        parseFloat(text, locale);
        QFAIL("no error");
    } catch (const ConversionError &error) {
        // The message quotes the input unchanged, including the empty text and the single blank.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

// Values past the largest double raise MathError::Overflow instead of ConversionError. This
// happens even at 1.8e308, which a long double could hold.
void TestNumberText::parseFloatOverflow_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("just beyond double") << "1.8e308";
    QTest::newRow("negative beyond double") << "-1e400";
    QTest::newRow("beyond extended too") << "1e99999";
}

void TestNumberText::parseFloatOverflow()
{
    QFETCH(QString, text);

    try {
        parseFloat(text, us);
        QFAIL("no error");
    } catch (const MathError &error) {
        QCOMPARE(error.kind(), MathError::Kind::Overflow);
    }
}

// The range is that of a 32-bit int. Rows marked invalid carry a value of 0 that is never
// compared.
void TestNumberText::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("term") << "360" << true << 360;
    QTest::newRow("negative") << "-360" << true << -360;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("highest") << "2147483647" << true << 2147483647;
    // -2147483648 cannot be written directly as an int, since the literal 2147483648 does not fit
    // in int before it is negated.
    QTest::newRow("lowest") << "-2147483648" << true << -2147483647 - 1;
    QTest::newRow("one past the highest") << "2147483648" << false << 0;
    QTest::newRow("one past the lowest") << "-2147483649" << false << 0;
    QTest::newRow("far past") << "99999999999999999999" << false << 0;
    QTest::newRow("fraction") << "360.5" << false << 0;
    QTest::newRow("exponent form") << "1E15" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("blank") << "36 0" << false << 0;
}

void TestNumberText::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    if (valid) {
        QCOMPARE(norvale::calc::parseInteger(text), value);
        return;
    }
    try {
        norvale::calc::parseInteger(text);
        QFAIL("no error");
    } catch (const ConversionError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// Amount entry is lenient. Grouping separators, letters, currency symbols and parentheses are
// dropped. A minus counts only at the start or the end, and is dropped elsewhere. Text with no
// digits reads as 0. Only the first 80 characters are read, and full precision is kept rather than
// rounding to cents. The result is empty only for a lone minus, a lone separator or two decimal
// separators.
void TestNumberText::amountEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberLocale>("locale");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<long double>("value");

    QTest::newRow("separators typed anywhere are dropped") << "1,2,3" << us << true << 123.0L;
    QTest::newRow("minus at the end") << "12-" << us << true << -12.0L;
    QTest::newRow("minus in front") << "-5.5" << us << true << -5.5L;
    QTest::newRow("minus in the middle is dropped") << "1-2" << us << true << 12.0L;
    QTest::newRow("empty is 0") << "" << us << true << 0.0L;
    QTest::newRow("nothing but letters is 0") << "abc" << us << true << 0.0L;
    QTest::newRow("the display form reads back") << "$100,000.00" << us << true << 100000.0L;
    QTest::newRow("parentheses do not make it negative") << "($1,234.50)" << us << true << 1234.5L;
    QTest::newRow("full precision kept") << "1000.125" << us << true << 1000.125L;
    QTest::newRow("comma decimals") << "1.234,5" << german << true << 1234.5L;
    QTest::newRow("only the first 80 characters")
        << QString(81, u'1') << us << true << std::stold(std::string(80, '1'));
    QTest::newRow("a minus alone is no number") << "-" << us << false << 0.0L;
    QTest::newRow("two decimal separators") << "1.2.3" << us << false << 0.0L;
    QTest::newRow("a separator alone") << "." << us << false << 0.0L;
}

void TestNumberText::amountEntry()
{
    QFETCH(QString, text);
    QFETCH(NumberLocale, locale);
    QFETCH(bool, valid);
    QFETCH(long double, value);

    const std::optional<long double> entry = parseAmountEntry(text, locale);
    // has_value is compared first, so the optional is dereferenced only on rows where a value is
    // expected.
    QCOMPARE(entry.has_value(), valid);
    if (valid)
        QCOMPARE(*entry, value);
}

// fromQLocale takes the separators, the currency symbol and its place, and the negative style from
// the QLocale. Germany puts a no-break space before the euro sign. The C locale has no symbol, so
// it gives grouped digits with a minus.
void TestNumberText::localeFromQLocale_data()
{
    QTest::addColumn<QLocale>("qlocale");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("negativeAmount");

    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "$1,234.50"
        << "($1,234.50)";
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                             << QStringLiteral("1.234,50\u00a0€")
                             << QStringLiteral("-1.234,50\u00a0€");
    QTest::newRow("C has no currency symbol") << QLocale::c() << "1,234.50"
                                              << "-1,234.50";
}

void TestNumberText::localeFromQLocale()
{
    QFETCH(QLocale, qlocale);
    QFETCH(QString, amount);
    QFETCH(QString, negativeAmount);

    const NumberLocale locale = NumberLocale::fromQLocale(qlocale);
    QCOMPARE(currencyText(1234.5L, locale), amount);
    QCOMPARE(currencyText(-1234.5L, locale), negativeAmount);
}

// QTEST_APPLESS_MAIN creates no application object, since none of these slots needs an event loop
// or a GUI.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_NumberText.moc"
