// The schedule under a lender's conventions: day counts, compounding, the
// payment and interest rounding rules and extras on a date. Expected figures
// come from conventions_rows() in tests/loan/schedule/reference.py (exact
// fractions, 80-digit decimals for compounded rates), not from the library.
// The rows named "published:" are the four loans issue 32 ("Schedules that
// match the lender's") lists as published figures to reproduce; it names the
// lending practice each stands for, not a publisher, so neither does this:
//  - 100,000 at 5 % compounded twice a year (Canadian fixed-rate mortgage
//    practice) over 24 months: exact payment 4,384.8418; rounded up to 1.00:
//    row 1 interest 412.39, principal 3,972.61, last payment 4,381.02;
//  - 500,000 at 5 % compounded twice a year over 300 months: 2,908.02
//    (2,922.95 compounded monthly);
//  - 300,000 at 6 % actual/365 (UK and Australian mortgage practice) from
//    2025-01-01: 1,528.77 for January's 31 days, 1,380.82 for a February of
//    28, 1,430.14 for a leap February;
//  - 180,000 at 7.75 % over 360 months: 1,289.54; rounded half even each
//    month, 1,292.54 last (no row of this loan meets an exact half cent, so
//    half up gives the same rows; the rows on exact half cents below tell
//    the rules apart).
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Schedule.h"

#include <QTest>

#include <functional>

using namespace norvale::schedule;
using norvale::calc::Frequency;

namespace {

// Expected summary figures for one schedule, all money in cents; totalPaid is the principal plus
// all interest plus any extras, so 10,000,000 + 523,602 gives the 10,523,602 of the first
// published row.
struct Totals {
    Cents regularPayment;
    // Checked twice: against the summary and against the schedule's row count, so a schedule that
    // stops early or runs long fails even when its totals agree.
    qint64 paymentsMade;
    // The final payment, which takes whatever residue the rounded regular payment leaves over or
    // short.
    Cents lastPayment;
    Cents totalInterest;
    Cents totalPaid;
    // Extras actually applied, not extras asked for: a dated extra larger than the balance counts
    // only up to that balance.
    Cents totalExtra;
};

// One row to compare in full. The index is zero-based, while the row's own period is one-based, so
// index 0 carries period 1.
struct SpotRow {
    qsizetype index;
    // Brace order in the tables is payment, interest, principal, extra, balance, cumulative
    // interest, period, as the figures bear out: 41,239 + 397,261 = 438,500, and 10,000,000 −
    // 397,261 = 9,602,739.
    ScheduleRow row;
};

// Starts from default-constructed conventions and applies the lambda, so each data row states only
// the settings it changes and every other field keeps its default.
LenderConventions conventions(const std::function<void(LenderConventions &)> &set)
{
    LenderConventions c;
    set(c);
    return c;
}

// Parses an ISO date. Malformed text yields an invalid QDate, which the schedule builder treats
// like an absent date.
QDate iso(const char *text)
{
    return QDate::fromString(QLatin1String(text), Qt::ISODate);
}

} // namespace

// Registers the custom types so QTest::addColumn and QFETCH can carry them in data tables.
Q_DECLARE_METATYPE(Loan)
Q_DECLARE_METATYPE(LenderConventions)
Q_DECLARE_METATYPE(QList<DatedExtra>)
Q_DECLARE_METATYPE(ExtraPayments)
Q_DECLARE_METATYPE(LoanStructure)
Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(QList<SpotRow>)

namespace QTest {
// Lets QCOMPARE print both rows field by field when they differ. QTest frees the returned buffer
// with delete[], which is why the string is copied with qstrdup rather than returned from a
// temporary.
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

// Each data-driven test pairs a _data slot that fills a table with a slot QTest runs once per row.
// Money is in cents, and rates are in millionths of a percent, so 5,000,000 is 5 %.
class TestLenderConventions : public QObject {
    Q_OBJECT
private slots:
    void figuresMatchTheReference_data();
    void figuresMatchTheReference();
    void everyRowCarriesTheBalanceOn_data();
    void everyRowCarriesTheBalanceOn();
    void defaultsGiveTodaysSchedule_data();
    void defaultsGiveTodaysSchedule();
    void refusedInWords_data();
    void refusedInWords();
    void datesFromEachOther_data();
    void datesFromEachOther();
    void thirty360CountsMonthEnds_data();
    void thirty360CountsMonthEnds();
    // A single check with no data table.
    void theSummaryLineNamesWhatIsNotDefault();
};

// Each row gives a loan, the lender's conventions, an optional first payment date and dated
// extras, then the totals and a few spot rows the schedule must reproduce to the cent.
void TestLenderConventions::figuresMatchTheReference_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LenderConventions>("lender");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<QList<DatedExtra>>("dated");
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<QList<SpotRow>>("spotRows");

