// The sensitivity of the design point to every input, for the defaults and for a full 100 x 100
// study in the mode "Both" (whose Calculate runs first), from a study as the window holds it.

#include "analysis/Sensitivity.h"
#include "study/NumberInputs.h"

#include <benchmark/benchmark.h>

namespace {

void runSensitivity(benchmark::State& state, const Study& study) {
    for (auto _ : state) {
        const SensitivityTable table = studySensitivity(study, StudyCheck::Window);
        benchmark::DoNotOptimize(table.cells.data());
    }
}

void BM_SensitivityDefaultStudy(benchmark::State& state) {
    runSensitivity(state, defaultStudy(false));
}

// 100 bypass ratios by 100 Mach numbers, the range ends half a step beyond the last point.
void BM_SensitivityFullGridBoth(benchmark::State& state) {
    Study study = defaultStudy(false);
    study.choices["cmbCond"] = "Both";
    study.numbers["eloop1min"] = 0.3, study.numbers["eloop1max"] = 2.29;
    study.numbers["eloop1step"] = 0.02, study.numbers["eloop2min"] = 0;
    study.numbers["eloop2max"] = 0.995, study.numbers["eloop2step"] = 0.01;
    runSensitivity(state, study);
}

} // namespace

BENCHMARK(BM_SensitivityDefaultStudy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SensitivityFullGridBoth)->Unit(benchmark::kMicrosecond);
