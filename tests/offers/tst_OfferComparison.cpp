// Offers compared: the figures of an offer with points against one
// without, each row's best, where the cost lines cross, the horizon, and
// the refinance break-even (also where it never comes). Expected figures
// from reference.py beside this test.
#include "calculator/offers/ComparisonTable.h"
#include "calculator/offers/ComparisonText.h"

#include <QTest>

using namespace norvale;
using namespace norvale::offers;

namespace {

// Builds a monthly offer from compact test units. The rate is in thousandths of a percent (6500 is
// 6.5 %) and the points in thousandths of a point (2000 is 2 points); each is scaled by 1000 to
// millionths. paid is the closing fee in cents.
Offer offer(const QString &name, qint64 amount, qint64 count, qint64 rate, qint64 points = 0,
            qint64 paid = 0)
{
    Offer made;
    made.name = name;
    made.loan = {amount, calc::Frequency::Monthly, count, rate * 1000};
    made.fees.pointsMillionths = points * 1000;
    made.fees.paidAtClosing = paid;
    return made;
}

// Linear search by row key. The pointer points into rows, so it is valid only while that list
// lives. The result is null when no row has the key, and callers QVERIFY it.
const FigureRow *rowOf(const QList<FigureRow> &rows, const QString &key)
{
    for (const FigureRow &row : rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Renders each cell as plain text and appends "*" to any cell marked best, so one string list
// shows both the values and the best marks.
QStringList plainCells(const FigureRow *row)
{
    QStringList texts;
    for (const FigureCell &cell : row->cells)
        texts << plainCellText(cell, row->kind) + (cell.best ? QStringLiteral("*") : QString());
    return texts;
}

// The same 200,000.00 over 360 months: 6.5 % with 2 points and 1,500.00 closing fees, against
// 6.875 % with no fees. The fees therefore total 4,000.00 + 1,500.00 = 5,500.00.
const QList<Offer> pointsAgainstPlain{offer("Points", 20000000, 360, 6500, 2000, 150000),
                                      offer("Plain", 20000000, 360, 6875)};
// The first offer serves as the current loan when compareOffers is called with true. Refi pays 1
// point plus 3,000.00 to save on the rate, and Dear pays 9,000.00 for a much smaller saving.
const QList<Offer> refinance{offer("Current", 18000000, 300, 7500),
                             offer("Refi", 18000000, 300, 6000, 1000, 300000),
                             offer("Dear", 18000000, 300, 7400, 0, 900000)};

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
        // Equal values in a row mark every tied cell as best, not just the first.
        QTest::newRow("tied rows mark both") << "payments-made" << QStringList{"360*", "360*"};
        QTest::newRow("interest") << "total-interest" << QStringList{"255085.82*", "272986.70"};
        QTest::newRow("fees: points and fees paid")
            << "total-fees" << QStringList{"5500.00", "0.00*"};
        // Total cost is the amount plus interest plus fees: 200000.00 + 255085.82 + 5500.00 =
        // 460585.82.
        QTest::newRow("total cost with closing costs")
            << "total-cost" << QStringList{"460585.82*", "472986.70"};
        // 6.874999...: the cent-rounded payment is a hair under the exact one.
        QTest::newRow("APR counts the points") << "apr" << QStringList{"6.77*", "6.87"};
        QTest::newRow("horizon paid") << "horizon-paid" << QStringList{"106187.76*", "110364.24"};
        QTest::newRow("horizon balance")
            << "horizon-balance" << QStringList{"180832.02*", "181937.48"};
        // Horizon cost is what is paid over 84 payments, plus fees, plus the balance left. For
        // Points that is 106187.76 + 5500.00 + 180832.02 = 292519.78.
        QTest::newRow("over 7 years the plain offer costs less")
            << "horizon-cost" << QStringList{"292519.78", "292301.72*"};
    }
    void figuresAndBest()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, cells);
        // The arguments are the offers, the horizon in years, and whether the first offer is a
        // current loan.
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        const QList<FigureRow> rows = comparisonRows(comparison);
        const FigureRow *row = rowOf(rows, key);
        QVERIFY(row);
        QCOMPARE(plainCells(row), cells);
    }

    void costLinesCross()
    {
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        QCOMPARE(comparison.crossings.size(), 1);
        const Crossing &crossing = comparison.crossings.first();
        // cheaper and dearer are indexes into comparison.offers, so 0 is Points and 1 is Plain.
        QCOMPARE(crossing.cheaper, 0);
        QCOMPARE(crossing.dearer, 1);
        // Payment 88 is 88 / 12 = 7.33 years, just past the 84 payments of the 7-year horizon.
        // That is why the horizon-cost row still favours Plain.
        QCOMPARE(crossing.afterPayment, 88LL);
        QCOMPARE(
            crossingSentence(crossing, comparison.offers),
            QStringLiteral("Points becomes cheaper than Plain after payment 88 (7.33 years)."));
    }

    void crossingsAcrossFrequencies()
    {
        // The same loan paid every two weeks against monthly: compared in
        // time, not payment by payment, so the cheaper one never "crosses"
        // just because it has more payments.
        Offer biweekly = offer("Biweekly", 20000000, 780, 6500);
        biweekly.loan.frequency = calc::Frequency::Biweekly;
        const Comparison comparison =
            compareOffers({offer("Monthly", 20000000, 360, 6500), biweekly}, 5, false);
        // Any crossing that is reported must lie at a positive time. The biweekly offer also pays
        // less interest overall, as the check after the loop confirms.
        for (const Crossing &crossing : comparison.crossings)
            QVERIFY2(crossing.years > 0, qPrintable(crossingSentence(crossing, comparison.offers)));
        QVERIFY(comparison.figures[1].totalInterest < comparison.figures[0].totalInterest);
    }

    void refinanceRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("cells");
        // The first column is the current loan itself, so it shows a label instead of a figure.
        // The savings are the current payment minus each new payment.
        QTest::newRow("saving") << "saving-per-payment"
                                << QStringList{"current loan", "170.44", "11.68"};
        QTest::newRow("break-even from the schedules")
            << "break-even-payment"
            << QStringList{"current loan", "29", "never within the new loan's term"};
        // Simple break-even is costs divided by the saving per payment. Refi: (1 % of 180000.00 +
        // 3000.00) / 170.44 = 4800 / 170.44 = 28.16. Dear: 9000 / 11.68 = 770.55, more than its
        // 300 payments.
        QTest::newRow("simple figure")
            << "simple-break-even" << QStringList{"current loan", "28.16", "770.55"};
        // The cost of staying belongs to the current loan alone, so every column shows the same
        // value.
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
        // An expected "x" in the last cell masks that cell, so it is not compared.
        if (cells.last() == u"x")
            shown.last() = QStringLiteral("x");
        QCOMPARE(shown, cells);
    }

    void refinanceOfDifferentFrequencies()
    {
        // Only Current and Refi are kept. Refi is paid weekly against the monthly current loan,
        // which must give an error and no break-even payment.
        QList<Offer> offers = refinance.mid(0, 2);
        offers[1].loan.frequency = calc::Frequency::Weekly;
        const Comparison comparison = compareOffers(offers, 5, true);
        QVERIFY(comparison.refinances[1]->error.contains(u"different frequencies"));
        QVERIFY(!comparison.refinances[1]->breakEvenPayment);
    }

    void offerWithoutFiguresSaysWhy()
    {
        QList<Offer> offers = pointsAgainstPlain;
        // 100'000'000 millionths is 100 points, so the points equal the whole amount and the offer
        // finances nothing.
        offers[1].fees.pointsMillionths = 100'000'000;
        const Comparison comparison = compareOffers(offers, 5, false);
        const QList<FigureRow> rows = comparisonRows(comparison);
        const FigureRow *apr = rowOf(rows, "apr");
        QVERIFY(apr->cells[1].words.contains(u"nothing financed"));
        // Only one offer has an APR left, so neither cell may be marked best.
        QVERIFY(!apr->cells[0].best); // one value is no comparison
    }

    void csvAndJson()
    {
        const Comparison comparison = compareOffers(pointsAgainstPlain, 7, false);
        // The CSV carries plain numbers, with no currency sign, no grouping and no best mark,
        // under a header naming each offer.
        const QStringList lines = comparisonCsv(comparison).split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("figure,Points,Plain"));
        QCOMPARE(lines[1], QStringLiteral("payment,1264.14,1313.86"));
        const QString json = comparisonJson(comparison);
        // The JSON carries the crossing's payment number as an integer under a snake_case key.
        QVERIFY(json.contains(u"\"after_payment\": 88"));
        QVERIFY(json.contains(u"\"apr\": 6.77"));
    }
};

// The comparison is computed without widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestOfferComparison)
#include "tst_OfferComparison.moc"
