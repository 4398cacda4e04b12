// Loan structures: rate changes, an interest-only start, a balloon, a lower
// payment after extras and accelerated biweekly payments, alone and
// combined. Expected figures come from tests/loan/schedule/structure_reference.py
// (exact fractions), not from the library; random loans check the rules
// that hold for every structure.
#include "loan/schedule/LoanStructure.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/ScheduleText.h"

#include <QRandomGenerator>
#include <QTest>

using namespace norvale::schedule;
using norvale::calc::Frequency;

namespace {

// Expected totals for a row of the reference table, in the order figuresMatchTheReference compares
// them with ScheduleSummary. balloon is 0 when the loan ends with an ordinary last payment.
struct Totals {
    Cents regularPayment;
    qint64 paymentsMade;
    Cents lastPayment;
    Cents totalInterest;
    Cents totalPaid;
    Cents totalExtra;
    Cents balloon;
};

// index is zero-based, so spot index 59 holds the row whose period is 60.
struct SpotRow {
    qsizetype index;
    ScheduleRow row;
};

// The defaults make a structure that changes nothing. lowerPayment chooses
// ExtraEffect::LowerPayment, and ExtraEffect::ShortenTerm otherwise.
LoanStructure structureOf(QList<RateChange> changes, qint64 interestOnly = 0,
                          qint64 balloonOver = 0, Cents balloonPayment = 0,
                          bool lowerPayment = false, bool acceleratedBiweekly = false)
{
    LoanStructure structure;
    structure.rateChanges = std::move(changes);
    structure.interestOnly = interestOnly;
    structure.balloonOver = balloonOver;
    structure.balloonPayment = balloonPayment;
    structure.extraEffect = lowerPayment ? ExtraEffect::LowerPayment : ExtraEffect::ShortenTerm;
    structure.acceleratedBiweekly = acceleratedBiweekly;
    return structure;
}

// Each row follows from the one before; the totals are the rows' sums.
void checkRowsAddUp(const Schedule &schedule)
{
    // Runs the balance forward from the amount borrowed. Each row must show exactly the balance
    // this running figure reaches.
    Cents balance = schedule.loan().amount;
    Cents cumulative = 0;
    Cents paid = 0;
    Cents extras = 0;
    for (qsizetype index = 0; index < schedule.rowCount(); ++index) {
        const ScheduleRow row = schedule.row(index);
        // Periods are one-based and have no gaps.
        QCOMPARE(row.period, index + 1);
        // principal may be negative when the payment is below the interest, as in the rate-rise
        // row, and the balance then grows.
        QCOMPARE(row.principal, row.payment - row.interest);
        QVERIFY(row.extra >= 0);
        // An extra lowers the balance just as principal does, but it is kept out of payment.
        balance -= row.principal + row.extra;
        cumulative += row.interest;
        paid += row.payment + row.extra;
        extras += row.extra;
        QCOMPARE(row.balance, balance);
        // The failure message gives the period of the first row whose balance went below zero.
        QVERIFY2(row.balance >= 0, qPrintable(QString::number(row.period)));
        QCOMPARE(row.cumulativeInterest, cumulative);
    }
    // What went to principal, extras included, is the amount borrowed.
    QCOMPARE(balance, 0);
    // The summary's totals must equal the sums over the rows, extras included in totalPaid.
    QCOMPARE(schedule.summary().totalInterest, cumulative);
    QCOMPARE(schedule.summary().totalPaid, paid);
    QCOMPARE(schedule.summary().totalExtra, extras);
}

} // namespace

// Registers each type used as a data column so QTest can store it and QFETCH can read it back.
Q_DECLARE_METATYPE(Loan)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(LoanStructure)
Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(QList<SpotRow>)
Q_DECLARE_METATYPE(ScheduleWarnings)

