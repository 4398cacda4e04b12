// Solving for the number of payments, the rate or the amount from a payment:
// round trips over a table of loans, typed payments, and every impossible
// case answered in words. Expected figures come from reference.py.
#include "loan/schedule/Solvers.h"

#include <QTest>

#include <cmath>

using namespace norvale::schedule;
using norvale::calc::Frequency;

// Registers Loan with Qt's meta-type system so that whole loans can be QTest data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Loan)

class TestScheduleSolvers : public QObject {
    Q_OBJECT
private slots:
    // Each *_data slot fills a table that QTest runs through the test slot of the same name, once
    // per row, with the row name shown on failure.
    void roundTrips_data();
    void roundTrips();
    void rateForATypedPayment_data();
    void rateForATypedPayment();
    void countForATypedPayment_data();
    void countForATypedPayment();
    void amountForATypedPayment_data();
    void amountForATypedPayment();
    void impossibleCasesAnswerInWords_data();
    void impossibleCasesAnswerInWords();
};

// Rate columns here are in thousandths of a percent and are multiplied by 1000 to get the loan's
// rateMillionths, so 8750 means 8.750 percent, the same as Loan's 8'750'000.
void TestScheduleSolvers::roundTrips_data()
{
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Cents>("lastPayment");
    QTest::addColumn<qint64>("formulaCount");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<Cents>("paymentAtRate");
    QTest::addColumn<Cents>("amount");

    // The loan's regular payment, then each unknown solved back from it. A
    // payment rounded down needs one more small payment; a rate solved from
    // a rounded payment can differ from the loan's in the last decimal.
    QTest::newRow("Monthly 10000000 x 360 at 8750")
        << Loan{10000000, Frequency::Monthly, 360, 8'750'000} << Cents{78670} << qint64{361} << Cents{98}
        << qint64{361} << qint64{8750} << Cents{78670} << Cents{9999995};
    // The solved rate, 6499, is one step below the loan's 6500: 43148 is a rounded payment, and a
    // rate just under 6.5 percent already gives it back.
    QTest::newRow("Monthly 500000 x 12 at 6500")
        << Loan{500000, Frequency::Monthly, 12, 6'500'000} << Cents{43148} << qint64{13} << Cents{2}
        << qint64{13} << qint64{6499} << Cents{43148} << Cents{499998};
    // Here the count comes out below the loan's 10950, at 10948 with a last payment of 1685, and
    // the solved amount, 25002183, is above what was borrowed. Both show that 4924 repays a little
    // more per day than the exact payment.
    QTest::newRow("Daily365 25000000 x 10950 at 6000")
        << Loan{25000000, Frequency::Daily365, 10950, 6'000'000} << Cents{4924} << qint64{10948}
        << Cents{1685} << qint64{10948} << qint64{6001} << Cents{4924} << Cents{25002183};
    // A 13-digit amount in cents runs every solver at the high end of the values the table uses.
    QTest::newRow("Monthly 9999999999999 x 480 at 7250")
        << Loan{9999999999999, Frequency::Monthly, 480, 7'250'000} << Cents{63967192165} << qint64{481}
        << Cents{388} << qint64{481} << qint64{7250} << Cents{63967192165} << Cents{9999999999976};
    QTest::newRow("Weekly 1500000 x 260 at 12500")
        << Loan{1500000, Frequency::Weekly, 260, 12'500'000} << Cents{7765} << qint64{261} << Cents{151}
        << qint64{261} << qint64{12498} << Cents{7765} << Cents{1499920};
    QTest::newRow("Annually 80000000 x 25 at 4375")
        << Loan{80000000, Frequency::Annually, 25, 4'375'000} << Cents{5325924} << qint64{26}
        << Cents{18} << qint64{26} << qint64{4375} << Cents{5325924} << Cents{79999995};
    QTest::newRow("Quarterly 300000 x 20 at 19999")
        << Loan{300000, Frequency::Quarterly, 20, 19'999'000} << Cents{24072} << qint64{21} << Cents{10}
        << qint64{21} << qint64{19998} << Cents{24072} << Cents{299997};
    QTest::newRow("Bimonthly 750000 x 120 at 3000")
        << Loan{750000, Frequency::Bimonthly, 120, 3'000'000} << Cents{6734} << qint64{121} << Cents{46}
        << qint64{121} << qint64{2998} << Cents{6734} << Cents{749960};
    // Frequency::Constant is included so the solvers are also exercised with that frequency.
    QTest::newRow("Constant 100000 x 10 at 1500")
        << Loan{100000, Frequency::Constant, 10, 1'500'000} << Cents{10843} << qint64{11} << Cents{5}
        << qint64{11} << qint64{1499} << Cents{10843} << Cents{99996};
    // At 0.010 percent the count stays at 78. The last payment, 25638, is only smaller than 25645,
    // with no extra payment added, and the solved amount, 2000006, is a few cents above the loan.
    QTest::newRow("Biweekly 2000000 x 78 at 10")
        << Loan{2000000, Frequency::Biweekly, 78, 10'000} << Cents{25645} << qint64{78} << Cents{25638}
        << qint64{78} << qint64{10} << Cents{25645} << Cents{2000006};
}

// Derives the payment from the loan, then solves each unknown back from the full loan and that
// payment, so each solver is checked against the same figures.
void TestScheduleSolvers::roundTrips()
{
    QFETCH(Loan, loan);
    QFETCH(Cents, payment);
    QFETCH(qint64, count);
    QFETCH(Cents, lastPayment);
    QFETCH(qint64, formulaCount);
    QFETCH(qint64, rate);
    QFETCH(Cents, paymentAtRate);
    QFETCH(Cents, amount);

    // regularPayment must agree with the table first, because every solver below is fed the
    // table's payment and not the computed one.
    QCOMPARE(regularPayment(loan).value(), payment);

    // count is the number of cent-rounded payments actually made, and lastPayment is the smaller
    // final one. formulaCount is the closed-form count, which equals count in every row of this
    // table.
    const Result<CountSolution> solvedCount = solveCount(loan, payment);
    QVERIFY2(solvedCount.ok(), qPrintable(solvedCount.message()));
    QCOMPARE(solvedCount->count, count);
    QCOMPARE(solvedCount->lastPayment, lastPayment);
    QCOMPARE(solvedCount->formulaCount, formulaCount);

    const Result<RateSolution> solvedRate = solveRate(loan, payment);
    QVERIFY2(solvedRate.ok(), qPrintable(solvedRate.message()));
    // rateMillionths is checked at full precision, so a solved rate must land exactly on a
    // thousandth of a percent.
    QCOMPARE(solvedRate->rateMillionths, rate * 1000);
    QCOMPARE(solvedRate->paymentAtRate, paymentAtRate);
    // Every row's paymentAtRate equals its payment, so the solved rate must always give the
    // payment back and carry no note.
    QVERIFY(solvedRate->roundsBack);
    QVERIFY(solvedRate->note.isEmpty());

    // The amount is off by a few cents, for example 9999995 in place of 10000000, because the
    // payment it is solved from was rounded to the cent.
    const Result<Cents> solvedAmount = solveAmount(loan, payment);
    QVERIFY2(solvedAmount.ok(), qPrintable(solvedAmount.message()));
    QCOMPARE(solvedAmount.value(), amount);
}

// exactRate is the unrounded rate, in percent, as a long double. rate is that figure rounded to
// thousandths, and paymentAtRate is what the rounded rate pays.
void TestScheduleSolvers::rateForATypedPayment_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<Cents>("paymentAtRate");
    QTest::addColumn<long double>("exactRate");

    // 99999 comes back instead of 100000, so this row expects roundsBack to be false and a note
    // naming both payments.
    QTest::newRow("rate for 10000000 x 360 paying 100000")
        << qint64{10000000} << Frequency::Monthly << qint64{360} << Cents{100000} << qint64{11627}
        << Cents{99999} << 1.162709498709831752e+1L;
    // 27778 × 360 = 10,000,080 is just above the 10,000,000 borrowed. The exact rate is therefore
    // tiny and rounds to 0, yet the payment at 0 is still 27778.
    QTest::newRow("rate for 10000000 x 360 paying 27778")
        << qint64{10000000} << Frequency::Monthly << qint64{360} << Cents{27778} << qint64{0}
        << Cents{27778} << 5.318545452611547320e-5L;
    QTest::newRow("rate for 1000000 x 12 paying 83334")
        << qint64{1000000} << Frequency::Monthly << qint64{12} << Cents{83334} << qint64{1}
        << Cents{83334} << 1.476919744395788099e-3L;
    // 1000 × 12 is exactly 12000, so the exact rate is 0. The relative tolerance below then allows
    // no difference at all.
    QTest::newRow("rate for 12000 x 12 paying 1000")
        << qint64{12000} << Frequency::Monthly << qint64{12} << Cents{1000} << qint64{0}
        << Cents{1000} << 0.0L;
    QTest::newRow("rate for 500000 x 1000 paying 501")
        << qint64{500000} << Frequency::Daily365 << qint64{1000} << Cents{501} << qint64{146}
        << Cents{501} << 1.457572331699800447e-1L;
    // One cent a month for 1000 months repays 1000 cents on 100 borrowed, which forces a rate near
    // 12 percent.
    QTest::newRow("rate for 100 x 1000 paying 1")
        << qint64{100} << Frequency::Monthly << qint64{1000} << Cents{1} << qint64{11999}
        << Cents{1} << 1.199942718719383810e+1L;
}

