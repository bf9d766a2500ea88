// What if in the window: the slider dragged through a run of positions recalculates and redraws
// once per turn of the event loop with the latest position (the others dropped), the study before
// the drag beneath as the reference; the last picture is a Calculate at the last position;
// release keeps the value as if typed; Escape during a drag restores the value and the picture;
// a value at which the model faults is told in the panel, the last good picture kept. The slider
// offers only values the input's check keeps, so that the value released is the one drawn and
// shown; the panel opens clear of the charts and names inputs by caption and key, as does the
// reference's list of differences.

#include "ResultsWindowDriver.h"
#include "app/EngineDataCommands.h"
#include "app/ReferenceCommands.h"
#include "app/WhatIfCommands.h"
#include "engine/Calculate.h"
#include "engine/NumberText.h"
#include "engine/StationChecks.h"
#include "inputs/WhatIfPanel.h"
#include "support/DefaultInputs.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"
#include "support/UiTestMain.h"
#include "widgets/ToolPlacement.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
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

// The text of an input's edit or station caption.
QString inputText(const TForm1& window, const QString& key) {
    QWidget* control = window.controlsByName().value(key);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return qobject_cast<QLabel*>(control)->text();
}

double inputValue(const TForm1& window, const QString& key) {
    return parseFloatText(inputText(window, key).toStdString(), ".");
}

// The slider pressed, moved to a position and let go, as a drag to there does.
void releaseAt(QSlider& slider, int position) {
    slider.setSliderDown(true);
    slider.setValue(position);
    slider.setSliderDown(false);
}

