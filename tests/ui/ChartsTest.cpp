// Draw in the modes "Mo" and "Alpha": the curves of both line charts (count, titles, points,
// orientation, colours), the chart titles in both unit systems, texts that name no quantity or
// no mode, empty counts, the axis labels and the zoom, and a legend of more curves than it holds.

#include "ResultsWindowDriver.h"
#include "present/AxisLabels.h"
#include "present/NumberAxis.h"
#include "support/UiTestMain.h"

#include <QChart>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int kDefaultPage = 0;

// The curves a chart must show for a matrix: `parameters` name the curves, `abscissa` gives x.
struct ExpectedFamily {
    QString prefix;
    const AxisArray& parameters;
    const AxisArray& abscissa;
};

void verifyFamily(const LineChart& chart, const std::array<QLineSeries*, kAxisCapacity>& refs,
                  const GridMatrix& matrix, const ExpectedFamily& family, const QStringList& titles,
                  int points) {
    QCOMPARE(curveTitles(chart), titles);
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(refs[i], chart.chart()->series().at(i));
        QList<QPointF> expected;
        for (int j = 0; j < points; ++j)
            expected << QPointF(family.abscissa[j], matrix[i][j]);
        QCOMPARE(curvePoints(chart, i), expected);
    }
    for (int i = int(titles.size()); i < kAxisCapacity; ++i)
        QVERIFY(!refs[i]);
}

QStringList labelsOf(NumberAxis* axis) {
    return axis->categoriesLabels();
}