void TestScheduleSolvers::rateForATypedPayment()
{
    QFETCH(qint64, amount);
    QFETCH(Frequency, frequency);
    QFETCH(qint64, count);
    QFETCH(Cents, payment);
    QFETCH(qint64, rate);
    QFETCH(Cents, paymentAtRate);
    QFETCH(long double, exactRate);

    // The rate is the unknown, so the loan is passed with rate 0.
    const Result<RateSolution> solved = solveRate(Loan{amount, frequency, count, 0}, payment);
    QVERIFY2(solved.ok(), qPrintable(solved.message()));
    QCOMPARE(solved->rateMillionths, rate * 1000);
    QCOMPARE(solved->paymentAtRate, paymentAtRate);
    // Newton's method stops at a relative change below 1e-12.
    QVERIFY2(std::fabs(solved->exactRate - exactRate) <= 1e-11L * exactRate,
             qPrintable(QString::number(static_cast<double>(solved->exactRate), 'g', 17)));
    QCOMPARE(solved->roundsBack, paymentAtRate == payment);
    // A rate that does not give the payment back says so, with both payments.
    QCOMPARE(solved->note.isEmpty(), paymentAtRate == payment);
    // plainCentsText is the formatting the note is expected to use for each payment.
    if (!solved->roundsBack) {
        QVERIFY2(solved->note.contains(plainCentsText(payment)) &&
                     solved->note.contains(plainCentsText(paymentAtRate)),
                 qPrintable(solved->note));
    }
}

