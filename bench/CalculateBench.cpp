// Calculate for the default study (8 x 21 grid, 21 sweep points) and for a full 100 x 100 study
// in the mode "Both", timed with the texts already in a table as the window would hand them over.

#include "engine/AnalysisState.h"
#include "engine/Calculate.h"
#include "engine/StudyKernel.h"
#include "support/DefaultInputs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 100 bypass ratios by 100 Mach numbers: the range ends lie half a step beyond the last point,
// so that no rounding of the count loses it.
TableInputSource fullGridInputs() {
    return studyInputs("Both", {"0.3", "2.29", "0.02", "0", "0.995", "0.01"});
}

void runCalculate(benchmark::State& state, const TableInputSource& source) {
    auto s = std::make_unique<AnalysisState>();
    for (auto _ : state) {
        calculate(*s, source);
        benchmark::DoNotOptimize(s->gridfmo[0][0]);
    }
}

void BM_CalculateDefaultStudy(benchmark::State& state) {
    runCalculate(state, defaultInputs());
}
void BM_CalculateFullGridBoth(benchmark::State& state) {
    runCalculate(state, fullGridInputs());
}

// The point-by-point reference, for scale.
void BM_PointByPointFullGridBoth(benchmark::State& state) {
    auto s = std::make_unique<AnalysisState>();
    const StudyPlan plan = prepareStudy(*s, fullGridInputs());
    for (auto _ : state) {
        evaluateStudyPointByPoint(*s, plan.mode, plan.loop1Points, plan.loop2Points);
        benchmark::DoNotOptimize(s->gridfmo[0][0]);
    }
}

} // namespace

BENCHMARK(BM_CalculateDefaultStudy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateFullGridBoth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointByPointFullGridBoth)->Unit(benchmark::kMicrosecond);
