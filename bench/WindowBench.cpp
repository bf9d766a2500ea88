// The result side of the main window driven for real (needs a display; run under Xvfb with the
// xcb platform): Draw of 100 curves of 100 points on each chart until both charts have painted
// (modes "Mo" and "Alpha"), the first such Draw of a session, a pointer move until the read-out of
// the point under it has painted, Draw of a 100 x 100 surface until the view has rendered (the
// first of a session, after the study mode became "Both", and the later ones), Show Result with
// 100 rows until the table has painted, and 1,000 cycles of Draw and Clear Charts (live curves,
// resident memory); with a reference study kept: Draw and the read-out, and the carpet plot until
// painted; a what-if slider step until painted; Draw with a 95 % band about every curve, given
// after Draw or ahead of it, alternated with Draw alone. Prints the median of each timing,
// wall-clock and CPU; and the engine-data dialog's OK until the captions painted. Arguments choose
// the measurements (show-result, draw-charts, readout, reference, bands, carpet, whatif,
// engine-data, first-draw, session, guide, draw-surface, cycles), all run without any. A first
// Draw, a session from start-up with its splash (the event loop's longest stalls, Draws right after
// choosing "Both" and after Calculate) and F1 to the guide are measured in fresh processes (--once
// NAME runs one).

#include "WindowProbes.h"
#include "app/OptimiseCommands.h"
#include "app/OrvanApplication.h"
#include "app/SensitivityCommands.h"
#include "app/TForm1.h"
#include "app/UncertaintyCommands.h"
#include "app/WhatIfCommands.h"
#include "engine/StudyAxes.h"
#include "extras/TZantor.h"
#include "inputs/EngineDataDialog.h"
#include "inputs/WhatIfPanel.h"
#include "present/CarpetChart.h"
#include "present/LineChart.h"
#include "present/NumberAxis.h"
#include "present/OptimiseView.h"
#include "present/SensitivityView.h"
#include "present/SurfacePlot.h"
#include "present/TornadoChart.h"
#include "present/UncertaintyView.h"
#include "support/DefaultInputs.h"
#include "support/NamedChild.h"

#include <Q3DSurface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// A study of 100 x 100 points, in the mode given: bypass ratios 0.3 to 2.28, Mach numbers 0 to
// 0.99 (the range ends lie half a step beyond the last point, so that no rounding loses it).
TableInputSource fullStudy(const char* mode) {
    const bool machFirst = std::string_view(mode) == "Alpha";
    const std::array<const char*, 3> bypassRatios{"0.3", "2.29", "0.02"};
    const std::array<const char*, 3> machNumbers{"0", "0.995", "0.01"};
    const auto& upper = machFirst ? machNumbers : bypassRatios;
    const auto& lower = machFirst ? bypassRatios : machNumbers;
    TableInputSource source = defaultInputs();
    source.texts["cmbCond"] = mode;
    source.texts["eloop1min"] = upper[0];
    source.texts["eloop1max"] = upper[1];
    source.texts["eloop1step"] = upper[2];
    source.texts["eloop2min"] = lower[0];
    source.texts["eloop2max"] = lower[1];
    source.texts["eloop2step"] = lower[2];
    return source;
}

// The measurements are only meaningful at full size.
void requireFullSize(int first, int second, const char* what) {
    if (first != 100 || second != 100) {
        std::printf("%s: %d x %d instead of 100 x 100\n", what, first, second);
        std::exit(1);
    }
}

// Calculate as the user runs it: the study's texts in the window's edits, then a click on
// Calculate.
void calculateStudy(TForm1& window, const char* mode) {
    window.cmbCond->setCurrentText(QString::fromLatin1(mode));
    for (const auto& [name, text] : fullStudy(mode).texts)
        if (auto* edit = qobject_cast<QLineEdit*>(
                window.controlsByName().value(QString::fromStdString(name))))
            edit->setText(QString::fromStdString(text));
    window.Button1->click();
    requireFullSize(pointCount(window.state().loop1count), pointCount(window.state().loop2count),
                    "study");
}

// The study mode picked as the user picks it, so that the window reacts as it does to the user.
void chooseMode(TForm1& window, const char* mode) {
    window.cmbCond->setCurrentText(QString::fromLatin1(mode));
    window.cmbCondChange();
}

