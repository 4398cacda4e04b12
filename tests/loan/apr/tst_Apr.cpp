// The APR and APRC: the published examples of the US and EU rules, loans
// with points and fees against reference.py's 60-digit answers, where a
// dated flow falls in unit-periods, and the flows file's reader.
#include "loan/apr/AnnualRates.h"
#include "loan/apr/FlowsFile.h"
#include "loan/apr/LoanApr.h"
#include "loan/apr/UnitPeriod.h"

#include <QDate>
#include <QTest>

using namespace norvale;
using namespace norvale::apr;
using calc::Frequency;

namespace {

// Builds a schedule::Loan from an index into calc's frequency table and a rate in thousandths of a
// percent, scaled by 1000 for the Loan: the rows give 8.75% as 8750, stored as 8750000. The index
// must lie in the table, 0 to 9 in these rows, since frequencyAt gives no frequency outside it.
schedule::Loan loan(qint64 amount, int frequency, qint64 count, qint64 rate)
{
    return {amount, *calc::frequencyAt(frequency), count, rate * 1000};
}

// Points use the same thousandths-of-a-percent scale as the rate, so 2000 means 2.000%. The fees
// paid and the fees financed are amounts passed through unchanged.
LoanFees fees(qint64 points, qint64 paid, qint64 financed)
{
    return {points * 1000, paid, financed};
}

// Writes a flows file in the reader's form: the header, one advance row with an empty payment
// field, then count payment rows with an empty advance field. Each date is first.addMonths(k),
// counted from the first date rather than from the date before, so the day of the month cannot
// drift after a short month; QDate clamps a day past a month's end to that month's last day.
QByteArray monthlyFlows(const QString &advanceDate, const QString &advance, QDate first, int count,
                        const QString &payment)
{
    QByteArray text = "date,advance,payment\n";
    text += QStringLiteral("%1,%2,\n").arg(advanceDate, advance).toUtf8();
    for (int k = 0; k < count; ++k)
        text += QStringLiteral("%1,,%2\n")
                    .arg(first.addMonths(k).toString(Qt::ISODate), payment)
                    .toUtf8();
    return text;
}

} // namespace

// These types travel through QTest data columns, which need them registered with the meta-type
// system.
Q_DECLARE_METATYPE(norvale::schedule::Loan)
Q_DECLARE_METATYPE(norvale::apr::LoanFees)
Q_DECLARE_METATYPE(norvale::apr::FeeLoan)

class TestApr : public QObject {
    Q_OBJECT
private slots:
    void publishedExamples_data();
    void publishedExamples();
    void loansWithFees_data();
    void loansWithFees();
    void noFeesGivesTheNoteRate_data();
    void noFeesGivesTheNoteRate();
    void refusals_data();
    void refusals();
    void positions_data();
    void positions();
    void unitTexts_data();
    void unitTexts();
    void flowsFileErrors_data();
    void flowsFileErrors();
};

void TestApr::publishedExamples_data()
{
    // An empty apr or aprc text leaves that figure unchecked, and every row leaves one of the two
    // empty. The 255-day row has no header line and the EU row ends its lines with CR LF, so the
    // reader must take both forms.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("apr");
    QTest::addColumn<QString>("aprc");
    // Regulation Z, Appendix J (c)(1)(i), (c)(1)(ii), (c)(5)(i); the EU
    // directive's single repayment after 546 days.
    QTest::newRow("24 monthly payments, full first period")
        << monthlyFlows("1978-01-10", "5000", QDate(1978, 2, 10), 24, "230.00") << "months:1"
        << "9.69" << QString();
    QTest::newRow("36 monthly payments, odd first period")
        << monthlyFlows("1978-02-10", "6000.00", QDate(1978, 4, 1), 36, "200") << "months:1"
        << "11.82" << QString();
    QTest::newRow("single payment, unit-period of 255 days")
        << QByteArray("1978-01-03,1000,\n1978-09-15,,1080.00\n") << "days:255"
        << "11.45" << QString();
    QTest::newRow("EU: 1,000 repaid by 1,200 after 546 days")
        << QByteArray("date,advance,payment\r\n1994-01-01,1000,\r\n1995-07-01,,1200\r\n")
        << "days:546" << QString() << "12.96";
}