namespace QTest {
// QCOMPARE on two rows prints them through this specialisation. The text is copied with qstrdup
// because QTest frees the returned string with delete[].
template <> char *toString(const ScheduleRow &row)
{
    return qstrdup(QStringLiteral("period %1: payment %2 interest %3 principal %4 extra %5 "
                                  "balance %6 cumulative %7 rate step %8")
                       .arg(row.period)
                       .arg(row.payment)
                       .arg(row.interest)
                       .arg(row.principal)
                       .arg(row.extra)
                       .arg(row.balance)
                       .arg(row.cumulativeInterest)
                       .arg(row.rateStep)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestScheduleStructure : public QObject {
    Q_OBJECT
private slots:
    // Each table row gives the loan, its extras and its structure, the expected totals and
    // warnings, and only some rows in full. Every other row is covered by
    // everyRowCarriesTheBalanceOn, which runs the same table.
    void figuresMatchTheReference_data();
    void figuresMatchTheReference();
    void everyRowCarriesTheBalanceOn_data() { figuresMatchTheReference_data(); }
    void everyRowCarriesTheBalanceOn();
    void aStructureThatChangesNothingGivesThePlainSchedule_data();
    void aStructureThatChangesNothingGivesThePlainSchedule();
    void randomStructuresKeepTheRules();
    void structuresThatDoNotFitAreRefusedInWords_data();
    void structuresThatDoNotFitAreRefusedInWords();
    void rowsKnowTheirRate();
    void csvHasTheRateColumnWithThreeDecimals();
    void typedRatesAreRead_data();
    void typedRatesAreRead();
};

void TestScheduleStructure::figuresMatchTheReference_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<LoanStructure>("structure");
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<ScheduleWarnings>("warnings");
    QTest::addColumn<QList<SpotRow>>("spotRows");

    // Spot rows list payment, interest, principal, extra, balance, cumulative interest, period and
    // rate step. For example, 30,000,000 × 6.5% / 12 = 162,500 in interest, so 189,620 − 162,500 =
    // 27,120 goes to principal. The change at payment 61 shows as rate step 1 from index 60.
    QTest::newRow("adjustable-rate mortgage with two changes")
        << Loan{30000000, Frequency::Monthly, 360, 6'500'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{61, 7'250'000}, {121, 5'875'000}}, 0, 0, 0, false, false)
        << Totals{189620, 360, 182250, 37272580, 67272580, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {189620, 162500, 27120, 0, 29972880, 162500, 1, 0}},
                          {1, {189620, 162353, 27267, 0, 29945613, 324853, 2, 0}},
                          {59, {189620, 152320, 37300, 0, 28083326, 9460526, 60, 0}},
                          {60, {202988, 169670, 33318, 0, 28050008, 9630196, 61, 1}},
                          {119, {202988, 155452, 47536, 0, 25682507, 19238987, 120, 1}},
                          {120, {182150, 125737, 56413, 0, 25626094, 19364724, 121, 2}},
                          {180, {182150, 106529, 75621, 0, 21683585, 26351215, 181, 2}},
                          {358, {182150, 1771, 180379, 0, 181362, 37271692, 359, 2}},
                          {359, {182250, 888, 181362, 0, 0, 37272580, 360, 2}}};
    // The payment is worked out as if over 84 payments, but only 60 are made. The last one,
    // 1257872, is the remaining 1249645 plus 8227 of interest, and it is also the balloon.
    QTest::newRow("5-year car loan with a balloon over 7 years")
        << Loan{3500000, Frequency::Monthly, 60, 7'900'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{}, 0, 84, 0, false, false)
        << Totals{54378, 60, 1257872, 966174, 4466174, 0, 1257872} << ScheduleWarnings()
        << QList<SpotRow>{{0, {54378, 23042, 31336, 0, 3468664, 23042, 1, 0}},
                          {1, {54378, 22835, 31543, 0, 3437121, 45877, 2, 0}},
                          {30, {54378, 16224, 38154, 0, 2426248, 611966, 31, 0}},
                          {58, {54378, 8529, 45849, 0, 1249645, 957947, 59, 0}},
                          {59, {1257872, 8227, 1249645, 0, 0, 966174, 60, 0}}};
    // The one-off lands on period 24. From period 25 the payment drops from 149888 to 143736 while
    // the loan keeps its 360 payments.
    QTest::newRow("lower payment after a 10,000 one-off")
        << Loan{25000000, Frequency::Monthly, 360, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{24, 1000000}}}
        << structureOf(QList<RateChange>{}, 0, 0, 0, true, false)
        << Totals{149888, 360, 144054, 27892926, 52892926, 1000000, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {149888, 125000, 24888, 0, 24975112, 125000, 1, 0}},
                          {1, {149888, 124876, 25012, 0, 24950100, 249876, 2, 0}},
                          {23, {149888, 121975, 27913, 1000000, 23367052, 2964364, 24, 0}},
                          {24, {143736, 116835, 26901, 0, 23340151, 3081199, 25, 0}},
                          {180, {143736, 85167, 58569, 0, 16974778, 19138642, 181, 0}},
                          {358, {143736, 1428, 142308, 0, 143337, 27892209, 359, 0}},
                          {359, {144054, 717, 143337, 0, 0, 27892926, 360, 0}}};
    // 50,000,000 × 5% / 12 = 208,333.33, paid as 208333 for 24 periods, which is 4,999,992 of
    // cumulative interest. The remaining 96 payments then amortise at 632996.
    QTest::newRow("interest-only start of 24")
        << Loan{50000000, Frequency::Monthly, 120, 5'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{}, 24, 0, 0, false, false)
        << Totals{632996, 120, 633001, 15767613, 65767613, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {208333, 208333, 0, 0, 50000000, 208333, 1, 0}},
                          {1, {208333, 208333, 0, 0, 50000000, 416666, 2, 0}},
                          {23, {208333, 208333, 0, 0, 50000000, 4999992, 24, 0}},
                          {24, {632996, 208333, 424663, 0, 49575337, 5208325, 25, 0}},
                          {60, {632996, 139762, 493234, 0, 33049672, 11470516, 61, 0}},
                          {118, {632996, 5242, 627754, 0, 630374, 15764986, 119, 0}},
                          {119, {633001, 2627, 630374, 0, 0, 15767613, 120, 0}}};
    // The change at payment 13 lifts the interest-only payment to 50,000,000 × 6% / 12 = 250,000.
    // The payment that starts at 25 follows that rate, and the change at 37 recomputes it again.
    QTest::newRow("rate change inside an interest-only start")
        << Loan{50000000, Frequency::Monthly, 120, 5'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{13, 6'000'000}, {37, 4'500'000}}, 24, 0, 0, false, false)
        << Totals{657072, 120, 625199, 15902406, 65902406, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {208333, 208333, 0, 0, 50000000, 208333, 1, 0}},
                          {1, {208333, 208333, 0, 0, 50000000, 416666, 2, 0}},
                          {11, {208333, 208333, 0, 0, 50000000, 2499996, 12, 0}},
                          {12, {250000, 250000, 0, 0, 50000000, 2749996, 13, 1}},
                          {23, {250000, 250000, 0, 0, 50000000, 5499996, 24, 1}},
                          {24, {657072, 250000, 407072, 0, 49592928, 5749996, 25, 1}},
                          {35, {657072, 227043, 430029, 0, 44978537, 8363397, 36, 1}},
                          {36, {625209, 168670, 456539, 0, 44521998, 8532067, 37, 2}},
                          {60, {625209, 125759, 499450, 0, 33036365, 12051450, 61, 2}},
                          {118, {625209, 4663, 620546, 0, 622863, 15900070, 119, 2}},
                          {119, {625199, 2336, 622863, 0, 0, 15902406, 120, 2}}};
    // The payment is recomputed twice: after the one-off at period 12, and again when the rate
    // changes at period 60.
    QTest::newRow("lower payment after a one-off with a later rate change")
        << Loan{20000000, Frequency::Monthly, 240, 6'500'000}
        << ExtraPayments{0, QList<OneOffExtra>{{12, 1500000}}}
        << structureOf(QList<RateChange>{{60, 8'000'000}}, 0, 0, 0, true, false)
        << Totals{149115, 240, 151244, 17100778, 37100778, 1500000, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {149115, 108333, 40782, 0, 19959218, 108333, 1, 0}},
                          {1, {149115, 108112, 41003, 0, 19918215, 216445, 2, 0}},
                          {11, {149115, 105837, 43278, 1500000, 17995775, 1285155, 12, 0}},
                          {12, {137642, 97477, 40165, 0, 17955610, 1382632, 13, 0}},
                          {58, {137642, 86147, 51495, 0, 15852540, 5611094, 59, 0}},
                          {59, {151061, 105684, 45377, 0, 15807163, 5716778, 60, 1}},
                          {120, {151061, 83005, 68056, 0, 12382695, 11507031, 121, 1}},
                          {238, {151061, 1995, 149066, 0, 150242, 17099776, 239, 1}},
                          {239, {151244, 1002, 150242, 0, 0, 17100778, 240, 1}}};
    // totalExtra is 59 × 5000 + 200000 = 495000. The last row carries no extra, and its payment is
    // the whole balloon.
    QTest::newRow("balloon with extras")
        << Loan{4000000, Frequency::Monthly, 60, 6'000'000}
        << ExtraPayments{5000, QList<OneOffExtra>{{30, 200000}}}
        << structureOf(QList<RateChange>{}, 0, 120, 0, false, false)
        << Totals{44408, 60, 1765334, 880406, 4880406, 495000, 1765334} << ScheduleWarnings()
        << QList<SpotRow>{{0, {44408, 20000, 24408, 5000, 3970592, 20000, 1, 0}},
                          {1, {44408, 19853, 24555, 5000, 3941037, 39853, 2, 0}},
                          {30, {44408, 14254, 30154, 5000, 2815555, 547203, 31, 0}},
                          {58, {44408, 8985, 35423, 5000, 1756551, 871623, 59, 0}},
                          {59, {1765334, 8783, 1756551, 0, 0, 880406, 60, 0}}};
    // Repaid at payment 42 of 60: the last payment is no balloon.
    QTest::newRow("balloon repaid early by extras")
        << Loan{4000000, Frequency::Monthly, 60, 6'000'000}
        << ExtraPayments{5000, QList<OneOffExtra>{{30, 2500000}}}
        << structureOf(QList<RateChange>{}, 0, 120, 0, false, false)
        << Totals{44408, 42, 24607, 550335, 4550335, 2705000, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {44408, 20000, 24408, 5000, 3970592, 20000, 1, 0}},
                          {1, {44408, 19853, 24555, 5000, 3941037, 39853, 2, 0}},
                          {21, {44408, 16753, 27655, 5000, 3317899, 404875, 22, 0}},
                          {40, {44408, 368, 44040, 5000, 24485, 550213, 41, 0}},
                          {41, {24607, 122, 24485, 0, 0, 550335, 42, 0}}};
    // The typed 70000 becomes the regular payment. The last payment, 19948 + 3419575 = 3439523,
    // takes whatever balance is left as the balloon.
    QTest::newRow("typed balloon payment")
        << Loan{5000000, Frequency::Monthly, 36, 7'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{}, 0, 0, 70000, false, false)
        << Totals{70000, 36, 3439523, 889523, 5889523, 0, 3439523} << ScheduleWarnings()
        << QList<SpotRow>{{0, {70000, 29167, 40833, 0, 4959167, 29167, 1, 0}},
                          {1, {70000, 28928, 41072, 0, 4918095, 58095, 2, 0}},
                          {18, {70000, 24660, 45340, 0, 4182059, 512059, 19, 0}},
                          {34, {70000, 20238, 49762, 0, 3419575, 869575, 35, 0}},
                          {35, {3439523, 19948, 3419575, 0, 0, 889523, 36, 0}}};
    // From period 13 the interest is above the typed 30000, so principal is negative and the
    // balance grows, which raises NeverAmortises. The last payment then clears 12716972.
    QTest::newRow("rate rise the typed payment does not cover")
        << Loan{10000000, Frequency::Monthly, 120, 3'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{13, 6'000'000}}, 0, 0, 30000, false, false)
        << Totals{30000, 120, 12780557, 6350557, 16350557, 0, 12780557}
        << ScheduleWarnings(ScheduleWarning::NeverAmortises)
        << QList<SpotRow>{{0, {30000, 25000, 5000, 0, 9995000, 25000, 1, 0}},
                          {1, {30000, 24988, 5012, 0, 9989988, 49988, 2, 0}},
                          {11, {30000, 24861, 5139, 0, 9939169, 299169, 12, 0}},
                          {12, {30000, 49696, -19696, 0, 9958865, 348865, 13, 1}},
                          {60, {30000, 55023, -25023, 0, 11029698, 2859698, 61, 1}},
                          {118, {30000, 63418, -33418, 0, 12716972, 6286972, 119, 1}},
                          {119, {12780557, 63585, 12716972, 0, 0, 6350557, 120, 1}}};
    // At 0 percent the balance after 6 payments, 919,861, is spread over 18: 919,861 / 18 =
    // 51,103.39, paid as 51103 with no interest. At 12 percent the payment is recomputed again.
    QTest::newRow("rate change to 0 and back")
        << Loan{1200000, Frequency::Monthly, 24, 9'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{7, 0}, {13, 12'000'000}}, 0, 0, 0, false, false)
        << Totals{54822, 24, 54484, 89380, 1289380, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {54822, 9000, 45822, 0, 1154178, 9000, 1, 0}},
                          {1, {54822, 8656, 46166, 0, 1108012, 17656, 2, 0}},
                          {5, {54822, 7256, 47566, 0, 919861, 48793, 6, 0}},
                          {6, {51103, 0, 51103, 0, 868758, 48793, 7, 1}},
                          {11, {51103, 0, 51103, 0, 613243, 48793, 12, 1}},
                          {12, {54486, 6132, 48354, 0, 564889, 54925, 13, 2}},
                          {22, {54486, 1074, 53412, 0, 53945, 88841, 23, 2}},
                          {23, {54484, 539, 53945, 0, 0, 89380, 24, 2}}};
    // Extras of 100,000 land at periods 12, 24 and so on up to 168, fourteen in all, which makes
    // the 1,400,000 of total extra. The payment is lowered after each one.
    QTest::newRow("lower payment after every recurring extra")
        << Loan{15000000, Frequency::Monthly, 180, 5'500'000}
        << ExtraPayments{0, QList<OneOffExtra>{}, RecurringExtra{100000, 12, 12}}
        << structureOf(QList<RateChange>{}, 0, 0, 0, true, false)
        << Totals{122563, 180, 91979, 6743926, 21743926, 1400000, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {122563, 68750, 53813, 0, 14946187, 68750, 1, 0}},
                          {1, {122563, 68503, 54060, 0, 14892127, 137253, 2, 0}},
                          {11, {122563, 65974, 56589, 100000, 14237715, 808471, 12, 0}},
                          {12, {121708, 65256, 56452, 0, 14181263, 873727, 13, 0}},
                          {23, {121708, 62344, 59364, 100000, 13442953, 1574205, 24, 0}},
                          {24, {120809, 61614, 59195, 0, 13383758, 1635819, 25, 0}},
                          {35, {120809, 58560, 62249, 100000, 12614425, 2295385, 36, 0}},
                          {36, {119859, 57816, 62043, 0, 12552382, 2353201, 37, 0}},
                          {47, {119859, 54615, 65244, 100000, 11750851, 2970119, 48, 0}},
                          {48, {118847, 53858, 64989, 0, 11685862, 3023977, 49, 0}},
                          {59, {118847, 50505, 68342, 100000, 10851020, 3596452, 60, 0}},
                          {60, {117762, 49734, 68028, 0, 10782992, 3646186, 61, 0}},
                          {71, {117762, 46224, 71538, 100000, 9913787, 4172363, 72, 0}},
                          {72, {116586, 45438, 71148, 0, 9842639, 4217801, 73, 0}},
                          {83, {116586, 41768, 74818, 100000, 8938159, 4695767, 84, 0}},
                          {84, {115296, 40967, 74329, 0, 8863830, 4736734, 85, 0}},
                          {90, {115296, 38899, 76397, 0, 8410644, 4975324, 91, 0}},
                          {95, {115296, 37132, 78164, 100000, 7923375, 5164535, 96, 0}},
                          {96, {113859, 36315, 77544, 0, 7845831, 5200850, 97, 0}},
                          {107, {113859, 32315, 81544, 100000, 6869032, 5576500, 108, 0}},
                          {108, {112225, 31483, 80742, 0, 6788290, 5607983, 109, 0}},
                          {119, {112225, 27318, 84907, 100000, 5775329, 5929497, 120, 0}},
                          {120, {110315, 26470, 83845, 0, 5691484, 5955967, 121, 0}},
                          {131, {110315, 22145, 88170, 100000, 4643438, 6221386, 132, 0}},
                          {132, {107990, 21282, 86708, 0, 4556730, 6242668, 133, 0}},
                          {143, {107990, 16809, 91181, 100000, 3476312, 6450140, 144, 0}},
                          {144, {104970, 15933, 89037, 0, 3387275, 6466073, 145, 0}},
                          {155, {104970, 11340, 93630, 100000, 2280519, 6613987, 156, 0}},
                          {156, {100561, 10452, 90109, 0, 2190410, 6624439, 157, 0}},
                          {167, {100561, 5804, 94757, 100000, 1071536, 6711736, 168, 0}},
                          {168, {91977, 4911, 87066, 0, 984470, 6716647, 169, 0}},
                          {178, {91977, 837, 91140, 0, 91559, 6743506, 179, 0}},
                          {179, {91979, 420, 91559, 0, 0, 6743926, 180, 0}}};
    // Twelve interest-only periods at 20,000,000 × 7% / 12 = 116,666.67 come first. The rest
    // amortise over the balloon term, so 12881940 is left for payment 60.
    QTest::newRow("interest-only start with a balloon over 120")
        << Loan{20000000, Frequency::Monthly, 60, 7'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{}, 12, 120, 0, false, false)
        << Totals{250126, 60, 12881940, 6037866, 26037866, 0, 12881940} << ScheduleWarnings()
        << QList<SpotRow>{{0, {116667, 116667, 0, 0, 20000000, 116667, 1, 0}},
                          {1, {116667, 116667, 0, 0, 20000000, 233334, 2, 0}},
                          {11, {116667, 116667, 0, 0, 20000000, 1400004, 12, 0}},
                          {12, {250126, 116667, 133459, 0, 19866541, 1516671, 13, 0}},
                          {30, {250126, 101937, 148189, 0, 17326641, 3479039, 31, 0}},
                          {58, {250126, 75726, 174400, 0, 12807231, 5963157, 59, 0}},
                          {59, {12881940, 74709, 12807231, 0, 0, 6037866, 60, 0}}};
    // The one-off of 990000 is cut to the 971262 still owed after period 2's principal. The loan
    // ends there with rate step 0, never reaching the change at 30.
    QTest::newRow("extras end the loan before a rate change")
        << Loan{1000000, Frequency::Monthly, 60, 6'000'000}
        << ExtraPayments{0, QList<OneOffExtra>{{2, 990000}}}
        << structureOf(QList<RateChange>{{30, 9'000'000}}, 0, 0, 0, false, false)
        << Totals{19333, 2, 19333, 9928, 1009928, 971262, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {19333, 5000, 14333, 0, 985667, 5000, 1, 0}},
                          {1, {19333, 4928, 14405, 971262, 0, 9928, 2, 0}}};
    // Both changes fall on payment 25 and 5% is the one used: 8,306,088 × 5% / 12 = 34,608.7,
    // shown as 34609. Rate step counts only one step.
    QTest::newRow("two changes on one payment: the later holds")
        << Loan{10000000, Frequency::Monthly, 120, 4'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{25, 9'000'000}, {25, 5'000'000}}, 0, 0, 0, false, false)
        << Totals{101245, 120, 105205, 2524715, 12524715, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {101245, 33333, 67912, 0, 9932088, 33333, 1, 0}},
                          {1, {101245, 33107, 68138, 0, 9863950, 66440, 2, 0}},
                          {23, {101245, 27931, 73314, 0, 8306088, 735968, 24, 0}},
                          {24, {105154, 34609, 70545, 0, 8235543, 770577, 25, 1}},
                          {60, {105154, 23218, 81936, 0, 5490288, 1810866, 61, 1}},
                          {118, {105154, 871, 104283, 0, 104768, 2524278, 119, 1}},
                          {119, {105205, 437, 104768, 0, 0, 2524715, 120, 1}}};
    // The biweekly payment is half the monthly 149888, and interest is 25,000,000 × 6% / 26 =
    // 57,692.3 a period, so the loan ends after 638 payments.
    QTest::newRow("accelerated biweekly")
        << Loan{25000000, Frequency::Monthly, 360, 6'000'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{}, 0, 0, 0, false, true)
        << Totals{74944, 638, 17101, 22756429, 47756429, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {74944, 57692, 17252, 0, 24982748, 57692, 1, 0}},
                          {1, {74944, 57652, 17292, 0, 24965456, 115344, 2, 0}},
                          {319, {74944, 38955, 35989, 0, 16844477, 15826557, 320, 0}},
                          {636, {74944, 212, 74732, 0, 17062, 22756390, 637, 0}},
                          {637, {17101, 39, 17062, 0, 0, 22756429, 638, 0}}};
    // Interest is 18,000,000 × 7.125% / 26 = 49,326.9, shown as 49327, and the one-off shortens
    // the loan to 505 payments.
    QTest::newRow("accelerated biweekly with a one-off")
        << Loan{18000000, Frequency::Monthly, 300, 7'125'000}
        << ExtraPayments{0, QList<OneOffExtra>{{52, 500000}}}
        << structureOf(QList<RateChange>{}, 0, 0, 0, false, true)
        << Totals{64330, 505, 6430, 14928750, 32928750, 500000, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {64330, 49327, 15003, 0, 17984997, 49327, 1, 0}},
                          {1, {64330, 49286, 15044, 0, 17969953, 98613, 2, 0}},
                          {252, {64330, 32061, 32269, 0, 11667026, 10442516, 253, 0}},
                          {503, {64330, 193, 64137, 0, 6412, 14928732, 504, 0}},
                          {504, {6430, 18, 6412, 0, 0, 14928750, 505, 0}}};
    // Weekly interest is 1,500,000 × 12.5% / 52 = 3605.77, shown as 3606. The payment is
    // recomputed to 7494 when the rate falls at payment 105.
    QTest::newRow("weekly loan with a rate change")
        << Loan{1500000, Frequency::Weekly, 260, 12'500'000} << ExtraPayments{0, QList<OneOffExtra>{}}
        << structureOf(QList<RateChange>{{105, 9'999'000}}, 0, 0, 0, false, false)
        << Totals{7765, 260, 7568, 476698, 1976698, 0, 0} << ScheduleWarnings()
        << QList<SpotRow>{{0, {7765, 3606, 4159, 0, 1495841, 3606, 1, 0}},
                          {1, {7765, 3596, 4169, 0, 1491672, 7202, 2, 0}},
                          {103, {7765, 2439, 5326, 0, 1009236, 316796, 104, 0}},
                          {104, {7494, 1941, 5553, 0, 1003683, 318737, 105, 1}},
                          {130, {7494, 1656, 5838, 0, 855485, 365383, 131, 1}},
                          {258, {7494, 29, 7465, 0, 7553, 476683, 259, 1}},
                          {259, {7568, 15, 7553, 0, 0, 476698, 260, 1}}};
}

