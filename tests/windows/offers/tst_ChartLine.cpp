// The chart's lines thinned: a straight run becomes one segment, the
// corners of a staircase stay, and on any curve every dropped point lies
// within the tolerance of the line drawn instead.
#include "windows/offers/ChartLine.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using norvale::offerswindow::simplifiedLine;

namespace {

// The height of the polyline at x (x within its span).
qreal heightAt(const QList<QPointF> &line, qreal x)
{
    for (qsizetype k = 1; k < line.size(); ++k) {
        if (x <= line[k].x()) {
            const QPointF a = line[k - 1];
            const QPointF b = line[k];
            return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        }
    }
    return line.back().y();
}

} // namespace

class TestChartLine : public QObject {
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QList<QPointF>>("kept");
        QTest::newRow("straight") << QList<QPointF>{{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}}
                                  << QList<QPointF>{{0, 0}, {8, 4}};
        QTest::newRow("two points") << QList<QPointF>{{0, 0}, {2, 5}}
                                    << QList<QPointF>{{0, 0}, {2, 5}};
        QTest::newRow("staircase")
            << QList<QPointF>{{0, 0}, {2, 0}, {4, 0}, {6, 10}, {8, 10}, {10, 10}, {12, 20}}
            << QList<QPointF>{{0, 0}, {4, 0}, {6, 10}, {10, 10}, {12, 20}};
        QTest::newRow("a bump within tolerance")
            << QList<QPointF>{{0, 0}, {2, 0.2}, {4, 0}} << QList<QPointF>{{0, 0}, {4, 0}};
        QTest::newRow("a bump beyond it")
            << QList<QPointF>{{0, 0}, {2, 1}, {4, 0}} << QList<QPointF>{{0, 0}, {2, 1}, {4, 0}};
    }
    void shapes()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<QPointF>, kept);
        QCOMPARE(simplifiedLine(points, 0.25), kept);
    }

    void everyDroppedPointStaysClose()
    {
        QRandomGenerator random(20261217);
        for (int curve = 0; curve < 200; ++curve) {
            QList<QPointF> points;
            qreal y = 0;
            const qreal bend = random.bounded(3.0);
            for (int k = 0; k <= 300; ++k) {
                // Smooth rises, steps and noise, as cost lines have them.
                y += bend * std::sqrt(k + 1.0) / 10 + (random.bounded(20) == 0 ? 15 : 0) +
                     random.bounded(0.3);
                points.append(QPointF(2.0 * k, 400 - y));
            }
            const QList<QPointF> kept = simplifiedLine(points, 0.25);
            QCOMPARE(kept.front(), points.front());
            QCOMPARE(kept.back(), points.back());
            QVERIFY(kept.size() < points.size());
            for (const QPointF &point : points) {
                QVERIFY2(std::abs(heightAt(kept, point.x()) - point.y()) <= 0.25 + 1e-9,
                         qPrintable(QStringLiteral("curve %1 at x %2").arg(curve).arg(point.x())));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestChartLine)
#include "tst_ChartLine.moc"