// A frame of the surface view has been rendered: the view renders on its expose and on every
// update request while it is exposed. The view may not exist before the Draw that shows it, so
// every window of the application is watched.
bool surfaceFrame(QObject* watched, QEvent* event) {
    const bool frame = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    auto* view = qobject_cast<Q3DSurface*>(watched);
    return frame && view && view->isExposed();
}

// The longest time the event loop was kept from running while `waitMs` passed.
double longestStallMs(int waitMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    while (clock.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return longest / 1e6;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The points of the longest curve: the legend's entry of the bands is a series without points.
int curvePointCount(const LineChart* chart) {
    int most = 0;
    for (const QAbstractSeries* series : chart->chart()->series())
        if (const auto* curve = qobject_cast<const QLineSeries*>(series))
            most = std::max(most, int(curve->count()));
    return most;
}

// A chart has painted its new drawing once it paints with the axes already spanning the curves.
std::function<bool()> paintedWithCurves(LineChart* chart, EventWatch& paint) {
    return [chart, &paint] { return paint.seen && chart->leftAxis()->count() > 0; };
}

// `draw` in place of a click on Draw, with what goes with it.
Timing drawChartsUntilPainted(TForm1& window, const std::function<void()>& draw = {}) {
    EventWatch paint1(window.Chart1->viewport(), QEvent::Paint);
    EventWatch paint2(window.Chart2->viewport(), QEvent::Paint);
    const auto done1 = paintedWithCurves(window.Chart1, paint1);
    const auto done2 = paintedWithCurves(window.Chart2, paint2);
    const Timing timing = timeUntil([&] { draw ? draw() : window.Button4->click(); },
                                    [&] { return done1() && done2(); });
    requireFullSize(window.Chart1->curveCount(), curvePointCount(window.Chart2),
                    "curves of the charts");
    return timing;
}

void repeatDrawCharts(TForm1& window, const QString& what, double targetMs) {
    std::vector<Timing> runs;
    for (int run = 0; run < 31; ++run) {
        const Timing timing = drawChartsUntilPainted(window);
        if (run > 0) // the first run of a session is measured on its own (first-draw)
            runs.push_back(timing);
        window.Button3->click();
        settle();
    }
    report(qPrintable(what), runs, targetMs);
}

void benchDrawCharts(TForm1& window, const char* mode) {
    calculateStudy(window, mode);
    repeatDrawCharts(
        window,
        QStringLiteral("Draw \"%1\", 2 charts x 100 curves x 100 points").arg(QLatin1String(mode)),
        40);
}

// The study kept as reference, then calculated again with another nozzle pressure ratio, as a
// user compares designs: every Draw after it shows both studies.
void calculateWithReference(TForm1& window, const char* mode) {
    calculateStudy(window, mode);
    namedChild<QAction>(window, "KeepReference")->trigger();
    window.epn->setText(QStringLiteral("0.97"));
    window.Button1->click();
}

void benchDrawChartsWithReference(TForm1& window) {
    for (const char* mode : {"Mo", "Alpha"}) {
        calculateWithReference(window, mode);
        repeatDrawCharts(
            window,
            QStringLiteral("Draw \"%1\" with a reference, 2 charts x (100 + 100) curves x 100")
                .arg(QLatin1String(mode)),
            50);
        namedChild<QAction>(window, "RemoveReference")->trigger();
    }
}

// A band 2 % of its value either side of every curve on show, as wide as a Monte Carlo study's
// 95 % band of a figure typically is.
QList<CurveBand> bandsAbout(const LineChart& chart) {
    QList<CurveBand> bands;
    for (int i = 0; i < chart.curveCount(); ++i) {
        CurveBand band;
        for (const QPointF& point : chart.curve(i)->points()) {
            const double half = 0.02 * std::fabs(point.y());
            band.lower << QPointF(point.x(), point.y() - half);
            band.upper << QPointF(point.x(), point.y() + half);
        }
        bands << band;
    }
    return bands;
}

// Draw with the bands given to both charts after it or ahead of it (before the charts paint),
// alternated run for run with Draw alone, so that all three see the machine's load alike.
void benchDrawChartsWithBands(TForm1& window) {
    for (const char* mode : {"Mo", "Alpha"}) {
        calculateStudy(window, mode);
        window.Button4->click();
        const QList<CurveBand> bands1 = bandsAbout(*window.Chart1);
        const QList<CurveBand> bands2 = bandsAbout(*window.Chart2);
        window.Button3->click();
        settle();
        const auto giveBands = [&] {
            window.Chart1->setCurveBands(bands1);
            window.Chart2->setCurveBands(bands2);
        };
        const std::function<void()> draws[] = {
            {},
            [&] {
                window.Button4->click();
                giveBands();
            },
            [&] {
                giveBands();
                window.Button4->click();
            },
        };
        std::vector<Timing> runs[3];
        for (int run = 0; run < 31; ++run)
            for (int way = 0; way < 3; ++way) {
                const Timing timing = drawChartsUntilPainted(window, draws[way]);
                if (way > 0)
                    requireFullSize(window.Chart1->curveBandCount(),
                                    window.Chart2->curveBandCount(), "bands of the charts");
                if (run > 0)
                    runs[way].push_back(timing);
                window.Button3->click();
                settle();
            }
        const QString drawn = QStringLiteral("Draw \"%1\"").arg(QLatin1String(mode));
        report(qPrintable(drawn + QStringLiteral(", 2 x 100 x 100, alternated with the next")),
               runs[0], 40);
        report(qPrintable(drawn + QStringLiteral(", then a 95 % band about every curve")), runs[1],
               50);
        report(qPrintable(drawn + QStringLiteral(" with the bands given ahead of it")), runs[2],
               50);
    }
}

void benchDrawChartsOverMach(TForm1& window) {
    benchDrawCharts(window, "Mo");
}

void benchDrawChartsOverBypassRatio(TForm1& window) {
    benchDrawCharts(window, "Alpha");
}

Timing drawSurfaceUntilRendered(TForm1& window) {
    ApplicationEventWatch frame(surfaceFrame);
    const Timing timing = timeUntil([&] { window.Button4->click(); }, [&] { return frame.seen; });
    requireFullSize(window.Plot3D1->data().columns(), window.Plot3D1->data().rows(), "surface");
    return timing;
}

void benchDrawSurface(TForm1& window) {
    chooseMode(window, "Both");
    calculateStudy(window, "Both");
    std::vector<Timing> runs;
    for (int run = 0; run < 16; ++run) {
        const Timing timing = drawSurfaceUntilRendered(window);
        if (run > 0) // the first of a session is measured on its own (first-draw)
            runs.push_back(timing);
        window.Button3->click();
        settle();
    }
    report("Draw, surface 100 x 100, until rendered", runs, 60);
}

// Where a point of a curve of the study on screen lies in the chart's viewport, as the chart
// itself maps it.
QPoint pointOnScreen(LineChart& chart, int curve, int point) {
    QLineSeries* series = chart.curve(curve);
    const QPointF scene =
        chart.chart()->mapToScene(chart.chart()->mapToPosition(series->at(point), series));
    return chart.mapFromScene(scene);
}

// The pointer moved onto a point of a 100 x 100 chart, alternately of two curves, until the
// read-out of that point has painted; with a reference, onto curves of the study on screen,
// whose read-out evaluates the reference at the point.
void measureReadout(TForm1& window, bool withReference) {
    window.Button4->click();
    settle();
    LineChart& chart = *window.Chart1;
    // Two points of the study's curves that the read-out takes for themselves: where a curve of
    // the reference passes within a pixel, the pointer may meet the reference's point instead.
    // The read-out counts the reference's curves first.
    const auto readoutIndexOf = [&chart](CurvePointIndex point) {
        return CurvePointIndex{chart.referenceCurveCount() + point.curve, point.point};
    };
    std::vector<CurvePointIndex> points;
    for (CurvePointIndex candidate : {CurvePointIndex{40, 50}, CurvePointIndex{60, 70}}) {
        for (; candidate.curve < chart.curveCount(); ++candidate.curve) {
            QTest::mouseMove(chart.viewport(),
                             pointOnScreen(chart, candidate.curve, candidate.point));
            settle();
            if (chart.readoutPoint() == readoutIndexOf(candidate))
                break;
        }
        points.push_back(candidate);
    }
    EventWatch paint(chart.viewport(), QEvent::Paint);
    std::vector<Timing> runs;
    for (int run = 0; run < 41; ++run) {
        const CurvePointIndex point = points[run % 2];
        const QPoint position = pointOnScreen(chart, point.curve, point.point);
        const CurvePointIndex target = readoutIndexOf(point);
        paint.seen = false;
        const Timing timing =
            timeUntil([&] { QTest::mouseMove(chart.viewport(), position); },
                      [&] { return paint.seen && chart.readoutPoint() == target; });
        if (chart.readoutPoint() != target) {
            std::printf("the read-out does not show the point under the pointer\n");
            std::exit(1);
        }
        if (run > 0)
            runs.push_back(timing);
    }
    report(withReference ? "Pointer move with a reference, 2 x (100 + 100) x 100, until painted"
                         : "Pointer move over 2 x 100 x 100, until the read-out painted",
           runs, 5);
    window.Button3->click();
    settle();
}

void benchReadout(TForm1& window) {
    calculateStudy(window, "Mo");
    measureReadout(window, false);
}

void benchReadoutWithReference(TForm1& window) {
    calculateWithReference(window, "Mo");
    measureReadout(window, true);
    namedChild<QAction>(window, "RemoveReference")->trigger();
}

// A what-if slider step, from the slider's move until both charts have painted the study
// recalculated at the new value, the study before the drag drawn beneath: how many pictures a
// second a drag shows.
void measureWhatIf(TForm1& window, const QString& what, double targetMs) {
    window.Button4->click();
    settle();
    namedChild<QAction>(window, "WhatIf")->trigger();
    WhatIfPanel& panel = *window.whatIf->panel();
    panel.pickInput(QStringLiteral("epn"));
    QSlider& slider = *panel.slider();
    slider.setSliderDown(true);
    std::vector<Timing> runs;
    for (int run = 0; run < 31; ++run) {
        EventWatch paint1(window.Chart1->viewport(), QEvent::Paint);
        EventWatch paint2(window.Chart2->viewport(), QEvent::Paint);
        const int calculations = window.whatIf->calculations();
        const Timing timing = timeUntil(
            [&] { slider.setValue(slider.value() + (run % 2 ? 9 : -9)); },
            [&] {
                return window.whatIf->calculations() > calculations && paint1.seen && paint2.seen;
            });
        if (window.Chart1->referenceCurveCount() != window.Chart1->curveCount()) {
            std::printf("the study before the drag is not drawn beneath\n");
            std::exit(1);
        }
        if (run > 0)
            runs.push_back(timing);
    }
    slider.setSliderDown(false);
    settle();
    panel.hide();
    report(qPrintable(what), runs, targetMs);
    window.Button3->click();
    settle();
}

void benchWhatIf(TForm1& window) {
    calculateStudy(window, "Mo");
    measureWhatIf(window, QStringLiteral("What if, 2 x (100 + 100) x 100, slider step to painted"),
                  50);
    window.epn->setText(QStringLiteral("0.99"));
    for (const auto& [name, text] : defaultInputs().texts)
        if (auto* edit = qobject_cast<QLineEdit*>(
                window.controlsByName().value(QString::fromStdString(name))))
            edit->setText(QString::fromStdString(text));
    window.Button1->click();
    measureWhatIf(window, QStringLiteral("What if, default study, slider step to painted"),
                  1000.0 / 60);
}

// "Engine data...": from the dialog's OK, with a new burner-exit pressure typed, until the
// "Constants" page has painted the captions of the new engine.
void benchEngineData(TForm1& window) {
    window.showPage(MainPage::Constants);
    settle();
    std::vector<Timing> runs;
    for (int run = 0; run < 21; ++run) {
        EventWatch paint(window.lpt4, QEvent::Paint);
        const QString pressure = QString::number(230 + run);
        Timing timing;
        QElapsedTimer wall;
        std::clock_t cpuStart = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<EngineDataDialog*>(QApplication::activeModalWidget());
            auto* stations = dialog->findChild<QTableWidget*>(QStringLiteral("engineStations"));
            stations->item(3, 2)->setText(pressure); // Pt4
            wall.start();
            cpuStart = std::clock();
            dialog->accept();
        });
        window.findChild<QAction*>(QStringLiteral("EngineData"))->trigger();
        while (!(paint.seen && window.lpt4->text() == pressure))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        timing.wallMs = wall.nsecsElapsed() / 1e6;
        timing.cpuMs = double(std::clock() - cpuStart) * 1000 / CLOCKS_PER_SEC;
        if (run > 0)
            runs.push_back(timing);
        settle();
    }
    report("Engine data, OK until the captions have painted", runs, 20);
}

