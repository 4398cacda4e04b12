// Whole cents: half-up rounding on exact values, the plain text files use,
// and amounts and payment numbers as the user types them.
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/Money.h"

#include <QTest>

#include <limits>

using namespace norvale::schedule;
using norvale::calc::Frequency;

Q_DECLARE_METATYPE(Loan)

class TestScheduleMoney : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs each slot with the slot of the same name plus _data, runs the data slot first
    // and then calls the test once for each row it adds, so every test here is a table of cases
    // plus one check.
    void divisionRoundsHalfAwayFromZero_data();
    void divisionRoundsHalfAwayFromZero();
    void valuesRoundOnTheirExactValue_data();
    void valuesRoundOnTheirExactValue();
    void plainText_data();
    void plainText();
    void rateText_data();
    void rateText();
    void typedAmounts_data();
    void typedAmounts();
    void typedInTheLocalesForm_data();
    void typedInTheLocalesForm();
    void typedExtras_data();
    void typedExtras();
    void typedPaymentNumbers_data();
    void typedPaymentNumbers();
    void regularPayment_data();
    void regularPayment();
};

void TestScheduleMoney::divisionRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<Cents>("quotient");

    // 10010 / 4 is 2502.5, exactly half a cent, and must give 2503; 10009 / 4 is 2502.25 in the
    // next row and gives 2502.
    QTest::newRow("a tie rounds up") << 10010LL << 4LL << Cents{2503};
    QTest::newRow("below the tie rounds down") << 10009LL << 4LL << Cents{2502};
    QTest::newRow("a negative tie rounds away from zero") << -10010LL << 4LL << Cents{-2503};
    QTest::newRow("exact") << 100LL << 4LL << Cents{25};
    QTest::newRow("zero") << 0LL << 7LL << Cents{0};
    // Over 1 there is no remainder, so the ends of the qint64 range must come back unchanged;
    // these rows check that rounding leaves the extremes intact.
    QTest::newRow("the largest numerator over 1")
        << std::numeric_limits<qint64>::max() << 1LL << std::numeric_limits<Cents>::max();
    QTest::newRow("the lowest numerator over 1")
        << std::numeric_limits<qint64>::min() << 1LL << std::numeric_limits<Cents>::min();
}

void TestScheduleMoney::divisionRoundsHalfAwayFromZero()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(Cents, quotient);

    QCOMPARE(divideHalfUp(numerator, denominator), quotient);
}

void TestScheduleMoney::valuesRoundOnTheirExactValue_data()
{
    QTest::addColumn<double>("value");
    // -1 can serve as the marker because no row expects a real result of -1 cent.
    QTest::addColumn<qint64>("cents"); // -1: no value

    // The expected cents follow from the exact binary value of each literal rather than its
    // decimal spelling, so 1.005 expects 100, not 101.
    QTest::newRow("0.125 is exact in binary and rounds up") << 0.125 << 13LL;
    QTest::newRow("1.005 is stored below its decimal and rounds down") << 1.005 << 100LL;
    QTest::newRow("1.135 is stored above its decimal and rounds up") << 1.135 << 114LL;
    QTest::newRow("a negative half rounds away from zero") << -0.125 << -13LL;
    // 99999999999.99 units is 9999999999999 cents, well inside qint64.
    QTest::newRow("the largest amount the field takes") << 99999999999.99 << 9999999999999LL;
    // 1e16 units is 1e18 cents, still below the qint64 maximum of about 9.22e18, while 1e17 in the
    // next row would be 1e19 cents and must give no value.
    QTest::newRow("an integer payment from a huge loan") << 1e16 << 1'000'000'000'000'000'000LL;
    QTest::newRow("beyond the range of cents") << 1e17 << -1LL;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << -1LL;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1LL;
}

void TestScheduleMoney::valuesRoundOnTheirExactValue()
{
    QFETCH(double, value);
    QFETCH(qint64, cents);

    // An empty optional is the only way a value that cannot be cents is reported here: out of
    // range, infinite or NaN.
    const std::optional<Cents> rounded = centsFromValue(value);
    if (cents == -1)
        QVERIFY(!rounded);
    else
        QCOMPARE(rounded, std::optional<Cents>(cents));
}

