// The 95 % bands beneath a line chart's curves: each band's area in its curve's colour at the
// bands' alpha between its ends and nowhere else, broken where an end has no value, on screen and
// in saved pictures; the axes span the bands; the bands go with clearCurveBands, a freed curve
// and replaceCurves, but not with the reference; bands given ahead of their curves wait for them;
// the read-out adds a band's ends to its value.

#include "present/LineChart.h"
#include "present/NumberAxis.h"
#include "support/ChartPictureProbes.h"
#include "support/PolygonArea.h"

#include <QChart>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double kAbscissae[] = {0, 0.25, 0.5, 0.75, 1};

// y = offset + 2 x at the abscissae.
QList<QPointF> line(double offset) {
    QList<QPointF> points;
    for (double x : kAbscissae)
        points << QPointF(x, offset + 2 * x);
    return points;
}

const QList<ChartCurve> kCurves = {
    {QStringLiteral("alpha=0.7"), line(1)},
    {QStringLiteral("alpha=0.9"), line(4)},
};
// Level between the bands, clear of every pixel sampled.
const QList<ChartCurve> kReference = {{QStringLiteral("alpha=0.7"), {{0, 3.5}, {1, 3.5}}}};

// Half a unit either side of each curve, apart from the first's upper end, which has no value at
// Mach 0.5, and the second's, which widens to 8 at Mach 1, above every curve (6 at most).
QList<CurveBand> bands() {
    CurveBand first{line(0.5), line(1.5)};
    first.upper[2].setY(kNoValue);
    CurveBand second{line(3.5), line(4.5)};
    second.upper[4].setY(8);
    return {first, second};
}

QColor blend(QColor under, QColor over, int alpha) {
    const double a = alpha / 255.0;
    return QColor::fromRgbF(under.redF() * (1 - a) + over.redF() * a,
                            under.greenF() * (1 - a) + over.greenF() * a,
                            under.blueF() * (1 - a) + over.blueF() * a);
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// A chart in a window of its own with the reference, the two curves and their bands, reading
// out specific thrust in British units.
struct BandedChart {
    LineChart chart{LineChart::ValueFormat::GroupedThreeDecimals};
    QList<QLineSeries*> series;

    BandedChart() {
        chart.resize(640, 480);
        chart.setReadoutFormat({QStringLiteral("F/mo")}, QStringLiteral("Mo"));
        chart.addReferenceCurves(kReference, {Qt::gray}, QStringLiteral("Reference"));
        series = chart.addCurves(kCurves);
        chart.setCurveBands(bands());
    }

    // Where a value lies in the viewport's pixels, as the chart maps it.
    QPoint onScreen(QPointF value) const {
        const QPointF inChart = chart.chart()->mapToPosition(value, series[0]);
        return chart.viewportTransform().map(chart.chart()->mapToScene(inChart)).toPoint();
    }

    int pathItems() const { return pathItemsOf(chart); }
    static int pathItemsOf(const LineChart& chart) {
        int count = 0;
        for (QGraphicsItem* item : chart.scene()->items())
            count += qgraphicsitem_cast<QGraphicsPathItem*>(item) != nullptr;
        return count;
    }
};

enum class Removal { ClearCurveBands, FreeFirstCurve, FreeLastCurve, ReplaceCurves };

} // namespace

class CurveBandsTest : public QObject {
    Q_OBJECT

private slots:
    void polygonsBreakWhereAnEndHasNoValue_data() {
        QTest::addColumn<CurveBand>("band");
        QTest::addColumn<QList<int>>("corners"); // of each polygon
        const CurveBand full{line(0), line(1)};
        CurveBand broken = full;
        broken.lower[2].setY(kNoValue);
        CurveBand isolated = full;
        isolated.upper[1].setY(std::numeric_limits<double>::infinity());
        isolated.upper[3].setY(kNoValue);
        CurveBand descending = full;
        std::reverse(descending.lower.begin(), descending.lower.end());
        std::reverse(descending.upper.begin(), descending.upper.end());
        QTest::newRow("all ends finite") << full << QList{10};
        QTest::newRow("a lower end without a value") << broken << QList{4, 4};
        QTest::newRow("runs of one point have no area") << isolated << QList<int>{};
        QTest::newRow("abscissae descending") << descending << QList{10};
        QTest::newRow("fewer upper ends than lower")
            << CurveBand{line(0), line(1).first(3)} << QList{6};
        QTest::newRow("no points") << CurveBand{} << QList<int>{};
    }

