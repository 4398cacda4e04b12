// The amortization schedule in cents: rows, totals, warnings, extras and
// the reasons there is no schedule. Expected figures come from
// tests/loan/schedule/reference.py (exact fractions), not from the library.
#include "loan/schedule/Schedule.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace norvale::schedule;
using norvale::calc::Frequency;

namespace {

// Expected summary figures for one reference case. In every case below, totalPaid equals the
// amount borrowed plus totalInterest, with extras included in it. For example, 500000 + 17778 =
// 517778 for the 12-month loan. paymentsMade can fall short of the loan's count when rounding or
// extras clear the balance early.
struct Totals {
    Cents regularPayment;
    qint64 paymentsMade;
    Cents lastPayment;
    Cents totalInterest;
    Cents totalPaid;
    Cents totalExtra;
};

// A row the reference computed, at its index in the schedule.
struct SpotRow {
    // Zero-based position in the schedule. The row's own period is one higher, as
    // everyRowCarriesTheBalanceOn checks.
    qsizetype index;
    // The braces in the tables list payment, interest, principal, extra, balance, cumulative
    // interest and period, in that order. In {43148, 2708, 40440, 0, 459560, 2708, 1}, the
    // principal 40440 is 43148 - 2708, and the balance 459560 is 500000 - 40440.
    ScheduleRow row;
};

} // namespace

// QTest data columns and QFETCH can only carry types registered with the meta-type system, so each
// column type used below is declared here.
Q_DECLARE_METATYPE(Loan)
Q_DECLARE_METATYPE(LoanInputs)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(QList<SpotRow>)
Q_DECLARE_METATYPE(ScheduleWarnings)