// The sensitivity glyph's command over the calculated default study until the view's table and
// tornado have painted: 23 inputs changed to both sides, 26 figures each, shown.
void benchSensitivity(TForm1& window) {
    window.Button1->click();
    window.showPage(MainPage::Result);
    settle();
    auto* command = window.findChild<QAction*>(QStringLiteral("Sensitivity"));
    command->trigger(); // the view made once, as a session makes it at its first use
    SensitivityView& view = *window.sensitivity->view();
    std::vector<Timing> runs;
    for (int run = 0; run < 20; ++run) {
        view.hide();
        settle();
        EventWatch cells(view.cells()->viewport(), QEvent::Paint);
        EventWatch tornado(view.tornado(), QEvent::Paint);
        runs.push_back(
            timeUntil([&] { command->trigger(); }, [&] { return cells.seen && tornado.seen; }));
    }
    window.sensitivity->view()->hide();
    report("Sensitivity of the default study, command until table and tornado painted", runs, 50);
}

// The uncertainty command over the drawn default study (8 curves of 21 points a chart, 10,000
// samples) until both charts have painted their bands; then the longest stall of the event loop
// while a 100 x 100 study's run of 10,000 samples goes on off the GUI thread.
void benchUncertainty(TForm1& window) {
    window.showPage(MainPage::MainInputs);
    window.Button1->click();
    window.Button4->click();
    settle();
    window.findChild<QAction*>(QStringLiteral("Uncertainty"))->trigger();
    QTest::qWaitFor([&] { return !window.uncertainty->running(); }, 60000);
    UncertaintyView& view = *window.uncertainty->view();
    std::vector<Timing> runs;
    for (int run = 0; run < 10; ++run) {
        view.hide();
        // Another seed each run, so that every run calculates and draws afresh.
        view.findChild<QLineEdit*>(QStringLiteral("UncertaintySeed"))
            ->setText(QString::number(run + 1));
        window.Chart1->clearCurveBands();
        window.Chart2->clearCurveBands();
        settle();
        EventWatch paint1(window.Chart1->viewport(), QEvent::Paint);
        EventWatch paint2(window.Chart2->viewport(), QEvent::Paint);
        runs.push_back(timeUntil([&] { view.runButton()->click(); },
                                 [&] {
                                     return window.Chart1->curveBandCount() > 0 &&
                                            window.Chart2->curveBandCount() > 0 && paint1.seen &&
                                            paint2.seen;
                                 }));
    }
    report("Uncertainty of the default study, 10,000 samples, command until bands painted", runs,
           200);

    window.uncertainty->view()->hide();
    calculateStudy(window, "Both");
    settle();
    QElapsedTimer wall;
    wall.start();
    window.uncertainty->view()->runButton()->click();
    double stall = 0;
    while (window.uncertainty->running())
        stall = std::max(stall, longestStallMs(100));
    std::printf("Uncertainty of a 100 x 100 study, 10,000 samples: %.0f ms, the event loop's "
                "longest stall meanwhile %.1f ms (target: under 3 s, stalls <= 50 ms)\n",
                wall.nsecsElapsed() / 1e6, stall);
    window.uncertainty->view()->hide();
}