void TestApr::publishedExamples()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, unit);
    QFETCH(QString, apr);
    QFETCH(QString, aprc);
    // Each unit text must parse; a failed parse stops the row before the dereference below.
    const auto period = UnitPeriod::fromText(unit);
    QVERIFY(period);
    const auto flows = readFlowsFile(file, *period);
    // readFlowsFile and annualRatesOf return results that test false on failure and carry a
    // message, which becomes the failure text.
    QVERIFY2(flows, qPrintable(flows.message()));
    const auto rates = annualRatesOf(*flows);
    QVERIFY2(rates, qPrintable(rates.message()));
    // The rates are compared as text, so the check covers the figure as displayed, rounding
    // included: 9.69, not the unrounded rate.
    if (!apr.isEmpty())
        QCOMPARE(aprText(rates->apr), apr);
    if (!aprc.isEmpty())
        QCOMPARE(aprText(rates->aprc), aprc);
}

void TestApr::loansWithFees_data()
{
    // Rows with null dates leave the timing of payments to the frequency alone. Rows with both
    // dates test first periods longer or shorter than one payment period; refusals shows that
    // giving only one of the two dates is refused. The expected amountFinanced is the loan amount
    // less points and paid fees: 2.000 points on 20,000,000 are 400,000, plus 150,000 paid makes
    // 550,000, leaving 19,450,000.
    QTest::addColumn<schedule::Loan>("loan");
    QTest::addColumn<LoanFees>("fees");
    QTest::addColumn<QDate>("loanDate");
    QTest::addColumn<QDate>("firstDate");
    QTest::addColumn<qint64>("amountFinanced");
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("aprc");
    // clang-format off
    // python3 tests/loan/apr/reference.py
    QTest::newRow("no fees: the note rate") << loan(10000000, 6, 360, 8750) << fees(0, 0, 0) << QDate() << QDate() << 10000000LL << 8.7500021347 << 9.1095844456;
    QTest::newRow("points and fees paid") << loan(20000000, 6, 360, 6500) << fees(2000, 150000, 0) << QDate() << QDate() << 19450000LL << 6.7702003163 << 6.9842815995;
    // Fees financed are not taken off the amount financed, which stays 20,000,000, yet they still
    // raise both rates above the note rate.
    QTest::newRow("the same fees financed") << loan(20000000, 6, 360, 6500) << fees(0, 0, 550000) << QDate() << QDate() << 20000000LL << 6.7628126805 << 6.9764225957;
    // 550,000 paid as a plain fee gives the same figures as 2 points plus 150,000, since both take
    // 550,000 off the amount financed; only their total counts.
    QTest::newRow("the same fees paid") << loan(20000000, 6, 360, 6500) << fees(0, 550000, 0) << QDate() << QDate() << 19450000LL << 6.7702003163 << 6.9842815995;
    QTest::newRow("daily 365 with fees") << loan(1000000, 1, 730, 9000) << fees(1000, 5000, 0) << QDate() << QDate() << 985000LL << 10.5609918879 << 11.1371283191;
    QTest::newRow("daily 360 with fees") << loan(1000000, 2, 720, 9000) << fees(1000, 5000, 0) << QDate() << QDate() << 985000LL << 10.5610596475 << 11.1371800286;
    // 0.5 points on 2,500,000 are 12,500, and with 20,000 paid that leaves 2,467,500; the 10,000
    // financed does not reduce it.
    QTest::newRow("weekly with fees") << loan(2500000, 3, 260, 7250) << fees(500, 20000, 10000) << QDate() << QDate() << 2467500LL << 7.9773443104 << 8.2975467284;
    QTest::newRow("biweekly with fees") << loan(2500000, 4, 130, 7250) << fees(500, 20000, 0) << QDate() << QDate() << 2467500LL << 7.8052968999 << 8.1053516587;
    QTest::newRow("twice a month with fees") << loan(2500000, 5, 120, 7250) << fees(0, 35000, 0) << QDate() << QDate() << 2465000LL << 7.8482649663 << 8.1506098442;
    QTest::newRow("quarterly with fees") << loan(5000000, 7, 40, 5125) << fees(1250, 0, 0) << QDate() << QDate() << 4937500LL << 5.3966316885 << 5.5068309371;
    QTest::newRow("half-yearly with fees") << loan(5000000, 8, 20, 5125) << fees(0, 0, 60000) << QDate() << QDate() << 5000000LL << 5.3789267461 << 5.4512588784;
    // With one payment a year, and for Constant in the next row, the APR and the APRC agree to all
    // ten places.
    QTest::newRow("yearly with fees") << loan(5000000, 9, 10, 5125) << fees(1000, 25000, 0) << QDate() << QDate() << 4925000LL << 5.4383965377 << 5.4383965377;
    QTest::newRow("constant with fees") << loan(500000, 0, 12, 1000) << fees(0, 2500, 0) << QDate() << QDate() << 497500LL << 1.0794228584 << 1.0794228584;
    // At a note rate of 0, both rates above 0 come from the 30,000 fee alone.
    QTest::newRow("zero rate with a fee") << loan(1200000, 6, 12, 0) << fees(0, 30000, 0) << QDate() << QDate() << 1170000LL << 4.7000457078 << 4.8026270919;
    QTest::newRow("monthly, first period long") << loan(1500000, 6, 36, 11000) << fees(0, 25000, 0) << QDate(2024, 1, 10) << QDate(2024, 3, 1) << 1475000LL << 11.6718803977 << 12.3342269586;
    QTest::newRow("monthly, first period short") << loan(1500000, 6, 36, 11000) << fees(0, 25000, 0) << QDate(2024, 1, 20) << QDate(2024, 2, 1) << 1475000LL << 12.6018735977 << 13.3731618121;
    QTest::newRow("monthly on the 31st") << loan(1500000, 6, 24, 11000) << fees(0, 0, 0) << QDate(2023, 12, 15) << QDate(2024, 1, 31) << 1500000LL << 10.5469224199 << 11.0582504309;
    QTest::newRow("weekly, first period long") << loan(800000, 3, 52, 14000) << fees(0, 6000, 0) << QDate(2024, 3, 1) << QDate(2024, 3, 12) << 794000LL << 15.1816704301 << 16.4176583110;
    QTest::newRow("biweekly, first period short") << loan(800000, 4, 26, 14000) << fees(0, 6000, 0) << QDate(2024, 3, 1) << QDate(2024, 3, 8) << 794000LL << 16.1057819252 << 17.4699012463;
    QTest::newRow("twice a month, odd days") << loan(800000, 5, 24, 14000) << fees(0, 6000, 0) << QDate(2024, 2, 3) << QDate(2024, 3, 1) << 794000LL << 14.4955708626 << 15.5463764175;
    QTest::newRow("quarterly, first period long") << loan(3000000, 7, 12, 6000) << fees(750, 0, 0) << QDate(2024, 1, 5) << QDate(2024, 5, 20) << 2977500LL << 6.0033502037 << 6.1391874589;
    QTest::newRow("yearly, first period short") << loan(3000000, 9, 5, 6000) << fees(750, 0, 0) << QDate(2024, 5, 1) << QDate(2025, 2, 1) << 2977500LL << 6.8628056899 << 6.8778688346;
    QTest::newRow("daily, first period long") << loan(300000, 1, 90, 18000) << fees(0, 1500, 0) << QDate(2024, 6, 1) << QDate(2024, 6, 2) << 298500LL << 22.0512919994 << 24.6633023533;
    // clang-format on
}