namespace QTest {
// Lets QCOMPARE print every field of both rows when two ScheduleRow values differ. QTest frees the
// returned string with delete[], which is why it is copied with qstrdup. The temporary QByteArray
// lives until the end of the full expression, after the copy is made.
template <> char *toString(const ScheduleRow &row)
{
    return qstrdup(QStringLiteral("period %1: payment %2 interest %3 principal %4 extra %5 "
                                  "balance %6 cumulative %7")
                       .arg(row.period)
                       .arg(row.payment)
                       .arg(row.interest)
                       .arg(row.principal)
                       .arg(row.extra)
                       .arg(row.balance)
                       .arg(row.cumulativeInterest)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Each *_data slot fills the table that QtTest runs the slot of the same name against, once per
// row. Slots without _data run once.
class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    void figuresMatchTheReference_data();
    void figuresMatchTheReference();
    // Reuses the reference table, so every case is also checked row by row, including the rows the
    // reference did not list.
    void everyRowCarriesTheBalanceOn_data() { figuresMatchTheReference_data(); }
    void everyRowCarriesTheBalanceOn();
    void savingsAgainstTheLoanWithoutExtras_data();
    void savingsAgainstTheLoanWithoutExtras();
    void noScheduleForBadInputs_data();
    void noScheduleForBadInputs();
    void mainWindowInputsBecomeCentsAndThousandths_data();
    void mainWindowInputsBecomeCentsAndThousandths();
    void aNonAmortisingLoanKeepsOneRowForItsRepeats();
    void aRecurringExtraOfZeroIsNone();
    void aMillionPaymentsTakeAtMost64BytesEach();
    void warningsAreSaidInWords();
    void aCopyOutlivesItsOriginal();
};

// Loan is {amount in cents, frequency, number of payments, rate}. The rate is the percentage times
// 1,000,000, as the conversion test shows: 8.75% becomes 8'750'000. ExtraPayments is {amount added
// to every payment, one-off extras, optional recurring extra}. A OneOffExtra is {one-based payment
// number, amount}.
void TestSchedule::figuresMatchTheReference_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<ScheduleWarnings>("warnings");
    QTest::addColumn<QList<SpotRow>>("spotRows");

    // The first interest is 500000 × 6.5% / 12 = 2708.33, so 2708. The last payment of 43150 is
    // above the regular 43148 because it pays the remaining 42918 plus 232 of interest, taking up
    // the rounding.
    QTest::newRow("12-month loan")
        << Loan{500000, Frequency::Monthly, 12, 6'500'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{43148, 12, 43150, 17778, 517778, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {43148, 2708, 40440, 0, 459560, 2708, 1}},
                          {1, {43148, 2489, 40659, 0, 418901, 5197, 2}},
                          {6, {43148, 1376, 41772, 0, 212280, 14316, 7}},
                          {10, {43148, 464, 42684, 0, 42918, 17546, 11}},
                          {11, {43150, 232, 42918, 0, 0, 17778, 12}}};
    // The first interest is 10000000 × 8.75% / 12 = 72916.67, so 72917, which leaves 78670 - 72917
    // = 5753 of principal.
    QTest::newRow("30-year mortgage (the default inputs)")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{78670, 360, 78767, 18321297, 28321297, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {78670, 72917, 5753, 0, 9994247, 72917, 1}},
                          {1, {78670, 72875, 5795, 0, 9988452, 145792, 2}},
                          {180, {78670, 57395, 21275, 0, 7850094, 12089364, 181}},
                          {358, {78670, 1136, 77534, 0, 78197, 18320727, 359}},
                          {359, {78767, 570, 78197, 0, 0, 18321297, 360}}};
    // At rate 0 the payment is 10010 / 4 = 2502.5, and the tie goes up to 2503. The last payment
    // is whatever is left: 10010 - 3 × 2503 = 2501.
    QTest::newRow("rate 0 with a tie: 100.10 over 4 is 25.03")
        << Loan{10010, Frequency::Monthly, 4, 0} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{2503, 4, 2501, 0, 10010, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {2503, 0, 2503, 0, 7507, 0, 1}},
                          {1, {2503, 0, 2503, 0, 5004, 0, 2}},
                          {2, {2503, 0, 2503, 0, 2501, 0, 3}},
                          {3, {2501, 0, 2501, 0, 0, 0, 4}}};
    // The payment is 10 / 6 = 1.67, which rounds to 2. Five payments of 2 clear the 10, so
    // paymentsMade is 5, not the loan's 6.
    QTest::newRow("rate 0 payment rounded up ends one payment early")
        << Loan{10, Frequency::Monthly, 6, 0} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{2, 5, 2, 0, 10, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {2, 0, 2, 0, 8, 0, 1}},
                          {1, {2, 0, 2, 0, 6, 0, 2}},
                          {2, {2, 0, 2, 0, 4, 0, 3}},
                          {3, {2, 0, 2, 0, 2, 0, 4}},
                          {4, {2, 0, 2, 0, 0, 0, 5}}};
    // The payment is 200 / 150 = 1.33, which rounds to 1. After 149 payments, 51 is left for the
    // final payment, far above the regular 1. The case expects the Balloon warning.
    QTest::newRow("balloon at rate 0")
        << Loan{200, Frequency::Monthly, 150, 0} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{1, 150, 51, 0, 200, 0} << ScheduleWarnings(ScheduleWarning::Balloon)
        << QList<SpotRow>{{0, {1, 0, 1, 0, 199, 0, 1}},
                          {1, {1, 0, 1, 0, 198, 0, 2}},
                          {75, {1, 0, 1, 0, 124, 0, 76}},
                          {148, {1, 0, 1, 0, 51, 0, 149}},
                          {149, {51, 0, 51, 0, 0, 0, 150}}};
    // The payment rounds to 4 while the interest on 2000 at 10% a month is 1.67, which rounds to
    // 2. The balance falls only 2 to 4 cents a period and leaves 206 for the last payment, with
    // the Balloon warning.
    QTest::newRow("balloon at a rate")
        << Loan{2000, Frequency::Monthly, 600, 1'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{4, 600, 206, 602, 2602, 0} << ScheduleWarnings(ScheduleWarning::Balloon)
        << QList<SpotRow>{{0, {4, 2, 2, 0, 1998, 2, 1}},
                          {1, {4, 2, 2, 0, 1996, 4, 2}},
                          {300, {4, 1, 3, 0, 1198, 402, 301}},
                          {598, {4, 0, 4, 0, 206, 602, 599}},
                          {599, {206, 0, 206, 0, 0, 602, 600}}};
    // A single payment repays the whole amount plus one period's interest: 100000 × 12.345% / 12 =
    // 1028.75, so 1029.
    QTest::newRow("one-payment loan")
        << Loan{100000, Frequency::Monthly, 1, 12'345'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{101029, 1, 101029, 1029, 101029, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {101029, 1029, 100000, 0, 0, 1029, 1}}};
    // Interest on 99 at 1% / 12 is 0.0825 cents, and the level payment is also below half a cent.
    // Both round to 0, so the balance sits at 99 until the last row pays it all. The case expects
    // all three of these warnings together.
    QTest::newRow("payment rounds to 0.00")
        << Loan{99, Frequency::Monthly, 400, 1'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{0, 400, 99, 0, 99, 0}
        << ScheduleWarnings(ScheduleWarning::PaymentRoundsToZero | ScheduleWarning::NeverAmortises |
                            ScheduleWarning::Balloon)
        << QList<SpotRow>{{0, {0, 0, 0, 0, 99, 0, 1}},
                          {1, {0, 0, 0, 0, 99, 0, 2}},
                          {200, {0, 0, 0, 0, 99, 0, 201}},
                          {398, {0, 0, 0, 0, 99, 0, 399}},
                          {399, {99, 0, 99, 0, 0, 0, 400}}};
    // The first interest is 25000000 × 6% / 365 = 4109.59, so 4110. The rounded-up payment clears
    // the loan two payments before the 10950 allowed.
    QTest::newRow("daily 365 over 10,950 payments")
        << Loan{25000000, Frequency::Daily365, 10950, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{4924, 10948, 1685, 28904713, 53904713, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {4924, 4110, 814, 0, 24999186, 4110, 1}},
                          {1, {4924, 4109, 815, 0, 24998371, 8219, 2}},
                          {5474, {4924, 2921, 2003, 0, 17769579, 19728479, 5475}},
                          {10946, {4924, 1, 4923, 0, 1685, 28904713, 10947}},
                          {10947, {1685, 0, 1685, 0, 0, 28904713, 10948}}};
    // The first interest is 9999999 × 4.125% / 360 = 1145.83, so 1146. The loan ends after 11994
    // of the 12000 payments.
    QTest::newRow("daily 360 over 12,000 payments")
        << Loan{9999999, Frequency::Daily360, 12000, 4'125'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{1534, 11994, 1081, 8398344, 18398343, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {1534, 1146, 388, 0, 9999611, 1146, 1}},
                          {1, {1534, 1146, 388, 0, 9999223, 2292, 2}},
                          {5997, {1534, 762, 772, 0, 6652333, 5853266, 5998}},
                          {11992, {1534, 0, 1534, 0, 1081, 8398344, 11993}},
                          {11993, {1081, 0, 1081, 0, 0, 8398344, 11994}}};
    // The largest amount the input field takes. The first interest is 9999999999999 × 7.25% / 12 =
    // 60416666666.67, so 60416666667, and the totals exceed 3 × 10^13 cents.
    QTest::newRow("99,999,999,999.99 over 480 months")
        << Loan{9999999999999, Frequency::Monthly, 480, 7'250'000}
        << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{63967192165, 480, 63967192551, 20704252239587, 30704252239586, 0}
        << ScheduleWarnings()
        << QList<SpotRow>{
               {0, {63967192165, 60416666667, 3550525498, 0, 9996449474501, 60416666667, 1}},
               {1, {63967192165, 60395215575, 3571976590, 0, 9992877497911, 120811882242, 2}},
               {240,
                {63967192165, 48896785839, 15070406326, 0, 8078190698055, 13494284009821, 241}},
               {478, {63967192165, 765988171, 63201203994, 0, 63583044988, 20703868092024, 479}},
               {479, {63967192551, 384147563, 63583044988, 0, 0, 20704252239587, 480}}};
    // The rate is applied whole each period, not divided by a number of periods per year. The
    // first interest is 100000 × 1.5% = 1500.
    QTest::newRow("constant frequency uses the annual rate per period")
        << Loan{100000, Frequency::Constant, 10, 1'500'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{10843, 10, 10848, 8435, 108435, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {10843, 1500, 9343, 0, 90657, 1500, 1}},
                          {1, {10843, 1360, 9483, 0, 81174, 2860, 2}},
                          {5, {10843, 778, 10065, 0, 41798, 6856, 6}},
                          {8, {10843, 318, 10525, 0, 10688, 8275, 9}},
                          {9, {10848, 160, 10688, 0, 0, 8435, 10}}};
    // The first interest is 1234567 × 29.99% / 52 = 7120.15, so 7120.
    QTest::newRow("weekly at a high rate")
        << Loan{1234567, Frequency::Weekly, 520, 29'990'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{7497, 520, 7506, 2663882, 3898449, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {7497, 7120, 377, 0, 1234190, 7120, 1}},
                          {1, {7497, 7118, 379, 0, 1233811, 14238, 2}},
                          {260, {7497, 5816, 1681, 0, 1006784, 1728934, 261}},
                          {518, {7497, 86, 7411, 0, 7463, 2663839, 519}},
                          {519, {7506, 43, 7463, 0, 0, 2663882, 520}}};
    // With nothing borrowed there is still one row, all zeros, with period 1. paymentsMade is 1,
    // not the 12 asked for.
    QTest::newRow("nothing borrowed")
        << Loan{0, Frequency::Monthly, 12, 5'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{0, 1, 0, 0, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {0, 0, 0, 0, 0, 0, 1}}};
    // The first interest is 10000000000 × 0.1% / 365 = 27397.26, so 27397. The loan ends two
    // payments before the million.
    QTest::newRow("a million daily payments at 0.1%")
        << Loan{10000000000, Frequency::Daily365, 1000000, 100'000}
        << ExtraPayments{0, QList<OneOffExtra>{}}
        << Totals{29289, 999998, 11560, 19288923693, 29288923693, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {29289, 27397, 1892, 0, 9999998108, 27397, 1}},
                          {1, {29289, 27397, 1892, 0, 9999996216, 54794, 2}},
                          {499999, {29289, 21845, 7444, 0, 7973561691, 12618061691, 500000}},
                          {999996, {29289, 0, 29289, 0, 11560, 19288923693, 999997}},
                          {999997, {11560, 0, 11560, 0, 0, 19288923693, 999998}}};
    // The extra of 20000 is added to every payment until the loan ends at 185 payments. In the
    // final row the extra is only what remains after the principal: 86562 - 78039 = 8523. That is
    // why totalExtra is 184 × 20000 + 8523 = 3688523.
    QTest::newRow("extra per payment ends the loan early")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{20000, QList<OneOffExtra>{}}
        << Totals{78670, 185, 78670, 8242473, 18242473, 3688523} << ScheduleWarnings()
        << QList<SpotRow>{{0, {78670, 72917, 5753, 20000, 9974247, 72917, 1}},
                          {1, {78670, 72729, 5941, 20000, 9948306, 145646, 2}},
                          {92, {78670, 48422, 30248, 20000, 6590530, 5766840, 93}},
                          {183, {78670, 1341, 77329, 20000, 86562, 8241842, 184}},
                          {184, {78670, 631, 78039, 8523, 0, 8242473, 185}}};
    // The one-off on payment 3 is capped at the balance left after that payment's principal: 83745
    // - 8188 = 75557. It ends the loan there, and totalExtra counts only the 75557.
    QTest::newRow("extra larger than the balance clears it")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{3, 500000}}}
        << Totals{8607, 3, 8607, 1378, 101378, 75557} << ScheduleWarnings()
        << QList<SpotRow>{{0, {8607, 500, 8107, 0, 91893, 500, 1}},
                          {1, {8607, 459, 8148, 0, 83745, 959, 2}},
                          {2, {8607, 419, 8188, 75557, 0, 1378, 3}}};
    // At rate 0 each row pays 10000 plus the extra 5000, so 120000 / 15000 = 8 rows.
    QTest::newRow("rate 0 with extras")
        << Loan{120000, Frequency::Monthly, 12, 0} << ExtraPayments{5000, QList<OneOffExtra>{}}
        << Totals{10000, 8, 10000, 0, 120000, 40000} << ScheduleWarnings()
        << QList<SpotRow>{{0, {10000, 0, 10000, 5000, 105000, 0, 1}},
                          {1, {10000, 0, 10000, 5000, 90000, 0, 2}},
                          {4, {10000, 0, 10000, 5000, 45000, 0, 5}},
                          {6, {10000, 0, 10000, 5000, 15000, 0, 7}},
                          {7, {10000, 0, 10000, 5000, 0, 0, 8}}};
    // The one-offs are not in payment order, and the two on payment 24 add up to 150000 for that
    // payment. totalExtra is the sum of all four: 1650000.
    QTest::newRow("one-offs, two on one payment add up")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{0,
                         QList<OneOffExtra>{{12, 1000000}, {60, 500000}, {24, 100000}, {24, 50000}}}
        << Totals{78670, 222, 56215, 9092285, 19092285, 1650000} << ScheduleWarnings()
        << QList<SpotRow>{{0, {78670, 72917, 5753, 0, 9994247, 72917, 1}},
                          {1, {78670, 72875, 5795, 0, 9988452, 145792, 2}},
                          {111, {78670, 43475, 35195, 0, 5927095, 6388135, 112}},
                          {220, {78670, 973, 77697, 0, 55808, 9091878, 221}},
                          {221, {56215, 407, 55808, 0, 0, 9092285, 222}}};
    // The first interest is 2500000 × 5.5% / 26 = 5288.46, so 5288. totalExtra is 112 × 1000 +
    // 200000 + 418, where 418 is the capped extra in the last row.
    QTest::newRow("per payment and one-off together")
        << Loan{2500000, Frequency::Biweekly, 130, 5'500'000}
        << ExtraPayments{1000, QList<OneOffExtra>{{26, 200000}}}
        << Totals{22016, 113, 22016, 300226, 2800226, 312418} << ScheduleWarnings()
        << QList<SpotRow>{{0, {22016, 5288, 16728, 1000, 2482272, 5288, 1}},
                          {1, {22016, 5251, 16765, 1000, 2464507, 10539, 2}},
                          {56, {22016, 2611, 19405, 1000, 1213752, 225664, 57}},
                          {111, {22016, 96, 21920, 1000, 22387, 300179, 112}},
                          {112, {22016, 47, 21969, 418, 0, 300226, 113}}};
    // The regular payment already clears the balance on payment 12, so the one-off there pays
    // nothing. The totals match the same loan without extras, and the last payment is 8603.
    QTest::newRow("extra on the last payment has nothing left to pay")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{12, 5000}}}
        << Totals{8607, 12, 8603, 3280, 103280, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {8607, 500, 8107, 0, 91893, 500, 1}},
                          {1, {8607, 459, 8148, 0, 83745, 959, 2}},
                          {6, {8607, 254, 8353, 0, 42393, 2642, 7}},
                          {10, {8607, 85, 8522, 0, 8560, 3237, 11}},
                          {11, {8603, 43, 8560, 0, 0, 3280, 12}}};
    // The extra of 1 cent a payment is the only thing that reduces the 99, so it ends after 99
    // rows. No Balloon is expected here, because the final payment is 0.
    QTest::newRow("extras when the payment rounds to 0.00")
        << Loan{99, Frequency::Monthly, 400, 1'000'000} << ExtraPayments{1, QList<OneOffExtra>{}}
        << Totals{0, 99, 0, 0, 99, 99}
        << ScheduleWarnings(ScheduleWarning::PaymentRoundsToZero | ScheduleWarning::NeverAmortises)
        << QList<SpotRow>{{0, {0, 0, 0, 1, 98, 0, 1}},
                          {1, {0, 0, 0, 1, 97, 0, 2}},
                          {49, {0, 0, 0, 1, 49, 0, 50}},
                          {97, {0, 0, 0, 1, 1, 0, 98}},
                          {98, {0, 0, 0, 1, 0, 0, 99}}};
    // RecurringExtra is {amount, every how many payments, first payment number}. Here 500000 lands
    // on payments 6, 18, 30 and so on. Payment 126 = 6 + 10 × 12 is also one of them and is capped
    // at 486236, so totalExtra is 10 × 500000 + 486236.
    QTest::newRow("once a year from payment 6")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{500000, 12, 6}}
        << Totals{78670, 126, 78670, 5398656, 15398656, 5486236} << ScheduleWarnings()
        << QList<SpotRow>{{0, {78670, 72917, 5753, 0, 9994247, 72917, 1}},
                          {1, {78670, 72875, 5795, 0, 9988452, 145792, 2}},
                          {5, {78670, 72704, 5966, 500000, 9464845, 436865, 6}},
                          {6, {78670, 69014, 9656, 0, 9455189, 505879, 7}},
                          {17, {78670, 68211, 10459, 500000, 8844217, 1260277, 18}},
                          {18, {78670, 64489, 14181, 0, 8830036, 1324766, 19}},
                          {29, {78670, 63309, 15361, 500000, 8167052, 2027152, 30}},
                          {30, {78670, 59551, 19119, 0, 8147933, 2086703, 31}},
                          {41, {78670, 57961, 20709, 500000, 7428202, 2732342, 42}},
                          {42, {78670, 54164, 24506, 0, 7403696, 2786506, 43}},
                          {63, {78670, 46233, 32437, 0, 6308034, 3842914, 64}},
                          {124, {78670, 4629, 74041, 0, 560817, 5394567, 125}},
                          {125, {78670, 4089, 74581, 486236, 0, 5398656, 126}}};
    // The recurring extra lands on payments 2, 5, 8 and so on. On payment 26, which is 2 + 8 × 3,
    // it adds to the per-payment extra and the one-off: 30000 + 1000 + 200000 = 231000. On payment
    // 77, also a recurrence, nothing is left to pay, so that row's extra is 0.
    QTest::newRow("recurring with per payment and a one-off on the same payment")
        << Loan{2500000, Frequency::Biweekly, 130, 5'500'000}
        << ExtraPayments{1000, QList<OneOffExtra>{{26, 200000}}, RecurringExtra{30000, 3, 2}}
        << Totals{22016, 77, 4190, 203406, 2703406, 1026000} << ScheduleWarnings()
        << QList<SpotRow>{{0, {22016, 5288, 16728, 1000, 2482272, 5288, 1}},
                          {1, {22016, 5251, 16765, 31000, 2434507, 10539, 2}},
                          {2, {22016, 5150, 16866, 1000, 2416641, 15689, 3}},
                          {4, {22016, 5074, 16942, 31000, 2350795, 25875, 5}},
                          {5, {22016, 4973, 17043, 1000, 2332752, 30848, 6}},
                          {7, {22016, 4896, 17120, 31000, 2266551, 40679, 8}},
                          {8, {22016, 4795, 17221, 1000, 2248330, 45474, 9}},
                          {10, {22016, 4717, 17299, 31000, 2181771, 54947, 11}},
                          {11, {22016, 4615, 17401, 1000, 2163370, 59562, 12}},
                          {25, {22016, 3805, 18211, 231000, 1549712, 118128, 26}},
                          {38, {22016, 2515, 19501, 1000, 1168434, 156058, 39}},
                          {75, {22016, 57, 21959, 1000, 4181, 203397, 76}},
                          {76, {4190, 9, 4181, 0, 0, 203406, 77}}};
    // Starting from payment 1 every 2 payments, the first extra is a full 40000. By payment 3 it
    // is capped at the 35156 that remains.
    QTest::newRow("recurring larger than the balance clears it")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{40000, 2, 1}}
        << Totals{8607, 3, 8607, 977, 100977, 75156} << ScheduleWarnings()
        << QList<SpotRow>{{0, {8607, 500, 8107, 40000, 51893, 500, 1}},
                          {1, {8607, 259, 8348, 0, 43545, 759, 2}},
                          {2, {8607, 218, 8389, 35156, 0, 977, 3}}};
    // The only recurrence is payment 12, which the regular payment already clears, so this loan
    // matches the plain 12-month figures.
    QTest::newRow("recurring every payment from the last")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{100, 1, 12}}
        << Totals{8607, 12, 8603, 3280, 103280, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {8607, 500, 8107, 0, 91893, 500, 1}},
                          {1, {8607, 459, 8148, 0, 83745, 959, 2}},
                          {6, {8607, 254, 8353, 0, 42393, 2642, 7}},
                          {10, {8607, 85, 8522, 0, 8560, 3237, 11}},
                          {11, {8603, 43, 8560, 0, 0, 3280, 12}}};
    // Extras of 10 fall on payments 150, 250 and 350, bringing the stuck balance from 99 down to
    // 69. The last payment then pays 69 as a balloon.
    QTest::newRow("recurring late in a loan that never amortises")
        << Loan{99, Frequency::Monthly, 400, 1'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{10, 100, 150}}
        << Totals{0, 400, 69, 0, 99, 30}
        << ScheduleWarnings(ScheduleWarning::PaymentRoundsToZero | ScheduleWarning::NeverAmortises |
                            ScheduleWarning::Balloon)
        << QList<SpotRow>{{0, {0, 0, 0, 0, 99, 0, 1}},      {1, {0, 0, 0, 0, 99, 0, 2}},
                          {149, {0, 0, 0, 10, 89, 0, 150}}, {150, {0, 0, 0, 0, 89, 0, 151}},
                          {200, {0, 0, 0, 0, 89, 0, 201}},  {249, {0, 0, 0, 10, 79, 0, 250}},
                          {250, {0, 0, 0, 0, 79, 0, 251}},  {349, {0, 0, 0, 10, 69, 0, 350}},
                          {350, {0, 0, 0, 0, 69, 0, 351}},  {398, {0, 0, 0, 0, 69, 0, 399}},
                          {399, {69, 0, 69, 0, 0, 0, 400}}};
}