// The optimum of the calculated default study, lowest S over the bypass ratio, Pt13 and Mo with
// F/mo >= 30 and M19 <= 1, from the Optimise button until the answer has painted.
void benchOptimise(TForm1& window) {
    window.Button1->click();
    window.findChild<QAction*>(QStringLiteral("Optimise"))->trigger();
    OptimiseView& view = *window.optimum->view();
    view.findChild<QComboBox*>(QStringLiteral("OptimiseFree2"))
        ->setCurrentText(QStringLiteral("Pt13 (lpt13)"));
    view.findChild<QComboBox*>(QStringLiteral("OptimiseFree3"))
        ->setCurrentText(QStringLiteral("Mo (emo)"));
    view.findChild<QLineEdit*>(QStringLiteral("OptimiseLow2"))->setText(QStringLiteral("20"));
    view.findChild<QLineEdit*>(QStringLiteral("OptimiseHigh2"))->setText(QStringLiteral("40"));
    view.findChild<QPlainTextEdit*>(QStringLiteral("OptimiseLimits"))
        ->setPlainText(QStringLiteral("F/mo >= 30\nM19 <= 1"));
    auto* answer = view.findChild<QLabel*>(QStringLiteral("OptimiseAnswer"));
    settle();
    std::vector<Timing> runs;
    for (int run = 0; run < 10; ++run) {
        // The same answer again would not repaint the line that shows it.
        answer->clear();
        settle();
        EventWatch paint(answer, QEvent::Paint);
        runs.push_back(
            timeUntil([&] { view.findChild<QPushButton*>(QStringLiteral("OptimiseRun"))->click(); },
                      [&] { return paint.seen; }));
    }
    view.hide();
    report("Optimum, three free inputs and two limits, button until the answer painted", runs, 100);
}