// Each rate must lie within 1e-7 of the reference answer. On failure the computed rate is printed
// to ten places, so it can be set beside the row.
void TestApr::loansWithFees()
{
    QFETCH(schedule::Loan, loan);
    QFETCH(LoanFees, fees);
    QFETCH(QDate, loanDate);
    QFETCH(QDate, firstDate);
    QFETCH(qint64, amountFinanced);
    QFETCH(double, apr);
    QFETCH(double, aprc);
    // The braces build a FeeLoan from the loan, the fees, the loan date and the first payment
    // date, the field order that refusals names.
    const auto figures = loanAprOf({loan, fees, loanDate, firstDate});
    QVERIFY2(figures, qPrintable(figures.message()));
    QCOMPARE(figures->amountFinanced, amountFinanced);
    QVERIFY2(std::abs(static_cast<double>(figures->rates.apr) - apr) < 1e-7,
             qPrintable(QString::number(static_cast<double>(figures->rates.apr), 'f', 10)));
    QVERIFY2(std::abs(static_cast<double>(figures->rates.aprc) - aprc) < 1e-7,
             qPrintable(QString::number(static_cast<double>(figures->rates.aprc), 'f', 10)));
}

void TestApr::noFeesGivesTheNoteRate_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<qint64>("count");
    // Two rows for each table frequency, from index 0 up to the index of lastFrequency: a short
    // loan of 7 payments and a long one of 400.
    for (int f = 0; f <= calc::frequencyIndex(calc::lastFrequency); ++f) {
        const QString name = calc::frequencyText(*calc::frequencyAt(f));
        QTest::newRow(qPrintable(name + QStringLiteral(", short"))) << f << 7LL;
        QTest::newRow(qPrintable(name + QStringLiteral(", long"))) << f << 400LL;
    }
}

