// A chart's curves given new points in place: the same curves (titles, in order) take them and
// keep their series, colours and the reference, and the axes end as a chart drawn afresh with the
// new points has them; other curves are refused with nothing changed.

#include "present/LineChart.h"

#include <QChart>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

namespace {

const QList<ChartCurve> kCurves = {
    {QStringLiteral("alpha=0.7"), {{0, 1}, {0.5, 2}, {1, 3}}},
    {QStringLiteral("alpha=0.9"), {{0, 4}, {0.5, 5}, {1, 6}}},
};
const QList<ChartCurve> kReference = {{QStringLiteral("alpha=0.7"), {{0, 0.5}, {1, 2.5}}}};

// The curves moved down by `drop` and along by `shift`.
QList<ChartCurve> moved(double drop, double shift = 0) {
    QList<ChartCurve> curves = kCurves;
    for (ChartCurve& curve : curves)
        for (QPointF& point : curve.points)
            point += QPointF(shift, -drop);
    return curves;
}

struct Ranges {
    double xMin, xMax, yMin, yMax;
    bool operator==(const Ranges&) const = default;
};

Ranges rangesOf(const LineChart& chart) {
    const auto* x = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    const auto* y = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    return {x->min(), x->max(), y->min(), y->max()};
}

struct DrawnChart {
    LineChart chart{LineChart::ValueFormat::GroupedThreeDecimals};
    QList<QLineSeries*> series;

    explicit DrawnChart(const QList<ChartCurve>& curves) {
        chart.resize(640, 480);
        chart.addReferenceCurves(kReference, {Qt::gray}, QStringLiteral("Reference"));
        series = chart.addCurves(curves);
    }
};

} // namespace

class ChartCurvesTest : public QObject {
    Q_OBJECT

private slots:
    void sameCurvesTakeNewPointsInPlace_data() {
        QTest::addColumn<QList<ChartCurve>>("next");
        QTest::newRow("lower") << moved(10);   // below the reference: the old points must go
        QTest::newRow("higher") << moved(-10); // above it all
        QTest::newRow("along") << moved(0, 2); // further along the abscissa
    }

    void sameCurvesTakeNewPointsInPlace() {
        QFETCH(QList<ChartCurve>, next);
        DrawnChart drawn(kCurves);
        const QColor colour = drawn.series[1]->pen().color();
        QVERIFY(drawn.chart.replaceCurves(next));
        QCOMPARE(drawn.chart.curveCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(drawn.chart.curve(i), drawn.series[i]);
            QCOMPARE(drawn.chart.curve(i)->points(), next[i].points);
        }
        QCOMPARE(drawn.series[1]->pen().color(), colour);
        QCOMPARE(drawn.chart.referenceCurveCount(), 1);
        QCOMPARE(rangesOf(drawn.chart), rangesOf(DrawnChart(next).chart));
    }

    void otherCurvesAreRefused_data() {
        QTest::addColumn<QList<ChartCurve>>("other");
        QTest::newRow("fewer") << kCurves.first(1);
        QTest::newRow("more") << (kCurves + kCurves.first(1));
        QList<ChartCurve> renamed = moved(1);
        renamed[1].title = QStringLiteral("alpha=1.1");
        QTest::newRow("another parameter") << renamed;
        QTest::newRow("another order") << QList<ChartCurve>{kCurves[1], kCurves[0]};
    }

    void otherCurvesAreRefused() {
        QFETCH(QList<ChartCurve>, other);
        DrawnChart drawn(kCurves);
        const Ranges before = rangesOf(drawn.chart);
        QVERIFY(!drawn.chart.replaceCurves(other));
        for (int i = 0; i < 2; ++i)
            QCOMPARE(drawn.chart.curve(i)->points(), kCurves[i].points);
        QCOMPARE(rangesOf(drawn.chart), before);
    }
};

QTEST_MAIN(ChartCurvesTest)
#include "ChartCurvesTest.moc"
