// The result side of the main window driven for real (needs a display; run under Xvfb with the
// xcb platform): Draw of 100 curves of 100 points on each chart until both charts have painted
// (modes "Mo" and "Alpha"), Draw of a 100 x 100 surface until the view has rendered once, Show
// Result with 100 rows until the table has painted, and 1,000 cycles of Draw and Clear Charts
// (live curves, resident memory). Prints the median of each timing; arguments choose the
// measurements (show-result, draw-charts, draw-surface, cycles), all run without any.

#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "engine/Calculate.h"
#include "engine/StudyAxes.h"
#include "present/LineChart.h"
#include "present/NumberAxis.h"
#include "present/SurfacePlot.h"
#include "support/DefaultInputs.h"

#include <Q3DSurface>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// Calculate as the window runs it, for a study given as texts: results, table sizes, commands.
void calculateStudy(TForm1& window, const char* mode) {
    window.cmbCond->setCurrentText(QString::fromLatin1(mode));
    calculate(window.state(), fullStudy(mode));
    for (QTableWidget* table : {window.StringGrid1, window.StringGrid2, window.StringGrid3})
        table->setRowCount(pointCount(window.state().loop2count));
    window.Button4->setEnabled(true);
    window.Button2->setEnabled(true);
}

// Whether a widget or window has received an event of a type since the last reset.
class EventWatch : public QObject {
public:
    EventWatch(QObject* target, QEvent::Type type) : type(type) {
        target->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type)
            seen = true;
        return false;
    }

private:
    QEvent::Type type;
};

// Milliseconds from the action until `done` holds, the event loop running meanwhile. The call
// of processEvents that delivers the awaited event returns after its handler, so the painting
// or rendering it starts is included.
double millisecondsUntil(const std::function<void()>& action, const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    action();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return timer.nsecsElapsed() / 1e6;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QTest::qWait(5);
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const std::vector<double>& milliseconds, double target) {
    std::printf(
        "%-52s median %7.1f ms  (min %6.1f, max %6.1f, %zu runs; target <= %.0f ms)\n", what,
        median(milliseconds), *std::min_element(milliseconds.begin(), milliseconds.end()),
        *std::max_element(milliseconds.begin(), milliseconds.end()), milliseconds.size(), target);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

int curvePointCount(const LineChart* chart) {
    const QList<QAbstractSeries*> curves = chart->chart()->series();
    return curves.isEmpty() ? 0 : int(static_cast<QLineSeries*>(curves.last())->count());
}

// A chart has painted its new drawing once it paints with the axes already spanning the curves.
std::function<bool()> paintedWithCurves(LineChart* chart, EventWatch& paint) {
    return [chart, &paint] { return paint.seen && chart->leftAxis()->count() > 0; };
}

void benchDrawCharts(TForm1& window, const char* mode) {
    calculateStudy(window, mode);
    EventWatch paint1(window.Chart1->viewport(), QEvent::Paint);
    EventWatch paint2(window.Chart2->viewport(), QEvent::Paint);
    std::vector<double> runs;
    for (int run = 0; run < 31; ++run) {
        paint1.seen = paint2.seen = false;
        const auto done1 = paintedWithCurves(window.Chart1, paint1);
        const auto done2 = paintedWithCurves(window.Chart2, paint2);
        const double ms =
            millisecondsUntil([&] { window.Button4->click(); }, [&] { return done1() && done2(); });
        requireFullSize(window.Chart1->curveCount(), curvePointCount(window.Chart2),
                        "curves of the charts");
        if (run > 0) // the first run builds the legend's fonts and caches
            runs.push_back(ms);
        window.Button3->click();
        settle();
    }
    report(qPrintable(QStringLiteral("Draw \"%1\", 2 charts x 100 curves x 100 points")
                          .arg(QLatin1String(mode))),
           runs, 60);
}

void benchDrawChartsOverMach(TForm1& window) {
    benchDrawCharts(window, "Mo");
}

void benchDrawChartsOverBypassRatio(TForm1& window) {
    benchDrawCharts(window, "Alpha");
}

void benchDrawSurface(TForm1& window) {
    calculateStudy(window, "Both");
    std::vector<double> runs;
    double first = 0;
    for (int run = 0; run < 16; ++run) {
        // The view is made when the surface page is shown first; its window exists from then on.
        Q3DSurface* graph = nullptr;
        for (QWindow* w : QGuiApplication::allWindows())
            if (auto* surface = qobject_cast<Q3DSurface*>(w))
                graph = surface;
        std::unique_ptr<EventWatch> render;
        if (graph)
            render = std::make_unique<EventWatch>(graph, QEvent::UpdateRequest);
        const double ms = millisecondsUntil([&] { window.Button4->click(); },
                                            [&] { return !render || render->seen; });
        if (run == 0)
            first = ms;
        else
            runs.push_back(ms);
        requireFullSize(window.Plot3D1->data().columns(), window.Plot3D1->data().rows(), "surface");
        window.Button3->click();
        settle();
    }
    std::printf("%-52s %7.1f ms (makes the OpenGL view, not counted below)\n",
                "First Draw of the surface", first);
    report("Draw, surface 100 x 100, until rendered", runs, 400);
}

void benchShowResult(TForm1& window) {
    calculateStudy(window, "Mo");
    EventWatch paint(window.StringGrid1->viewport(), QEvent::Paint);
    std::vector<double> runs;
    for (int run = 0; run < 41; ++run) {
        window.PageControl1->setCurrentIndex(1);
        settle();
        paint.seen = false;
        const double ms =
            millisecondsUntil([&] { window.Button2->click(); }, [&] { return paint.seen; });
        if (run > 0)
            runs.push_back(ms);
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

} // namespace

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    TForm1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    settle();
    const QStringList chosen = application.arguments().mid(1);
    const std::pair<const char*, void (*)(TForm1&)> measurements[] = {
        {"show-result", benchShowResult},
        {"draw-charts", benchDrawChartsOverMach},
        {"draw-charts", benchDrawChartsOverBypassRatio},
        {"draw-surface", benchDrawSurface},
        {"cycles", benchDrawClearCycles},
    };
    for (const auto& [name, measure] : measurements)
        if (chosen.isEmpty() || chosen.contains(QLatin1String(name))) {
            measure(window);
            std::fflush(stdout);
        }
    return 0;
}