void TestApr::noFeesGivesTheNoteRate()
{
    QFETCH(int, frequency);
    QFETCH(qint64, count);
    // On this scale, 1250, 8750 and 23990 are 1.25%, 8.75% and 23.99%.
    for (qint64 rate : {1250LL, 8750LL, 23990LL}) {
        const auto figures = loanAprOf({loan(12345678, frequency, count, rate), {}, {}, {}});
        QVERIFY2(figures, qPrintable(figures.message()));
        // With no fees and no dates, the APR must equal the note rate as text: aprText must match
        // rateText's output with its last character dropped.
        QCOMPARE(aprText(figures->rates.apr), schedule::rateText(rate * 1000).chopped(1));
    }
}

void TestApr::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<FeeLoan>("feeLoan");
    QTest::addColumn<QString>("words");
    // plain is 1,000,000 over 12 monthly payments at 5%, and each loan row changes one thing in
    // it. none is the empty FeeLoan given to rows that test a file, where it goes unused.
    const FeeLoan plain{loan(1000000, 6, 12, 5000), {}, {}, {}};
    const FeeLoan none{};
    QTest::newRow("payments below the advance")
        << QByteArray("2024-01-01,1000,\n2024-02-01,,400\n2024-03-01,,500\n") << none
        << "less than the amount financed";
    QTest::newRow("nothing paid back")
        << QByteArray("2024-01-01,1000,\n") << none << "Nothing is paid back";
    FeeLoan eaten = plain;
    // 60.000 points are 600,000 of the 1,000,000, and with 400,000 paid the amount financed falls
    // to 0.
    eaten.fees = fees(60000, 400000, 0);
    QTest::newRow("fees eat the amount") << QByteArray() << eaten << "nothing financed";
    FeeLoan oneDate = plain;
    oneDate.loanDate = QDate(2024, 1, 1);
    QTest::newRow("only the loan date") << QByteArray() << oneDate << "or neither";
    FeeLoan backwards = plain;
    backwards.loanDate = QDate(2024, 3, 1);
    backwards.firstPaymentDate = QDate(2024, 3, 1);
    QTest::newRow("first payment on the loan date")
        << QByteArray() << backwards << "after the loan date";
    // This row starts from the backwards case but moves the first payment a month later. The
    // refusal therefore comes from giving dates with Daily 360, not from the order of the dates.
    FeeLoan daily360 = backwards;
    daily360.loan.frequency = Frequency::Daily360;
    daily360.firstPaymentDate = QDate(2024, 4, 1);
    QTest::newRow("dates for Daily 360") << QByteArray() << daily360 << "360 days";
    FeeLoan negative = plain;
    negative.fees = fees(0, -1, 0);
    QTest::newRow("negative fee") << QByteArray() << negative << "negative";
}