// The carpet glyph clicked over a drawn 100 x 100 study (with a reference, whose carpet is drawn
// too) until the carpet has painted; clicked again, the surface comes back.
void benchCarpet(TForm1& window) {
    chooseMode(window, "Both");
    calculateWithReference(window, "Both");
    window.Button4->click();
    settle();
    auto* carpet = window.findChild<CarpetChart*>(QStringLiteral("Carpet"));
    auto* carpetToggle = window.findChild<QToolButton*>(QStringLiteral("CarpetToggle"));
    EventWatch paint(carpet->viewport(), QEvent::Paint);
    const auto painted = paintedWithCurves(carpet, paint);
    std::vector<Timing> runs;
    for (int run = 0; run < 21; ++run) {
        paint.seen = false;
        const Timing timing = timeUntil([&] { carpetToggle->click(); }, painted);
        if (carpet->lineCount() != 22 || carpet->referenceCurveCount() != 22) {
            std::printf("the carpet does not show 11 + 11 lines and the reference's\n");
            std::exit(1);
        }
        if (run > 0)
            runs.push_back(timing);
        carpetToggle->click();
        settle();
    }
    report("Carpet plot of a 100 x 100 study with a reference, until painted", runs, 40);
    namedChild<QAction>(window, "RemoveReference")->trigger();
    window.Button3->click();
    settle();
}

