// Results leaving the window, measured on a 100 x 100 study (needs a display; run under Xvfb
// with the xcb platform): the curve data of a chart copied (picture and text on the clipboard),
// the surface's whole grid saved as CSV, the sweep saved as CSV, and a chart of 100 curves of
// 100 points written as SVG and as PDF. Prints the median of each timing.

#include "app/ExportCommands.h"
#include "app/OrvanApplication.h"
#include "app/TForm1.h"
#include "engine/Calculate.h"
#include "present/ChartDialogs.h"
#include "present/ChartPictures.h"
#include "present/LineChart.h"
#include "support/DefaultInputs.h"
#include "support/NamedChild.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 9;

// 100 bypass ratios by 100 Mach numbers in the mode given.
void calculateFullStudy(TForm1& window, const char* mode) {
    window.cmbCond->setCurrentText(QString::fromLatin1(mode));
    calculate(window.state(), studyInputs(mode, {"0.3", "2.29", "0.02", "0", "0.995", "0.01"}));
    window.setCommands({.showResult = true, .draw = true});
}

void report(const char* what, const std::function<void()>& run, double target) {
    std::vector<double> milliseconds;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("%-52s median %7.1f ms  (min %6.1f, max %6.1f, %d runs; target <= %.0f ms)\n", what,
                milliseconds[kRuns / 2], milliseconds.front(), milliseconds.back(), kRuns, target);
}

} // namespace

int main(int argc, char** argv) {
    OrvanApplication application(argc, argv);
    QTemporaryDir folder;
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    calculateFullStudy(window, "Mo");
    window.Button4Click();
    QTest::qWait(200);
    std::printf("chart: %d curves\n", window.Chart1->curveCount());

    // The save dialogs answer at once with a file in the temporary folder.
    chartDialogs().askSaveFile = [&folder](QWidget*, const QStringList& filters) {
        const QString filter = filters.first().startsWith(QLatin1String("Bitmaps"))
                                   ? QStringLiteral("Curve data (*.csv)")
                                   : filters.first();
        return SaveChoice{folder.filePath(QStringLiteral("data")), filter};
    };

    report(
        "copy a chart, 100 x 100 (picture and data)", [&] { window.exports->copyChart(0); }, 50);
    report(
        "save a chart's curve data, 100 x 100 (CSV)", [&] { window.SpeedButton2Click(); }, 50);
    report(
        "save the sweep (CSV)", [&] { namedChild<QAction>(window, "SaveResultsCsv")->trigger(); },
        50);
    for (ChartFileKind kind : {ChartFileKind::Svg, ChartFileKind::Pdf})
        report(
            kind == ChartFileKind::Svg ? "chart as SVG, 100 curves x 100 points"
                                       : "chart as PDF, 100 curves x 100 points",
            [&] {
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                writeChartPicture(*window.Chart1, kind, buffer);
            },
            200);

    window.Button3Click();
    calculateFullStudy(window, "Both");
    window.Button4Click();
    QTest::qWait(200);
    chartDialogs().askSaveFile = [&folder](QWidget*, const QStringList&) {
        return SaveChoice{folder.filePath(QStringLiteral("surface")),
                          QStringLiteral("Surface data (*.csv)")};
    };
    report(
        "save the surface's grid, 100 x 100 (CSV)", [&] { window.exports->saveSurface(); }, 50);
    return 0;
}