void TestApr::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(FeeLoan, feeLoan);
    QFETCH(QString, words);
    QString message;
    if (!file.isEmpty()) {
        // The file must read without error, so the refusal under test comes from annualRatesOf and
        // not from the reader; publishedExamples already shows that months:1 parses.
        const auto flows = readFlowsFile(file, *UnitPeriod::fromText(u"months:1"));
        QVERIFY2(flows, qPrintable(flows.message()));
        const auto rates = annualRatesOf(*flows);
        QVERIFY(!rates);
        message = rates.message();
    } else {
        const auto figures = loanAprOf(feeLoan);
        QVERIFY(!figures);
        message = figures.message();
    }
    // Only a phrase is matched, so the rest of a message can change its wording without failing
    // the row.
    QVERIFY2(message.contains(words), qPrintable(message));
}

// Each row gives a start, a date, the whole unit-periods between them and the fraction of one left
// over. For 1978-02-10 to 1978-04-01, counting back one month from the date reaches 1978-03-01,
// and the 19 days left back to the start are 19/30.
void TestApr::positions_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("periods");
    QTest::addColumn<double>("fraction");
    QTest::newRow("month, whole") << "monthly" << QDate(2024, 1, 10) << QDate(2024, 4, 10) << 3LL
                                  << 0.0;
    QTest::newRow("month, odd days / 30")
        << "monthly" << QDate(1978, 2, 10) << QDate(1978, 4, 1) << 1LL << 19 / 30.0;
    // Counting back from a month end lands on a month end: two months back from 2024-03-31 is
    // 2024-01-31, with no days over.
    QTest::newRow("month end counts back to month ends")
        << "monthly" << QDate(2024, 1, 31) << QDate(2024, 3, 31) << 2LL << 0.0;
    // One month back from 2024-02-29 falls before the start, so there is no whole period. The 30
    // days left make a fraction of exactly 1, which is not carried into a whole period.
    QTest::newRow("February's last day")
        << "monthly" << QDate(2024, 1, 30) << QDate(2024, 2, 29) << 0LL << 30 / 30.0;
    // One quarter back from 2024-05-20 is 2024-02-20. What remains back to 2024-01-05 is one month
    // and 15 days, 1.5 months, or half a quarter.
    QTest::newRow("quarter: odd months and days")
        << "quarterly" << QDate(2024, 1, 5) << QDate(2024, 5, 20) << 1LL << (1 + 15 / 30.0) / 3;
    QTest::newRow("semimonth: 15 days a period")
        << "twice-monthly" << QDate(2024, 2, 3) << QDate(2024, 3, 1) << 1LL << 12 / 15.0;
    // One year back from 2026-02-01 is 2025-02-01, and the 276 days back to 2024-05-01 are counted
    // over 365.
    QTest::newRow("year: days / 365")
        << "yearly" << QDate(2024, 5, 1) << QDate(2026, 2, 1) << 1LL << 276 / 365.0;
    // Eleven days make one week with 4 days over.
    QTest::newRow("week: days / 7")
        << "weekly" << QDate(2024, 3, 1) << QDate(2024, 3, 12) << 1LL << 4 / 7.0;
    QTest::newRow("two weeks: days / 14")
        << "weeks:2" << QDate(2024, 3, 1) << QDate(2024, 3, 8) << 0LL << 0.5;
    // 1978-01-03 to 1978-09-15 is exactly 255 days, one whole period of that length.
    QTest::newRow("255 days") << "days:255" << QDate(1978, 1, 3) << QDate(1978, 9, 15) << 1LL
                              << 0.0;
}