void TestScheduleStructure::figuresMatchTheReference()
{
    QFETCH(Loan, loan);
    QFETCH(ExtraPayments, extras);
    QFETCH(LoanStructure, structure);
    QFETCH(Totals, totals);
    QFETCH(ScheduleWarnings, warnings);
    QFETCH(QList<SpotRow>, spotRows);

    const Schedule schedule = buildSchedule(loan, extras, structure);
    QVERIFY2(schedule.isValid(), qPrintable(schedule.errorMessage()));
    const ScheduleSummary &summary = schedule.summary();
    QCOMPARE(summary.regularPayment, totals.regularPayment);
    QCOMPARE(summary.paymentsMade, totals.paymentsMade);
    // rowCount must equal paymentsMade, so a loan repaid early has no trailing empty rows.
    QCOMPARE(schedule.rowCount(), totals.paymentsMade);
    QCOMPARE(summary.lastPayment, totals.lastPayment);
    QCOMPARE(summary.totalInterest, totals.totalInterest);
    QCOMPARE(summary.totalPaid, totals.totalPaid);
    QCOMPARE(summary.totalExtra, totals.totalExtra);
    QCOMPARE(summary.balloon, totals.balloon);
    QCOMPARE(schedule.warnings(), warnings);
    // Only the spot rows are compared in full. QCOMPARE then prints both rows through the toString
    // above.
    for (const SpotRow &spot : spotRows)
        QCOMPARE(schedule.row(spot.index), spot.row);
}