void TestScheduleMoney::plainText_data()
{
    QTest::addColumn<Cents>("cents");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << Cents{0} << "0.00";
    QTest::newRow("one cent") << Cents{1} << "0.01";
    QTest::newRow("ten cents") << Cents{10} << "0.10";
    QTest::newRow("no grouping") << Cents{123456789} << "1234567.89";
    QTest::newRow("negative") << Cents{-5} << "-0.05";
    // The lowest qint64 has no positive counterpart, so this row checks that its text still comes
    // out whole, with the sign and two decimals.
    QTest::newRow("the lowest value")
        << std::numeric_limits<Cents>::min() << "-92233720368547758.08";
}

void TestScheduleMoney::plainText()
{
    QFETCH(Cents, cents);
    QFETCH(QString, text);

    QCOMPARE(plainCentsText(cents), text);
}

void TestScheduleMoney::rateText_data()
{
    QTest::addColumn<qint64>("thousandths");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");

    QTest::newRow("the default rate") << 8750LL << "8.750" << 8.75;
    QTest::newRow("one thousandth") << 1LL << "0.001" << 0.001;
    QTest::newRow("zero") << 0LL << "0.000" << 0.0;
    QTest::newRow("large") << 123456789LL << "123456.789" << 123456.789;
}

void TestScheduleMoney::rateText()
{
    QFETCH(qint64, thousandths);
    QFETCH(QString, text);
    QFETCH(double, rate);

    // Both functions take millionths, so each thousandths value is scaled by 1000; for example
    // 8750 becomes 8750000 millionths, which is shown as "8.750" and read as 8.75.
    QCOMPARE(norvale::schedule::rateText(thousandths * 1000), text);
    QCOMPARE(rateFromMillionths(thousandths * 1000), rate);
}

void TestScheduleMoney::typedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<qint64>("cents"); // -1: refused

    // Each row gives the decimal and group separators by hand, independent of any locale.
    QTest::newRow("whole") << "250"
                           << "."
                           << "," << 25000LL;
    QTest::newRow("decimals") << "1,234.5"
                              << "."
                              << "," << 123450LL;
    // 10.005 is 1000.5 cents, an exact tie in the typed decimal text, so it rounds up to 1001;
    // 10.0049 in the next row is 1000.49 cents and rounds down to 1000.
    QTest::newRow("a third decimal of 5 rounds up") << "10.005"
                                                    << "."
                                                    << "," << 1001LL;
    QTest::newRow("a third decimal of 4 rounds down") << "10.0049"
                                                      << "."
                                                      << "," << 1000LL;
    QTest::newRow("comma decimals") << "1.234,56"
                                    << ","
                                    << "." << 123456LL;
    // With a space as the group separator a dot groups nothing, so "12.5" is still read as 12.50
    // even though the decimal separator is a comma.
    QTest::newRow("a dot still reads as decimals where it groups nothing") << "12.5"
                                                                           << ","
                                                                           << " " << 1250LL;
    QTest::newRow("spaces around") << "  7.25 "
                                   << "."
                                   << "," << 725LL;
    QTest::newRow("a sign") << "-3"
                            << "."
                            << "," << -300LL;
    QTest::newRow("letters") << "12a"
                             << "."
                             << "," << -1LL;
    QTest::newRow("two decimal points") << "1.2.3"
                                        << "."
                                        << "," << -1LL;
    QTest::newRow("only a point") << "."
                                  << "."
                                  << "," << -1LL;
    QTest::newRow("empty") << ""
                           << "."
                           << "," << -1LL;
    // 1e17 units is 1e19 cents, past the qint64 maximum, so it is refused rather than wrapped.
    QTest::newRow("beyond the range of cents") << "100000000000000000"
                                               << "."
                                               << "," << -1LL;
}

void TestScheduleMoney::typedAmounts()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(qint64, cents);

    const Result<Cents> read = readMoneyText(text, decimal, group);
    if (cents == -1) {
        QVERIFY(!read.ok());
        // A refusal must quote the typed text in double quotes; for the empty row that means the
        // message contains two quote marks side by side.
        QVERIFY2(read.message().contains(u'"' + text + u'"'), qPrintable(read.message()));
    } else {
        QVERIFY2(read.ok(), qPrintable(read.message()));
        QCOMPARE(read.value(), cents);
    }
}