void benchShowResult(TForm1& window) {
    calculateStudy(window, "Mo");
    EventWatch paint(window.StringGrid1->viewport(), QEvent::Paint);
    std::vector<Timing> runs;
    for (int run = 0; run < 41; ++run) {
        window.PageControl1->setCurrentIndex(1);
        settle();
        paint.seen = false;
        const Timing timing =
            timeUntil([&] { window.Button2->click(); }, [&] { return paint.seen; });
        if (run > 0)
            runs.push_back(timing);
    }
    report("Show Result, 100 rows, until the table painted", runs, 20);
}

void benchDrawClearCycles(TForm1& window) {
    calculateStudy(window, "Mo");
    int created = 0, destroyed = 0;
    auto cycle = [&] {
        window.Button4->click();
        for (const auto* refs : {&window.series1, &window.series2})
            for (QLineSeries* curve : *refs)
                if (curve) {
                    ++created;
                    QObject::connect(curve, &QObject::destroyed, [&destroyed] { ++destroyed; });
                }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        window.Button3->click();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // What the chart hands to deleteLater goes when control returns to the event loop;
        // processEvents alone never deletes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 50; ++i)
        cycle();
    settle();
    const double before = residentMegabytes();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i)
        cycle();
    settle();
    const double after = residentMegabytes();
    std::printf("1,000 x (Draw + Clear Charts), 200 curves each: %.1f s; live curves %d "
                "(%d made, %d freed); resident %.1f -> %.1f MB (growth %.2f MB; target < 2)\n",
                timer.elapsed() / 1000.0, created - destroyed, created, destroyed, before, after,
                after - before);
}

// --- The first Draw of a session, each in a process of its own ---

// The first line-chart Draw after start-up, as a new user meets it: Calculate, then (a second
// later at the soonest) Draw. The longest stall of the event loop in that second is what
// preparing the charts ahead costs the user.
void sessionFirstChartDraw(TForm1& window) {
    calculateStudy(window, "Mo");
    const double stall = longestStallMs(1000);
    const Timing timing = drawChartsUntilPainted(window);
    std::printf("%.3f %.3f %.3f\n", timing.wallMs, timing.cpuMs, stall);
}

// The first surface Draw: the user picks mode "Both", then Calculate and (a second later at the
// soonest) Draw.
void sessionFirstSurfaceDraw(TForm1& window) {
    chooseMode(window, "Both");
    calculateStudy(window, "Both");
    const double stall = longestStallMs(1000);
    const Timing timing = drawSurfaceUntilRendered(window);
    std::printf("%.3f %.3f %.3f\n", timing.wallMs, timing.cpuMs, stall);
}