void TestScheduleStructure::everyRowCarriesTheBalanceOn()
{
    QFETCH(Loan, loan);
    QFETCH(ExtraPayments, extras);
    QFETCH(LoanStructure, structure);

    const Schedule schedule = buildSchedule(loan, extras, structure);
    QVERIFY(schedule.isValid());
    checkRowsAddUp(schedule);
}

void TestScheduleStructure::aStructureThatChangesNothingGivesThePlainSchedule_data()
{
    QTest::addColumn<LoanStructure>("structure");
    QTest::addColumn<ExtraPayments>("extras");

    const ExtraPayments none;
    QTest::newRow("no structure") << LoanStructure{} << none;
    // The loan has 360 payments, so a change at 361 never applies.
    QTest::newRow("a rate change past the last payment") << structureOf({{361, 12'000'000}}) << none;
    QTest::newRow("a rate change to the loan's own rate") << structureOf({{2, 8'750'000}}) << none;
    QTest::newRow("lower payment without any extra") << structureOf({}, 0, 0, 0, true) << none;
    // A 9,000,000 one-off at payment 3 on the 10,000,000 loan ends it long before payment 300.
    QTest::newRow("a rate change the extras never reach")
        << structureOf({{300, 4'000'000}}) << ExtraPayments{0, QList<OneOffExtra>{{3, 9000000}}};
}

