// What if in the window: the slider dragged through a run of positions recalculates and redraws
// once per turn of the event loop with the latest position (the others dropped), the study before
// the drag beneath as the reference; the last picture is a Calculate at the last position;
// release keeps the value as if typed; Escape during a drag restores the value and the picture;
// a value at which the model faults is told in the panel, the last good picture kept.

#include "ResultsWindowDriver.h"
#include "engine/Calculate.h"
#include "engine/NumberText.h"
#include "inputs/WhatIfPanel.h"
#include "support/DefaultInputs.h"
#include "support/ModalAnswerer.h"
#include "support/UiTestMain.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A curve of the study on screen, whether a reference lies beneath or not.
QList<QPointF> studyCurve(const LineChart& chart, int curve) {
    return chart.curve(curve)->points();
}

// The curves of the upper chart ("F/mo" over the Mach number) of the default study calculated
// with one input changed.
void expectChartIsStudyWith(const LineChart& chart, const char* key, double value) {
    TableInputSource inputs = defaultInputs();
    inputs.texts[key] = formatRoundTrip(value, ".");
    auto study = std::make_unique<AnalysisState>();
    calculate(*study, inputs);
    QCOMPARE(chart.curveCount(), 8);
    for (int curve = 0; curve < 8; ++curve)
        for (int point = 0; point < 21; ++point)
            QCOMPARE(studyCurve(chart, curve)[point].y(), study->gridfmo[curve][point]);
}