// Every turn of the event loop, nested ones included (the splash's modal showing runs its own),
// as a timer of 1 ms sees it: the longest gap between two of its ticks in a span of time is the
// longest the window could not answer in it.
class StallRecorder : public QObject {
public:
    StallRecorder() {
        clock.start();
        tick.setTimerType(Qt::PreciseTimer);
        connect(&tick, &QTimer::timeout, this, [this] { ticks.push_back(clock.nsecsElapsed()); });
        tick.start(1);
    }
    double nowMs() const { return clock.nsecsElapsed() / 1e6; }
    // The longest gap that began between the two times.
    double longestStallMs(double fromMs, double toMs) const {
        qint64 longest = 0;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            if (ticks[i - 1] / 1e6 >= fromMs && ticks[i - 1] / 1e6 < toMs)
                longest = std::max(longest, ticks[i] - ticks[i - 1]);
        return longest / 1e6;
    }
    // Runs the event loop for `ms`; the loops it starts (a modal showing) run within it.
    void runFor(int ms) const {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    QElapsedTimer clock;
    QTimer tick;
    std::vector<qint64> ticks;
};

// The time of a widget's first paint: start-up ends there.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, const StallRecorder& recorder) : recorder(recorder) {
        window->installEventFilter(this);
    }
    double atMs = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && atMs < 0)
            atMs = recorder.nowMs();
        return false;
    }

private:
    const StallRecorder& recorder;
};

// A session as a user meets it: the window and its splash as the program starts them (the three
// seconds after the window's first paint, while the splash fades in; the splash then stands
// opaque until it closes itself seven seconds after it came up),
// then "Both" picked, Calculate of 100 x 100 and at once Draw; then "Mo", Calculate of 2 x 100 x
// 100 and at once Draw; then Calculate again and the second after it.
void sessionFromStartUp() {
    StallRecorder recorder;
    auto* window = new TForm1;
    Zantor = new TZantor(window);
    const FirstPaint shown(window, recorder);
    window->show();
    recorder.runFor(3000);
    while (shown.atMs < 0)
        recorder.runFor(10);
    const double startUp = recorder.longestStallMs(shown.atMs, shown.atMs + 3000);
    while (Zantor->isVisible() || recorder.nowMs() < 7000)
        recorder.runFor(100);
    const double splash = recorder.longestStallMs(shown.atMs + 3000, recorder.nowMs());
    recorder.runFor(300);

    double from = recorder.nowMs();
    chooseMode(*window, "Both");
    recorder.runFor(1000);
    const double afterBoth = recorder.longestStallMs(from, recorder.nowMs());
    calculateStudy(*window, "Both");
    const Timing surface = drawSurfaceUntilRendered(*window);
    window->Button3->click();
    recorder.runFor(300);

    chooseMode(*window, "Mo");
    calculateStudy(*window, "Mo");
    const Timing charts = drawChartsUntilPainted(*window);
    window->Button3->click();
    recorder.runFor(300);
    from = recorder.nowMs();
    calculateStudy(*window, "Mo");
    recorder.runFor(1000);
    const double afterCalculate = recorder.longestStallMs(from, recorder.nowMs());
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", startUp, splash, afterBoth, afterCalculate,
                surface.wallMs, charts.wallMs);
    delete window;
}

// A paint of the guide's text, wherever the window that shows it comes from.
bool guidePaint(QObject* watched, QEvent* event) {
    return event->type() == QEvent::Paint && watched->parent() &&
           watched->parent()->objectName() == QLatin1String("UserGuideText");
}

// F1 with the focus on the constants: the guide's window made, shown and its text painted, the
// first showing of a session, which loads the guide.
void sessionFirstGuide(TForm1& window) {
    window.egamac->setFocus();
    ApplicationEventWatch paint(guidePaint);
    const Timing timing =
        timeUntil([&] { window.findChild<QAction*>(QStringLiteral("ShowGuide"))->trigger(); },
                  [&] { return paint.seen; });
    std::printf("%.3f %.3f\n", timing.wallMs, timing.cpuMs);
}

// Runs `session` in fresh processes and reads back the figures each prints on one line.
std::vector<std::vector<double>> runSessions(const char* program, const char* session, int figures,
                                             int runs) {
    std::vector<std::vector<double>> results;
    for (int run = 0; run < runs; ++run) {
        const std::string command = std::string(program) + " --once " + session;
        FILE* child = popen(command.c_str(), "r");
        if (!child)
            continue;
        std::vector<double> values(figures);
        int read = 0;
        while (read < figures && std::fscanf(child, "%lf", &values[read]) == 1)
            ++read;
        pclose(child);
        if (read == figures)
            results.push_back(values);
    }
    return results;
}