void TestScheduleStructure::aStructureThatChangesNothingGivesThePlainSchedule()
{
    QFETCH(LoanStructure, structure);
    QFETCH(ExtraPayments, extras);
    const Loan loan{10000000, Frequency::Monthly, 360, 8'750'000};

    const Schedule plain = buildSchedule(loan, extras);
    const Schedule structured = buildSchedule(loan, extras, structure);
    QVERIFY(structured.isValid());
    QCOMPARE(structured.rowCount(), plain.rowCount());
    for (qsizetype index = 0; index < plain.rowCount(); ++index) {
        ScheduleRow row = structured.row(index);
        // A change to the same rate still counts as a step.
        row.rateStep = 0;
        QCOMPARE(row, plain.row(index));
    }
    // Totals and warnings are compared separately from the rows, since the rows are checked with
    // rateStep forced to 0.
    QCOMPARE(structured.summary().totalPaid, plain.summary().totalPaid);
    QCOMPARE(structured.warnings(), plain.warnings());
    const PaymentDates dates;
    // The structured CSV uses columns asked for directly, with the extras flag set when any extra
    // exists. It must match the plain CSV, whose columns are chosen from the plain schedule, so no
    // rate column may appear.
    QCOMPARE(scheduleCsv(structured, scheduleColumns(false, extras.perPayment > 0 ||
                                                                !extras.oneOffs.isEmpty())),
             scheduleCsv(plain, scheduleColumns(plain, dates)));
}