// Each case must build a valid schedule. Every summary figure and the exact set of warnings must
// match, the row count must equal paymentsMade, and each listed row must match field for field.
void TestSchedule::figuresMatchTheReference()
{
    QFETCH(Loan, loan);
    QFETCH(ExtraPayments, extras);
    QFETCH(Totals, totals);
    QFETCH(ScheduleWarnings, warnings);
    QFETCH(QList<SpotRow>, spotRows);

    const Schedule schedule = buildSchedule(loan, extras);
    QVERIFY2(schedule.isValid(), qPrintable(schedule.errorMessage()));
    const ScheduleSummary &summary = schedule.summary();
    QCOMPARE(summary.regularPayment, totals.regularPayment);
    QCOMPARE(summary.paymentsMade, totals.paymentsMade);
    QCOMPARE(schedule.rowCount(), totals.paymentsMade);
    QCOMPARE(summary.lastPayment, totals.lastPayment);
    QCOMPARE(summary.totalInterest, totals.totalInterest);
    QCOMPARE(summary.totalPaid, totals.totalPaid);
    QCOMPARE(summary.totalExtra, totals.totalExtra);
    QCOMPARE(schedule.warnings(), warnings);
    for (const SpotRow &spot : spotRows)
        QCOMPARE(schedule.row(spot.index), spot.row);
}

