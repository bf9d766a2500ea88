// Limits over the carpet of a full 100 x 100 study in the mode "Both": the two boundaries
// (F/mo >= and M19 <= halfway along each quantity's range, so that both cross the grid) and the
// best node that keeps them; the carpet drawn with both limits until its picture is painted, and
// the limits laid out afresh for a zoom. Runs without a display (offscreen platform by default).

#include "analysis/LimitContours.h"
#include "engine/Calculate.h"
#include "present/CarpetChart.h"
#include "present/NumberAxis.h"
#include "results/CarpetLines.h"
#include "support/DefaultInputs.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// 100 bypass ratios by 100 Mach numbers, the range ends half a step beyond the last point.
const AnalysisState& fullStudy() {
    static const std::unique_ptr<AnalysisState> s = [] {
        auto state = std::make_unique<AnalysisState>();
        calculate(*state, studyInputs("Both", {"0.3", "2.29", "0.02", "0", "0.995", "0.01"}));
        return state;
    }();
    return *s;
}

// The limit halfway between the quantity's lowest and highest value over the grid.
FigureLimit halfwayLimit(const AnalysisState& s, std::string_view quantity, LimitSide side) {
    const std::size_t figure = figureIndexOf(quantity);
    const GridMatrix AnalysisState::*matrix = kSolverFigures[figure]->grid;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (int k = 0; k < pointCount(s.loop1count); ++k)
        for (int l = 0; l < pointCount(s.loop2count); ++l)
            if (const double value = (s.*matrix)[k][l]; std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
    return {figure, side, (low + high) / 2};
}

std::vector<FigureLimit> twoLimits() {
    return {halfwayLimit(fullStudy(), "F/mo", LimitSide::AtLeast),
            halfwayLimit(fullStudy(), "M19", LimitSide::AtMost)};
}

QList<CarpetLimit> carpetLimits(const std::vector<FigureLimit>& limits) {
    QList<CarpetLimit> drawn;
    for (const FigureLimit& limit : limits)
        drawn << carpetLimit(limitBoundary(fullStudy(), StudyMode::Both, limit));
    return drawn;
}

void BM_TwoLimitBoundaries(benchmark::State& state) {
    const std::vector<FigureLimit> limits = twoLimits();
    std::size_t points = 0;
    for (auto _ : state) {
        points = 0;
        for (const FigureLimit& limit : limits) {
            const LimitBoundary boundary = limitBoundary(fullStudy(), StudyMode::Both, limit);
            for (const LimitLine& line : boundary.lines)
                points += line.points.size();
            benchmark::DoNotOptimize(boundary.lines.data());
        }
    }
    state.counters["points"] = double(points);
}

void BM_BestNodeKeepingTwoLimits(benchmark::State& state) {
    const std::vector<FigureLimit> limits = twoLimits();
    const FigureObjective objective = parseFigureObjective("min S");
    for (auto _ : state) {
        const auto best = bestGridNode(fullStudy(), StudyMode::Both, limits, objective);
        benchmark::DoNotOptimize(best);
    }
}

// A carpet in a window of the size the results page gives it.
struct CarpetOnShow {
    CarpetChart chart;
    CarpetOnShow() {
        chart.resize(800, 600);
        chart.show();
    }
    void paint() {
        const QPixmap painted = chart.viewport()->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
};

// From the study's record to the painted carpet: its lines, both boundaries, the drawing.
void BM_CarpetWithTwoLimitsUntilPainted(benchmark::State& state) {
    const std::vector<FigureLimit> limits = twoLimits();
    CarpetOnShow carpet;
    for (auto _ : state) {
        carpet.chart.draw(carpetLines(fullStudy(), StudyMode::Both, "."), {}, false, {});
        carpet.chart.setLimits(carpetLimits(limits));
        carpet.paint();
    }
    if (carpet.chart.limits().size() != 2 || carpet.chart.lineCount() != 22)
        state.SkipWithError("the carpet does not show 11 + 11 lines and two limits");
}

// A zoom into the middle of the carpet and back: every limit laid out again, painted each time.
void BM_CarpetLimitsZoomed(benchmark::State& state) {
    CarpetOnShow carpet;
    carpet.chart.draw(carpetLines(fullStudy(), StudyMode::Both, "."), {}, false, {});
    carpet.chart.setLimits(carpetLimits(twoLimits()));
    NumberAxis* x = carpet.chart.bottomAxis();
    const double low = x->min(), high = x->max();
    bool zoomed = false;
    for (auto _ : state) {
        zoomed = !zoomed;
        const double quarter = (high - low) / 4;
        x->setExactRange(zoomed ? low + quarter : low, zoomed ? high - quarter : high);
        carpet.paint();
    }
}

} // namespace

BENCHMARK(BM_TwoLimitBoundaries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestNodeKeepingTwoLimits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarpetWithTwoLimitsUntilPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarpetLimitsZoomed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