void TestScheduleStructure::randomStructuresKeepTheRules()
{
    // Fixed seed: a failure names its loan and can be run again.
    QRandomGenerator random(20261217);
    // bounded's upper bound is exclusive. Counts run from 2 to 480, amounts from 100000 to
    // 99999999 cents, and rates from 0 to 19.999 percent in thousandths.
    for (int round = 0; round < 400; ++round) {
        Loan loan;
        loan.frequency = Frequency::Monthly;
        loan.count = random.bounded(2, 481);
        loan.amount = random.bounded(100000, 100000000);
        loan.rateMillionths = random.bounded(0, 20000) * 1000;
        LoanStructure structure;
        const int changes = random.bounded(0, 4);
        for (int k = 0; k < changes; ++k)
            structure.rateChanges << RateChange{random.bounded(2, int(loan.count) + 20),
                                                random.bounded(0, 25000) * qint64{1000}};
        // One loan in three gets an interest-only start shorter than its count, since the whole
        // loan cannot be interest-only.
        if (random.bounded(3) == 0)
            structure.interestOnly = random.bounded(0, int(loan.count));
        // One in four gets a balloon over 1 to 239 more payments than the loan, since a balloon
        // over fewer payments is refused.
        if (random.bounded(4) == 0)
            structure.balloonOver = loan.count + random.bounded(1, 240);
        const bool recast = random.bounded(2) == 0;
        if (recast)
            structure.extraEffect = ExtraEffect::LowerPayment;
        ExtraPayments extras;
        if (random.bounded(3) == 0)
            extras.perPayment = random.bounded(0, 20000);
        // Up to two one-offs, each on a payment within the term and each less than a quarter of
        // the amount.
        for (int k = random.bounded(0, 3); k > 0; --k)
            extras.oneOffs << OneOffExtra{random.bounded(1, int(loan.count) + 1),
                                          random.bounded(1, int(loan.amount / 4))};
        const QString name = QStringLiteral("round %1: %2 over %3 at %4, %5 changes, %6 interest "
                                            "only, balloon over %7, recast %8")
                                 .arg(round)
                                 .arg(loan.amount)
                                 .arg(loan.count)
                                 .arg(loan.rateMillionths)
                                 .arg(changes)
                                 .arg(structure.interestOnly)
                                 .arg(structure.balloonOver)
                                 .arg(recast);
        const Schedule schedule = buildSchedule(loan, extras, structure);
        QVERIFY2(schedule.isValid(), qPrintable(name + u' ' + schedule.errorMessage()));
        checkRowsAddUp(schedule);
        // A failing QCOMPARE inside checkRowsAddUp returns only from the helper. This check stops
        // the loop and names the round that failed.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(name));
        // A lowered payment keeps the term: only an extra that clears the
        // balance ends the loan early.
        const ScheduleRow last = schedule.row(schedule.rowCount() - 1);
        // A balloon ends the loan at its own term, so only loans without one are held to the full
        // count.
        if (recast && last.extra == 0 && !structure.hasBalloon())
            QVERIFY2(schedule.rowCount() == loan.count, qPrintable(name));
        // Interest-only rows pay exactly their interest.
        for (qsizetype index = 0;
             index < std::min<qsizetype>(structure.interestOnly, schedule.rowCount()); ++index)
            QVERIFY2(schedule.row(index).principal == 0, qPrintable(name));
    }
}