    // With twice-yearly compounding the monthly rate is 1.025^(1/6) − 1 ≈ 0.0041239, so row 1's
    // interest is 10,000,000 × 0.0041239 ≈ 41,239. The exact payment of 438,484.18 rounds up to
    // the next multiple of 100, giving 438,500. That overpayment shrinks the last payment to
    // 438,102.
    QTest::newRow("published: 100,000 at 5% compounded twice a year, 24 months, up to 1.00")
        << Loan{10000000, Frequency::Monthly, 24, 5000000} << conventions([](LenderConventions &c) {
               c.compoundingPerYear = 2;
               c.paymentRounding = PaymentRounding::UpToMultiple;
               c.paymentMultiple = 100;
           })
        << QDate() << QList<DatedExtra>{} << Totals{438500, 24, 438102, 523602, 10523602, 0}
        << QList<SpotRow>{{0, {438500, 41239, 397261, 0, 9602739, 41239, 1}},
                          {1, {438500, 39601, 398899, 0, 9203840, 80840, 2}},
                          {2, {438500, 37956, 400544, 0, 8803296, 118796, 3}},
                          {12, {438500, 21128, 417372, 0, 4705871, 406371, 13}},
                          {22, {438500, 3593, 434907, 0, 436303, 521803, 23}},
                          {23, {438102, 1799, 436303, 0, 0, 523602, 24}}};
    // The same loan without payment rounding. The payment is 438,484, below the exact value, so
    // the last payment grows to 438,490 to clear the residue.
    QTest::newRow("published: 100,000 at 5% compounded twice a year, 24 months")
        << Loan{10000000, Frequency::Monthly, 24, 5000000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 2; }) << QDate()
        << QList<DatedExtra>{} << Totals{438484, 24, 438490, 523622, 10523622, 0}
        << QList<SpotRow>{{0, {438484, 41239, 397245, 0, 9602755, 41239, 1}},
                          {1, {438484, 39601, 398883, 0, 9203872, 80840, 2}},
                          {2, {438484, 37956, 400528, 0, 8803344, 118796, 3}},
                          {12, {438484, 21129, 417355, 0, 4706086, 406378, 13}},
                          {22, {438484, 3594, 434890, 0, 436689, 521821, 23}},
                          {23, {438490, 1801, 436689, 0, 0, 523622, 24}}};
    // A 300-month version: 50,000,000 × 0.0041239 ≈ 206,196 of interest in the first row.
    QTest::newRow("published: 500,000 at 5% compounded twice a year, 300 months")
        << Loan{50000000, Frequency::Monthly, 300, 5000000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 2; }) << QDate()
        << QList<DatedExtra>{} << Totals{290802, 300, 291102, 37240900, 87240900, 0}
        << QList<SpotRow>{{0, {290802, 206196, 84606, 0, 49915394, 206196, 1}},
                          {1, {290802, 205847, 84955, 0, 49830439, 412043, 2}},
                          {2, {290802, 205497, 85305, 0, 49745134, 617540, 3}},
                          {150, {290802, 133947, 156855, 0, 32323640, 26234742, 151}},
                          {298, {290802, 2385, 288417, 0, 289906, 37239704, 299}},
                          {299, {291102, 1196, 289906, 0, 0, 37240900, 300}}};
    // Interest follows the days in each period over 365. January's 31 days give 30,000,000 × 0.06
    // × 31 / 365 ≈ 152,877. The payment itself is still the level monthly one, 179,865.
    QTest::newRow("published: 300,000 at 6% actual/365 from 2025-01-01")
        << Loan{30000000, Frequency::Monthly, 360, 6000000}
        << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 1, 1);
               c.dayCount = DayCount::Actual365;
           })
        << QDate(2025, 2, 1) << QList<DatedExtra>{}
        << Totals{179865, 360, 227635, 34799170, 64799170, 0}
        << QList<SpotRow>{{0, {179865, 152877, 26988, 0, 29973012, 152877, 1}},
                          {1, {179865, 137958, 41907, 0, 29931105, 290835, 2}},
                          {2, {179865, 152526, 27339, 0, 29903766, 443361, 3}},
                          {180, {179865, 108693, 71172, 0, 21258349, 23813914, 181}},
                          {358, {179865, 1994, 177871, 0, 226481, 34798016, 359}},
                          {359, {227635, 1154, 226481, 0, 0, 34799170, 360}}};
    // With no first payment date, the first payment falls a month after the start. February 2025's
    // 28 days give 30,000,000 × 0.06 × 28 / 365 ≈ 138,082.
    QTest::newRow("published: 300,000 over a February of 28 days")
        << Loan{30000000, Frequency::Monthly, 360, 6000000}
        << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 2, 1);
               c.dayCount = DayCount::Actual365;
           })
        << QDate() << QList<DatedExtra>{} << Totals{179865, 360, 210719, 34782254, 64782254, 0}
        << QList<SpotRow>{{0, {179865, 138082, 41783, 0, 29958217, 138082, 1}},
                          {1, {179865, 152664, 27201, 0, 29931016, 290746, 2}},
                          {2, {179865, 147605, 32260, 0, 29898756, 438351, 3}},
                          {180, {179865, 101657, 78208, 0, 21246401, 23801966, 181}},
                          {358, {179865, 1975, 177890, 0, 209651, 34781186, 359}},
                          {359, {210719, 1068, 209651, 0, 0, 34782254, 360}}};
    // February 2024 has 29 days, still divided by 365: 30,000,000 × 0.06 × 29 / 365 ≈ 143,014.
    QTest::newRow("published: 300,000 over a leap February")
        << Loan{30000000, Frequency::Monthly, 360, 6000000}
        << conventions([](LenderConventions &c) {
               c.startDate = QDate(2024, 2, 1);
               c.dayCount = DayCount::Actual365;
           })
        << QDate() << QList<DatedExtra>{} << Totals{179865, 360, 233725, 34805260, 64805260, 0}
        << QList<SpotRow>{{0, {179865, 143014, 36851, 0, 29963149, 143014, 1}},
                          {1, {179865, 152689, 27176, 0, 29935973, 295703, 2}},
                          {2, {179865, 147629, 32236, 0, 29903737, 443332, 3}},
                          {180, {179865, 98199, 81666, 0, 21253303, 23808868, 181}},
                          {358, {179865, 2091, 177774, 0, 232540, 34804075, 359}},
                          {359, {233725, 1185, 232540, 0, 0, 34805260, 360}}};
    // Row 1's interest is exactly 18,000,000 × 0.0775 / 12 = 116,250, so no rounding rule applies
    // to it.
    QTest::newRow("published: 180,000 at 7.75% over 360 months, interest half even")
        << Loan{18000000, Frequency::Monthly, 360, 7750000}
        << conventions(
               [](LenderConventions &c) { c.interestRounding = InterestRounding::HalfEven; })
        << QDate() << QList<DatedExtra>{} << Totals{128954, 360, 129254, 28423740, 46423740, 0}
        << QList<SpotRow>{{0, {128954, 116250, 12704, 0, 17987296, 116250, 1}},
                          {1, {128954, 116168, 12786, 0, 17974510, 232418, 2}},
                          {2, {128954, 116085, 12869, 0, 17961641, 348503, 3}},
                          {180, {128954, 88479, 40475, 0, 13659533, 19000207, 181}},
                          {358, {128954, 1652, 127302, 0, 128425, 28422911, 359}},
                          {359, {129254, 829, 128425, 0, 0, 28423740, 360}}};
    // No start date, so the start is taken a month before 31 January, on 31 December. Row 1 has 31
    // days: 2,500,000 × 0.0725 × 31 / 365 ≈ 15,394. The next date lands on 28 February, and its 28
    // days give 2,328,625 × 0.0725 × 28 / 365 ≈ 12,951.
    QTest::newRow("actual/365 from 31 January over month ends")
        << Loan{2500000, Frequency::Monthly, 14, 7250000}
        << conventions([](LenderConventions &c) { c.dayCount = DayCount::Actual365; })
        << QDate(2023, 1, 31) << QList<DatedExtra>{}
        << Totals{186769, 14, 186382, 114379, 2614379, 0}
        << QList<SpotRow>{{0, {186769, 15394, 171375, 0, 2328625, 15394, 1}},
                          {1, {186769, 12951, 173818, 0, 2154807, 28345, 2}},
                          {2, {186769, 13268, 173501, 0, 1981306, 41613, 3}},
                          {7, {186769, 7856, 178913, 0, 1096914, 91066, 8}},
                          {12, {186769, 2277, 184492, 0, 185315, 113312, 13}},
                          {13, {186382, 1067, 185315, 0, 0, 114379, 14}}};
    // From 15 January to 1 March 2024 is 46 actual days: 2,500,000 × 0.0725 × 46 / 360 ≈ 23,160.
    // Row 2's 31 days give about 14,586. The long first period leaves the last payment at 197,444.
    QTest::newRow("actual/360 with a long first period")
        << Loan{2500000, Frequency::Monthly, 14, 7250000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2024, 1, 15);
               c.dayCount = DayCount::Actual360;
           })
        << QDate(2024, 3, 1) << QList<DatedExtra>{}
        << Totals{186769, 14, 197444, 125441, 2625441, 0}
        << QList<SpotRow>{{0, {186769, 23160, 163609, 0, 2336391, 23160, 1}},
                          {1, {186769, 14586, 172183, 0, 2164208, 37746, 2}},
                          {2, {186769, 13075, 173694, 0, 1990514, 50821, 3}},
                          {7, {186769, 7771, 178998, 0, 1107220, 101372, 8}},
                          {12, {186769, 2148, 184621, 0, 196219, 124216, 13}},
                          {13, {197444, 1225, 196219, 0, 0, 125441, 14}}};
    // Row 2 runs from 20 December 2023 to 20 January 2024. It is split at the year's end: 12 days
    // over 365 plus 19 days over 366. 11,953,722 × 0.04125 × (12/365 + 19/366) ≈ 41,809.
    QTest::newRow("actual/actual over the leap year 2024")
        << Loan{12345678, Frequency::Monthly, 30, 4125000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2023, 11, 20);
               c.dayCount = DayCount::ActualActual;
           })
        << QDate(2023, 12, 20) << QList<DatedExtra>{}
        << Totals{433813, 30, 433045, 667944, 13013622, 0}
        << QList<SpotRow>{{0, {433813, 41857, 391956, 0, 11953722, 41857, 1}},
                          {1, {433813, 41809, 392004, 0, 11561718, 83666, 2}},
                          {2, {433813, 40395, 393418, 0, 11168300, 124061, 3}},
                          {15, {433813, 20037, 413776, 0, 5918271, 513601, 16}},
                          {28, {433813, 3021, 430792, 0, 431582, 666481, 29}},
                          {29, {433045, 1463, 431582, 0, 0, 667944, 30}}};
    // Each day of 2024 is one 366th of a year, so row 1 is 1,000,000 × 0.0999 / 366 ≈ 273. The
    // rows run on past 29 February.
    QTest::newRow("actual/actual, daily payments over a leap day")
        << Loan{1000000, Frequency::Daily365, 500, 9990000}
        << conventions([](LenderConventions &c) { c.dayCount = DayCount::ActualActual; })
        << QDate(2024, 2, 27) << QList<DatedExtra>{} << Totals{2140, 500, 2085, 69945, 1069945, 0}
        << QList<SpotRow>{{0, {2140, 273, 1867, 0, 998133, 273, 1}},
                          {1, {2140, 272, 1868, 0, 996265, 545, 2}},
                          {2, {2140, 272, 1868, 0, 994397, 817, 3}},
                          {250, {2140, 141, 1999, 0, 515011, 52151, 251}},
                          {498, {2140, 1, 2139, 0, 2084, 69944, 499}},
                          {499, {2085, 1, 2084, 0, 0, 69945, 500}}};
    // Payments 2 and 54 span a year's end: two fractions in one row.
    QTest::newRow("actual/actual weekly over two year ends, one a leap year's")
        << Loan{1500000, Frequency::Weekly, 110, 12500000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2023, 12, 20);
               c.dayCount = DayCount::ActualActual;
           })
        << QDate() << QList<DatedExtra>{} << Totals{15535, 110, 14353, 207668, 1707668, 0}
        << QList<SpotRow>{{0, {15535, 3596, 11939, 0, 1488061, 3596, 1}}, {1, {15535, 3564, 11971, 0, 1476090, 7160, 2}}, {2, {15535, 3529, 12006, 0, 1464084, 10689, 3}}, {52, {15535, 2006, 13529, 0, 825715, 149070, 53}}, {53, {15535, 1974, 13561, 0, 812154, 151044, 54}}, {54, {15535, 1947, 13588, 0, 798566, 152991, 55}}, {108, {15535, 71, 15464, 0, 14319, 207634, 109}}, {109, {14353, 34, 14319, 0, 0, 207668, 110}}};
    // The given first payment is five days after the start: 1,500,000 × 0.125 × 5 / 365 ≈ 2,568.
    // Later rows have seven days each, e.g. 1,486,250 × 0.125 × 7 / 365 ≈ 3,563.
    QTest::newRow("actual/365 weekly")
        << Loan{1500000, Frequency::Weekly, 104, 12500000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2023, 12, 20);
               c.dayCount = DayCount::Actual365;
           })
        << QDate(2023, 12, 25) << QList<DatedExtra>{}
        << Totals{16318, 104, 14393, 195147, 1695147, 0}
        << QList<SpotRow>{{0, {16318, 2568, 13750, 0, 1486250, 2568, 1}},
                          {1, {16318, 3563, 12755, 0, 1473495, 6131, 2}},
                          {2, {16318, 3532, 12786, 0, 1460709, 9663, 3}},
                          {52, {16318, 1906, 14412, 0, 780769, 145623, 53}},
                          {102, {16318, 73, 16245, 0, 14359, 195113, 103}},
                          {103, {14393, 34, 14359, 0, 0, 195147, 104}}};
    // The figures show a long first period counted as 30/360 days from the start to the regular
    // start (1 February), plus one regular 30-day month. That is 11 + 30 = 41 days: 10,000,000 ×
    // 0.065 × 41 / 360 ≈ 74,028.
    QTest::newRow("30/360 with a start before the regular one")
        << Loan{10000000, Frequency::Monthly, 60, 6500000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 1, 20);
               c.dayCount = DayCount::Thirty360;
           })
        << QDate(2025, 3, 1) << QList<DatedExtra>{}
        << Totals{195661, 60, 223013, 1767012, 11767012, 0}
        << QList<SpotRow>{{0, {195661, 74028, 121633, 0, 9878367, 74028, 1}},
                          {1, {195661, 53508, 142153, 0, 9736214, 127536, 2}},
                          {2, {195661, 52738, 142923, 0, 9593291, 180274, 3}},
                          {30, {195661, 29399, 166262, 0, 5261255, 1326746, 31}},
                          {58, {195661, 2249, 193412, 0, 221812, 1765811, 59}},
                          {59, {223013, 1201, 221812, 0, 0, 1767012, 60}}};
    // A start after the regular start counts negative days: 10 February back to 1 February is −9.
    // Adding 30 gives 21 days, and 10,000,000 × 0.065 × 21 / 360 ≈ 37,917.
    QTest::newRow("30/360 with a start after the regular one")
        << Loan{10000000, Frequency::Monthly, 60, 6500000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 2, 10);
               c.dayCount = DayCount::Thirty360;
           })
        << QDate(2025, 3, 1) << QList<DatedExtra>{}
        << Totals{195661, 60, 173342, 1717341, 11717341, 0}
        << QList<SpotRow>{{0, {195661, 37917, 157744, 0, 9842256, 37917, 1}},
                          {1, {195661, 53312, 142349, 0, 9699907, 91229, 2}},
                          {2, {195661, 52541, 143120, 0, 9556787, 143770, 3}},
                          {30, {195661, 29170, 166491, 0, 5218786, 1284277, 31}},
                          {58, {195661, 1983, 193678, 0, 172408, 1716407, 59}},
                          {59, {173342, 934, 172408, 0, 0, 1717341, 60}}};
    // The regular start is 28 February, a month before 31 March. 31 January to 28 February counts
    // 28 days under 30/360; plus 30 that is 58 days, and 10,000,000 × 0.065 × 58 / 360 ≈ 104,722.
    QTest::newRow("30/360 from the 31st to February's end")
        << Loan{10000000, Frequency::Monthly, 60, 6500000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 1, 31);
               c.dayCount = DayCount::Thirty360;
           })
        << QDate(2025, 3, 31) << QList<DatedExtra>{}
        << Totals{195661, 60, 265225, 1809224, 11809224, 0}
        << QList<SpotRow>{{0, {195661, 104722, 90939, 0, 9909061, 104722, 1}},
                          {1, {195661, 53674, 141987, 0, 9767074, 158396, 2}},
                          {2, {195661, 52905, 142756, 0, 9624318, 211301, 3}},
                          {30, {195661, 29593, 166068, 0, 5297345, 1362836, 31}},
                          {58, {195661, 2475, 193186, 0, 263796, 1807795, 59}},
                          {59, {265225, 1429, 263796, 0, 0, 1809224, 60}}};
    // The regular start is 31 December, a quarter before 31 March. 30 November to 31 December
    // counts 30 days, plus a 90-day quarter makes 120 days: 5,000,000 × 0.08 × 120 / 360 ≈
    // 133,333.
    QTest::newRow("30/360 quarterly, start on the 30th")
        << Loan{5000000, Frequency::Quarterly, 20, 8000000}
        << conventions([](LenderConventions &c) {
               c.startDate = QDate(2024, 11, 30);
               c.dayCount = DayCount::Thirty360;
           })
        << QDate(2025, 3, 31) << QList<DatedExtra>{}
        << Totals{305784, 20, 354333, 1164229, 6164229, 0}
        << QList<SpotRow>{{0, {305784, 133333, 172451, 0, 4827549, 133333, 1}},
                          {1, {305784, 96551, 209233, 0, 4618316, 229884, 2}},
                          {2, {305784, 92366, 213418, 0, 4404898, 322250, 3}},
                          {10, {305784, 55731, 250053, 0, 2536505, 900129, 11}},
                          {18, {305784, 12807, 292977, 0, 347385, 1157281, 19}},
                          {19, {354333, 6948, 347385, 0, 0, 1164229, 20}}};
    // The monthly rate is 1.015^(1/3) − 1 ≈ 0.0049752, so row 1 is 20,000,000 × 0.0049752 ≈
    // 99,504.
    QTest::newRow("compounded 4 times a year, monthly payments")
        << Loan{20000000, Frequency::Monthly, 240, 6000000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 4; }) << QDate()
        << QList<DatedExtra>{} << Totals{142943, 240, 143012, 14306389, 34306389, 0}
        << QList<SpotRow>{{0, {142943, 99504, 43439, 0, 19956561, 99504, 1}},
                          {1, {142943, 99288, 43655, 0, 19912906, 198792, 2}},
                          {2, {142943, 99071, 43872, 0, 19869034, 297863, 3}},
                          {120, {142943, 64144, 78799, 0, 12813956, 10110059, 121}},
                          {238, {142943, 1412, 141531, 0, 142304, 14305681, 239}},
                          {239, {143012, 708, 142304, 0, 0, 14306389, 240}}};
    // The rate per two weeks is 1.03^(1/13) − 1 ≈ 0.0022763, so row 1 is 20,000,000 × 0.0022763 ≈
    // 45,527.
    QTest::newRow("compounded 2 times a year, biweekly payments")
        << Loan{20000000, Frequency::Biweekly, 520, 6000000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 2; }) << QDate()
        << QList<DatedExtra>{} << Totals{65653, 520, 65956, 14139863, 34139863, 0}
        << QList<SpotRow>{{0, {65653, 45527, 20126, 0, 19979874, 45527, 1}},
                          {1, {65653, 45481, 20172, 0, 19959702, 91008, 2}},
                          {2, {65653, 45435, 20218, 0, 19939484, 136443, 3}},
                          {260, {65653, 29303, 36350, 0, 12836464, 9971897, 261}},
                          {518, {65653, 299, 65354, 0, 65806, 14139713, 519}},
                          {519, {65956, 150, 65806, 0, 0, 14139863, 520}}};
    // The weekly rate is 1.0075^(12/52) − 1 ≈ 0.0017258, so row 1 is 1,000,000 × 0.0017258 ≈
    // 1,726.
    QTest::newRow("compounded 12 times a year, weekly payments")
        << Loan{1000000, Frequency::Weekly, 100, 9000000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 12; }) << QDate()
        << QList<DatedExtra>{} << Totals{10896, 100, 10933, 89637, 1089637, 0}
        << QList<SpotRow>{{0, {10896, 1726, 9170, 0, 990830, 1726, 1}},
                          {1, {10896, 1710, 9186, 0, 981644, 3436, 2}},
                          {2, {10896, 1694, 9202, 0, 972442, 5130, 3}},
                          {50, {10896, 900, 9996, 0, 511560, 67256, 51}},
                          {98, {10896, 38, 10858, 0, 10914, 89618, 99}},
                          {99, {10933, 19, 10914, 0, 0, 89637, 100}}};
    // The exact payment lies between 78,670 and 78,671 cents. Default rounding gives 78,670 (see
    // the interest-down row); rounding up gives 78,671, which shortens the last payment to 77,042.
    QTest::newRow("payment up to the cent")
        << Loan{10000000, Frequency::Monthly, 360, 8750000}
        << conventions([](LenderConventions &c) { c.paymentRounding = PaymentRounding::UpToCent; })
        << QDate() << QList<DatedExtra>{} << Totals{78671, 360, 77042, 18319931, 28319931, 0}
        << QList<SpotRow>{{0, {78671, 72917, 5754, 0, 9994246, 72917, 1}},
                          {1, {78671, 72875, 5796, 0, 9988450, 145792, 2}},
                          {2, {78671, 72832, 5839, 0, 9982611, 218624, 3}},
                          {180, {78671, 57393, 21278, 0, 7849718, 12089169, 181}},
                          {358, {78671, 1123, 77548, 0, 76484, 18319373, 359}},
                          {359, {77042, 558, 76484, 0, 0, 18319931, 360}}};
    // Rounding the payment up to 79,000 pays the loan off after 353 payments instead of 360, with
    // a short final one of 71,109.
    QTest::newRow("payment up to a multiple of 5.00")
        << Loan{10000000, Frequency::Monthly, 360, 8750000}
        << conventions([](LenderConventions &c) {
               c.paymentRounding = PaymentRounding::UpToMultiple;
               c.paymentMultiple = 500;
           })
        << QDate() << QList<DatedExtra>{} << Totals{79000, 353, 71109, 17879109, 27879109, 0}
        << QList<SpotRow>{{0, {79000, 72917, 6083, 0, 9993917, 72917, 1}},
                          {1, {79000, 72872, 6128, 0, 9987789, 145789, 2}},
                          {2, {79000, 72828, 6172, 0, 9981617, 218617, 3}},
                          {176, {79000, 57149, 21851, 0, 7815769, 11798769, 177}},
                          {351, {79000, 1083, 77917, 0, 70594, 17878594, 352}},
                          {352, {71109, 515, 70594, 0, 0, 17879109, 353}}};
    // At rate 0 the exact payment is 100,010 / 12 ≈ 8,334.17, rounded up to 9,000. Eleven payments
    // of 9,000 leave 1,010 for the twelfth, and no interest accrues at all.
    QTest::newRow("payment up to a multiple of 10.00 at rate 0")
        << Loan{100010, Frequency::Monthly, 12, 0} << conventions([](LenderConventions &c) {
               c.paymentRounding = PaymentRounding::UpToMultiple;
               c.paymentMultiple = 1000;
           })
        << QDate() << QList<DatedExtra>{} << Totals{9000, 12, 1010, 0, 100010, 0}
        << QList<SpotRow>{
               {0, {9000, 0, 9000, 0, 91010, 0, 1}},  {1, {9000, 0, 9000, 0, 82010, 0, 2}},
               {2, {9000, 0, 9000, 0, 73010, 0, 3}},  {6, {9000, 0, 9000, 0, 37010, 0, 7}},
               {10, {9000, 0, 9000, 0, 1010, 0, 11}}, {11, {1010, 0, 1010, 0, 0, 0, 12}}};
    // Row 1's interest is 10,000,000 × 0.0875 / 12 = 72,916.67, cut to 72,916. The lower interest
    // also lowers the regular payment to 78,670.
    QTest::newRow("interest rounded down")
        << Loan{10000000, Frequency::Monthly, 360, 8750000}
        << conventions([](LenderConventions &c) { c.interestRounding = InterestRounding::Down; })
        << QDate() << QList<DatedExtra>{} << Totals{78670, 360, 77850, 18320380, 28320380, 0}
        << QList<SpotRow>{{0, {78670, 72916, 5754, 0, 9994246, 72916, 1}},
                          {1, {78670, 72874, 5796, 0, 9988450, 145790, 2}},
                          {2, {78670, 72832, 5838, 0, 9982612, 218622, 3}},
                          {180, {78670, 57393, 21277, 0, 7849892, 12089162, 181}},
                          {358, {78670, 1128, 77542, 0, 77287, 18319817, 359}},
                          {359, {77850, 563, 77287, 0, 0, 18320380, 360}}};
    // Exact half cents: 1 % a month on 100.50 is 100.5 cents (101 half up).
    QTest::newRow("interest half even on exact half cents (1 % a month on 100.50)")
        << Loan{10050, Frequency::Monthly, 12, 12000000}
        << conventions([](LenderConventions &c) { c.interestRounding = InterestRounding::HalfEven; })
        << QDate() << QList<DatedExtra>{} << Totals{893, 12, 892, 665, 10715, 0}
        << QList<SpotRow>{{0, {893, 100, 793, 0, 9257, 100, 1}},
                          {1, {893, 93, 800, 0, 8457, 193, 2}},
                          {2, {893, 85, 808, 0, 7649, 278, 3}},
                          {6, {893, 52, 841, 0, 4333, 534, 7}},
                          {10, {893, 18, 875, 0, 883, 656, 11}},
                          {11, {892, 9, 883, 0, 0, 665, 12}}};
    // 100.5 cents of interest becomes 100 under both down and half even. The rules part at row 2:
    // 9,257 × 1 % = 92.57, which goes to 92 here against 93 under half even.
    QTest::newRow("interest down on exact half cents")
        << Loan{10050, Frequency::Monthly, 12, 12000000}
        << conventions([](LenderConventions &c) { c.interestRounding = InterestRounding::Down; })
        << QDate() << QList<DatedExtra>{} << Totals{893, 12, 886, 659, 10709, 0}
        << QList<SpotRow>{{0, {893, 100, 793, 0, 9257, 100, 1}},
                          {1, {893, 92, 801, 0, 8456, 192, 2}},
                          {2, {893, 84, 809, 0, 7647, 276, 3}},
                          {6, {893, 51, 842, 0, 4330, 531, 7}},
                          {10, {893, 17, 876, 0, 878, 651, 11}},
                          {11, {886, 8, 878, 0, 0, 659, 12}}};
    // The first payment is 15 May, so the start is 15 April. Its 30 days give 2,000,000 × 0.055 ×
    // 30 / 360 ≈ 9,166.67, which rounds to 9,167.
    QTest::newRow("interest half even under actual/360")
        << Loan{2000000, Frequency::Monthly, 36, 5500000} << conventions([](LenderConventions &c) {
               c.dayCount = DayCount::Actual360;
               c.interestRounding = InterestRounding::HalfEven;
           })
        << QDate(2024, 5, 15) << QList<DatedExtra>{} << Totals{60392, 36, 63244, 176964, 2176964, 0}
        << QList<SpotRow>{{0, {60392, 9167, 51225, 0, 1948775, 9167, 1}},
                          {1, {60392, 9230, 51162, 0, 1897613, 18397, 2}},
                          {2, {60392, 8697, 51695, 0, 1845918, 27094, 3}},
                          {18, {60392, 4940, 55452, 0, 987682, 135130, 19}},
                          {34, {60392, 525, 59867, 0, 62946, 176666, 35}},
                          {35, {63244, 298, 62946, 0, 0, 176964, 36}}};
    // An extra dated on a payment date joins that payment: 1 March, row 2. Extras between dates
    // join the next payment and cut interest from their own date. Row 3: 9,209,675 × 0.06 × 16/365
    // + 8,209,675 × 0.06 × 3/365 + 7,959,675 × 0.06 × 12/365 ≈ 43,973. The June 2026 extra lands
    // on the July payment, row 18.
    QTest::newRow("dated extras on and between payment dates, actual/365")
        << Loan{10000000, Frequency::Monthly, 60, 6000000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 1, 1);
               c.dayCount = DayCount::Actual365;
           })
        << QDate()
        << QList<DatedExtra>{{QDate(2025, 3, 1), 500000},
                             {QDate(2025, 3, 17), 1000000},
                             {QDate(2025, 3, 20), 250000},
                             {QDate(2026, 6, 2), 300000}}
        << Totals{193328, 47, 84576, 1027664, 11027664, 2050000}
        << QList<SpotRow>{{0, {193328, 50959, 142369, 0, 9857631, 50959, 1}},
                          {1, {193328, 45372, 147956, 500000, 9209675, 96331, 2}},
                          {2, {193328, 43973, 149355, 1250000, 7810320, 140304, 3}},
                          {3, {193328, 38517, 154811, 0, 7655509, 178821, 4}},
                          {4, {193328, 39012, 154316, 0, 7501193, 217833, 5}},
                          {5, {193328, 36992, 156336, 0, 7344857, 254825, 6}},
                          {6, {193328, 37429, 155899, 0, 7188958, 292254, 7}},
                          {7, {193328, 36634, 156694, 0, 7032264, 328888, 8}},
                          {8, {193328, 34680, 158648, 0, 6873616, 363568, 9}},
                          {9, {193328, 35027, 158301, 0, 6715315, 398595, 10}},
                          {10, {193328, 33117, 160211, 0, 6555104, 431712, 11}},
                          {11, {193328, 33404, 159924, 0, 6395180, 465116, 12}},
                          {12, {193328, 32589, 160739, 0, 6234441, 497705, 13}},
                          {13, {193328, 28696, 164632, 0, 6069809, 526401, 14}},
                          {14, {193328, 30931, 162397, 0, 5907412, 557332, 15}},
                          {15, {193328, 29132, 164196, 0, 5743216, 586464, 16}},
                          {16, {193328, 29267, 164061, 0, 5579155, 615731, 17}},
                          {17, {193328, 26084, 167244, 300000, 5111911, 641815, 18}},
                          {18, {193328, 26050, 167278, 0, 4944633, 667865, 19}},
                          {19, {193328, 25197, 168131, 0, 4776502, 693062, 20}},
                          {23, {193328, 21736, 171592, 0, 4093836, 783708, 24}},
                          {45, {193328, 1407, 191921, 0, 84161, 1027249, 46}},
                          {46, {84576, 415, 84161, 0, 0, 1027664, 47}}};
    // Under the default per-period rule, the 17 March extra is applied with the 1 April payment.
    // Row 3 still charges a full month on the whole balance: 9,712,627 × 0.005 ≈ 48,563.
    QTest::newRow("dated extra between payments goes with the next under per period")
        << Loan{10000000, Frequency::Monthly, 60, 6000000}
        << LenderConventions() << QDate(2025, 2, 1)
        << QList<DatedExtra>{{QDate(2025, 3, 17), 1000000}}
        << Totals{193328, 54, 43623, 1290007, 11290007, 1000000}
        << QList<SpotRow>{{0, {193328, 50000, 143328, 0, 9856672, 50000, 1}},
                          {1, {193328, 49283, 144045, 0, 9712627, 99283, 2}},
                          {2, {193328, 48563, 144765, 1000000, 8567862, 147846, 3}},
                          {3, {193328, 42839, 150489, 0, 8417373, 190685, 4}},
                          {4, {193328, 42087, 151241, 0, 8266132, 232772, 5}},
                          {5, {193328, 41331, 151997, 0, 8114135, 274103, 6}},
                          {6, {193328, 40571, 152757, 0, 7961378, 314674, 7}},
                          {7, {193328, 39807, 153521, 0, 7807857, 354481, 8}},
                          {8, {193328, 39039, 154289, 0, 7653568, 393520, 9}},
                          {9, {193328, 38268, 155060, 0, 7498508, 431788, 10}},
                          {10, {193328, 37493, 155835, 0, 7342673, 469281, 11}},
                          {11, {193328, 36713, 156615, 0, 7186058, 505994, 12}},
                          {12, {193328, 35930, 157398, 0, 7028660, 541924, 13}},
                          {13, {193328, 35143, 158185, 0, 6870475, 577067, 14}},
                          {14, {193328, 34352, 158976, 0, 6711499, 611419, 15}},
                          {15, {193328, 33557, 159771, 0, 6551728, 644976, 16}},
                          {16, {193328, 32759, 160569, 0, 6391159, 677735, 17}},
                          {17, {193328, 31956, 161372, 0, 6229787, 709691, 18}},
                          {18, {193328, 31149, 162179, 0, 6067608, 740840, 19}},
                          {19, {193328, 30338, 162990, 0, 5904618, 771178, 20}},
                          {27, {193328, 23703, 169625, 0, 4571015, 984199, 28}},
                          {52, {193328, 1178, 192150, 0, 43406, 1289790, 53}},
                          {53, {43623, 217, 43406, 0, 0, 1290007, 54}}};
    // Under 30/360, too, row 3's interest is a full month on 9,712,627. The 1 April extra falls on
    // that payment date and joins the 17 March one, making 1,200,000.
    QTest::newRow("dated extra between payments goes with the next under 30/360")
        << Loan{10000000, Frequency::Monthly, 60, 6000000}
        << conventions([](LenderConventions &c) { c.dayCount = DayCount::Thirty360; })
        << QDate(2025, 2, 1)
        << QList<DatedExtra>{{QDate(2025, 3, 17), 1000000}, {QDate(2025, 4, 1), 200000}}
        << Totals{193328, 52, 173516, 1233244, 11233244, 1200000}
        << QList<SpotRow>{{0, {193328, 50000, 143328, 0, 9856672, 50000, 1}},
                          {1, {193328, 49283, 144045, 0, 9712627, 99283, 2}},
                          {2, {193328, 48563, 144765, 1200000, 8367862, 147846, 3}},
                          {3, {193328, 41839, 151489, 0, 8216373, 189685, 4}},
                          {4, {193328, 41082, 152246, 0, 8064127, 230767, 5}},
                          {5, {193328, 40321, 153007, 0, 7911120, 271088, 6}},
                          {6, {193328, 39556, 153772, 0, 7757348, 310644, 7}},
                          {7, {193328, 38787, 154541, 0, 7602807, 349431, 8}},
                          {8, {193328, 38014, 155314, 0, 7447493, 387445, 9}},
                          {9, {193328, 37237, 156091, 0, 7291402, 424682, 10}},
                          {10, {193328, 36457, 156871, 0, 7134531, 461139, 11}},
                          {11, {193328, 35673, 157655, 0, 6976876, 496812, 12}},
                          {12, {193328, 34884, 158444, 0, 6818432, 531696, 13}},
                          {13, {193328, 34092, 159236, 0, 6659196, 565788, 14}},
                          {14, {193328, 33296, 160032, 0, 6499164, 599084, 15}},
                          {15, {193328, 32496, 160832, 0, 6338332, 631580, 16}},
                          {16, {193328, 31692, 161636, 0, 6176696, 663272, 17}},
                          {17, {193328, 30883, 162445, 0, 6014251, 694155, 18}},
                          {18, {193328, 30071, 163257, 0, 5850994, 724226, 19}},
                          {19, {193328, 29255, 164073, 0, 5686921, 753481, 20}},
                          {26, {193328, 23426, 169902, 0, 4515210, 935066, 27}},
                          {50, {193328, 1821, 191507, 0, 172653, 1232381, 51}},
                          {51, {173516, 863, 172653, 0, 0, 1233244, 52}}};
    // The first four rows pay normally. On 10 May, 9 days after the 1 May payment, the extra is
    // capped at the 673,053 balance. The fifth row then charges 673,053 × 0.06 × 9 / 365 ≈ 996 as
    // a payment with no principal. totalExtra is therefore 673,053, not 2,000,000.
    QTest::newRow("dated extra larger than the balance closes the loan")
        << Loan{1000000, Frequency::Monthly, 12, 6000000} << conventions([](LenderConventions &c) {
               c.startDate = QDate(2025, 1, 1);
               c.dayCount = DayCount::ActualActual;
           })
        << QDate() << QList<DatedExtra>{{QDate(2025, 5, 10), 2000000}}
        << Totals{86066, 5, 996, 18313, 1018313, 673053}
        << QList<SpotRow>{{0, {86066, 5096, 80970, 0, 919030, 5096, 1}},
                          {1, {86066, 4230, 81836, 0, 837194, 9326, 2}},
                          {2, {86066, 4266, 81800, 0, 755394, 13592, 3}},
                          {3, {86066, 3725, 82341, 0, 673053, 17317, 4}},
                          {4, {996, 996, 0, 673053, 0, 18313, 5}}};
}