    void polygonsBreakWhereAnEndHasNoValue() {
        QFETCH(CurveBand, band);
        QFETCH(QList<int>, corners);
        const PlotFrame frame{QRectF(100, 50, 400, 200), 0, 1, 0, 4};
        const QList<QPolygonF> polygons = bandPolygons(band, frame);
        QList<int> counted;
        for (const QPolygonF& polygon : polygons) {
            counted << int(polygon.size());
            QVERIFY(doubleArea(polygon) > 0);
        }
        QCOMPARE(counted, corners);
    }

    // The picture on screen (the viewport grabbed, which paints as the screen does), sampled at
    // values the chart maps to pixels, against the same chart with its bands cleared, which keeps
    // the axes: inside a band the pixel is the one beneath with the curve's colour laid over it
    // at the bands' alpha; elsewhere it is the one beneath.
    void bandsReachTheScreenBetweenTheirEnds_data() {
        QTest::addColumn<QPointF>("value");
        QTest::addColumn<int>("band"); // -1: none
        QTest::newRow("above the first curve") << QPointF(0.125, 1.5) << 0;
        QTest::newRow("below the first curve") << QPointF(0.875, 2.5) << 0;
        QTest::newRow("above the first band") << QPointF(0.125, 2.05) << -1;
        QTest::newRow("below the first band") << QPointF(0.875, 1.95) << -1;
        QTest::newRow("where the first band has no value, above") << QPointF(0.5, 2.25) << -1;
        QTest::newRow("where the first band has no value, below") << QPointF(0.5, 1.75) << -1;
        QTest::newRow("the second band's wide end") << QPointF(0.9, 6.8) << 1;
        QTest::newRow("above the second band's wide end") << QPointF(0.9, 7.6) << -1;
        QTest::newRow("between the bands") << QPointF(0.375, 3.0) << -1;
    }

    void bandsReachTheScreenBetweenTheirEnds() {
        QFETCH(QPointF, value);
        QFETCH(int, band);
        BandedChart drawn;
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        const QPoint pixel = drawn.onScreen(value);
        const QColor withBands = onScreen(drawn.chart).pixelColor(pixel);
        drawn.chart.clearCurveBands();
        const QImage without = onScreen(drawn.chart);
        const QColor beneath = without.pixelColor(pixel);
        const QColor expected =
            band < 0 ? beneath : blend(beneath, drawn.series[band]->color(), CurveBands::alpha());
        QVERIFY2(distance(withBands, expected) <= 6,
                 qPrintable(QStringLiteral("%1 instead of %2 (beneath %3)")
                                .arg(withBands.name(), expected.name(), beneath.name())));
    }

    // Each curve stays drawn over its band: one of the pixels about a point of the curve is
    // nearer the curve's own colour than the band's, as a line of one pixel at least half covers
    // one of them.
    void curvesShowOverTheirBands() {
        BandedChart drawn;
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        const QImage image = onScreen(drawn.chart);
        for (int curve = 0; curve < 2; ++curve) {
            const QColor colour = drawn.series[curve]->color();
            const QPoint at = drawn.onScreen(kCurves[curve].points[1]);
            const QColor bandOnly =
                blend(image.pixelColor(at + QPoint(0, 6)), colour, CurveBands::alpha());
            int nearest = distance(bandOnly, colour);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    nearest =
                        std::min(nearest, distance(image.pixelColor(at + QPoint(dx, dy)), colour));
            QVERIFY(nearest < distance(bandOnly, colour) / 2);
        }
    }

    void axesSpanTheBands() {
        BandedChart drawn;
        QCOMPARE(drawn.chart.leftAxis()->min(), 0.5); // the first band's lower end at Mach 0
        QCOMPARE(drawn.chart.leftAxis()->max(), 8.0); // the second's upper end at Mach 1
        QCOMPARE(drawn.chart.bottomAxis()->min(), 0.0);
        QCOMPARE(drawn.chart.bottomAxis()->max(), 1.0);
    }

    void bandsGoWithTheirCurves_data() {
        QTest::addColumn<Removal>("removal");
        QTest::newRow("clearCurveBands") << Removal::ClearCurveBands;
        QTest::newRow("the first curve freed") << Removal::FreeFirstCurve;
        QTest::newRow("the last curve freed") << Removal::FreeLastCurve;
        QTest::newRow("replaceCurves") << Removal::ReplaceCurves;
    }