// The axes span the study's curves and the reference's exactly, as Clear Charts and Draw fit them,
// whatever the curves were before.
void expectAxesSpanTheCurves(const LineChart& chart) {
    double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    auto include = [&](const QList<QPointF>& points) {
        for (const QPointF& point : points) {
            xLow = std::min(xLow, point.x());
            xHigh = std::max(xHigh, point.x());
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    };
    for (int curve = 0; curve < chart.curveCount(); ++curve)
        include(studyCurve(chart, curve));
    for (const QList<QPointF>& points : chart.referenceCurves().points())
        include(points);
    const auto* x = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    const auto* y = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    QCOMPARE(x->min(), xLow);
    QCOMPARE(x->max(), xHigh);
    QCOMPARE(y->min(), yLow);
    QCOMPARE(y->max(), yHigh);
}

QPoint handleCentre(QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

} // namespace

class WhatIfTest : public QObject {
    Q_OBJECT

private slots:
    void dragRedrawsTheLatestPositionAndReleaseKeepsIt() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const QList<QPointF> before = studyCurve(*window.Chart1, 3);
        window.WhatIf->trigger();
        WhatIfPanel& panel = *window.whatIfPanel();
        QVERIFY(panel.isVisible());
        panel.pickInput(QStringLiteral("epn"));
        QCOMPARE(panel.range().low, 0.99 * 0.8);
        QSlider& slider = *panel.slider();

        // Ten positions before the window could take any: one calculation, of the last.
        slider.setSliderDown(true);
        for (int step = 1; step <= 10; ++step)
            slider.setValue(slider.value() - 20);
        QCOMPARE(window.whatIfCalculations, 0);
        QTRY_COMPARE(window.whatIfCalculations, 1);
        QTest::qWait(50);
        QCOMPARE(window.whatIfCalculations, 1);
        const double dragged = panel.value();
        QVERIFY(dragged < 0.99);
        expectChartIsStudyWith(*window.Chart1, "epn", dragged);
        // The study before the drag beneath it.
        QCOMPARE(window.Chart1->referenceCurveCount(), 8);
        QCOMPARE(window.Chart1->referenceCurves().points()[3], before);
        QCOMPARE(window.epn->text(), QString::fromStdString(formatRoundTrip(dragged, ".")));

        // Positions the window keeps up with are each drawn, up and down, the axes following.
        for (int step = 1; step <= 3; ++step) {
            slider.setValue(slider.value() + (step == 2 ? -150 : 75));
            QTRY_COMPARE(window.whatIfCalculations, 1 + step);
            expectAxesSpanTheCurves(*window.Chart1);
        }
        const double kept = panel.value();
        expectChartIsStudyWith(*window.Chart1, "epn", kept);
        QCOMPARE(window.Chart1->referenceCurves().points()[3], before);

        // Released: the value as if typed, then Calculate and Draw; no reference left.
        slider.setSliderDown(false);
        QCOMPARE(window.epn->text(), QString::fromStdString(formatRoundTrip(kept, ".")));
        QCOMPARE(window.Chart1->referenceCurveCount(), 0);
        expectChartIsStudyWith(*window.Chart1, "epn", kept);
        QCOMPARE(commandStates(window), kDrawingShown);
        QVERIFY(window.Button2->isEnabled());

        // The mouse drags the handle too.
        const int calculations = window.whatIfCalculations;
        const QPoint handle = handleCentre(slider);
        QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
        QTest::mouseMove(&slider, handle + QPoint(30, 0));
        QTRY_VERIFY(window.whatIfCalculations > calculations);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle + QPoint(30, 0));
        QVERIFY(panel.value() > kept);
        expectChartIsStudyWith(*window.Chart1, "epn", panel.value());

        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!panel.isVisible());
    }

    void escapeDuringADragRestoresValueAndPicture() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        const QList<QPointF> before = studyCurve(*window.Chart2, 5);
        window.WhatIf->trigger();
        WhatIfPanel& panel = *window.whatIfPanel();
        panel.pickInput(QStringLiteral("eto"));
        QSlider& slider = *panel.slider();
        slider.setSliderDown(true);
        slider.setValue(900);
        QTRY_COMPARE(window.whatIfCalculations, 1);
        QVERIFY(studyCurve(*window.Chart2, 5) != before);

        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(panel.isVisible()); // Escape went to the drag
        QCOMPARE(window.eto->text(), QStringLiteral("30"));
        QCOMPARE(studyCurve(*window.Chart2, 5), before);
        QCOMPARE(window.Chart2->referenceCurveCount(), 0);
        QCOMPARE(commandStates(window), kDrawingShown);
        slider.setSliderDown(false); // the mouse let go: nothing more happens
        QCOMPARE(window.eto->text(), QStringLiteral("30"));
        QCOMPARE(window.whatIfCalculations, 1);
    }

    void faultingValueIsToldInThePanel() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        window.WhatIf->trigger();
        WhatIfPanel& panel = *window.whatIfPanel();
        panel.pickInput(QStringLiteral("lpt25"));
        panel.setRange({10, 20});
        QSlider& slider = *panel.slider();
        ModalAnswerer errorBoxes;
        slider.setSliderDown(true);
        slider.setValue(positionOf(panel.range(), 30)); // held at the end: 20 psia
        QTRY_COMPARE(window.whatIfCalculations, 1);
        const QList<QPointF> good = studyCurve(*window.Chart1, 0);
        expectChartIsStudyWith(*window.Chart1, "lpt25", 20);

        // Pt2.5 equal to Pt2 (14.7 psia) gives the compressor no efficiency.
        slider.setValue(positionOf(panel.range(), 14.7));
        QCOMPARE(panel.value(), 14.7);
        QTRY_COMPARE(window.whatIfCalculations, 2);
        QVERIFY2(panel.fault().startsWith(QLatin1String("At lpt25 = 14.7: ")),
                 qPrintable(panel.fault()));
        QCOMPARE(studyCurve(*window.Chart1, 0), good);
        QCOMPARE(window.lpt25->text(), QStringLiteral("20"));
        QCOMPARE(commandStates(window), kDrawingShown);
        QVERIFY(errorBoxes.texts.isEmpty());

        slider.setValue(positionOf(panel.range(), 18));
        QTRY_COMPARE(window.whatIfCalculations, 3);
        QVERIFY(panel.fault().isEmpty());
        expectChartIsStudyWith(*window.Chart1, "lpt25", 18);
    }
};

ORVAN_UI_TEST_MAIN(WhatIfTest)
#include "WhatIfTest.moc"