void benchSession(const char* program) {
    const auto runs = runSessions(program, "session", 6, 5);
    if (runs.empty())
        return;
    const std::pair<const char*, double> rows[] = {
        {"Longest stall, 3 s after the first paint (the splash fading in)", 50},
        {"Longest stall, the splash standing opaque (from 3 s to its close)", 0},
        {"Longest stall, 1 s after choosing \"Both\"", 50},
        {"Longest stall, 1 s after Calculate of 2 x 100 x 100", 50},
        {"Surface Draw right after choosing \"Both\" and Calculate", 250},
        {"Line-chart Draw, 2 x 100 x 100, right after Calculate", 60},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        std::vector<double> values;
        for (const auto& run : runs)
            values.push_back(run[row]);
        std::printf("%-62s median %7.2f ms (min %7.2f, max %7.2f, %zu sessions)", rows[row].first,
                    median(values), *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()), values.size());
        if (rows[row].second > 0)
            std::printf("; target <= %.0f ms", rows[row].second);
        std::printf("\n");
    }
}

void benchFirstGuide(const char* program) {
    std::vector<Timing> timings;
    for (const auto& run : runSessions(program, "first-guide", 2, 7))
        timings.push_back({run[0], run[1]});
    if (!timings.empty())
        report("F1 to the user guide painted, first of a session", timings, 200);
}

void benchFirstDraws(const char* program) {
    const std::pair<const char*, const char*> sessions[] = {
        {"first-chart-draw", "First line-chart Draw of a session, 2 x 100 x 100"},
        {"first-surface-draw", "First surface Draw of a session, 100 x 100"},
    };
    for (const auto& [session, what] : sessions) {
        std::vector<Timing> runs;
        std::vector<double> stalls;
        for (int run = 0; run < 7; ++run) {
            const std::string command = std::string(program) + " --once " + session;
            FILE* child = popen(command.c_str(), "r");
            Timing timing;
            double stall = 0;
            if (child &&
                std::fscanf(child, "%lf %lf %lf", &timing.wallMs, &timing.cpuMs, &stall) == 3) {
                runs.push_back(timing);
                stalls.push_back(stall);
            }
            if (child)
                pclose(child);
        }
        if (runs.empty())
            continue;
        report(what, runs, std::string_view(session) == "first-chart-draw" ? 60 : 250);
        std::printf("%-58s median %7.2f ms\n", "  longest stall of the event loop before it",
                    median(stalls));
    }
}

} // namespace

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments == QStringList({QStringLiteral("--once"), QStringLiteral("session")})) {
        sessionFromStartUp();
        return 0;
    }
    TForm1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    settle();
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--once")) {
        if (arguments[1] == QLatin1String("first-chart-draw"))
            sessionFirstChartDraw(window);
        else if (arguments[1] == QLatin1String("first-surface-draw"))
            sessionFirstSurfaceDraw(window);
        else if (arguments[1] == QLatin1String("first-guide"))
            sessionFirstGuide(window);
        return 0;
    }
    const std::pair<const char*, std::function<void(TForm1&)>> measurements[] = {
        {"show-result", benchShowResult},
        {"draw-charts", benchDrawChartsOverMach},
        {"draw-charts", benchDrawChartsOverBypassRatio},
        {"readout", benchReadout},
        {"reference", benchDrawChartsWithReference},
        {"bands", benchDrawChartsWithBands},
        {"reference", benchReadoutWithReference},
        {"carpet", benchCarpet},
        {"whatif", benchWhatIf},
        {"engine-data", benchEngineData},
        {"sensitivity", benchSensitivity},
        {"uncertainty", benchUncertainty},
        {"optimise", benchOptimise},
        {"first-draw", [argv](TForm1&) { benchFirstDraws(argv[0]); }},
        {"session", [argv](TForm1&) { benchSession(argv[0]); }},
        {"guide", [argv](TForm1&) { benchFirstGuide(argv[0]); }},
        {"draw-surface", benchDrawSurface},
        {"cycles", benchDrawClearCycles},
    };
    for (const auto& [name, measure] : measurements)
        if (arguments.isEmpty() || arguments.contains(QLatin1String(name))) {
            measure(window);
            std::fflush(stdout);
        }
    return 0;
}