// Each row is a structure buildSchedule must refuse, with words expected in the error message.
void TestScheduleStructure::structuresThatDoNotFitAreRefusedInWords_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LoanStructure>("structure");
    QTest::addColumn<QString>("words");

    const Loan monthly{10000000, Frequency::Monthly, 360, 6'000'000};
    QTest::newRow("rate change at the first payment")
        << monthly << structureOf({{1, 7'000'000}}) << QStringLiteral("payment 2 or later");
    QTest::newRow("negative new rate")
        << monthly << structureOf({{12, -1}}) << QStringLiteral("rate is negative");
    QTest::newRow("interest only for the whole loan")
        << monthly << structureOf({}, 360) << QStringLiteral("fewer than");
    QTest::newRow("balloon over fewer payments than the loan")
        << monthly << structureOf({}, 0, 360) << QStringLiteral("more payments");
    QTest::newRow("balloon both ways")
        << monthly << structureOf({}, 0, 400, 50000) << QStringLiteral("not both");
    QTest::newRow("biweekly from a weekly loan")
        << Loan{10000000, Frequency::Weekly, 520, 6'000'000} << structureOf({}, 0, 0, 0, false, true)
        << QStringLiteral("monthly loan");
    QTest::newRow("biweekly with a rate change")
        << monthly << structureOf({{12, 7000}}, 0, 0, 0, false, true)
        << QStringLiteral("extras only");
}

void TestScheduleStructure::structuresThatDoNotFitAreRefusedInWords()
{
    QFETCH(Loan, loan);
    QFETCH(LoanStructure, structure);
    QFETCH(QString, words);

    // The extras are left empty, so each refusal comes from the loan and its structure alone.
    const Schedule schedule = buildSchedule(loan, {}, structure);
    QVERIFY(!schedule.isValid());
    QVERIFY2(schedule.errorMessage().contains(words), qPrintable(schedule.errorMessage()));
}