// Checks the arithmetic that links consecutive rows. Principal is payment minus interest, extras
// are never negative, and the balance never goes below zero. The balance ends at exactly 0, and
// the summary's totalPaid equals the sum of payment plus extra over all rows.
void TestSchedule::everyRowCarriesTheBalanceOn()
{
    // Whatever the case, each row follows from the one before: the rows the
    // reference did not list are checked this way.
    QFETCH(Loan, loan);
    QFETCH(ExtraPayments, extras);

    const Schedule schedule = buildSchedule(loan, extras);
    QVERIFY(schedule.isValid());
    // The running balance starts at the amount borrowed. Each row removes both its principal and
    // its extra, so extras reduce the balance directly.
    Cents balance = loan.amount;
    Cents cumulative = 0;
    Cents paid = 0;
    for (qsizetype index = 0; index < schedule.rowCount(); ++index) {
        const ScheduleRow row = schedule.row(index);
        QCOMPARE(row.period, index + 1);
        QCOMPARE(row.principal, row.payment - row.interest);
        QVERIFY(row.extra >= 0);
        balance -= row.principal + row.extra;
        cumulative += row.interest;
        paid += row.payment + row.extra;
        QCOMPARE(row.balance, balance);
        QCOMPARE(row.cumulativeInterest, cumulative);
        QVERIFY(row.balance >= 0);
    }
    QCOMPARE(balance, 0);
    QCOMPARE(schedule.summary().totalPaid, paid);
}