void TestScheduleMoney::typedInTheLocalesForm_data()
{
    QTest::addColumn<QString>("locale"); // "us", "de" or "fr"
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents"); // -1: refused, the expected form shown

    // A group separator only where it groups three digits.
    QTest::newRow("us: grouped thousands") << "us" << "1,000.50" << 100050LL;
    // Every comma here stands between groups of exactly three digits, giving 12345678 units, or
    // 1234567800 cents.
    QTest::newRow("us: grouped millions") << "us" << "12,345,678" << 1234567800LL;
    QTest::newRow("us: a comma that groups one digit") << "us" << "1,5" << -1LL;
    QTest::newRow("us: a comma that groups two digits") << "us" << "1,50" << -1LL;
    // A group separator must follow one to three leading digits and be followed by exactly three
    // digits, so both this text and the next one are refused.
    QTest::newRow("us: four digits before a group") << "us" << "1000,000" << -1LL;
    QTest::newRow("us: a group after the first of three") << "us" << "1,000,00" << -1LL;
    QTest::newRow("us: a leading comma") << "us" << ",500" << -1LL;
    QTest::newRow("us: two commas in a row") << "us" << "1,,000" << -1LL;
    QTest::newRow("us: a comma among the decimals") << "us" << "1.000,5" << -1LL;
    // A leading currency symbol, with a sign in front of it as in the next row, is accepted in the
    // United States form.
    QTest::newRow("us: the currency form") << "us" << "$1,234.56" << 123456LL;
    QTest::newRow("us: a sign before the symbol") << "us" << "-$5" << -500LL;
    // Exponent notation is refused even though it is a valid number to a double parser.
    QTest::newRow("us: an exponent") << "us" << "1e308" << -1LL;

    QTest::newRow("de: grouped with decimals") << "de" << "1.000,50" << 100050LL;
    QTest::newRow("de: ungrouped with decimals") << "de" << "1000,50" << 100050LL;
    QTest::newRow("de: a point that groups one digit") << "de" << "1.5" << -1LL;
    // In the German form the point groups digits, and here it would group only two, so the text is
    // refused instead of being read as decimals.
    QTest::newRow("de: a point with two decimals after it") << "de" << "1000.50" << -1LL;
    QTest::newRow("de: the English form") << "de" << "1,000.50" << -1LL;
    // A trailing currency symbol may follow either a no-break space or a plain space.
    QTest::newRow("de: the symbol after a no-break space") << "de" << "100\u00a0\u20ac" << 10000LL;
    QTest::newRow("de: the table's own form") << "de" << "100,00\u00a0\u20ac" << 10000LL;
    QTest::newRow("de: the symbol after a plain space") << "de" << "1.234,56 \u20ac" << 123456LL;

    // French groups with a narrow no-break space; a plain space does as well.
    QTest::newRow("fr: the locale's group separator") << "fr" << "1\u202f000,50" << 100050LL;
    QTest::newRow("fr: a plain space for it") << "fr" << "1 000,50" << 100050LL;
    // The French form groups with a space, so a point is free to be read as the decimal separator,
    // as in the comma-decimal row of the typed amounts.
    QTest::newRow("fr: a point for decimals") << "fr" << "12.5" << 1250LL;
    QTest::newRow("fr: a space that groups two digits") << "fr" << "1 00" << -1LL;
}

void TestScheduleMoney::typedInTheLocalesForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(qint64, cents);

    // Anything other than "us" or "de" starts from a default NumberLocale, and for "fr" the
    // separators and symbol are then set by hand.
    norvale::calc::NumberLocale form = locale == u"us"   ? norvale::calc::NumberLocale::unitedStates()
                                       : locale == u"de" ? norvale::calc::NumberLocale::germany()
                                                         : norvale::calc::NumberLocale{};
    if (locale == u"fr") {
        form.decimalSeparator = QStringLiteral(",");
        // U+202F is the narrow no-break space, used as the French group separator; the rows show
        // that a plain space is accepted as well.
        form.thousandsSeparator = QString(QChar(0x202f));
        form.currencySymbol = QStringLiteral("\u20ac");
    }
    const Result<Cents> read = readMoneyText(text, form);
    if (cents != -1) {
        QVERIFY2(read.ok(), qPrintable(read.message()));
        QCOMPARE(read.value(), cents);
        return;
    }
    QVERIFY(!read.ok());
    // The message quotes the text and shows the form that is read.
    const QString expected = QStringLiteral("Type 1") + form.thousandsSeparator +
                             QStringLiteral("000") + form.decimalSeparator +
                             QStringLiteral("50 or 1000") + form.decimalSeparator +
                             QStringLiteral("50.");
    QVERIFY2(read.message().contains(u'"' + text + u'"'), qPrintable(read.message()));
    QVERIFY2(read.message().contains(expected), qPrintable(read.message()));
}

