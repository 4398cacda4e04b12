// The payment arithmetic and the frequency table.
#include "loan/core/CalcErrors.h"
#include "loan/core/Frequency.h"
#include "loan/core/LoanMath.h"

#include <QTest>

#include <climits>
#include <cmath>

using namespace norvale::calc;

Q_DECLARE_METATYPE(MathError::Kind)
Q_DECLARE_METATYPE(std::optional<Frequency>)

namespace {

// Payments are shown in cents; this is the amount the field would show.
qint64 toCents(double payment)
{
    // llround rounds to the nearest cent, halves away from zero, and keeps the sign, so the
    // negative payments below compare as negative cents.
    return static_cast<qint64>(std::llround(payment * 100));
}

} // namespace

class TestLoanMath : public QObject {
    Q_OBJECT
private slots:
    void paymentInCents_data();
    void paymentInCents();
    void zeroRateSpreadsTheAmount_data();
    void zeroRateSpreadsTheAmount();
    void negativeCountGivesNegativePayment();
    void hugeCountLeavesTheInterestOnly();
    void exponentAbove88IsHeldThere();
    void lowestCountIsNegatedExactly();
    void mathErrors_data();
    void mathErrors();
    void getPowerRules();
    void frequencyLookup_data();
    void frequencyLookup();
    void frequencyList();
    void indexesOutsideTheTableAreNoFrequency();
};

void TestLoanMath::paymentInCents_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("cents");

    // 100000 at 8.75 over 360 payments, for every frequency.
    QTest::newRow("constant uses the annual rate per period")
        << 360 << Frequency::Constant << 1e5 << 8.75 << 875000LL;
    QTest::newRow("daily 365") << 360 << Frequency::Daily365 << 1e5 << 8.75 << 28997LL;
    QTest::newRow("daily 360") << 360 << Frequency::Daily360 << 1e5 << 8.75 << 29014LL;
    QTest::newRow("weekly") << 360 << Frequency::Weekly << 1e5 << 8.75 << 37058LL;
    QTest::newRow("biweekly") << 360 << Frequency::Biweekly << 1e5 << 8.75 << 47964LL;
    QTest::newRow("bimonthly") << 360 << Frequency::Bimonthly << 1e5 << 8.75 << 49929LL;
    QTest::newRow("monthly (the default inputs)")
        << 360 << Frequency::Monthly << 1e5 << 8.75 << 78670LL;
    QTest::newRow("quarterly") << 360 << Frequency::Quarterly << 1e5 << 8.75 << 218841LL;
    // Over 360 half-years the power term is practically 0, which leaves the interest alone:
    // 100,000 × 8.75% / 2 = 4,375.00. Constant and Annually give the whole year's 8,750.00 the
    // same way.
    QTest::newRow("biannually") << 360 << Frequency::Biannually << 1e5 << 8.75 << 437500LL;
    QTest::newRow("annually") << 360 << Frequency::Annually << 1e5 << 8.75 << 875000LL;
    // A count of 0 gives 0 without an error, even at a rate of -5000, below the -1200 that raises
    // an error with 360 monthly payments.
    QTest::newRow("no payments give 0") << 0 << Frequency::Monthly << 1e5 << 8.75 << 0LL;
    QTest::newRow("no payments give 0 even at an impossible rate")
        << 0 << Frequency::Monthly << 1e5 << -5000.0 << 0LL;
    // -1200 monthly makes i = -1200/100/12 = -1 and the base 1 + i = 0. getPower gives 0 for that
    // base, so the payment is amount × i = -100,000.00, or -10,000,000 cents.
    QTest::newRow("a rate of -100 x divisor makes the base 0")
        << 360 << Frequency::Monthly << 1e5 << -1200.0 << -10000000LL;
    // For Constant the annual rate is the periodic rate, so -100 gives i = -1 and a payment of
    // 5,000 × -1 = -5,000.00.
    QTest::newRow("a rate of -100 with the constant frequency makes the base 0")
        << 12 << Frequency::Constant << 5000.0 << -100.0 << -500000LL;
}