// Builds the schedule with no loan structure and compares the summary and the listed rows. Rows
// not listed are covered only through the totals.
void TestLenderConventions::figuresMatchTheReference()
{
    QFETCH(Loan, loan);
    QFETCH(LenderConventions, lender);
    QFETCH(QDate, firstPayment);
    QFETCH(QList<DatedExtra>, dated);
    QFETCH(Totals, totals);
    QFETCH(QList<SpotRow>, spotRows);

    ExtraPayments extras;
    extras.dated = dated;
    // An invalid firstPayment leaves the builder to derive or skip dates as the conventions allow.
    const Schedule schedule = buildSchedule(loan, extras, {}, lender, firstPayment);
    // A refused schedule fails here with the builder's own message rather than at a later figure.
    QVERIFY2(schedule.isValid(), qPrintable(schedule.errorMessage()));
    const ScheduleSummary &summary = schedule.summary();
    QCOMPARE(summary.regularPayment, totals.regularPayment);
    QCOMPARE(summary.paymentsMade, totals.paymentsMade);
    QCOMPARE(schedule.rowCount(), totals.paymentsMade);
    QCOMPARE(summary.lastPayment, totals.lastPayment);
    QCOMPARE(summary.totalInterest, totals.totalInterest);
    QCOMPARE(summary.totalPaid, totals.totalPaid);
    QCOMPARE(summary.totalExtra, totals.totalExtra);
    for (const SpotRow &spot : spotRows)
        QCOMPARE(schedule.row(spot.index), spot.row);
}

