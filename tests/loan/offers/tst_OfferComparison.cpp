// Offers compared: the figures of an offer with points against one
// without, each row's best, where the cost lines cross (on one time axis,
// one answer per pair), the horizon, and the refinance break-even from the
// same cost lines (also where it never comes). Expected figures from
// reference.py beside this test.
#include "loan/offers/ComparisonTable.h"
#include "loan/offers/ComparisonText.h"
#include "loan/offers/OfferFigures.h"

#include <QTest>

Q_DECLARE_METATYPE(norvale::offers::Offer)

using namespace norvale;
using namespace norvale::offers;

namespace {

Offer offer(const QString &name, qint64 amount, qint64 count, qint64 rate, qint64 points = 0,
            qint64 paid = 0, calc::Frequency frequency = calc::Frequency::Monthly)
{
    Offer made;
    made.name = name;
    made.loan = {amount, frequency, count, rate * 1000};
    made.fees.pointsMillionths = points * 1000;
    made.fees.paidAtClosing = paid;
    return made;
}

const FigureRow *rowOf(const QList<FigureRow> &rows, const QString &key)
{
    for (const FigureRow &row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

QStringList plainCells(const FigureRow *row)
{
    QStringList texts;
    for (const FigureCell &cell : row->cells)
        texts << plainCellText(cell, row->kind) + (cell.best ? QStringLiteral("*") : QString());
    return texts;
}

const QList<Offer> pointsAgainstPlain{offer("Points", 20000000, 360, 6500, 2000, 150000),
                                      offer("Plain", 20000000, 360, 6875)};
const QList<Offer> refinance{offer("Current", 18000000, 300, 7500),
                             offer("Refi", 18000000, 300, 6000, 1000, 300000),
                             offer("Dear", 18000000, 300, 7400, 0, 900000)};
// Four offers at four frequencies whose cost lines cross back and forth.
const QList<Offer> mixed{
    offer("Monthly", 20000000, 360, 6500, 2000, 150000),
    offer("Biweekly", 20000000, 780, 6625, 0, 100000, calc::Frequency::Biweekly),
    offer("Weekly", 20000000, 1560, 6750, 0, 0, calc::Frequency::Weekly),
    offer("Quarterly", 20000000, 120, 6250, 1000, 50000, calc::Frequency::Quarterly)};

} // namespace

class TestOfferComparison : public QObject {
    Q_OBJECT
private slots:
    void figuresAndBest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("cells");
        // * marks the best of the row.
        QTest::newRow("payment") << "payment" << QStringList{"1264.14*", "1313.86"};
        QTest::newRow("tied rows mark both") << "payments-made" << QStringList{"360*", "360*"};
        QTest::newRow("interest") << "total-interest" << QStringList{"255085.82*", "272986.70"};
        QTest::newRow("fees: points and fees paid")
            << "total-fees" << QStringList{"5500.00", "0.00*"};
        QTest::newRow("total cost with closing costs")
            << "total-cost" << QStringList{"460585.82*", "472986.70"};
        // 6.874999...: the cent-rounded payment is a hair under the exact one.
        QTest::newRow("APR counts the points") << "apr" << QStringList{"6.77*", "6.87"};
        QTest::newRow("horizon paid") << "horizon-paid" << QStringList{"106187.76*", "110364.24"};
        QTest::newRow("horizon balance")
            << "horizon-balance" << QStringList{"180832.02*", "181937.48"};
        QTest::newRow("over 7 years the plain offer costs less")
            << "horizon-cost" << QStringList{"292519.78", "292301.72*"};
    }
    void figuresAndBest()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, cells);
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        const QList<FigureRow> rows = comparisonRows(comparison);
        const FigureRow *row = rowOf(rows, key);
        QVERIFY(row);
        QCOMPARE(plainCells(row), cells);
    }

    // Fees financed are borrowed, not paid at closing: they are in the total
    // fees once and in the total cost through the payments only. Points are
    // rounded half-up to the cent: 1.125 % of 123,456.78 is 1,388.888775.
    void feesFinancedAndPointsToTheCent_data()
    {
        QTest::addColumn<Offer>("given");
        QTest::addColumn<QString>("totalFees");
        QTest::addColumn<QString>("totalCost");
        Offer financed;
        financed.name = QStringLiteral("Financed");
        financed.loan = {20000000, calc::Frequency::Monthly, 360, 6'000'000};
        financed.fees.financed = 300000;
        QTest::newRow("3,000.00 financed on 200,000.00")
            << financed << QStringLiteral("3000.00") << QStringLiteral("438150.07");
        Offer points;
        points.name = QStringLiteral("Points");
        points.loan = {12345678, calc::Frequency::Monthly, 360, 6'500'000};
        points.fees.pointsMillionths = 1'125'000;
        QTest::newRow("1.125 points on 123,456.78")
            << points << QStringLiteral("1388.89") << QStringLiteral("282308.44");
    }
    void feesFinancedAndPointsToTheCent()
    {
        QFETCH(Offer, given);
        QFETCH(QString, totalFees);
        QFETCH(QString, totalCost);
        const Comparison comparison = compareOffers({given, pointsAgainstPlain[1]}, 7, false);
        const QList<FigureRow> rows = comparisonRows(comparison);
        QCOMPARE(plainCells(rowOf(rows, "total-fees")).first().remove(u'*'), totalFees);
        QCOMPARE(plainCells(rowOf(rows, "total-cost")).first().remove(u'*'), totalCost);
    }

    void costLinesCross()
    {
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        QCOMPARE(comparison.crossings.size(), 1);
        const Crossing &crossing = comparison.crossings.first();
        QCOMPARE(crossing.cheaper, 0);
        QCOMPARE(crossing.dearer, 1);
        QCOMPARE(crossing.afterPayment, std::optional<qint64>(88));
        QCOMPARE(
            crossingSentence(crossing, comparison.offers),
            QStringLiteral("Points becomes cheaper than Plain after payment 88 (7.33 years)."));
    }

    void crossingsAcrossFrequencies()
    {
        // On one time axis, one sentence per pair: the last change, and how
        // many there were; no payment numbers of loans paid at different
        // frequencies, and nothing for the pair whose order never changes.
        const Comparison comparison = compareOffers(mixed, 5, false);
        QStringList sentences;
        for (const Crossing &crossing : comparison.crossings) {
            QVERIFY(!crossing.afterPayment);
            QVERIFY(crossing.years > 0);
            sentences << crossingSentence(crossing, comparison.offers);
        }
        QCOMPARE(
            sentences,
            QStringList({"The cheaper of Monthly and Biweekly changes 77 times; from 19.92 "
                         "years on, Monthly stays cheaper.",
                         "The cheaper of Monthly and Weekly changes 43 times; from 11.17 years "
                         "on, Monthly stays cheaper.",
                         "The cheaper of Biweekly and Weekly changes 49 times; from 3.98 years "
                         "on, Biweekly stays cheaper.",
                         "The cheaper of Biweekly and Quarterly changes 19 times; from 2.27 "
                         "years on, Quarterly stays cheaper.",
                         "The cheaper of Weekly and Quarterly changes 21 times; from 2.52 "
                         "years on, Quarterly stays cheaper."}));
        // No payment number across frequencies, and the count of changes.
        QVERIFY(!comparison.crossings[0].afterPayment);
        QCOMPARE(comparison.crossings[0].changes, 77);
    }

    void crossingInTheOtherLoansTime()
    {
        // The same loan paid monthly with fees and every two weeks without:
        // the costs differ from the start, then the lines cross back and
        // forth between the two loans' payments. One answer, in years.
        Offer biweekly = offer("Biweekly", 20000000, 780, 6500, 0, 0, calc::Frequency::Biweekly);
        const Comparison comparison =
            compareOffers({offer("Monthly", 20000000, 360, 6500, 0, 50000), biweekly}, 5, false);
        QCOMPARE(comparison.crossings.size(), 1);
        QCOMPARE(crossingSentence(comparison.crossings[0], comparison.offers),
                 QStringLiteral("The cheaper of Monthly and Biweekly changes 360 times; from 19.58 "
                                "years on, Biweekly stays cheaper."));
    }

    void refinanceRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("saving") << "saving-per-payment"
                                << QStringList{"current loan", "170.44", "11.68"};
        QTest::newRow("break-even where the cost lines cross")
            << "break-even-payment"
            << QStringList{"current loan", "22", "never: the new loan never costs less"};
        QTest::newRow("simple figure")
            << "simple-break-even" << QStringList{"current loan", "28.16", "770.55"};
        QTest::newRow("stay interest")
            << "stay-interest" << QStringList{"current loan", "219057.44", "219057.44"};
        QTest::newRow("switch cost")
            << "switch-cost" << QStringList{"current loan", "352723.66", "x"};
    }
    void refinanceRows()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, cells);
        const Comparison comparison = compareOffers(refinance, 5, true);
        const QList<FigureRow> rows = comparisonRows(comparison);
        const FigureRow *row = rowOf(rows, key);
        QVERIFY(row);
        QStringList shown = plainCells(row);
        if (cells.last() == u"x")
            shown.last() = QStringLiteral("x");
        QCOMPARE(shown, cells);
    }

    void breakEvenIsTheCrossing_data()
    {
        QTest::addColumn<Offer>("next");
        QTest::addColumn<QString>("breakEven");
        QTest::addColumn<QString>("simple");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("lower rate, same term")
            << refinance[1] << "22"
            << "28.16"
            << "Refi becomes cheaper than Current after payment 22 (1.83 years).";
        QTest::newRow("never cheaper: no saving")
            << refinance[2] << "never: the new loan never costs less"
            << "770.55"
            << "";
        // A higher payment, yet cheaper from payment 13 on: no "no saving".
        QTest::newRow("shorter term, higher payment")
            << offer("Short", 18000000, 180, 6000, 0, 300000) << "13"
            << "does not apply: the payment is not lower"
            << "Short becomes cheaper than Current after payment 13 (1.08 years).";
        QTest::newRow("longer term: cheaper for a while, dearer in the end")
            << offer("Longer", 18000000, 360, 7000, 0, 300000)
            << "never for good: staying costs less in the end"
            << "22.62"
            << "The cheaper of Current and Longer changes 2 times; from 14.67 years on, Current "
               "stays cheaper.";
    }
    void breakEvenIsTheCrossing()
    {
        QFETCH(Offer, next);
        QFETCH(QString, breakEven);
        QFETCH(QString, simple);
        QFETCH(QString, sentence);
        const Comparison comparison = compareOffers({refinance[0], next}, 5, true);
        const QList<FigureRow> rows = comparisonRows(comparison);
        QCOMPARE(plainCells(rowOf(rows, "break-even-payment")).last(), breakEven);
        QCOMPARE(plainCells(rowOf(rows, "simple-break-even")).last(), simple);
        QCOMPARE(comparison.crossings.isEmpty()
                     ? QString()
                     : crossingSentence(comparison.crossings.first(), comparison.offers),
                 sentence);
        // The break-even payment is where the sentence's crossing is.
        if (comparison.refinances[1]->breakEvenPayment) {
            QCOMPARE(comparison.crossings.first().afterPayment,
                     comparison.refinances[1]->breakEvenPayment);
            QCOMPARE(comparison.crossings.first().cheaper, 1);
        }
    }

    void breakEvenAtASavingEqualToTheCostsToTheCent_data()
    {
        QTest::addColumn<QList<schedule::Cents>>("staying");
        QTest::addColumn<QList<schedule::Cents>>("switching");
        QTest::addColumn<qint64>("breakEven");
        // The cost of each loan paid off after payment k, k = 0, 1, ...
        QTest::newRow("equal at payment 2, cheaper from 3")
            << QList<schedule::Cents>{100000, 101000, 102000, 103000}
            << QList<schedule::Cents>{102000, 102500, 102000, 101500} << qint64(2);
        QTest::newRow("equal at payments 1 and 2")
            << QList<schedule::Cents>{100000, 101000, 102000, 103000}
            << QList<schedule::Cents>{101000, 101000, 102000, 102999} << qint64(1);
        QTest::newRow("cheaper without a tie")
            << QList<schedule::Cents>{100000, 101000, 102000, 103000}
            << QList<schedule::Cents>{102000, 101500, 101999, 102000} << qint64(2);
    }

    void breakEvenAtASavingEqualToTheCostsToTheCent()
    {
        QFETCH(QList<schedule::Cents>, staying);
        QFETCH(QList<schedule::Cents>, switching);
        QFETCH(qint64, breakEven);
        OfferFigures current;
        current.costAfter = staying;
        OfferFigures next;
        next.costAfter = switching;
        const Refinance refinance = refinanceOf(current, next);
        QVERIFY(refinance.breakEvenPayment);
        QCOMPARE(*refinance.breakEvenPayment, breakEven);
    }

    void refinanceOfDifferentFrequencies()
    {
        QList<Offer> offers = refinance.mid(0, 2);
        offers[1].loan.frequency = calc::Frequency::Weekly;
        const Comparison comparison = compareOffers(offers, 5, true);
        QVERIFY(comparison.refinances[1]->error.contains(u"different frequencies"));
        QVERIFY(!comparison.refinances[1]->breakEvenPayment);
    }

    void offerWithoutFiguresSaysWhy()
    {
        QList<Offer> offers = pointsAgainstPlain;
        offers[1].fees.pointsMillionths = 100'000'000;
        const Comparison comparison = compareOffers(offers, 5, false);
        const QList<FigureRow> rows = comparisonRows(comparison);
        const FigureRow *apr = rowOf(rows, "apr");
        QVERIFY(apr->cells[1].words.contains(u"nothing financed"));
        QVERIFY(!apr->cells[0].best); // one value is no comparison
    }

    void theStartDateDatesTheAprsFirstPeriod()
    {
        // With only a start date the first payment is a month on: a whole
        // unit-period for the APR, while the APRC counts its 31 days over
        // 365; the same as the APR of the loan dated explicitly.
        Offer dated = pointsAgainstPlain[0];
        dated.conventions.startDate = QDate(2025, 1, 15);
        const OfferFigures undated = figuresOf(pointsAgainstPlain[0], 5);
        const OfferFigures figures = figuresOf(dated, 5);
        QVERIFY2(figures.ok(), qPrintable(figures.error));
        QVERIFY(figures.rates && undated.rates);
        apr::FeeLoan explicitDates{dated.loan, dated.fees, QDate(2025, 1, 15), QDate(2025, 2, 15)};
        const auto expected = apr::loanAprOf(explicitDates);
        QVERIFY(expected);
        QCOMPARE(figures.rates->apr, expected->rates.apr);
        QCOMPARE(figures.rates->aprc, expected->rates.aprc);
        QCOMPARE(figures.rates->apr, undated.rates->apr);
        QVERIFY(figures.rates->aprc != undated.rates->aprc);

        // Actual/365 from the same day: the payment stays, the rows' interest
        // follows the days (January's 31 cost more than 1/12 of a year).
        dated.conventions.dayCount = schedule::DayCount::Actual365;
        const OfferFigures actual = figuresOf(dated, 5);
        QVERIFY2(actual.ok(), qPrintable(actual.error));
        QCOMPARE(actual.payment, undated.payment);
        QVERIFY(actual.schedule->row(0).interest > undated.schedule->row(0).interest);

        // A day count without a start date gives no figures, and says why.
        dated.conventions.startDate = QDate();
        QVERIFY(!figuresOf(dated, 5).ok());
    }

    void csv()
    {
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        const QStringList lines = comparisonCsv(comparison).split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("figure,Points,Plain"));
        QCOMPARE(lines[1], QStringLiteral("payment,1264.14,1313.86"));
        QCOMPARE(comparison.crossings.size(), 1);
        QCOMPARE(comparison.crossings[0].afterPayment, std::optional<qint64>(88));
    }
};

QTEST_GUILESS_MAIN(TestOfferComparison)
#include "tst_OfferComparison.moc"