void TestLoanMath::paymentInCents()
{
    QFETCH(int, count);
    QFETCH(Frequency, frequency);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(qint64, cents);

    QCOMPARE(toCents(calcPayment(count, frequency, amount, rate)), cents);
}

void TestLoanMath::zeroRateSpreadsTheAmount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("payment");

    QTest::newRow("360 payments") << 360 << 1e5 << static_cast<double>(1e5L / 360);
    QTest::newRow("a single payment is the amount") << 1 << 1234.56 << 1234.56;
    QTest::newRow("negative count gives a negative payment") << -4 << 1000.0 << -250.0;
    QTest::newRow("no amount") << 12 << 0.0 << 0.0;
}

void TestLoanMath::zeroRateSpreadsTheAmount()
{
    QFETCH(int, count);
    QFETCH(double, amount);
    QFETCH(double, payment);

    // Every frequency in the table, Constant included, must divide the amount by the count at a
    // rate of 0, negative counts and a zero amount included.
    for (const FrequencyTraits &row : frequencyTable)
        QCOMPARE(calcPayment(count, row.frequency, amount, 0), payment);
}

void TestLoanMath::negativeCountGivesNegativePayment()
{
    // The exponent turns positive: (1 + i)^360 instead of (1 + i)^-360.
    const double payment = calcPayment(-360, Frequency::Monthly, 1e5, 8.75);
    const double i = 8.75 / 100 / 12;
    // The same formula written out, with i = 8.75/100/12, about 0.0073. (1 + i)^360 is about 13.7,
    // so the denominator 1 - 13.7 is negative, and the payment with it.
    const double expected = 1e5 * i / (1 - std::pow(1 + i, 360.0));
    QVERIFY(payment < 0);
    QVERIFY(payment * -360 > 0);
    QVERIFY2(std::fabs(payment - expected) < 1e-9, qPrintable(QString::number(payment, 'g', 17)));
}

void TestLoanMath::hugeCountLeavesTheInterestOnly()
{
    // The power underflows to 0 without any error; the payment is amount × i.
    const double payment = calcPayment(INT_MAX, Frequency::Monthly, 1e5, 8.75);
    QCOMPARE(payment, static_cast<double>(1e5L * (8.75L / 100 / 12)));
    // 100,000 × 8.75/1200 = 729.1666..., which rounds to 72,917 cents.
    QCOMPARE(toCents(payment), 72917LL);
}

void TestLoanMath::exponentAbove88IsHeldThere()
{
    // ln(1 - 0.5/12) × -10000 is about 425: held at 88, so no overflow, and
    // the payment is practically 0.
    const double payment = calcPayment(10000, Frequency::Monthly, 1e5, -50);
    // The expected value puts exp(88) in place of the true power, so an exact match shows that the
    // cap was applied.
    const long double expected = 1e5L * (-50.0L / 100 / 12) / (1 - std::exp(88.0L));
    QVERIFY(payment > 0);
    QVERIFY(payment < 1e-30);
    QCOMPARE(payment, static_cast<double>(expected));
}

void TestLoanMath::lowestCountIsNegatedExactly()
{
    // -(-2147483648) must be +2147483648, an exponent far above 88, not the
    // wrapped 32-bit negation that would make the power vanish.
    const double payment = calcPayment(INT_MIN, Frequency::Monthly, 1e5, 8.75);
    // The negated count is capped at 88 like any large exponent: 729.17 / (1 - exp(88)) is about
    // -4.4e-36, negative and above -1e-30.
    QVERIFY(payment < 0);
    QVERIFY(payment > -1e-30);
}