// Runs the convention-driven paths through rate changes, interest-only periods, recasting and
// accelerated biweekly payments. Only the arithmetic between rows is checked, not absolute
// figures.
void TestLenderConventions::everyRowCarriesTheBalanceOn_data()
{
    // Conventions with the loan structures, which the reference leaves out:
    // each row must still follow from the one before.
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LenderConventions>("lender");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<LoanStructure>("structure");

    // 300,000 at 6 % over 360 months.
    const Loan mortgage{30'000'000, Frequency::Monthly, 360, 6'000'000};
    LoanStructure rateChange;
    // A change to 7.5 % keyed by 61.
    rateChange.rateChanges = {{61, 7'500'000}};
    LoanStructure interestOnly;
    // Interest-only for 24.
    interestOnly.interestOnly = 24;
    LoanStructure recast;
    // Extras lower the payment rather than shortening the term.
    recast.extraEffect = ExtraEffect::LowerPayment;
    LoanStructure biweekly;
    biweekly.acceleratedBiweekly = true;
    ExtraPayments dated;
    // The second dated extra falls on a 1 January, and every payment also carries 10,000 cents
    // extra.
    dated.dated = {{iso("2026-05-20"), 2'000'000}, {iso("2027-01-01"), 500'000}};
    dated.perPayment = 10'000;

    QTest::newRow("actual/365 with a rate change")
        << mortgage << conventions([](LenderConventions &c) { c.dayCount = DayCount::Actual365; })
        << iso("2025-02-01") << ExtraPayments() << rateChange;
    QTest::newRow("compounded twice a year, interest-only start")
        << mortgage << conventions([](LenderConventions &c) { c.compoundingPerYear = 2; })
        << QDate() << ExtraPayments() << interestOnly;
    QTest::newRow("actual/actual, dated extras lower the payment")
        << mortgage
        << conventions([](LenderConventions &c) { c.dayCount = DayCount::ActualActual; })
        << iso("2025-02-01") << dated << recast;
    QTest::newRow("30/360 accelerated biweekly, payment up to 5.00")
        << mortgage << conventions([](LenderConventions &c) {
               c.dayCount = DayCount::Thirty360;
               c.startDate = QDate(2025, 1, 10);
               c.paymentRounding = PaymentRounding::UpToMultiple;
               c.paymentMultiple = 500;
           })
        << QDate() << dated << biweekly;
    // 99 cents at 1 % accrues about 0.08 cents a month, which rounds down to 0. The row shows that
    // rounding up to the cent never leaves a negative balance or interest.
    QTest::newRow("payment up to the cent, interest down, never below zero")
        << Loan{99, Frequency::Monthly, 400, 1'000'000} << conventions([](LenderConventions &c) {
               c.paymentRounding = PaymentRounding::UpToCent;
               c.interestRounding = InterestRounding::Down;
           })
        << QDate() << ExtraPayments() << LoanStructure();
}

// Replays the schedule from the loan amount. Each row must reduce the balance by principal plus
// extra, add its interest to the running total, and never go negative. The balance must end at
// exactly zero and the summary must agree with the sums.
void TestLenderConventions::everyRowCarriesTheBalanceOn()
{
    QFETCH(Loan, loan);
    QFETCH(LenderConventions, lender);
    QFETCH(QDate, firstPayment);
    QFETCH(ExtraPayments, extras);
    QFETCH(LoanStructure, structure);

    const Schedule schedule = buildSchedule(loan, extras, structure, lender, firstPayment);
    QVERIFY2(schedule.isValid(), qPrintable(schedule.errorMessage()));
    // Starts from the amount the schedule holds, not the fetched loan.
    Cents balance = schedule.loan().amount;
    Cents cumulative = 0;
    Cents paid = 0;
    for (qsizetype index = 0; index < schedule.rowCount(); ++index) {
        const ScheduleRow row = schedule.row(index);
        QCOMPARE(row.period, index + 1);
        // Principal is defined as payment minus interest, with extras kept apart in their own
        // field. That split is why the balance below drops by both.
        QCOMPARE(row.principal, row.payment - row.interest);
        QVERIFY(row.extra >= 0);
        QVERIFY(row.interest >= 0);
        balance -= row.principal + row.extra;
        cumulative += row.interest;
        // totalPaid counts extras as money paid, alongside the regular payments.
        paid += row.payment + row.extra;
        QCOMPARE(row.balance, balance);
        QCOMPARE(row.cumulativeInterest, cumulative);
        QVERIFY(row.balance >= 0);
    }
    QCOMPARE(balance, 0);
    QCOMPARE(schedule.summary().totalPaid, paid);
    QCOMPARE(schedule.summary().totalInterest, cumulative);
}

// Every row here uses conventions that should reproduce the three-argument buildSchedule exactly:
// defaults, a date alone, or a compounding count equal to the payment frequency.
void TestLenderConventions::defaultsGiveTodaysSchedule_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LenderConventions>("lender");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<ExtraPayments>("extras");
    QTest::addColumn<LoanStructure>("structure");

    // 100,000 at 8.75 % over 360 months.
    const Loan mortgage{10'000'000, Frequency::Monthly, 360, 8'750'000};
    LoanStructure changes;
    changes.rateChanges = {{13, 6'000'000}, {100, 9'000'000}};
    changes.interestOnly = 6;
    // Mixes a per-payment amount, a one-off keyed by 12 and a recurring extra, so the comparisons
    // cover each kind of extra.
    const ExtraPayments extras{5'000, {{12, 1'000'000}}, RecurringExtra{50'000, 12, 6}};

    QTest::newRow("default conventions")
        << mortgage << LenderConventions() << QDate() << extras << changes;
    // A first payment date with per-period interest changes only the dates, not the money.
    QTest::newRow("a first payment date changes no figure")
        << mortgage << LenderConventions() << iso("2025-01-31") << extras << LoanStructure();
    QTest::newRow("a start date alone changes no figure")
        << mortgage << conventions([](LenderConventions &c) { c.startDate = QDate(2024, 12, 5); })
        << QDate() << extras << changes;
    // Twelve compoundings a year on monthly payments gives the same periodic rate as no
    // compounding setting.
    QTest::newRow("compounding 12 times a year on monthly payments is today's rule")
        << Loan{50'000'000, Frequency::Monthly, 300, 5'000'000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 12; }) << QDate()
        << ExtraPayments() << LoanStructure();
    QTest::newRow("compounding 52 times a year on weekly payments is today's rule")
        << Loan{1'500'000, Frequency::Weekly, 260, 12'500'000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 52; }) << QDate() << extras
        << changes;
    // The data's extras are empty here. The test body replaces them by tag, so the tag's wording
    // must keep starting with "a dated extra".
    QTest::newRow("a dated extra on a payment date is that payment's one-off")
        << mortgage << LenderConventions() << iso("2025-01-31") << ExtraPayments{0, {}, {}}
        << LoanStructure();
}