// The savings are measured against the same loan built without extras. For example, the 30-year
// loan's interest falls from 18321297 to 8242473, saving 10078824, and its payments fall from 360
// to 185, saving 175.
void TestSchedule::savingsAgainstTheLoanWithoutExtras_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<Cents>("interestSaved");
    QTest::addColumn<qint64>("paymentsSaved");

    QTest::newRow("extra per payment ends the loan early")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{20000, QList<OneOffExtra>{}} << Cents{10078824} << qint64{175};
    QTest::newRow("extra larger than the balance clears it")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{3, 500000}}} << Cents{1902} << qint64{9};
    QTest::newRow("rate 0 with extras")
        << Loan{120000, Frequency::Monthly, 12, 0} << ExtraPayments{5000, QList<OneOffExtra>{}}
        << Cents{0} << qint64{4};
    QTest::newRow("one-offs, two on one payment add up")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{0,
                         QList<OneOffExtra>{{12, 1000000}, {60, 500000}, {24, 100000}, {24, 50000}}}
        << Cents{9229012} << qint64{138};
    QTest::newRow("per payment and one-off together")
        << Loan{2500000, Frequency::Biweekly, 130, 5'500'000}
        << ExtraPayments{1000, QList<OneOffExtra>{{26, 200000}}} << Cents{61891} << qint64{17};
    QTest::newRow("extra on the last payment has nothing left to pay")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{12, 5000}}} << Cents{0} << qint64{0};
    // Without the extra cent this loan runs all 400 payments, with 99 rows it saves 301 payments,
    // and there is no interest to save.
    QTest::newRow("extras when the payment rounds to 0.00")
        << Loan{99, Frequency::Monthly, 400, 1'000'000} << ExtraPayments{1, QList<OneOffExtra>{}}
        << Cents{0} << qint64{301};
    QTest::newRow("once a year from payment 6")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{500000, 12, 6}} << Cents{12922641}
        << qint64{234};
    QTest::newRow("recurring with per payment and a one-off on the same payment")
        << Loan{2500000, Frequency::Biweekly, 130, 5'500'000}
        << ExtraPayments{1000, QList<OneOffExtra>{{26, 200000}}, RecurringExtra{30000, 3, 2}}
        << Cents{158711} << qint64{53};
    QTest::newRow("recurring larger than the balance clears it")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{40000, 2, 1}} << Cents{2303}
        << qint64{9};
    // Extras that never pay anything leave both schedules the same, so both savings are zero.
    QTest::newRow("recurring every payment from the last")
        << Loan{100000, Frequency::Monthly, 12, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{100, 1, 12}} << Cents{0}
        << qint64{0};
    QTest::newRow("recurring late in a loan that never amortises")
        << Loan{99, Frequency::Monthly, 400, 1'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{10, 100, 150}} << Cents{0}
        << qint64{0};
}

