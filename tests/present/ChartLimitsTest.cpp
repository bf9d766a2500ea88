// Limits drawn on the charts: on the carpet, each boundary a dark line at its points with the
// breaking side hatched and the other side clear, its text beside it, marked points read out
// under their names; on a line chart, a level line at the limit's value that the axes span. On
// screen and in saved pictures; gone once cleared.

#include "analysis/LimitContours.h"
#include "present/CarpetChart.h"
#include "present/LineChart.h"
#include "present/NumberAxis.h"
#include "results/CarpetLines.h"
#include "support/ChartPictureProbes.h"

#include <QChart>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A made-up study over both variables, Mo 0 to 0.8 and alpha 1 to 3 in five points each, with
// F/mo = 10 + 20 Mo + 2 alpha, S = 1 + alpha - Mo / 2 and M19 = 2 Mo. M19 <= 1 then holds up to
// Mo = 0.5, halfway between the grid's Mo 0.4 and 0.6, where the carpet's straight segments give
// the boundary F/mo = 20 + 2 alpha and S = 0.75 + alpha: the points (22, 1.75), (23, 2.25),
// (24, 2.75), (25, 3.25) and (26, 3.75).
std::unique_ptr<AnalysisState> carpetStudy() {
    auto s = std::make_unique<AnalysisState>();
    s->loop1count = 5;
    s->loop2count = 5;
    for (int i = 0; i < 5; ++i) {
        s->moaxis[i] = 0.2 * i;
        s->alphaaxis[i] = 1 + 0.5 * i;
    }
    for (int k = 0; k < 5; ++k)
        for (int l = 0; l < 5; ++l) {
            const double mo = s->moaxis[l], alpha = s->alphaaxis[k];
            s->gridfmo[k][l] = 10 + 20 * mo + 2 * alpha;
            s->grids[k][l] = 1 + alpha - mo / 2;
            s->gridm19[k][l] = 2 * mo;
        }
    return s;
}

constexpr QPointF kOnBoundary{24, 2.75};
constexpr QPointF kBoundaryEnds[] = {{22, 1.75}, {26, 3.75}};
// A node that breaks M19 <= 1 (Mo 0.8, alpha 2), on the side to hatch.
constexpr QPointF kBreakingNode{30, 2.6};

bool dark(QColor colour) {
    return colour.red() < 0x70 && colour.green() < 0x70 && colour.blue() < 0x70;
}

// Whether a pixel next to the one holding `at` is dark: a line two pixels wide through a point
// covers one of them in full, whichever way it runs.
bool darkNear(const QImage& image, QPointF at) {
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dark(image.pixelColor(pixel + QPoint(dx, dy))))
                return true;
    return false;
}

template <class Item> QList<Item*> itemsOf(const LineChart& chart) {
    QList<Item*> found;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* typed = qgraphicsitem_cast<Item*>(item))
            found << typed;
    return found;
}

QStringList visibleTexts(const LineChart& chart) {
    QStringList texts;
    for (QGraphicsSimpleTextItem* item : itemsOf<QGraphicsSimpleTextItem>(chart))
        if (item->isVisible())
            texts << item->text();
    return texts;
}

// Pixels that differ between two pictures within `radius` of `centre`.
int changedAround(const QImage& before, const QImage& after, QPoint centre, int radius) {
    int changed = 0;
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            changed +=
                before.pixel(centre + QPoint(dx, dy)) != after.pixel(centre + QPoint(dx, dy));
    return changed;
}

// The carpet of the made-up study in a window of its own, M19 <= 1 drawn over it.
struct LimitedCarpet {
    std::unique_ptr<AnalysisState> s = carpetStudy();
    CarpetChart chart;
    const FigureLimit limit = parseFigureLimit("M19<=1");

    LimitedCarpet() {
        chart.resize(640, 480);
        drawCarpet();
        chart.setLimits({carpetLimit(limitBoundary(*s, StudyMode::Both, limit))});
    }

    void drawCarpet() { chart.draw(carpetLines(*s, StudyMode::Both, "."), {}, false, {}); }

    QPoint toScreen(QPointF value) const {
        const QPointF inChart = chart.chart()->mapToPosition(value, chart.curve(0));
        return chart.viewportTransform().map(chart.chart()->mapToScene(inChart)).toPoint();
    }
    QPointF toScreenF(QPointF value) const {
        const QPointF inChart = chart.chart()->mapToPosition(value, chart.curve(0));
        return chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
    }
    // The pixel `distance` off the boundary at kOnBoundary, on the side of kBreakingNode or the
    // other.
    QPoint offBoundary(double distance, bool breakingSide) const {
        const QPointF along = toScreenF(kBoundaryEnds[1]) - toScreenF(kBoundaryEnds[0]);
        QPointF normal(-along.y(), along.x());
        normal /= std::hypot(normal.x(), normal.y());
        const QPointF at = toScreenF(kOnBoundary);
        if (QPointF::dotProduct(normal, toScreenF(kBreakingNode) - at) < 0)
            normal = -normal;
        return (at + normal * (breakingSide ? distance : -distance)).toPoint();
    }
};

} // namespace