// The rate column here holds thousandths of a percent. lastPayment is also -1 in a never-repaid
// row, but it is not read there.
void TestScheduleSolvers::countForATypedPayment_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<qint64>("count"); // -1: never repaid
    QTest::addColumn<Cents>("lastPayment");
    QTest::addColumn<qint64>("formulaCount");

    // Where the payment equals the first interest rounded to the cent, the
    // formula still finds a count: the cents never get there.
    QTest::newRow("count for 10000000 at 8750 paying 100000")
        << qint64{10000000} << Frequency::Monthly << qint64{8750} << Cents{100000} << qint64{180}
        << Cents{79609} << qint64{180};
    QTest::newRow("count for 10000000 at 8750 paying 72917")
        << qint64{10000000} << Frequency::Monthly << qint64{8750} << Cents{72917} << qint64{-1}
        << Cents{-1} << qint64{1693};
    // At 0 percent, 120000 / 7000 = 17.14, so 17 payments of 7000 leave 1000 for an 18th, smaller
    // payment.
    QTest::newRow("count for 120000 at 0 paying 7000")
        << qint64{120000} << Frequency::Monthly << qint64{0} << Cents{7000} << qint64{18}
        << Cents{1000} << qint64{18};
    // 36.5 percent over 365 days is 0.1 percent a day: 99999 × 0.001 = 99.999, which rounds to the
    // 100 paid. The balance therefore never falls, although the formula gives 11519.
    QTest::newRow("count for 99999 at 36500 paying 100")
        << qint64{99999} << Frequency::Daily365 << qint64{36500} << Cents{100} << qint64{-1}
        << Cents{-1} << qint64{11519};
    QTest::newRow("count for 9999999999999 at 7250 paying 70000000000")
        << qint64{9999999999999} << Frequency::Monthly << qint64{7250} << Cents{70000000000}
        << qint64{331} << Cents{8370822123} << qint64{331};
}