// Compares a schedule built with the row's conventions against the one built without any, row by
// row, including totals, payment and warnings.
void TestLenderConventions::defaultsGiveTodaysSchedule()
{
    QFETCH(Loan, loan);
    QFETCH(LenderConventions, lender);
    QFETCH(QDate, firstPayment);
    QFETCH(ExtraPayments, extras);
    QFETCH(LoanStructure, structure);

    // The schedule without conventions, dates or dated extras.
    const Schedule today = buildSchedule(loan, extras, structure);
    ExtraPayments asGiven = extras;
    // Dispatches on the row's tag because only this row needs a different comparison.
    if (QByteArray(QTest::currentDataTag()).startsWith("a dated extra")) {
        // Payment 12 falls on 31 December 2025; the same extra by its date.
        asGiven.dated = {{iso("2025-12-31"), 777'700}};
        // The same 777,700 as a one-off on payment 12, which with a first payment on 31 January
        // 2025 falls on 31 December 2025. The dated version must land on exactly that payment.
        ExtraPayments byNumber = extras;
        byNumber.oneOffs = {{12, 777'700}};
        const Schedule expected = buildSchedule(loan, byNumber, structure);
        const Schedule dated = buildSchedule(loan, asGiven, structure, lender, firstPayment);
        QVERIFY2(dated.isValid(), qPrintable(dated.errorMessage()));
        // Equal row counts first, so the loop below cannot read past the end of either schedule.
        QCOMPARE(dated.rowCount(), expected.rowCount());
        for (qsizetype index = 0; index < expected.rowCount(); ++index)
            QCOMPARE(dated.row(index), expected.row(index));
        return;
    }
    // The same inputs plus the row's conventions and first payment date.
    const Schedule conventional = buildSchedule(loan, extras, structure, lender, firstPayment);
    QVERIFY2(conventional.isValid(), qPrintable(conventional.errorMessage()));
    QCOMPARE(conventional.rowCount(), today.rowCount());
    for (qsizetype index = 0; index < today.rowCount(); ++index)
        QCOMPARE(conventional.row(index), today.row(index));
    QCOMPARE(conventional.summary().totalPaid, today.summary().totalPaid);
    QCOMPARE(conventional.summary().regularPayment, today.summary().regularPayment);
    // Warnings must match too, so a convention that only adds a warning still fails.
    QCOMPARE(conventional.warnings(), today.warnings());
}

// Each row pairs inputs the builder must refuse with a phrase its error message must contain.
void TestLenderConventions::refusedInWords_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<LenderConventions>("lender");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<QList<DatedExtra>>("dated");
    QTest::addColumn<QString>("words");

    const Loan monthly{1'000'000, Frequency::Monthly, 12, 6'000'000};
    // A real day count needs dates, so without a start or first payment date the builder asks for
    // a start date.
    const auto actual = conventions([](LenderConventions &c) { c.dayCount = DayCount::Actual365; });
    QTest::newRow("a day count without dates")
        << monthly << actual << QDate() << QList<DatedExtra>() << "start date";
    QTest::newRow("a day count on Daily 360")
        << Loan{1'000'000, Frequency::Daily360, 12, 6'000'000} << actual << QDate()
        << QList<DatedExtra>() << "360 days";
    // Compounding only combines with the per-period rule, so the message names that rule.
    QTest::newRow("compounding with a day count")
        << monthly << conventions([](LenderConventions &c) {
               c.dayCount = DayCount::Actual360;
               c.compoundingPerYear = 2;
           })
        << iso("2025-01-01") << QList<DatedExtra>() << "Per period";
    QTest::newRow("compounding on Constant")
        << Loan{1'000'000, Frequency::Constant, 12, 6'000'000}
        << conventions([](LenderConventions &c) { c.compoundingPerYear = 2; }) << QDate()
        << QList<DatedExtra>() << "Constant";
    // The start must fall before the first payment; equal dates are refused.
    QTest::newRow("a start on the first payment date")
        << monthly << conventions([](LenderConventions &c) { c.startDate = QDate(2025, 3, 1); })
        << iso("2025-03-01") << QList<DatedExtra>() << "not before its first payment";
    // A twice-monthly schedule is refused when only a start date is given.
    QTest::newRow("twice a month from a start date alone")
        << Loan{1'000'000, Frequency::Bimonthly, 12, 6'000'000}
        << conventions([](LenderConventions &c) { c.startDate = QDate(2025, 3, 1); }) << QDate()
        << QList<DatedExtra>() << "twice a month";
    // A rounding multiple of zero is refused; the message asks for one above 0.00.
    QTest::newRow("a multiple of 0.00") << monthly << conventions([](LenderConventions &c) {
        c.paymentRounding = PaymentRounding::UpToMultiple;
        c.paymentMultiple = 0;
    }) << QDate() << QList<DatedExtra>() << "above 0.00";
    QTest::newRow("a dated extra without dates")
        << monthly << LenderConventions() << QDate() << QList<DatedExtra>{{iso("2025-05-05"), 100}}
        << "start date";
    // Twelve monthly payments from 15 January end on 15 December, so an extra on 16 December has
    // no payment to join.
    QTest::newRow("a dated extra after the last payment")
        << monthly << LenderConventions() << iso("2025-01-15")
        << QList<DatedExtra>{{iso("2025-12-16"), 100}} << "after the last payment";
    // The derived start is 15 December 2024, a month before the first payment. An extra on that
    // day is refused; it must fall after the start.
    QTest::newRow("a dated extra on the start date")
        << monthly << LenderConventions() << iso("2025-01-15")
        << QList<DatedExtra>{{iso("2024-12-15"), 100}} << "not after the loan's start";
}

// Passes only if the schedule is refused. The message must contain the row's phrase, and it is
// printed when it does not.
void TestLenderConventions::refusedInWords()
{
    QFETCH(Loan, loan);
    QFETCH(LenderConventions, lender);
    QFETCH(QDate, firstPayment);
    QFETCH(QList<DatedExtra>, dated);
    QFETCH(QString, words);

    ExtraPayments extras;
    extras.dated = dated;
    const Schedule schedule = buildSchedule(loan, extras, {}, lender, firstPayment);
    QVERIFY(!schedule.isValid());
    QVERIFY2(schedule.errorMessage().contains(words), qPrintable(schedule.errorMessage()));
}

// Each row gives a start, a first payment date or both, and the dates resolvedDates must return.
void TestLenderConventions::datesFromEachOther_data()
{
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("expectedStart");
    QTest::addColumn<QDate>("expectedFirst");

    // A month after 31 January 2024 is clamped to 29 February.
    QTest::newRow("monthly from 31 January: first on February's end")
        << Frequency::Monthly << iso("2024-01-31") << QDate() << iso("2024-01-31")
        << iso("2024-02-29");
    // A month before 31 March 2025 is clamped to 28 February.
    QTest::newRow("monthly first on 31 March: start on February's end")
        << Frequency::Monthly << QDate() << iso("2025-03-31") << iso("2025-02-28")
        << iso("2025-03-31");
    QTest::newRow("weekly start") << Frequency::Weekly << iso("2024-12-30") << QDate()
                                  << iso("2024-12-30") << iso("2025-01-06");
    // A quarter before 31 May is clamped to 28 February.
    QTest::newRow("quarterly first") << Frequency::Quarterly << QDate() << iso("2025-05-31")
                                     << iso("2025-02-28") << iso("2025-05-31");
    // Twice a month, the period before an early day (the 14th) ends on the previous month's last
    // day.
    QTest::newRow("twice a month, early day: the month before's late day")
        << Frequency::Bimonthly << QDate() << iso("2025-03-14") << iso("2025-02-28")
        << iso("2025-03-14");
    // Twice a month, the period before a late day (the 30th) starts on the 15th of the same month.
    QTest::newRow("twice a month, late day: the same month's early day")
        << Frequency::Bimonthly << QDate() << iso("2025-03-30") << iso("2025-03-15")
        << iso("2025-03-30");
    // When both dates are given they are returned unchanged, even though they are not one period
    // apart.
    QTest::newRow("both given stay") << Frequency::Monthly << iso("2025-01-10") << iso("2025-03-01")
                                     << iso("2025-01-10") << iso("2025-03-01");
}

// resolvedDates fills in whichever date is missing from the other and the frequency. Its Result
// converts to false on failure and then carries a message.
void TestLenderConventions::datesFromEachOther()
{
    QFETCH(Frequency, frequency);
    QFETCH(QDate, start);
    QFETCH(QDate, first);
    QFETCH(QDate, expectedStart);
    QFETCH(QDate, expectedFirst);

    const Result<LoanDates> dates = resolvedDates(start, first, frequency);
    QVERIFY2(dates, qPrintable(dates.message()));
    QCOMPARE(dates->start, expectedStart);
    QCOMPARE(dates->firstPayment, expectedFirst);
}

// Day counts under 30/360 as computed by days30360, signed from the first date to the second.
void TestLenderConventions::thirty360CountsMonthEnds_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<qint64>("days");

    QTest::newRow("a whole month") << iso("2025-01-15") << iso("2025-02-15") << qint64{30};
    // Both 31sts count as 30, so two months give 60 days.
    QTest::newRow("31st to 31st") << iso("2025-01-31") << iso("2025-03-31") << qint64{60};
    // The end 31 counts as 30 because the start day is already 30.
    QTest::newRow("30th to 31st") << iso("2025-04-30") << iso("2025-05-31") << qint64{30};
    // The start day, 15, is below 30, so the end day stays 31: 31 − 15 = 16.
    QTest::newRow("the end day 31 after the 15th stays 31")
        << iso("2025-05-15") << iso("2025-05-31") << qint64{16};
    // The start 31 becomes 30, while 28 February is left as is: 30 + (28 − 30) = 28.
    QTest::newRow("February's end is the 28th")
        << iso("2025-01-31") << iso("2025-02-28") << qint64{28};
    // 30 × 0 + (1 − 10) = −9. The schedule relies on this sign for starts after the regular one.
    QTest::newRow("a later start counts negative")
        << iso("2025-02-10") << iso("2025-02-01") << qint64{-9};
    // 360 × 1 + 30 × (1 − 12) + (5 − 20) = 15.
    QTest::newRow("over a year end") << iso("2024-12-20") << iso("2025-01-05") << qint64{15};
}

// Compares the count directly, with no schedule involved.
void TestLenderConventions::thirty360CountsMonthEnds()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(qint64, days);
    QCOMPARE(days30360(from, to), days);
}

// conventionsLine names only the settings that differ from the defaults, joined by ", ". Defaults
// give an empty string.
void TestLenderConventions::theSummaryLineNamesWhatIsNotDefault()
{
    QCOMPARE(conventionsLine(LenderConventions()), QString());
    LenderConventions lender;
    lender.dayCount = DayCount::Actual365;
    lender.paymentRounding = PaymentRounding::UpToMultiple;
    lender.paymentMultiple = 100;
    // The multiple of 100 cents is shown as 1.00.
    QCOMPARE(conventionsLine(lender), QStringLiteral("Actual/365, payment rounded up to 1.00"));
    lender.compoundingPerYear = 2;
    // Setting the day count back to PerPeriod drops it from the line, so PerPeriod counts as the
    // default.
    lender.dayCount = DayCount::PerPeriod;
    lender.interestRounding = InterestRounding::HalfEven;
    QCOMPARE(conventionsLine(lender),
             QStringLiteral("compounded 2 times a year, payment rounded up to 1.00, interest "
                            "rounded half even"));
}

// Runs the tests under a non-GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestLenderConventions)
#include "tst_LenderConventions.moc"
