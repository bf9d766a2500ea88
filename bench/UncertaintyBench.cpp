// The Monte Carlo of a study on every core: the default study (8 x 21 grid, 21 sweep points,
// design point) and a study of 100 x 100 points in mode "Both", 10,000 samples each.

#include "analysis/UncertaintyStudy.h"
#include "study/NumberInputs.h"
#include "study/StudyFile.h"

#include <benchmark/benchmark.h>

namespace {

void runSamples(benchmark::State& state, const Study& study) {
    UncertaintyOptions options;
    options.samples = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        const UncertaintyResults results = runUncertainty(study, options);
        benchmark::DoNotOptimize(results.grid.data());
    }
    state.counters["samples"] = static_cast<double>(options.samples);
}

void BM_UncertaintyDefaultStudy(benchmark::State& state) {
    runSamples(state, defaultStudy(false));
}

void BM_UncertaintyFullGridBoth(benchmark::State& state) {
    runSamples(state, readStudyFile(ORVAN_EXAMPLES_DIR "/both-100x100.orvan"));
}

} // namespace

BENCHMARK(BM_UncertaintyDefaultStudy)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_UncertaintyFullGridBoth)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