void TestScheduleSolvers::countForATypedPayment()
{
    QFETCH(qint64, amount);
    QFETCH(Frequency, frequency);
    QFETCH(qint64, rate);
    QFETCH(Cents, payment);
    QFETCH(qint64, count);
    QFETCH(Cents, lastPayment);

    // The count is the unknown, so the loan carries count 0 and the rate scaled up to millionths.
    const Result<CountSolution> solved = solveCount(Loan{amount, frequency, 0, rate * 1000}, payment);
    // A count of -1 expects a refusal whose message says the loan is never repaid. formulaCount is
    // only fetched on the success path.
    if (count == -1) {
        QVERIFY(!solved.ok());
        QVERIFY2(solved.message().contains(QStringLiteral("never repaid")),
                 qPrintable(solved.message()));
        return;
    }
    QFETCH(qint64, formulaCount);
    QVERIFY2(solved.ok(), qPrintable(solved.message()));
    QCOMPARE(solved->count, count);
    QCOMPARE(solved->lastPayment, lastPayment);
    QCOMPARE(solved->formulaCount, formulaCount);
}

void TestScheduleSolvers::amountForATypedPayment_data()
{
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<Cents>("amount");

    QTest::newRow("amount for 360 x 100000 at 8750")
        << Frequency::Monthly << qint64{360} << qint64{8750} << Cents{100000} << Cents{12711319};
    // At 0 percent the amount is the plain sum: 12 × 2503 = 30036.
    QTest::newRow("amount for 12 x 2503 at 0")
        << Frequency::Monthly << qint64{12} << qint64{0} << Cents{2503} << Cents{30036};
    QTest::newRow("amount for 10950 x 1500 at 6000")
        << Frequency::Daily365 << qint64{10950} << qint64{6000} << Cents{1500} << Cents{7616424};
    // One annual payment of 110000 at 10 percent repays 110000 / 1.1 = 100000.
    QTest::newRow("amount for 1 x 110000 at 10000")
        << Frequency::Annually << qint64{1} << qint64{10000} << Cents{110000} << Cents{100000};
}

void TestScheduleSolvers::amountForATypedPayment()
{
    QFETCH(Frequency, frequency);
    QFETCH(qint64, count);
    QFETCH(qint64, rate);
    QFETCH(Cents, payment);
    QFETCH(Cents, amount);

    // The amount is the unknown, so the loan is built with amount 0.
    const Result<Cents> solved = solveAmount(Loan{0, frequency, count, rate * 1000}, payment);
    QVERIFY2(solved.ok(), qPrintable(solved.message()));
    QCOMPARE(solved.value(), amount);
}