class ChartLimitsTest : public QObject {
    Q_OBJECT

private slots:
    // The boundary's points, and the middle of a segment, are dark against the carpet drawn
    // without the limit.
    void carpetDrawsTheBoundaryAtItsPoints_data() {
        QTest::addColumn<QPointF>("value");
        QTest::newRow("a boundary point") << kOnBoundary;
        QTest::newRow("midway along a segment") << QPointF(24.5, 3.0);
        QTest::newRow("near the end at alpha 1") << QPointF(22.5, 2.0);
    }

    void carpetDrawsTheBoundaryAtItsPoints() {
        QFETCH(QPointF, value);
        LimitedCarpet carpet;
        carpet.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carpet.chart));
        QVERIFY(darkNear(onScreen(carpet.chart), carpet.toScreenF(value)));
    }

    // The hatch is a pattern of thin strokes: a patch beside the line on the breaking side has
    // some of them, one on the other side none, against the carpet without the limit.
    void carpetHatchesTheBreakingSideOnly() {
        LimitedCarpet carpet;
        carpet.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carpet.chart));
        const QImage limited = onScreen(carpet.chart);
        carpet.chart.clearLimits();
        const QImage clear = onScreen(carpet.chart);
        const double middle = CarpetLimitDrawing::bandWidth() / 2 + 1;
        QVERIFY(changedAround(clear, limited, carpet.offBoundary(middle, true), 2) >= 2);
        QCOMPARE(changedAround(clear, limited, carpet.offBoundary(middle, false), 2), 0);
        // Past the band the breaking side is clear too.
        QCOMPARE(changedAround(clear, limited,
                               carpet.offBoundary(CarpetLimitDrawing::bandWidth() + 4, true), 2),
                 0);
    }

    // The limit's text stands within the plot beside the line, clear of the hatch.
    void carpetLabelsTheLimit() {
        LimitedCarpet carpet;
        carpet.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carpet.chart));
        QVERIFY(visibleTexts(carpet.chart).contains(QStringLiteral("M19 \u2264 1")));
        for (QGraphicsSimpleTextItem* item : itemsOf<QGraphicsSimpleTextItem>(carpet.chart)) {
            if (item->text() != QStringLiteral("M19 \u2264 1"))
                continue;
            const QRectF label = item->sceneBoundingRect();
            QVERIFY(carpet.chart.chart()
                        ->mapRectToScene(carpet.chart.chart()->plotArea())
                        .contains(label));
            const QPointF end = carpet.chart.chart()->mapToScene(
                carpet.chart.chart()->mapToPosition(kBoundaryEnds[0], carpet.chart.curve(0)));
            const QPointF otherEnd = carpet.chart.chart()->mapToScene(
                carpet.chart.chart()->mapToPosition(kBoundaryEnds[1], carpet.chart.curve(0)));
            const double near = std::min(QLineF(label.center(), end).length(),
                                         QLineF(label.center(), otherEnd).length());
            QVERIFY2(near < 60, qPrintable(QString::number(near)));
        }
    }

    void clearingTakesTheLimitsOff_data() {
        QTest::addColumn<bool>("redraw"); // a new drawing in place of clearLimits
        QTest::newRow("clearLimits") << false;
        QTest::newRow("draw") << true;
    }

    void clearingTakesTheLimitsOff() {
        QFETCH(bool, redraw);
        LimitedCarpet carpet;
        const int paths = int(itemsOf<QGraphicsPathItem>(carpet.chart).size());
        QCOMPARE(carpet.chart.limits().size(), 1);
        if (redraw)
            carpet.drawCarpet();
        else
            carpet.chart.clearLimits();
        QVERIFY(carpet.chart.limits().isEmpty());
        QCOMPARE(itemsOf<QGraphicsPathItem>(carpet.chart).size(), paths - 2); // line and hatch
        QVERIFY(!visibleTexts(carpet.chart).contains(QStringLiteral("M19 \u2264 1")));
    }

    // Without a drawing a carpet keeps no limits and no marks: they belong to the drawing.
    void noLimitsWithoutADrawing() {
        CarpetChart chart;
        const auto s = carpetStudy();
        chart.setLimits(
            {carpetLimit(limitBoundary(*s, StudyMode::Both, parseFigureLimit("M19<=1")))});
        chart.setMarks({{QStringLiteral("Optimum"), 0.5, 2, 24, 2.75}});
        QVERIFY(chart.limits().isEmpty());
        QCOMPARE(chart.markCount(), 0);
    }

    // The best grid point under M19 <= 1 for the highest F/mo, (Mo, alpha) = (0.4, 3), lies on a
    // node of the carpet's lines: its mark is read out there, not the node, as the later curve
    // wins a tie. The optimum lies between the nodes.
    void marksAreDrawnAndReadOut_data() {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("best grid point")
            << 0
            << QStringLiteral("Best grid point:   Mo = 0.4   alpha = 3   F/mo = 24.00 lbf.s/lbm   "
                              "S = 3.8000 lbm/lbf.h");
        QTest::newRow("optimum") << 1
                                 << QStringLiteral("Optimum:   Mo = 0.5   alpha = 2.1   F/mo = "
                                                   "24.20 lbf.s/lbm   S = 2.8500 lbm/lbf.h");
    }

    void marksAreDrawnAndReadOut() {
        QFETCH(int, mark);
        QFETCH(QString, text);
        LimitedCarpet carpet;
        const auto best = bestGridNode(*carpet.s, StudyMode::Both, std::span(&carpet.limit, 1),
                                       parseFigureObjective("max F/mo"));
        QVERIFY(best.has_value());
        const double bestThrust = best->figures[0], bestConsumption = best->figures[6];
        const QList<CarpetMark> marks{{QStringLiteral("Best grid point"), best->machNumber,
                                       best->bypassRatio, bestThrust, bestConsumption},
                                      {QStringLiteral("Optimum"), 0.5, 2.1, 24.2, 2.85}};
        carpet.chart.setMarks(marks);
        QCOMPARE(carpet.chart.markCount(), 2);
        carpet.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carpet.chart));
        const QPointF at(marks[mark].specificThrust, marks[mark].consumption);
        const QImage image = onScreen(carpet.chart);
        // Beside the centre, clear of the lines through a node: the dot's colour.
        const QColor dot = image.pixelColor(carpet.toScreen(at) + QPoint(2, -2));
        QVERIFY2(dot == CarpetChart::markColour(mark), qPrintable(dot.name()));
        QTest::mouseMove(carpet.chart.viewport(), carpet.toScreen(at));
        QTRY_COMPARE(carpet.chart.readoutText(), text);
        carpet.chart.clearMarks();
        QCOMPARE(carpet.chart.markCount(), 0);
        QCOMPARE(carpet.chart.curveCount(), carpet.chart.lineCount());
    }

    // Saved pictures carry the limit's items: the hatch's pattern and the text in SVG, the
    // line's pixel in PNG; none of it once the limits are cleared.
    void savedPicturesShowTheLimits_data() {
        QTest::addColumn<ChartFileKind>("kind");
        QTest::newRow("PNG") << ChartFileKind::Png;
        QTest::newRow("SVG") << ChartFileKind::Svg;
    }

    void savedPicturesShowTheLimits() {
        QFETCH(ChartFileKind, kind);
        LimitedCarpet carpet;
        carpet.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&carpet.chart));
        const QPointF onLine = carpet.toScreenF(kOnBoundary);
        auto showsLimit = [&](const QByteArray& picture) {
            if (kind == ChartFileKind::Png)
                return darkNear(QImage::fromData(picture), onLine);
            return picture.contains("<pattern") &&
                   picture.contains(QStringLiteral("M19 \u2264 1").toUtf8());
        };
        QVERIFY(showsLimit(saved(carpet.chart, kind)));
        carpet.chart.clearLimits();
        QVERIFY(!showsLimit(saved(carpet.chart, kind)));
    }

    // A level line at the value across the plot, its label at the right; the axes span it,
    // given before the curves or after.
    void lineChartDrawsTheLimitAtItsValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("aheadOfCurves");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        // The curve runs from 1 to 3 over Mo 0 to 1.
        QTest::newRow("within the curve") << 2.5 << false << 1.0 << 3.0;
        QTest::newRow("above it") << 4.0 << false << 1.0 << 4.0;
        QTest::newRow("below it, ahead of the curve") << -1.0 << true << -1.0 << 3.0;
    }

    void lineChartDrawsTheLimitAtItsValue() {
        QFETCH(double, value);
        QFETCH(bool, aheadOfCurves);
        QFETCH(double, low);
        QFETCH(double, high);
        LineChart chart(LineChart::ValueFormat::GroupedThreeDecimals);
        chart.resize(640, 480);
        const QList<ChartCurve> curves{{QStringLiteral("alpha=1"), {{0, 1}, {1, 3}}}};
        const QString label = QStringLiteral("F/mo \u2265 %1").arg(value);
        if (aheadOfCurves)
            chart.setLimitLines({{value, label}});
        QLineSeries* curve = chart.addCurves(curves).first();
        if (!aheadOfCurves)
            chart.setLimitLines({{value, label}});
        QCOMPARE(chart.leftAxis()->min(), low);
        QCOMPARE(chart.leftAxis()->max(), high);
        QCOMPARE(chart.limitLineValues(), QList<double>{value});
        QVERIFY(visibleTexts(chart).contains(label));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto toScreen = [&](QPointF point) {
            const QPointF inChart = chart.chart()->mapToPosition(point, curve);
            return chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
        };
        // Against the chart without the line: the pixel holding its middle darker (half a pixel
        // inside the plot where the value is the axis's end, which clips the line's outer half),
        // and those six pixels off it as they were, left of the label at the right end.
        const QImage limited = onScreen(chart);
        chart.clearLimitLines();
        QVERIFY(chart.limitLineValues().isEmpty());
        QVERIFY(!visibleTexts(chart).contains(label));
        const QImage clear = onScreen(chart);
        const double inward = value == high ? 0.5 : value == low ? -0.5 : 0;
        for (double mo : {0.1, 0.5}) {
            const QPointF on = toScreen({mo, value});
            const QPoint pixel(int(on.x()), int(std::floor(on.y() + inward)));
            QVERIFY(limited.pixelColor(pixel).lightness() <
                    clear.pixelColor(pixel).lightness() - 60);
            const QPoint off = pixel + QPoint(0, value == high ? 6 : -6);
            QCOMPARE(limited.pixel(off), clear.pixel(off));
        }
    }

    // Every limit on the chart's quantity has its line, all at once; their labels stay clear of
    // each other where the lines run close, and a level that two limits share is drawn once
    // under their joint label.
    void lineChartDrawsEveryLimitGiven_data() {
        QTest::addColumn<QList<ChartLimit>>("limits");
        // The curve runs from 1 to 3 over Mo 0 to 1, on a plot some 400 pixels high: 0.02 apart
        // the lines lie 4 pixels apart, closer than a label is high.
        const auto at = [](double value, const char* side) {
            return ChartLimit{value,
                              QStringLiteral("F/mo %1 %2").arg(QString::fromUtf8(side)).arg(value)};
        };
        QTest::newRow("one") << QList<ChartLimit>{at(2.5, "≥")};
        QTest::newRow("two on the quantity") << QList<ChartLimit>{at(1.5, "≥"), at(2.5, "≤")};
        QTest::newRow("three, two of them close")
            << QList<ChartLimit>{at(2, "≥"), at(2.02, "≤"), at(2.6, "≤")};
        QTest::newRow("two limits of one value")
            << QList<ChartLimit>{{2, QStringLiteral("F/mo \u2265 2, F/mo \u2264 2")}};
    }

    void lineChartDrawsEveryLimitGiven() {
        QFETCH(QList<ChartLimit>, limits);
        LineChart chart(LineChart::ValueFormat::GroupedThreeDecimals);
        chart.resize(640, 480);
        QLineSeries* curve =
            chart.addCurves({{QStringLiteral("alpha=1"), {{0, 1}, {1, 3}}}}).first();
        chart.setLimitLines(limits);
        QList<double> values;
        for (const ChartLimit& limit : limits)
            values << limit.value;
        QCOMPARE(chart.limitLineValues(), values);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));

        // Each label shown once, none over another.
        QList<QRectF> labels;
        for (QGraphicsSimpleTextItem* item : itemsOf<QGraphicsSimpleTextItem>(chart))
            for (const ChartLimit& limit : limits)
                if (item->isVisible() && item->text() == limit.label)
                    labels << item->sceneBoundingRect();
        QCOMPARE(labels.size(), limits.size());
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].intersects(labels[j]),
                         qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j)));

        // Every line on screen: the pixel at its value darker than without the lines.
        const QImage limited = onScreen(chart);
        chart.clearLimitLines();
        const QImage clear = onScreen(chart);
        for (const ChartLimit& limit : limits) {
            const QPointF inChart = chart.chart()->mapToPosition({0.1, limit.value}, curve);
            const QPointF on = chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
            const QPoint pixel(int(on.x()), int(std::floor(on.y())));
            QVERIFY2(limited.pixelColor(pixel).lightness() <
                         clear.pixelColor(pixel).lightness() - 60,
                     qPrintable(limit.label));
        }
    }
};

QTEST_MAIN(ChartLimitsTest)
#include "ChartLimitsTest.moc"