void TestApr::positions()
{
    QFETCH(QString, unit);
    QFETCH(QDate, start);
    QFETCH(QDate, date);
    QFETCH(qint64, periods);
    QFETCH(double, fraction);
    // Names for fixed frequencies go through forFrequency and any other text through fromText;
    // twice-monthly maps to the Bimonthly frequency.
    const QHash<QString, Frequency> words{{"monthly", Frequency::Monthly},
                                          {"quarterly", Frequency::Quarterly},
                                          {"twice-monthly", Frequency::Bimonthly},
                                          {"yearly", Frequency::Annually},
                                          {"weekly", Frequency::Weekly}};
    const UnitPeriod period =
        words.contains(unit) ? UnitPeriod::forFrequency(words[unit]) : *UnitPeriod::fromText(unit);
    const PeriodPosition at = period.positionOf(start, date);
    QCOMPARE(at.periods, periods);
    // A tolerance of 1e-15 leaves room only for rounding in the division.
    QVERIFY2(std::abs(static_cast<double>(at.fraction) - fraction) < 1e-15,
             qPrintable(QString::number(static_cast<double>(at.fraction))));
}

void TestApr::unitTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("perYear");
    // perYear is the number of units in a year: 365/255 for 255 days, 52/4 = 13 for four weeks,
    // 12/2 = 6 for two months. The word is read without regard to case, as WEEKS shows. A count of
    // 0, an explicit sign, a missing count, a month count above 12 and an unknown word are all
    // refused.
    QTest::newRow("days") << "days:255" << true << 365 / 255.0;
    QTest::newRow("weeks") << "WEEKS:4" << true << 13.0;
    QTest::newRow("months") << "months:2" << true << 6.0;
    QTest::newRow("twelve months are a year") << "months:12" << true << 1.0;
    QTest::newRow("thirteen months") << "months:13" << false << 0.0;
    QTest::newRow("no days") << "days:0" << false << 0.0;
    QTest::newRow("sign") << "days:+5" << false << 0.0;
    QTest::newRow("no number") << "weeks:" << false << 0.0;
    QTest::newRow("unknown word") << "fortnights:1" << false << 0.0;
}

void TestApr::unitTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(double, perYear);
    const auto unit = UnitPeriod::fromText(text);
    QCOMPARE(unit.has_value(), read);
    if (read)
        QCOMPARE(static_cast<double>(unit->perYear()), perYear);
}

void TestApr::flowsFileErrors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("words");
    // Each row holds one fault and the phrase its message must contain; most phrases include the
    // line where the fault lies.
    QTest::newRow("two fields") << QByteArray("2024-01-01,1000\n")
                                << "line 1: expected date,advance,payment";
    QTest::newRow("both amounts") << QByteArray("2024-01-01,1000,5\n")
                                  << "line 1: give exactly one";
    QTest::newRow("no amount") << QByteArray("date\n\n2024-01-01,,\n")
                               << "line 3: give exactly one";
    QTest::newRow("not a day") << QByteArray("2024-02-30,1000,\n") << "line 1: the date";
    QTest::newRow("grouped amount") << QByteArray("2024-01-01,\"1,000\",\n") << "line 1:";
    QTest::newRow("negative") << QByteArray("2024-01-01,-5,\n") << "line 1: the amount is negative";
    // A file with payments but no advance is refused as a whole; the words checked carry no line
    // number.
    QTest::newRow("no advance") << QByteArray("2024-01-01,,50\n") << "no advance";
    QTest::newRow("payment first")
        << QByteArray("2024-01-01,,50\n2024-02-01,40,\n") << "before the first advance";
    // The explicit length keeps the bytes after the embedded NUL, where the one-argument
    // constructor would stop. The 16 also takes in the literal's closing NUL.
    QTest::newRow("binary") << QByteArray("2024-01-01,1\0,\n", 16) << "not text";
}

void TestApr::flowsFileErrors()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, words);
    // The unit is monthly for every row, and each row must be refused by the reader itself.
    const auto flows = readFlowsFile(file, UnitPeriod::forFrequency(Frequency::Monthly));
    QVERIFY(!flows);
    QVERIFY2(flows.message().contains(words), qPrintable(flows.message()));
}

QTEST_GUILESS_MAIN(TestApr)
#include "tst_Apr.moc"