// unknown names which solver the row runs: "count", "rate" or anything else for the amount. words
// must appear in that solver's refusal.
void TestScheduleSolvers::impossibleCasesAnswerInWords_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<Loan>("loan");
    QTest::addColumn<Cents>("payment");
    QTest::addColumn<QString>("words");

    const Loan mortgage{10000000, Frequency::Monthly, 360, 8'750'000};
    QTest::newRow("count: no payment") << "count" << mortgage << Cents{0} << "repays nothing";
    QTest::newRow("count: a negative payment")
        << "count" << mortgage << Cents{-100} << "repays nothing";
    // 10,000,000 × 8.75% / 12 = 72916.67, which rounds to the 72917 paid, so no principal is ever
    // repaid.
    QTest::newRow("count: the first interest exactly")
        << "count" << mortgage << Cents{72917} << "never repaid";
    QTest::newRow("count: below the first interest")
        << "count" << mortgage << Cents{50000} << "does not cover the first period's interest";
    // At 0 percent, 100,000,000 / 99 = 1,010,101.01, so 1,010,102 payments would be needed, which
    // is over the cap.
    QTest::newRow("count: a million payments are not enough")
        << "count" << Loan{100000000, Frequency::Monthly, 0, 0} << Cents{99}
        << "more than 1,000,000";
    // 0.001 percent a year on 100,000,000 is about 2.74 cents a day. Payments of 50 therefore
    // repay roughly 47 cents each and would need over two million days.
    QTest::newRow("count: barely above the interest takes too long")
        << "count" << Loan{100000000, Frequency::Daily365, 0, 1000} << Cents{50}
        << "more than 1,000,000";
    QTest::newRow("count: nothing borrowed")
        << "count" << Loan{0, Frequency::Monthly, 0, 5'000'000} << Cents{100} << "Nothing is borrowed";
    QTest::newRow("count: a negative rate")
        << "count" << Loan{1000, Frequency::Monthly, 0, -1 * 1000} << Cents{100} << "rate is negative";
    // The amount is close to the largest qint64 value and the rate is enormous.
    QTest::newRow("count: interest beyond cents")
        << "count" << Loan{9'000'000'000'000'000'000, Frequency::Constant, 0, 1'000'000'000'000}
        << Cents{100} << "never repaid";
    // 27777 × 360 = 9,999,720 repays less than the 10,000,000 borrowed, so only a negative rate
    // would fit.
    QTest::newRow("rate: payments repaying less than the amount")
        << "rate" << mortgage << Cents{27777} << "negative rate";
    // 2,000,000 / 78 = 25641.03 rounds back to 25641, but 25641 × 78 = 1,999,998 still falls short
    // of the amount.
    QTest::newRow("rate: a rate of 0 rounds back, but the payments fall short")
        << "rate" << Loan{2000000, Frequency::Biweekly, 78, 0} << Cents{25641} << "negative rate";
    QTest::newRow("rate: no payment") << "rate" << mortgage << Cents{0} << "repays nothing";
    QTest::newRow("rate: no payments") << "rate" << Loan{10000000, Frequency::Monthly, 0, 0}
                                       << Cents{1000} << "at least one payment";
    QTest::newRow("rate: nothing borrowed")
        << "rate" << Loan{0, Frequency::Monthly, 12, 0} << Cents{1000} << "Nothing is borrowed";
    // A payment near the top of qint64 on a single cent over one day has no usable rate.
    QTest::newRow("rate: a rate beyond any use") << "rate" << Loan{1, Frequency::Daily365, 1, 0}
                                                 << Cents{9'000'000'000'000'000'000} << "too high";
    QTest::newRow("amount: no payment") << "amount" << mortgage << Cents{0} << "repays nothing";
    // A count of -3 is refused in the same words as a count of 0.
    QTest::newRow("amount: no payments") << "amount" << Loan{0, Frequency::Monthly, -3, 8'750'000}
                                         << Cents{1000} << "at least one payment";
    QTest::newRow("amount: too many payments")
        << "amount" << Loan{0, Frequency::Monthly, 1'000'001, 8'750'000} << Cents{1000}
        << "at most 1,000,000";
    // 9×10^15 cents × 1,000,000 payments is 9×10^21, which is beyond what qint64 can hold.
    QTest::newRow("amount: beyond cents at rate 0")
        << "amount" << Loan{0, Frequency::Monthly, 1'000'000, 0} << Cents{9'000'000'000'000'000}
        << "too large";
    QTest::newRow("amount: beyond cents at a tiny rate")
        << "amount" << Loan{0, Frequency::Monthly, 1'000'000, 1000} << Cents{9'000'000'000'000'000}
        << "too large";
}

void TestScheduleSolvers::impossibleCasesAnswerInWords()
{
    QFETCH(QString, unknown);
    QFETCH(Loan, loan);
    QFETCH(Cents, payment);
    QFETCH(QString, words);

    QString message;
    // Any unknown other than "count" or "rate" is sent to solveAmount, and each branch requires a
    // refusal before reading its message.
    if (unknown == u"count") {
        const Result<CountSolution> solved = solveCount(loan, payment);
        QVERIFY(!solved.ok());
        message = solved.message();
    } else if (unknown == u"rate") {
        const Result<RateSolution> solved = solveRate(loan, payment);
        QVERIFY(!solved.ok());
        message = solved.message();
    } else {
        const Result<Cents> solved = solveAmount(loan, payment);
        QVERIFY(!solved.ok());
        message = solved.message();
    }
    QVERIFY2(message.contains(words), qPrintable(message));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestScheduleSolvers)
#include "tst_ScheduleSolvers.moc"