void TestLoanMath::mathErrors_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<MathError::Kind>("kind");

    // Monthly, -1300 gives i of about -1.083 and a base of about -0.083; Constant at -100.5 gives
    // a base of -0.005, and Annually at -250 gives -1.5. None of these bases has a real logarithm.
    QTest::newRow("monthly rate below -1200: logarithm of a negative base")
        << 360 << Frequency::Monthly << 1e5 << -1300.0 << MathError::Kind::InvalidOperation;
    QTest::newRow("constant rate below -100: logarithm of a negative base")
        << 360 << Frequency::Constant << 1e5 << -100.5 << MathError::Kind::InvalidOperation;
    QTest::newRow("negative base with a negative count")
        << -12 << Frequency::Annually << 1e5 << -250.0 << MathError::Kind::InvalidOperation;
    // 1e-20/1200 is far below the spacing of numbers near 1, so 1 + i rounds to exactly 1, the
    // power is 1, and the denominator 1 - 1 is 0.
    QTest::newRow("rate so small that 1 + i is 1: division by zero")
        << 360 << Frequency::Monthly << 1e5 << 1e-20 << MathError::Kind::DivisionByZero;
    QTest::newRow("the same with no amount: 0 / 0")
        << 360 << Frequency::Monthly << 0.0 << 1e-20 << MathError::Kind::InvalidOperation;
    // With i = 1e300/1200, the payment, about amount × i or 8e596, lies far beyond the largest
    // double, about 1.8e308.
    QTest::newRow("payment beyond double range")
        << 360 << Frequency::Monthly << 1e300 << 1e300 << MathError::Kind::Overflow;
}

void TestLoanMath::mathErrors()
{
    QFETCH(int, count);
    QFETCH(Frequency, frequency);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(MathError::Kind, kind);

    try {
        const double payment = calcPayment(count, frequency, amount, rate);
        // Reaching this line means calcPayment returned normally; QFAIL ends the row and shows the
        // payment it gave.
        QFAIL(qPrintable(QStringLiteral("no error; payment %1").arg(payment)));
    } catch (const MathError &error) {
        QCOMPARE(error.kind(), kind);
        // Besides the kind, what() must be exactly the text that messageFor returns for that kind.
        QCOMPARE(QString::fromUtf8(error.what()), QString::fromUtf8(MathError::messageFor(kind)));
    }
}

void TestLoanMath::getPowerRules()
{
    // A base of 0 gives 0 for a negative exponent too, where std::pow would give infinity.
    QCOMPARE(getPower(0, -360), 0.0L);
    QCOMPARE(getPower(0, 5), 0.0L);
    QVERIFY(std::fabs(getPower(2, 10) - 1024) < 1e-9L);
    // 1.5 to the power -2 is 1/2.25, checked within 1e-15.
    QVERIFY(std::fabs(getPower(1.5L, -2) - 1 / 2.25L) < 1e-15L);
    // x = 88 stays; anything above becomes 88.
    const long double e = std::exp(1.0L);
    QCOMPARE(getPower(e, 89), std::exp(88.0L));
    QCOMPARE(getPower(e, 1e9L), std::exp(88.0L));
    // Below the cap the power is left alone: e to the 87th stays under e to the 87.5th.
    QVERIFY(getPower(e, 87) < std::exp(87.5L));
    // A negative base throws, since it has no real logarithm.
    QVERIFY_THROWS_EXCEPTION(MathError, getPower(-0.5L, 2));
    // The three messages are fixed texts, one for each kind.
    QCOMPARE(QString::fromUtf8(MathError::messageFor(MathError::Kind::DivisionByZero)),
             QStringLiteral("Floating point division by zero"));
    QCOMPARE(QString::fromUtf8(MathError::messageFor(MathError::Kind::Overflow)),
             QStringLiteral("Floating point overflow"));
    QCOMPARE(QString::fromUtf8(MathError::messageFor(MathError::Kind::InvalidOperation)),
             QStringLiteral("Invalid floating point operation"));
}