// buildSchedule without extras gives the baseline. savingsAgainst compares the two schedules, not
// the inputs.
void TestSchedule::savingsAgainstTheLoanWithoutExtras()
{
    QFETCH(Loan, loan);
    QFETCH(ExtraPayments, extras);
    QFETCH(Cents, interestSaved);
    QFETCH(qint64, paymentsSaved);

    const Schedule withExtras = buildSchedule(loan, extras);
    const Schedule withoutExtras = buildSchedule(loan);
    const ExtrasSavings savings = savingsAgainst(withExtras, withoutExtras);
    QCOMPARE(savings.interestSaved, interestSaved);
    QCOMPARE(savings.paymentsSaved, paymentsSaved);
}

// LoanInputs holds what the main window sends as doubles: amount in currency units, frequency,
// count, and rate in percent. Each case names a phrase the error message must contain. The cases
// cover counts outside 1 to 1,000,000, negative, NaN and infinite values, amounts or totals too
// large for cents, extras that are negative, and payment numbers outside 1 to the count.
void TestSchedule::noScheduleForBadInputs_data()
{
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<QString>("words");

    // An infinite rate is expected to be reported as "not a number", just as NaN is.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("no payments") << LoanInputs{1000, Frequency::Monthly, 0, 5} << ExtraPayments{}
                                 << "at least one";
    QTest::newRow("a negative count")
        << LoanInputs{1000, Frequency::Monthly, -12, 5} << ExtraPayments{} << "at least one";
    QTest::newRow("the lowest count")
        << LoanInputs{1000, Frequency::Monthly, std::numeric_limits<int>::min(), 5}
        << ExtraPayments{} << "at least one";
    QTest::newRow("one payment over a million")
        << LoanInputs{1000, Frequency::Monthly, 1'000'001, 5} << ExtraPayments{}
        << "at most 1,000,000";
    QTest::newRow("a negative amount") << LoanInputs{-0.01, Frequency::Monthly, 12, 5}
                                       << ExtraPayments{} << "amount borrowed is negative";
    // -1e300 cannot be converted to cents, yet it must still be reported as negative rather than
    // as too large.
    QTest::newRow("a negative amount too large for cents")
        << LoanInputs{-1e300, Frequency::Monthly, 12, 5} << ExtraPayments{}
        << "amount borrowed is negative";
    QTest::newRow("a negative rate") << LoanInputs{1000, Frequency::Monthly, 12, -0.001}
                                     << ExtraPayments{} << "rate is negative";
    QTest::newRow("an amount that is no number")
        << LoanInputs{nan, Frequency::Monthly, 12, 5} << ExtraPayments{} << "not a number";
    QTest::newRow("an infinite rate")
        << LoanInputs{1000, Frequency::Monthly, 12, infinity} << ExtraPayments{} << "not a number";
    QTest::newRow("an amount beyond cents")
        << LoanInputs{1e17, Frequency::Monthly, 12, 5} << ExtraPayments{} << "too large";
    QTest::newRow("a rate beyond the range")
        << LoanInputs{1000, Frequency::Monthly, 12, 1e13} << ExtraPayments{} << "too high";
    QTest::newRow("a negative extra per payment") << LoanInputs{1000, Frequency::Monthly, 12, 5}
                                                  << ExtraPayments{-1, {}} << "cannot be negative";
    QTest::newRow("a negative one-off") << LoanInputs{1000, Frequency::Monthly, 12, 5}
                                        << ExtraPayments{0, {{3, -100}}} << "cannot be negative";
    QTest::newRow("a one-off after the last payment")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {{13, 100}}}
        << "no payment number 13";
    QTest::newRow("a one-off on payment 0")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {{0, 100}}}
        << "no payment number 0";
    QTest::newRow("a negative recurring extra")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {}, {-1, 12, 1}}
        << "cannot be negative";
    QTest::newRow("a recurring extra every 0 payments")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {}, {100, 0, 1}}
        << "every 1 or more payments, not every 0";
    QTest::newRow("a recurring extra from payment 0")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {}, {100, 12, 0}}
        << "no payment number 0";
    QTest::newRow("a recurring extra from after the last payment")
        << LoanInputs{1000, Frequency::Monthly, 12, 5} << ExtraPayments{0, {}, {100, 1, 13}}
        << "no payment number 13; the loan has payments 1 to 12";
    // Each input is within range on its own, but a million percent a period over 100 periods makes
    // the totals too large for cents.
    QTest::newRow("totals beyond cents at a million percent a period")
        << LoanInputs{99999999999.99, Frequency::Constant, 100, 1e6} << ExtraPayments{}
        << "too large";
    QTest::newRow("a payment the main window cannot compute")
        << LoanInputs{1e14, Frequency::Annually, 1, 1e11} << ExtraPayments{}
        << "cannot be calculated";
}