// Where the legend's shown entries stand, top to bottom: the legend lays them out as items of
// an item of its own.
QList<QRectF> legendEntries(QLegend* legend) {
    QList<QRectF> entries;
    for (QGraphicsItem* group : legend->childItems())
        for (QGraphicsItem* entry : group->childItems())
            if (entry->isVisible())
                entries << entry->sceneBoundingRect();
    std::sort(entries.begin(), entries.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    return entries;
}

QList<double> labelValuesOf(NumberAxis* axis) {
    QList<double> values;
    for (const QString& label : axis->categoriesLabels())
        values << axis->endValue(label);
    return values;
}

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

private slots:
    // Mode "Mo": one curve per bypass ratio over the Mach numbers. 0.7 + 0.2 carries rounding
    // noise and still reads alpha=0.9.
    void curvesOverMachNumbers() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.chart2y, QStringLiteral("Etta_o"));
        calculateAndDraw(window);
        const AnalysisState& s = window.state();

        QCOMPARE(window.Notebook1->currentIndex(), kDefaultPage);
        const QStringList titles{"alpha=0.7", "alpha=0.9", "alpha=1.1", "alpha=1.3",
                                 "alpha=1.5", "alpha=1.7", "alpha=1.9", "alpha=2.1"};
        verifyFamily(*window.Chart1, window.series1, s.gridfmo, {"alpha=", s.alphaaxis, s.moaxis},
                     titles, 21);
        verifyFamily(*window.Chart2, window.series2, s.gridettao, {"alpha=", s.alphaaxis, s.moaxis},
                     titles, 21);
        QCOMPARE(curvePoints(*window.Chart1, 0).last().x(), 1.0);
        QCOMPARE(commandStates(window), kDrawingShown);
        QCOMPARE(window.Chart1->chart()->animationOptions(), QChart::NoAnimation);
    }

    // Mode "Alpha": one curve per Mach number over the bypass ratios; the grid rows are Mach
    // numbers now, so x comes from the bypass-ratio axis.
    void curvesOverBypassRatios() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.cmbCond, QStringLiteral("Alpha"));
        pickFromList(window, window.chart1y, QStringLiteral("S"));
        calculateAndDraw(window);
        const AnalysisState& s = window.state();

        const QStringList titles{"Mo=0", "Mo=0.2", "Mo=0.4", "Mo=0.6", "Mo=0.8", "Mo=1"};
        verifyFamily(*window.Chart1, window.series1, s.grids, {"Mo=", s.moaxis, s.alphaaxis},
                     titles, 29);
        verifyFamily(*window.Chart2, window.series2, s.gridfmo, {"Mo=", s.moaxis, s.alphaaxis},
                     titles, 29);
        QCOMPARE(curvePoints(*window.Chart1, 0).first().x(), 0.7);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    void chartTitles_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("upperQuantity");
        QTest::addColumn<QString>("lowerQuantity");
        QTest::addColumn<QString>("upperTitle");
        QTest::addColumn<QString>("lowerTitle");
        QTest::newRow("F/mo metric: N.S above, N.s below") << true << "F/mo"
                                                           << "F/mo"
                                                           << "F/mo  (N.S/Kg)"
                                                           << "F/mo  (N.s/Kg)";
        QTest::newRow("S British and metric") << false << "S"
                                              << "f"
                                              << "S  (lbm/lbf.h)"
                                              << "f";
    }

    void chartTitles() {
        QFETCH(bool, metric);
        QFETCH(QString, upperQuantity);
        QFETCH(QString, lowerQuantity);
        QFETCH(QString, upperTitle);
        QFETCH(QString, lowerTitle);
        TForm1 window;
        QVERIFY(showActive(window));
        setMetric(window, metric);
        pickFromList(window, window.chart1y, upperQuantity);
        pickFromList(window, window.chart2y, lowerQuantity);
        calculateAndDraw(window);
        QCOMPARE(window.Chart1->title(), upperTitle);
        QCOMPARE(window.Chart2->title(), lowerTitle);
        QCOMPARE(window.Chart1->curveCount(), 8);
        QCOMPARE(window.Chart2->curveCount(), 8);
    }

    // A typed quantity that names no matrix: its chart shows the text as title and no curve;
    // the other chart is drawn as usual.
    void typedTextThatNamesNoQuantity() {
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        typeIntoBox(window, window.chart1y, QStringLiteral("Thrust"));
        clickCommand(window, window.Button4);
        QCOMPARE(window.Chart1->title(), QStringLiteral("Thrust"));
        QCOMPARE(window.Chart1->curveCount(), 0);
        QVERIFY(std::all_of(window.series1.begin(), window.series1.end(),
                            [](QLineSeries* curve) { return !curve; }));
        QCOMPARE(window.Chart2->curveCount(), 8);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // A study-mode text that is none of the three defines no curve: titles, page and commands
    // change as for any Draw.
    void typedTextThatNamesNoMode() {
        TForm1 window;
        QVERIFY(showActive(window));
        typeIntoBox(window, window.cmbCond, QStringLiteral("Mach"));
        calculateAndDraw(window);
        QCOMPARE(window.Notebook1->currentIndex(), kDefaultPage);
        QCOMPARE(window.Chart1->title(), QStringLiteral("F/mo  (lbf.s/lbm)"));
        QCOMPARE(window.Chart1->curveCount() + window.Chart2->curveCount(), 0);
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // Counts below one point: curves without points, or no curve at all.
    void emptyCounts_data() {
        QTest::addColumn<double>("loop1count");
        QTest::addColumn<double>("loop2count");
        QTest::addColumn<int>("curves");
        QTest::newRow("just below 8 gives 7 curves") << 7.9999999 << 21.0 << 7;
    }

    void emptyCounts() {
        QFETCH(double, loop1count);
        QFETCH(double, loop2count);
        QFETCH(int, curves);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        window.state().loop1count = loop1count;
        window.state().loop2count = loop2count;
        clickCommand(window, window.Button4);
        QCOMPARE(window.Chart1->curveCount(), curves);
        QCOMPARE(window.Chart1->title(), QStringLiteral("F/mo  (lbf.s/lbm)"));
        for (int i = 0; i < curves; ++i)
            QCOMPARE(curvePoints(*window.Chart1, i).size(), loop2count < 1 ? 0 : 21);
    }

    // The curves of a chart differ in colour, taken in turn from the palette; a new drawing
    // after Clear Charts starts again with the first colour.
    void curvesTakeDistinctColours() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        auto colours = [&window] {
            QList<QColor> result;
            for (QAbstractSeries* curve : window.Chart2->chart()->series())
                result << static_cast<QLineSeries*>(curve)->color();
            return result;
        };
        const QList<QColor> first = colours();
        QCOMPARE(first, LineChart::curvePalette().mid(0, 8));
        QSet<QRgb> distinct;
        for (const QColor& colour : first)
            distinct.insert(colour.rgb());
        QCOMPARE(distinct.size(), 8);

        clickCommand(window, window.Button3);
        clickCommand(window, window.Button4);
        QCOMPARE(colours(), first);
    }

    void axisNumberFormats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("sevenDecimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("below one, no leading zero") << 0.25 << true << ".25";
        QTest::newRow("negative below one") << -0.25 << true << "-.25";
        QTest::newRow("grouped thousands") << 1234567.5 << true << "1,234,567.5";
        QTest::newRow("seven decimals at most") << 0.123456789 << true << ".1234568";
        QTest::newRow("whole number") << 40.0 << true << "40";
        QTest::newRow("zero") << 0.0 << true << "0";
        QTest::newRow("rounds to zero, no sign") << -0.00000001 << true << "0";
        QTest::newRow("below one, leading zero") << 0.25 << false << "0.25";
        QTest::newRow("three decimals at most") << 2.0004 << false << "2";
        QTest::newRow("grouped, three decimals") << -12345.678 << false << "-12,345.678";
        QTest::newRow("rounded up into a group") << 999.9996 << false << "1,000";
    }

    void axisNumberFormats() {
        QFETCH(double, value);
        QFETCH(bool, sevenDecimals);
        QFETCH(QString, text);
        const AxisNumberFormat format =
            sevenDecimals ? kGroupedSevenDecimals : kGroupedThreeDecimals;
        QCOMPARE(formatAxisValue(value, format, QLatin1Char('.'), QLatin1Char(',')), text);
    }

    void tickValuesAreRoundAndInRange_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("targetCount");
        QTest::addColumn<double>("leastStep");
        QTest::addColumn<QList<double>>("ticks");
        QTest::newRow("tenths") << 0.0 << 1.0 << 10 << 0.1
                                << QList<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
        QTest::newRow("least step wins")
            << 0.0 << 1.0 << 40 << 0.1
            << QList<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
        QTest::newRow("fives") << 23.04 << 56.14 << 8 << 0.0
                               << QList<double>{25, 30, 35, 40, 45, 50, 55};
        QTest::newRow("across zero")
            << -0.013 << 0.021 << 6 << 0.0 << QList<double>{-0.01, 0, 0.01, 0.02};
        QTest::newRow("empty range") << 1.0 << 1.0 << 8 << 0.0 << QList<double>{};
    }

    void tickValuesAreRoundAndInRange() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, targetCount);
        QFETCH(double, leastStep);
        QFETCH(QList<double>, ticks);
        const QList<double> values = tickValues(low, high, targetCount, leastStep);
        QCOMPARE(values.size(), ticks.size());
        for (int i = 0; i < ticks.size(); ++i)
            QVERIFY2(qAbs(values[i] - ticks[i]) < 1e-12, qPrintable(QString::number(values[i])));
    }

    // The axes span the curves, label round values in their own formats, and write their
    // labels anew for a zoomed range; a right click or a rectangle dragged up and to the left
    // restores the full view.
    void axisLabelsAndZoom() {
        TForm1 window;
        QVERIFY(showActive(window));
        pickFromList(window, window.chart1y, QStringLiteral("f"));
        calculateAndDraw(window);
        LineChart& chart = *window.Chart1;
        QTRY_VERIFY(!labelsOf(chart.leftAxis()).isEmpty());

        const AnalysisState& s = window.state();
        double least = s.gridf[0][0], greatest = s.gridf[0][0];
        for (int k = 0; k < 8; ++k)
            for (int l = 0; l < 21; ++l) {
                least = std::min(least, s.gridf[k][l]);
                greatest = std::max(greatest, s.gridf[k][l]);
            }
        QCOMPARE(chart.leftAxis()->min(), least);
        QCOMPARE(chart.leftAxis()->max(), greatest);
        QCOMPARE(chart.bottomAxis()->min(), 0.0);
        QCOMPARE(chart.bottomAxis()->max(), 1.0);
        // Fuel/air ratios lie below one: the upper chart writes them without a leading zero.
        for (const QString& label : labelsOf(chart.leftAxis()))
            QVERIFY2(label.startsWith(QLatin1Char('.')), qPrintable(label));
        const QList<double> bottom = labelValuesOf(chart.bottomAxis());
        QCOMPARE(labelsOf(chart.bottomAxis()).first(), QStringLiteral("0"));
        QCOMPARE(labelsOf(chart.bottomAxis()).last(), QStringLiteral("1"));
        for (int i = 1; i < bottom.size(); ++i)
            QVERIFY(bottom[i] - bottom[i - 1] >= 0.1 - 1e-12);

        QWidget* plot = chart.viewport();
        const QPointF plotArea = chart.chart()->plotArea().center();
        const QPoint centre = chart.mapFromScene(plotArea);
        QTest::mousePress(plot, Qt::LeftButton, {}, centre - QPoint(60, 40));
        QTest::mouseMove(plot, centre);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(chart.bottomAxis()->max() < 0.9);
        QTRY_VERIFY(labelValuesOf(chart.bottomAxis()).last() <= chart.bottomAxis()->max());
        QVERIFY(labelValuesOf(chart.bottomAxis()).first() >= chart.bottomAxis()->min());

        QTest::mouseClick(plot, Qt::RightButton, {}, centre);
        // Restoring goes through the zoom's own arithmetic: equal up to rounding.
        QTRY_VERIFY(qFuzzyCompare(chart.bottomAxis()->max(), 1.0));
        QTRY_COMPARE(labelsOf(chart.bottomAxis()).last(), QStringLiteral("1"));

        QTest::mousePress(plot, Qt::LeftButton, {}, centre - QPoint(60, 40));
        QTest::mouseMove(plot, centre);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(chart.bottomAxis()->max() < 0.9);
        QTest::mousePress(plot, Qt::LeftButton, {}, centre);
        QTest::mouseMove(plot, centre - QPoint(50, 30));
        QTest::mouseRelease(plot, Qt::LeftButton, {}, centre - QPoint(50, 30));
        QTRY_VERIFY(qFuzzyCompare(chart.bottomAxis()->max(), 1.0));
        QVERIFY(qFuzzyCompare(chart.leftAxis()->min(), least));
    }

    // With more curves than its area holds, the legend lists the first ones, as many as fit in
    // full within its own area, and not one more.
    void legendListsTheEntriesThatFit() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.eloop1min->setText(QStringLiteral("0.3")); // 100 bypass ratios
        window.eloop1max->setText(QStringLiteral("2.29"));
        window.eloop1step->setText(QStringLiteral("0.02"));
        calculateAndDraw(window);
        QLegend* legend = window.Chart1->chart()->legend();
        QTRY_VERIFY(!legendEntries(legend).isEmpty());

        const QList<QRectF> entries = legendEntries(legend);
        const QRectF area = legend->sceneBoundingRect();
        for (const QRectF& entry : entries)
            QVERIFY(area.contains(entry));
        qreal left = 0, top = 0, right = 0, bottom = 0;
        legend->layout()->getContentsMargins(&left, &top, &right, &bottom);
        const double room = area.height() - top - bottom;
        const double entryHeight = entries.first().height();
        QVERIFY(entries.size() * entryHeight <= room);
        QVERIFY((entries.size() + 1) * entryHeight > room);
        int shown = 0;
        for (QLegendMarker* marker : legend->markers())
            shown += marker->isVisible();
        QCOMPARE(shown, entries.size());
        QVERIFY(legend->markers().first()->isVisible() && !legend->markers().last()->isVisible());
    }
};

ORVAN_UI_TEST_MAIN(ChartsTest)
#include "ChartsTest.moc"