    void bandsGoWithTheirCurves() {
        QFETCH(Removal, removal);
        BandedChart drawn;
        drawn.chart.clearCurveBands();
        const int withoutBands = drawn.pathItems();
        drawn.chart.setCurveBands(bands());
        QCOMPARE(drawn.chart.curveBandCount(), 2);
        QCOMPARE(drawn.pathItems(), withoutBands + 2); // one per colour

        switch (removal) {
        case Removal::ClearCurveBands:
            drawn.chart.clearCurveBands();
            break;
        case Removal::FreeFirstCurve:
            drawn.chart.freeCurve(drawn.series[0]);
            break;
        case Removal::FreeLastCurve:
            drawn.chart.freeCurve(drawn.series[1]);
            break;
        case Removal::ReplaceCurves: {
            QVERIFY(drawn.chart.replaceCurves(kCurves));
            // The axes as the curves alone span them: 1 to 6.
            QCOMPARE(drawn.chart.leftAxis()->min(), 1.0);
            QCOMPARE(drawn.chart.leftAxis()->max(), 6.0);
            break;
        }
        }
        QCOMPARE(drawn.chart.curveBandCount(), 0);
        QVERIFY(drawn.chart.curveBands().isEmpty());
        QCOMPARE(drawn.pathItems(), withoutBands);
    }

    // The reference's going frees its legend entry, a curve of the chart's but none of the study's.
    void bandsStayWhenTheReferenceGoes() {
        BandedChart drawn;
        drawn.chart.clearReference();
        QCOMPARE(drawn.chart.curveBandCount(), 2);
        QCOMPARE(drawn.chart.curveBands()[1].upper, bands()[1].upper);
    }

    // Given ahead of the curves, as a drawing may give them so that the curves are laid out once,
    // the bands take their curves' colours as the curves come; the axes span them from the start.
    void bandsAheadOfTheirCurvesWaitForThem() {
        LineChart chart{LineChart::ValueFormat::GroupedThreeDecimals};
        chart.resize(640, 480);
        const int withoutBands = BandedChart::pathItemsOf(chart);
        chart.setCurveBands(bands());
        QCOMPARE(chart.curveBandCount(), 2);
        QCOMPARE(BandedChart::pathItemsOf(chart), withoutBands); // no colour yet
        chart.addCurves(kCurves.first(1));
        QCOMPARE(BandedChart::pathItemsOf(chart), withoutBands + 1);
        chart.addCurves(kCurves.mid(1));
        QCOMPARE(BandedChart::pathItemsOf(chart), withoutBands + 2);
        QCOMPARE(chart.leftAxis()->min(), 0.5);
        QCOMPARE(chart.leftAxis()->max(), 8.0);
        QCOMPARE(chart.curveBands()[1].upper, bands()[1].upper);
    }