void TestScheduleMoney::typedExtras_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents"); // -1: refused
    QTest::addColumn<QString>("words");

    QTest::newRow("an amount") << "200" << 20000LL << "";
    // Text that is only whitespace means no extra payment and reads as 0 cents rather than as an
    // error.
    QTest::newRow("empty is no extra") << " " << 0LL << "";
    QTest::newRow("negative") << "-5" << -1LL << "cannot be negative";
    QTest::newRow("not a number") << "abc" << -1LL << "not an amount";
}

void TestScheduleMoney::typedExtras()
{
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    QFETCH(QString, words);

    const Result<Cents> read = readExtraAmount(text);
    if (cents == -1) {
        QVERIFY(!read.ok());
        QVERIFY2(read.message().contains(words), qPrintable(read.message()));
    } else {
        QCOMPARE(read.value(), cents);
    }
}

void TestScheduleMoney::typedPaymentNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number"); // -1: refused
    QTest::addColumn<QString>("words");

    QTest::newRow("the first") << "1" << 1LL << "";
    QTest::newRow("the last") << "360" << 360LL << "";
    QTest::newRow("after the last") << "361" << -1LL << "no payment number 361";
    QTest::newRow("zero") << "0" << -1LL << "no payment number 0";
    QTest::newRow("a fraction") << "2.5" << -1LL << "not a payment number";
    QTest::newRow("letters") << "x" << -1LL << "not a payment number";
}

void TestScheduleMoney::typedPaymentNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QFETCH(QString, words);

    // 360 is the last payment number here, so only whole numbers from 1 to 360 are accepted; the
    // failure text names the rejected number or says the text is not a payment number.
    const Result<qint64> read = readPaymentNumber(text, 360);
    if (number == -1) {
        QVERIFY(!read.ok());
        QVERIFY2(read.message().contains(words), qPrintable(read.message()));
    } else {
        QCOMPARE(read.value(), number);
    }
}

void TestScheduleMoney::regularPayment_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<Cents>("payment");

    // The exact value of each (from reference.py) is far from a half cent.
    QTest::newRow("100.10 over 4 at 0 is 25.03, not 25.02")
        << Loan{10010, Frequency::Monthly, 4, 0} << Cents{2503};
    // The fields read as principal in cents, frequency, number of payments and annual rate in
    // millionths; 100000.00 over 360 monthly payments at 8.75 percent gives 786.70.
    QTest::newRow("the default inputs")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000} << Cents{78670};
    // A single payment at 12.345 percent is 1000.00 times (1 + 0.12345 / 12), which is 1010.2875
    // and rounds to 1010.29.
    QTest::newRow("one payment") << Loan{100000, Frequency::Monthly, 1, 12'345'000} << Cents{101029};
    // 0.99 spread over 400 payments at 1 percent is well under half a cent each, so the payment
    // rounds to 0.
    QTest::newRow("rounds to nothing") << Loan{99, Frequency::Monthly, 400, 1'000'000} << Cents{0};
}

void TestScheduleMoney::regularPayment()
{
    QFETCH(Loan, loan);
    QFETCH(Cents, payment);

    QCOMPARE(norvale::schedule::regularPayment(loan).value(), payment);
}

// Builds main without a QApplication; because TestScheduleMoney is declared in this .cpp file with
// Q_OBJECT, the generated .moc file has to be included after it.
QTEST_APPLESS_MAIN(TestScheduleMoney)
#include "tst_ScheduleMoney.moc"