QRect globalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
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
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        QVERIFY(panel.isVisible());
        panel.pickInput(QStringLiteral("epn"));
        QCOMPARE(panel.range().low, 0.99 * 0.8);
        QSlider& slider = *panel.slider();

        // Ten positions before the window could take any: one calculation, of the last.
        slider.setSliderDown(true);
        for (int step = 1; step <= 10; ++step)
            slider.setValue(slider.value() - 20);
        QCOMPARE(window.whatIf->calculations(), 0);
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        QTest::qWait(50);
        QCOMPARE(window.whatIf->calculations(), 1);
        const double dragged = panel.value();
        QVERIFY(dragged < 0.99);
        expectChartIsStudyWith(*window.Chart1, "epn", dragged);
        // The study before the drag beneath it.
        QCOMPARE(window.Chart1->referenceCurveCount(), 8);
        QCOMPARE(window.Chart1->referenceCurves().points()[3], before);
        QCOMPARE(window.epn->text(), QString::fromStdString(formatRoundTrip(dragged, ".")));
        // The value line and the reference's differences name the input as the window does.
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("whatIfValue"))->text(),
                 QStringLiteral("Pn (epn) = ") + window.epn->text());
        QVERIFY2(namedChild<QLabel>(window, "ReferenceCaption")
                     ->toolTip()
                     .contains(QStringLiteral("Pn (epn) 0.99 → ") + window.epn->text()),
                 qPrintable(namedChild<QLabel>(window, "ReferenceCaption")->toolTip()));

        // Positions the window keeps up with are each drawn, up and down, the axes following.
        for (int step = 1; step <= 3; ++step) {
            slider.setValue(slider.value() + (step == 2 ? -150 : 75));
            QTRY_COMPARE(window.whatIf->calculations(), 1 + step);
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
        const int calculations = window.whatIf->calculations();
        const QPoint handle = handleCentre(slider);
        QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
        QTest::mouseMove(&slider, handle + QPoint(30, 0));
        QTRY_VERIFY(window.whatIf->calculations() > calculations);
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
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("eto"));
        QSlider& slider = *panel.slider();
        slider.setSliderDown(true);
        slider.setValue(900);
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        QVERIFY(studyCurve(*window.Chart2, 5) != before);

        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(panel.isVisible()); // Escape went to the drag
        QCOMPARE(window.eto->text(), QStringLiteral("30"));
        QCOMPARE(studyCurve(*window.Chart2, 5), before);
        QCOMPARE(window.Chart2->referenceCurveCount(), 0);
        QCOMPARE(commandStates(window), kDrawingShown);
        slider.setSliderDown(false); // the mouse let go: nothing more happens
        QCOMPARE(window.eto->text(), QStringLiteral("30"));
        QCOMPARE(window.whatIf->calculations(), 1);
    }

    // The study before a drag is drawn beneath the live one in place of the reference the user
    // keeps, for the drag's length only: that reference stays kept throughout, and is drawn again
    // once the drag ends, released or escaped.
    void keptReferenceStaysKeptThroughADrag_data() {
        QTest::addColumn<bool>("escaped");
        QTest::newRow("released") << false;
        QTest::newRow("escaped") << true;
    }

    void keptReferenceStaysKeptThroughADrag() {
        QFETCH(bool, escaped);
        TForm1 window;
        QVERIFY(showActive(window));
        clickCommand(window, window.Button1);
        namedChild<QAction>(window, "KeepReference")->trigger();
        const auto kept = window.reference->kept();
        QVERIFY(kept);
        window.epn->setText(QStringLiteral("0.95"));
        calculateAndDraw(window);
        const QList<QPointF> keptCurve = window.Chart1->referenceCurves().points()[3];
        const QList<QPointF> beforeDrag = studyCurve(*window.Chart1, 3);
        QVERIFY(keptCurve != beforeDrag);

        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("epn"));
        QSlider& slider = *panel.slider();
        slider.setSliderDown(true);
        slider.setValue(slider.value() - 20);
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        QCOMPARE(window.Chart1->referenceCurves().points()[3], beforeDrag);
        const QLabel& caption = *namedChild<QLabel>(window, "ReferenceCaption");
        QCOMPARE(caption.text(), QStringLiteral("Reference: Before the drag (dashed)"));
        QCOMPARE(window.reference->kept(), kept);

        if (escaped)
            QTest::keyClick(&panel, Qt::Key_Escape);
        slider.setSliderDown(false);
        QCOMPARE(window.reference->kept(), kept);
        QCOMPARE(window.Chart1->referenceCurves().points()[3], keptCurve);
        QCOMPARE(
            caption.text(),
            QStringLiteral("Reference: %1 (dashed)").arg(QString::fromStdString(kept->name())));
        QVERIFY(namedChild<QAction>(window, "RemoveReference")->isEnabled());
    }

    // The drag Escape cancelled ends at the release: the keys and clicks that follow are
    // finished changes again, written into the input and drawn.
    void slidingAfterAnEscapedDragWritesTheInput_data() {
        QTest::addColumn<QString>("step"); // "right", "page down", "groove"
        QTest::newRow("arrow key") << "right";
        QTest::newRow("page step") << "page down";
        QTest::newRow("click on the groove") << "groove";
    }

    void slidingAfterAnEscapedDragWritesTheInput() {
        QFETCH(QString, step);
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        panel.pickInput(QStringLiteral("epn"));
        QSlider& slider = *panel.slider();
        const QPoint handle = handleCentre(slider);
        QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
        QTest::mouseMove(&slider, handle - QPoint(40, 0));
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        QTest::keyClick(&panel, Qt::Key_Escape);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle - QPoint(40, 0));
        QCOMPARE(window.epn->text(), QStringLiteral("0.99"));
        QCOMPARE(slider.value(), positionOf(panel.range(), 0.99));

        if (step == QStringLiteral("right"))
            QTest::keyClick(&slider, Qt::Key_Right);
        else if (step == QStringLiteral("page down"))
            QTest::keyClick(&slider, Qt::Key_PageDown);
        else // far left of the handle, which stands near the high end
            QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(4, slider.height() / 2));

        QVERIFY(slider.value() != positionOf(panel.range(), 0.99));
        QCOMPARE(panel.value(), valueAtPosition(panel.range(), slider.value()));
        QCOMPARE(window.epn->text(), QString::fromStdString(formatRoundTrip(panel.value(), ".")));
        expectChartIsStudyWith(*window.Chart1, "epn", panel.value());
        QCOMPARE(commandStates(window), kDrawingShown);
    }

    // The value line gives the input's value until the slider takes another: a position stands
    // for a value rounded to the slider's step, which is not the input's.
    void valueLineGivesTheInputsOwnValue_data() {
        QTest::addColumn<QString>("value"); // of Pn
        QTest::addColumn<QString>("low");   // the range's ends typed, none where left alone
        QTest::addColumn<QString>("high");
        QTest::addColumn<double>("rounded"); // what the slider's position stands for
        // Pn 0.87987 within 0.703896 and 1: position 594 of steps of 0.000296, 0.8798.
        QTest::newRow("picked") << "0.87987" << QString() << QString() << 0.8798;
        // Pn 0.8798 within 0 and 1: position 880, 0.88; within 0.5 and 1: position 760, 0.88.
        QTest::newRow("both ends typed") << "0.8798"
                                         << "0"
                                         << "1" << 0.88;
        QTest::newRow("low end typed") << "0.8798"
                                       << "0.5" << QString() << 0.88;
    }

    void valueLineGivesTheInputsOwnValue() {
        QFETCH(QString, value);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(double, rounded);
        TForm1 window;
        QVERIFY(showActive(window));
        window.epn->setText(value);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("epn"));
        for (const auto& [name, text] :
             {std::pair{"whatIfLow", low}, std::pair{"whatIfHigh", high}})
            if (!text.isEmpty()) {
                auto* end = panel.findChild<QLineEdit*>(QLatin1String(name));
                end->setText(text);
                emit end->editingFinished();
            }

        QCOMPARE(valueAtPosition(panel.range(), panel.slider()->value()), rounded);
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("whatIfValue"))->text(),
                 QStringLiteral("Pn (epn) = ") + value);
        QCOMPARE(panel.value(), value.toDouble());
        QCOMPARE(window.epn->text(), value);
    }

    // Opened again, the panel shows the input as it stands now: a value typed, applied or
    // checked since it closed.
    void reopenedPanelReadsTheInputAgain_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("low"); // of the range shown then
        QTest::addColumn<double>("high");
        QTest::newRow("within the range") << "0.95" << 0.792 << 1.0; // the range of 0.99 stays
        QTest::newRow("beyond the range") << "0.5" << 0.4 << 0.6;    // ±20 % about the new value
    }

    void reopenedPanelReadsTheInputAgain() {
        QFETCH(QString, typed);
        QFETCH(double, low);
        QFETCH(double, high);
        TForm1 window;
        QVERIFY(showActive(window));
        QAction& whatIf = *namedChild<QAction>(window, "WhatIf");
        whatIf.trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("epn"));
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QTest::keyClick(&panel, Qt::Key_Escape);
        QVERIFY(!panel.isVisible());

        window.epn->setText(typed);
        whatIf.trigger();

        QVERIFY(panel.isVisible());
        QCOMPARE(panel.input(), QStringLiteral("epn"));
        QCOMPARE(panel.value(), typed.toDouble());
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("whatIfValue"))->text(),
                 QStringLiteral("Pn (epn) = ") + typed);
        QCOMPARE(panel.range().low, low);
        QCOMPARE(panel.range().high, high);
        QCOMPARE(panel.slider()->value(), positionOf(panel.range(), typed.toDouble()));
    }

    void faultingValueIsToldInThePanel() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("lpt25"));
        panel.setRange({10, 20});
        QSlider& slider = *panel.slider();
        ModalAnswerer errorBoxes;
        slider.setSliderDown(true);
        slider.setValue(positionOf(panel.range(), 30)); // held at the end: 20 psia
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        const QList<QPointF> good = studyCurve(*window.Chart1, 0);
        expectChartIsStudyWith(*window.Chart1, "lpt25", 20);

        // Pt2.5 equal to Pt2 (14.7 psia) gives the compressor no efficiency.
        slider.setValue(positionOf(panel.range(), 14.7));
        QCOMPARE(panel.value(), 14.7);
        QTRY_COMPARE(window.whatIf->calculations(), 2);
        QVERIFY2(panel.fault().startsWith(QLatin1String("At Pt2.5 (lpt25) = 14.7: ")),
                 qPrintable(panel.fault()));
        QCOMPARE(studyCurve(*window.Chart1, 0), good);
        QCOMPARE(window.lpt25->text(), QStringLiteral("20"));
        QCOMPARE(commandStates(window), kDrawingShown);
        QVERIFY(errorBoxes.texts.isEmpty());

        slider.setValue(positionOf(panel.range(), 18));
        QTRY_COMPARE(window.whatIf->calculations(), 3);
        QVERIFY(panel.fault().isEmpty());
        expectChartIsStudyWith(*window.Chart1, "lpt25", 18);
    }

    // Released at either end, the value the panel shows is the value in the input and the value
    // drawn: the check has nothing to replace.
    void releasedAtEitherEndKeepsTheValueShown_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("name");
        // The checked constants accept 0 to 1: Pn 0.99 would otherwise reach 1.188.
        QTest::newRow("Pn") << "epn"
                            << "0.99" << 0.792 << 1.0 << "Pn (epn)";
        QTest::newRow("Etta B") << "eettab"
                                << "0.99" << 0.792 << 1.0 << "Etta B (eettab)";
        QTest::newRow("Pdmax") << "epd"
                               << "0.99" << 0.792 << 1.0 << "Pdmax (epd)";
        QTest::newRow("Pfn") << "epfn"
                             << "0.99" << 0.792 << 1.0 << "Pfn (epfn)";
        QTest::newRow("Mach number") << "emo"
                                     << "0.9" << 0.72 << 1.0 << "Mo (emo)";
        // At the lower bound, where the model still calculates.
        QTest::newRow("Altitude at sea level") << "eto"
                                               << "0" << 0.0 << 1.0 << "h (eto)";
        QTest::newRow("Gama C, unchecked") << "egamac"
                                           << "1.4" << 1.12 << 1.68 << "Gama C (egamac)";
        QTest::newRow("Pt2.5") << "lpt25"
                               << "60" << 48.0 << 72.0 << "Pt2.5 (lpt25)";
        QTest::newRow("Tt4") << "ltt4"
                             << "1720" << 1376.0 << 2064.0 << "Tt4 (ltt4)";
    }

    void releasedAtEitherEndKeepsTheValueShown() {
        QFETCH(QString, key);
        QFETCH(QString, start);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, name);
        TForm1 window;
        QVERIFY(showActive(window));
        if (auto* edit = qobject_cast<QLineEdit*>(window.controlsByName().value(key)))
            edit->setText(start);
        QCOMPARE(inputText(window, key), start);
        calculateAndDraw(window);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(key);
        QCOMPARE(panel.range().low, low);
        QCOMPARE(panel.range().high, high);
        const auto* shown = panel.findChild<QLabel*>(QStringLiteral("whatIfValue"));
        for (int end : {kWhatIfPositions, 0}) {
            releaseAt(*panel.slider(), end);
            QCOMPARE(panel.value(), end ? high : low);
            QCOMPARE(inputValue(window, key), panel.value());
            QCOMPARE(shown->text(), name + QStringLiteral(" = ") + inputText(window, key));
            QVERIFY(panel.fault().isEmpty());
            QCOMPARE(commandStates(window), kDrawingShown);
            const EngineData engine = window.engineData->shownEngine();
            QVERIFY(checkStations(engine.values, ComponentConstants{}).accepted());
        }
    }

    // Bounds that change with the unit system after the panel took them: the check replaces the
    // value released and the panel turns to the value kept.
    void valueReplacedByTheCheckIsTheValueShown() {
        TForm1 window;
        QVERIFY(showActive(window));
        window.eto->setText(QStringLiteral("150"));
        calculateAndDraw(window);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("eto"));
        QCOMPARE(panel.range().high, 180.0);
        setMetric(window, true); // 0 to 55 km now
        calculateAndDraw(window);
        releaseAt(*panel.slider(), kWhatIfPositions);
        QCOMPARE(window.eto->text(), QStringLiteral("30"));
        QCOMPARE(panel.value(), 30.0);
        QVERIFY(panel.range().high <= 55);
    }

    // Pn accepts 0, where the model divides by zero: an end typed below is held at 0 and the
    // fault told in the panel as the slider reaches it.
    void lowerBoundTheModelCannotTakeIsToldInThePanel() {
        TForm1 window;
        QVERIFY(showActive(window));
        calculateAndDraw(window);
        namedChild<QAction>(window, "WhatIf")->trigger();
        WhatIfPanel& panel = *window.whatIf->panel();
        panel.pickInput(QStringLiteral("epn"));
        auto* lowEnd = panel.findChild<QLineEdit*>(QStringLiteral("whatIfLow"));
        auto* highEnd = panel.findChild<QLineEdit*>(QStringLiteral("whatIfHigh"));
        lowEnd->setText(QStringLiteral("-0.5"));
        emit lowEnd->editingFinished();
        highEnd->setText(QStringLiteral("3"));
        emit highEnd->editingFinished();
        QCOMPARE(panel.range().low, 0.0);
        QCOMPARE(panel.range().high, 1.0);
        QCOMPARE(lowEnd->text(), QStringLiteral("0"));
        QCOMPARE(highEnd->text(), QStringLiteral("1"));

        ModalAnswerer errorBoxes;
        QSlider& slider = *panel.slider();
        slider.setSliderDown(true);
        slider.setValue(0);
        QTRY_COMPARE(window.whatIf->calculations(), 1);
        QVERIFY2(panel.fault().startsWith(QLatin1String("At Pn (epn) = 0: ")),
                 qPrintable(panel.fault()));
        QVERIFY(errorBoxes.texts.isEmpty());
        QTest::keyClick(&panel, Qt::Key_Escape);
        QCOMPARE(window.epn->text(), QStringLiteral("0.99"));
    }

    // The panel opens where it hides neither chart, whose pictures follow its slider.
    void panelOpensClearOfTheCharts() {
        TForm1 window;
        QVERIFY(showActive(window));
        namedChild<QAction>(window, "WhatIf")->trigger();
        const WhatIfPanel& panel = *window.whatIf->panel();
        QTRY_VERIFY(panel.isVisible());
        const QRect frame = panel.frameGeometry();
        QVERIFY(!frame.intersects(globalRect(*window.Chart1)));
        QVERIFY(!frame.intersects(globalRect(*window.Chart2)));
        QVERIFY(window.screen()->availableGeometry().contains(frame));
    }

    void placementBesideTheWindowOrOverTheInputs_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("place");
        // A 400 × 120 tool, a 1280 × 1024 screen, the charts at the window's right, the inputs
        // at its left (300 wide, to the window's foot).
        QTest::newRow("room on the right") << QRect(0, 0, 800, 600) << QRect(808, 0, 400, 120);
        QTest::newRow("room below") << QRect(0, 0, 1024, 740) << QRect(0, 748, 400, 120);
        QTest::newRow("room on the left") << QRect(500, 0, 780, 1024) << QRect(92, 0, 400, 120);
        QTest::newRow("room above") << QRect(0, 300, 1280, 724) << QRect(0, 172, 400, 120);
        QTest::newRow("no room: over the inputs")
            << QRect(0, 0, 1280, 1024) << QRect(0, 904, 300, 120);
    }

    void placementBesideTheWindowOrOverTheInputs() {
        QFETCH(QRect, window);
        QFETCH(QRect, place);
        const QRect screen(0, 0, 1280, 1024);
        const QRect inputs(window.left(), window.top(), 300, window.height());
        const QRect charts(window.left() + 300, window.top(), window.width() - 300,
                           window.height());
        QCOMPARE(placeClearOf({400, 120}, screen, window, {charts}, inputs), place);
    }
};

ORVAN_UI_TEST_MAIN(WhatIfTest)
#include "WhatIfTest.moc"