// A failed build still answers rowCount with 0, so callers can query it without checking validity
// first.
void TestSchedule::noScheduleForBadInputs()
{
    QFETCH(LoanInputs, inputs);
    QFETCH(ExtraPayments, extras);
    QFETCH(QString, words);

    const Schedule schedule = buildSchedule(inputs, extras);
    QVERIFY(!schedule.isValid());
    QVERIFY2(schedule.errorMessage().contains(words), qPrintable(schedule.errorMessage()));
    QCOMPARE(schedule.rowCount(), 0);
}

// Shows how doubles become a Loan: the amount in cents and the rate scaled by 1,000,000, for
// example 8.75 to 8'750'000 and 0.1 + 0.2 to 300'000.
void TestSchedule::mainWindowInputsBecomeCentsAndThousandths_data()
{
    QTest::addColumn<LoanInputs>("inputs");
    QTest::addColumn<Loan>("loan");

    QTest::newRow("the default inputs") << LoanInputs{100000, Frequency::Monthly, 360, 8.75}
                                        << Loan{10000000, Frequency::Monthly, 360, 8'750'000};
    QTest::newRow("a rate whose double lies below its decimal")
        << LoanInputs{1000, Frequency::Monthly, 12, 0.1 + 0.2}
        << Loan{100000, Frequency::Monthly, 12, 300'000};
    // 0.125 is exact in binary, so it is a true half cent and rounds up to 13.
    QTest::newRow("an amount of half a cent rounds up")
        << LoanInputs{0.125, Frequency::Monthly, 12, 5} << Loan{13, Frequency::Monthly, 12, 5'000'000};
    // The double nearest 1.005 is slightly below it, so the amount rounds to 100 cents, not 101.
    QTest::newRow("an amount stored just below its half cent rounds down")
        << LoanInputs{1.005, Frequency::Monthly, 12, 5} << Loan{100, Frequency::Monthly, 12, 5'000'000};
    QTest::newRow("the largest amount the field takes")
        << LoanInputs{99999999999.99, Frequency::Monthly, 480, 7.25}
        << Loan{9999999999999, Frequency::Monthly, 480, 7'250'000};
    QTest::newRow("a million payments") << LoanInputs{1, Frequency::Daily365, 1'000'000, 0}
                                        << Loan{100, Frequency::Daily365, 1'000'000, 0};
}

// loanFromInputs returns a Result. message() explains a failure, and value() is only read after
// ok() is checked.
void TestSchedule::mainWindowInputsBecomeCentsAndThousandths()
{
    QFETCH(LoanInputs, inputs);
    QFETCH(Loan, loan);

    const Result<Loan> converted = loanFromInputs(inputs);
    QVERIFY2(converted.ok(), qPrintable(converted.message()));
    QCOMPARE(converted.value(), loan);
}

// Every 0 and from 99 would each be an error if the amount were non-zero. With amount 0, isEmpty
// holds, extraPaymentsProblem gives an empty string, and the schedule pays the same as the loan
// without extras.
void TestSchedule::aRecurringExtraOfZeroIsNone()
{
    const Loan loan{100000, Frequency::Monthly, 12, 6'000'000};
    // Whatever its every and from, a zero amount is no extra and no fault.
    const ExtraPayments none{0, {}, {0, 0, 99}};
    QVERIFY(none.isEmpty());
    QCOMPARE(extraPaymentsProblem(none, loan.count), QString());
    const Schedule withNone = buildSchedule(loan, none);
    QVERIFY2(withNone.isValid(), qPrintable(withNone.errorMessage()));
    QCOMPARE(withNone.summary().totalPaid, buildSchedule(loan).summary().totalPaid);

    // An amount makes the extras count, and tell apart from others.
    const ExtraPayments some{0, {}, {1, 12, 1}};
    QVERIFY(!some.isEmpty());
    QVERIFY(!(some == ExtraPayments{}));
    QVERIFY(!(some == ExtraPayments{0, {}, {1, 12, 2}}));
    QCOMPARE(buildSchedule(loan, some).summary().totalExtra, Cents{1});
}

// Identical consecutive rows are expected to be stored compactly. The memory must stay under ten
// rows' worth even though rowCount reports every period and row() still returns the right period
// number for each index.
void TestSchedule::aNonAmortisingLoanKeepsOneRowForItsRepeats()
{
    // 0.99 over 400 months at 1%: the payment and the interest both round to
    // 0.00, so 399 rows repeat before the last one pays everything.
    const Schedule schedule = buildSchedule(Loan{99, Frequency::Monthly, 400, 1'000'000});
    QVERIFY(schedule.isValid());
    QCOMPARE(schedule.rowCount(), 400);
    QVERIFY(schedule.rowMemoryBytes() < 10 * sizeof(ScheduleRow));
    QCOMPARE(schedule.row(250).period, 251);
    QCOMPARE(schedule.row(399).payment, 99);

    // A million of them, with interest that does not round away: the repeats
    // carry the cumulative interest on. 1,000.00 at 36.5% daily: interest
    // 0.10 a day, and the payment is the interest rounded.
    const Schedule daily = buildSchedule(Loan{100000, Frequency::Daily365, 1'000'000, 36'500'000});
    QVERIFY(daily.isValid());
    QCOMPARE(daily.rowCount(), 1'000'000);
    QCOMPARE(daily.summary().regularPayment, 100);
    QCOMPARE(daily.row(499'999).cumulativeInterest, 500'000LL * 100);
    QCOMPARE(daily.row(999'999).payment, 100000 + 100);
    QCOMPARE(daily.summary().totalInterest, 1'000'000LL * 100);
    QCOMPARE(daily.summary().totalPaid, 1'000'000LL * 100 + 100000);
    QVERIFY(daily.warnings().testFlag(ScheduleWarning::NeverAmortises));
    QVERIFY(daily.warnings().testFlag(ScheduleWarning::Balloon));
    QVERIFY(daily.rowMemoryBytes() < 10 * sizeof(ScheduleRow));
}

// This loan amortises, so there are no repeated rows to store compactly. The storage must be
// exactly one ScheduleRow per payment, with no spare capacity from growth, and each row is held to
// at most 64 bytes, so a million rows take at most 64 MB.
void TestSchedule::aMillionPaymentsTakeAtMost64BytesEach()
{
    // Reserved once for the count, never grown.
    const Schedule schedule =
        buildSchedule(Loan{10'000'000'000, Frequency::Daily365, 1'000'000, 100'000});
    QVERIFY(schedule.isValid());
    QCOMPARE(schedule.rowMemoryBytes(), 1'000'000 * sizeof(ScheduleRow));
    QVERIFY(sizeof(ScheduleRow) <= 64);
}

void TestSchedule::warningsAreSaidInWords()
{
    // The 0.99 loan raises PaymentRoundsToZero, NeverAmortises and Balloon. Their messages come in
    // that order.
    const Schedule schedule = buildSchedule(Loan{99, Frequency::Monthly, 400, 1'000'000});
    // The caller passes the formatter for amounts. This one wraps cents in angle brackets, so the
    // test can find the 99 balloon and the regular payment of 0 in the text.
    const QStringList messages =
        schedule.warningMessages([](Cents cents) { return QStringLiteral("<%1>").arg(cents); });
    QCOMPARE(messages.size(), 3);
    QVERIFY(messages[0].contains(QStringLiteral("rounds to 0.00")));
    QVERIFY(messages[1].contains(QStringLiteral("do not pay the loan down")));
    // Amounts through the formatter the window passes.
    QVERIFY2(messages[2].contains(QStringLiteral("<99>")) && messages[2].contains("<0>"),
             qPrintable(messages[2]));
    // A loan with no warnings gives an empty list when called without a formatter.
    QVERIFY(buildSchedule(Loan{500000, Frequency::Monthly, 12, 6'500'000}).warningMessages().isEmpty());
}

// Assigns by copy, by move from a temporary, and back again, and then lets the original and the
// moved-from schedule go out of scope. copy must still hold the 12-month schedule's rows, not rows
// that ended with the original.
void TestSchedule::aCopyOutlivesItsOriginal()
{
    // The window keeps a schedule while it builds the next one.
    Schedule copy;
    {
        const Schedule original = buildSchedule(Loan{500000, Frequency::Monthly, 12, 6'500'000});
        copy = original;
        Schedule moved = buildSchedule(Loan{10010, Frequency::Monthly, 4, 0});
        copy = Schedule(original);
        // After this, moved holds the 12-month schedule and copy is moved-from. The next line
        // assigns into a moved-from schedule.
        moved = std::move(copy);
        copy = moved;
    }
    QVERIFY(copy.isValid());
    QCOMPARE(copy.rowCount(), 12);
    // The last row of the 12-month loan, from the reference.
    QCOMPARE(copy.row(11), (ScheduleRow{43150, 232, 42918, 0, 0, 17778, 12}));
}

// The tests need no QApplication. The moc include supplies the Q_OBJECT code for a class declared
// in this .cpp.
QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_Schedule.moc"