void TestScheduleStructure::rowsKnowTheirRate()
{
    const Loan loan{30000000, Frequency::Monthly, 360, 6'500'000};
    // Changes are given out of order, plus one at 400, beyond the 360 payments.
    const LoanStructure structure{.rateChanges =
                                      QList<RateChange>{{121, 5'875'000}, {61, 7'250'000}, {400, 1'000'000}}};
    const Schedule schedule = buildSchedule(loan, {}, structure);
    QVERIFY(schedule.hasRateChanges());
    // Sorted, the one past the end left out.
    QCOMPARE(schedule.rateChanges(), (QList<RateChange>{{61, 7'250'000}, {121, 5'875'000}}));
    // Index 59 is period 60, the last one at the loan's own rate; index 60 is period 61, where the
    // first change starts.
    QCOMPARE(schedule.rateOf(schedule.row(59)), 6'500'000);
    QCOMPARE(schedule.rateOf(schedule.row(60)), 7'250'000);
    QCOMPARE(schedule.rateOf(schedule.row(119)), 7'250'000);
    QCOMPARE(schedule.rateOf(schedule.row(120)), 5'875'000);
    QCOMPARE(schedule.rateOf(schedule.row(359)), 5'875'000);
    // A schedule built without a structure reports no rate changes.
    QVERIFY(!buildSchedule(loan).hasRateChanges());
}

void TestScheduleStructure::csvHasTheRateColumnWithThreeDecimals()
{
    const Loan loan{1200000, Frequency::Monthly, 24, 9'000'000};
    const LoanStructure structure{.rateChanges = QList<RateChange>{{7, 0}, {13, 12'000'000}}};
    const Schedule schedule = buildSchedule(loan, {}, structure);
    const QList<ScheduleColumn> columns = scheduleColumns(schedule, PaymentDates());
    // A schedule with rate changes chooses the column set whose third flag adds the Rate column.
    QCOMPARE(columns, scheduleColumns(false, false, true));
    const QList<QByteArray> lines = scheduleCsv(schedule, columns).split('\n');
    QCOMPARE(lines[0],
             QByteArray("Period,Rate,Payment,Interest,Principal,Balance,Cumulative interest\r"));
    // Rows 6, 7 and 13 (figures from the reference's table row "rate change
    // to 0 and back").
    QVERIFY2(lines[6].startsWith("6,9.000,"), lines[6].constData());
    QVERIFY2(lines[7].startsWith("7,0.000,"), lines[7].constData());
    QVERIFY2(lines[13].startsWith("13,12.000,"), lines[13].constData());
    // Rows are chosen as {6, 6}. The second line of the tab text must start with period 7, the
    // first period at 0.000.
    const QString tabs = scheduleTabText(schedule, columns, PaymentDates(), CellFormat{}, {{6, 6}});
    QVERIFY2(tabs.split(u'\n').value(1).startsWith(QStringLiteral("7\t0.000\t")), qPrintable(tabs));
}

void TestScheduleStructure::typedRatesAreRead_data()
{
    QTest::addColumn<QString>("text");
    // decimal is the decimal separator handed to NumberLocale, with a space as the group
    // separator. A millionths value of -1 means the text must be refused.
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<qint64>("millionths");

    QTest::newRow("whole percent") << "7"
                                   << "." << qint64{7'000'000};
    QTest::newRow("three decimals") << "5.875"
                                    << "." << qint64{5'875'000};
    QTest::newRow("one decimal with a percent sign") << " 6.5 % "
                                                     << "." << qint64{6'500'000};
    QTest::newRow("comma decimals") << "7,25"
                                    << "," << qint64{7'250'000};
    // 6.8125 needs four decimals and is kept exactly as 6,812,500 millionths.
    QTest::newRow("sixteenths of a point are kept whole") << "6.8125"
                                                          << "." << qint64{6'812'500};
    QTest::newRow("six decimals") << "5,000501"
                                  << "," << qint64{5'000'501};
    QTest::newRow("zero") << "0"
                          << "." << qint64{0};
    // A seventh decimal is refused instead of being cut off to 5.875500.
    QTest::newRow("seven decimals are refused, not cut") << "5.8755001"
                                                         << "." << qint64{-1};
    QTest::newRow("negative is refused") << "-1"
                                         << "." << qint64{-1};
    QTest::newRow("words are refused") << "abc"
                                       << "." << qint64{-1};
    QTest::newRow("empty is refused") << ""
                                      << "." << qint64{-1};
}

void TestScheduleStructure::typedRatesAreRead()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(qint64, millionths);

    const Result<qint64> read =
        readRateMillionths(text, norvale::calc::NumberLocale::withSeparators(decimal, u" "));
    // Refusals must quote the trimmed text and say that up to six decimals are allowed.
    if (millionths < 0) {
        QVERIFY(!read);
        QVERIFY(read.message().contains(text.trimmed()));
        QVERIFY(read.message().contains(QStringLiteral("up to six decimals")));
    } else {
        QVERIFY2(read, qPrintable(read.message()));
        QCOMPARE(*read, millionths);
    }
}

// Runs the tests with a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestScheduleStructure)
#include "tst_ScheduleStructure.moc"