    // Right starts the read-out at the first point of the study's first curve, Up goes to the
    // next curve; the first curve's third point has no upper end.
    void readoutAddsTheBandAfterTheValue_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        const int right = Qt::Key_Right, up = Qt::Key_Up;
        QTest::newRow("a point with a band")
            << QList{right, right}
            << QStringLiteral("alpha=0.7   Mo = 0.25   F/mo = 1.50 lbf.s/lbm (95 %: 1.00 "
                              "\u2013 2.00)");
        QTest::newRow("a point whose band has no upper end")
            << QList{right, right, right}
            << QStringLiteral("alpha=0.7   Mo = 0.5   F/mo = 2.00 lbf.s/lbm");
        QTest::newRow("the wide end of the second band")
            << QList{int(Qt::Key_End), up}
            << QStringLiteral("alpha=0.9   Mo = 1   F/mo = 6.00 lbf.s/lbm (95 %: 5.50 \u2013 "
                              "8.00)");
    }

    void readoutAddsTheBandAfterTheValue() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, text);
        BandedChart drawn;
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        for (int key : keys)
            QTest::keyClick(&drawn.chart, Qt::Key(key));
        QCOMPARE(drawn.chart.readoutText(), text);
    }

    // A band over part of the samples says how many gave the point no value.
    void readoutSaysTheShareWithoutAValue() {
        BandedChart drawn;
        QList<CurveBand> shared = bands();
        shared[0].withoutValue = {0, 0.25, 0, 0, 0};
        drawn.chart.setCurveBands(shared);
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        QTest::keyClick(&drawn.chart, Qt::Key_Right);
        QCOMPARE(
            drawn.chart.readoutText(),
            QStringLiteral("alpha=0.7   Mo = 0   F/mo = 1.00 lbf.s/lbm (95 %: 0.50 \u2013 1.50)"));
        QTest::keyClick(&drawn.chart, Qt::Key_Right);
        QCOMPARE(drawn.chart.readoutText(),
                 QStringLiteral("alpha=0.7   Mo = 0.25   F/mo = 1.50 lbf.s/lbm (95 %: 1.00 \u2013 "
                                "2.00; no value in 25 % of the samples)"));
    }

    // While the chart has bands, the legend's last entry names them in their translucent fill,
    // shown however many curves crowd out the others; the study's curves stay as they count.
    void bandsHaveALegendEntryWhileTheyAreShown() {
        const auto bandEntries = [](const LineChart& chart) {
            QList<QLegendMarker*> entries;
            for (QLegendMarker* marker : chart.chart()->legend()->markers())
                if (marker->label() == LineChart::bandLegendTitle())
                    entries << marker;
            return entries;
        };
        BandedChart drawn;
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        QCOMPARE(drawn.chart.curveCount(), 2);
        QCOMPARE(drawn.chart.curve(1), drawn.series[1]);
        const QList<QLegendMarker*> entries = bandEntries(drawn.chart);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(drawn.chart.chart()->legend()->markers().last(), entries.first());
        QVERIFY(entries.first()->isVisible());
        QCOMPARE(entries.first()->brush().color().alpha(), CurveBands::alpha());
        drawn.chart.clearCurveBands();
        QVERIFY(bandEntries(drawn.chart).isEmpty());
        QCOMPARE(drawn.chart.curveCount(), 2);

        // Bands ahead of sixty curves, more than the legend has room for.
        LineChart crowded{LineChart::ValueFormat::GroupedThreeDecimals};
        crowded.resize(640, 480);
        QList<ChartCurve> many;
        QList<CurveBand> manyBands;
        for (int i = 0; i < 60; ++i) {
            many << ChartCurve{QStringLiteral("alpha=%1").arg(i), line(i)};
            manyBands << CurveBand{line(i - 0.5), line(i + 0.5)};
        }
        crowded.setCurveBands(manyBands);
        crowded.addCurves(many);
        crowded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&crowded));
        QCOMPARE(crowded.curveCount(), 60);
        QCOMPARE(crowded.curve(59)->name(), QStringLiteral("alpha=59"));
        const QList<QLegendMarker*> crowdedEntries = bandEntries(crowded);
        QCOMPARE(crowdedEntries.size(), 1);
        QVERIFY(crowdedEntries.first()->isVisible());
        QVERIFY(!crowded.chart()->legend()->markers().at(59)->isVisible());
        crowded.freeCurve(crowded.curve(0));
        QVERIFY(bandEntries(crowded).isEmpty());
    }

    // Saved pictures render the chart's scene, bands included: a PNG has the band's pixel as the
    // screen shows it, SVG and PDF fill with the bands' alpha (60 / 255); none of it once the
    // bands are cleared.
    void savedPicturesShowTheBands_data() {
        QTest::addColumn<ChartFileKind>("kind");
        QTest::newRow("PNG") << ChartFileKind::Png;
        QTest::newRow("SVG") << ChartFileKind::Svg;
        QTest::newRow("PDF") << ChartFileKind::Pdf;
    }

    void savedPicturesShowTheBands() {
        QFETCH(ChartFileKind, kind);
        BandedChart drawn;
        drawn.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawn.chart));
        const QPoint inBand = drawn.onScreen({0.125, 1.5});
        const QColor bandOnScreen = onScreen(drawn.chart).pixelColor(inBand);
        const QColor colour = drawn.series[0]->color();
        const QByteArray opacity = QByteArray::number(CurveBands::alpha() / 255.0, 'f', 6);
        auto showsBand = [&](const QByteArray& picture) {
            switch (kind) {
            case ChartFileKind::Png:
                return distance(QImage::fromData(picture).pixelColor(inBand), bandOnScreen) <= 6;
            case ChartFileKind::Svg:
                return picture.contains("fill=\"" + colour.name().toLatin1() +
                                        "\" fill-opacity=\"" + opacity + "\"");
            default:
                return picture.contains("/ca " + opacity);
            }
        };
        QVERIFY(showsBand(saved(drawn.chart, kind)));
        drawn.chart.clearCurveBands();
        QVERIFY(!showsBand(saved(drawn.chart, kind)));
    }
};

QTEST_MAIN(CurveBandsTest)
#include "CurveBandsTest.moc"