void TestLoanMath::frequencyLookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Frequency>>("frequency");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rateDivisor");
    QTest::addColumn<int>("termDivisor");

    const auto some = [](Frequency frequency) { return std::optional<Frequency>(frequency); };
    const std::optional<Frequency> none;
    // The indexes are the numbers the arithmetic has always known them by.
    QTest::newRow("Constant") << "Constant" << some(Frequency::Constant) << 0 << 0 << 24;
    QTest::newRow("Daily 365") << "Daily 365" << some(Frequency::Daily365) << 1 << 365 << 365;
    QTest::newRow("Daily 360") << "Daily 360" << some(Frequency::Daily360) << 2 << 360 << 360;
    QTest::newRow("Weekly 52") << "Weekly 52" << some(Frequency::Weekly) << 3 << 52 << 52;
    QTest::newRow("Biweekly 26") << "Biweekly 26" << some(Frequency::Biweekly) << 4 << 26 << 26;
    QTest::newRow("Bimonthly 24") << "Bimonthly 24" << some(Frequency::Bimonthly) << 5 << 24 << 24;
    QTest::newRow("Monthly 12") << "Monthly 12" << some(Frequency::Monthly) << 6 << 12 << 12;
    QTest::newRow("Quarterly 4") << "Quarterly 4" << some(Frequency::Quarterly) << 7 << 4 << 4;
    QTest::newRow("Biannually 2") << "Biannually 2" << some(Frequency::Biannually) << 8 << 2 << 2;
    QTest::newRow("Annually 1") << "Annually 1" << some(Frequency::Annually) << 9 << 1 << 1;
    // Lookup takes only the whole text in its exact case: lowercase, a trailing space, a prefix, a
    // single letter and the empty text all give no frequency.
    QTest::newRow("case matters") << "monthly 12" << none << -1 << 0 << 0;
    QTest::newRow("whole text only") << "Monthly 12 " << none << -1 << 0 << 0;
    QTest::newRow("a prefix is no match") << "Monthly" << none << -1 << 0 << 0;
    QTest::newRow("one typed character") << "D" << none << -1 << 0 << 0;
    QTest::newRow("empty") << "" << none << -1 << 0 << 0;
}

void TestLoanMath::frequencyLookup()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Frequency>, frequency);
    QFETCH(int, index);
    QFETCH(int, rateDivisor);
    QFETCH(int, termDivisor);

    // For each known frequency, the text, the index and frequencyAt must lead back to one another;
    // rows with no frequency stop after the lookup.
    QCOMPARE(frequencyFromText(text), frequency);
    if (!frequency)
        return;
    QCOMPARE(frequencyText(*frequency), text);
    QCOMPARE(frequencyIndex(*frequency), index);
    QCOMPARE(frequencyAt(index), frequency);
    QCOMPARE(periodicRateDivisor(*frequency), rateDivisor);
    QCOMPARE(termLabelDivisor(*frequency), termDivisor);
}

void TestLoanMath::frequencyList()
{
    // The list shown has nine entries, Daily 365 to Annually 1, and leaves out Constant, which
    // frequencyFromText still reads.
    const QStringList expected{"Daily 365",   "Daily 360",    "Weekly 52",
                               "Biweekly 26", "Bimonthly 24", "Monthly 12",
                               "Quarterly 4", "Biannually 2", "Annually 1"};
    QCOMPARE(frequencyListTexts(), expected);
    // The default text must name the default frequency, so the two defaults cannot disagree.
    QCOMPARE(frequencyFromText(defaults::frequencyText), std::optional(defaults::frequency));
}

void TestLoanMath::indexesOutsideTheTableAreNoFrequency()
{
    // Both edges of the table give no frequency: -1, and the table's size, the first index past
    // the end.
    QCOMPARE(frequencyAt(-1), std::nullopt);
    QCOMPARE(frequencyAt(static_cast<int>(frequencyTable.size())), std::nullopt);
}

// QTEST_APPLESS_MAIN creates no application object; the cases here call plain functions only.
QTEST_APPLESS_MAIN(TestLoanMath)
#include "tst_LoanMath.moc"
