// The goal seek and the optimum within limits on the defaults: the cases the command line's
// examples run (bench/solver_peer.py solves the same with scipy).

#include "analysis/GoalSeek.h"
#include "analysis/Optimise.h"
#include "study/NumberInputs.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GoalSeekBypassRatioForThrust(benchmark::State& state) {
    const Study study = defaultStudy(false);
    const GoalSeekRequest request{parseFigureTarget("F/mo=35")};
    for (auto _ : state) {
        const GoalSeekResult result = goalSeek(study, request);
        benchmark::DoNotOptimize(result.solution);
    }
}

void BM_OptimumThreeInputsTwoLimits(benchmark::State& state) {
    const Study study = defaultStudy(false);
    const OptimumRequest request{
        parseFigureObjective("min S"),
        {{"ealpha", std::nullopt}, {"lpt13", InputRange{20, 40}}, {"emo", std::nullopt}},
        {parseFigureLimit("F/mo>=30"), parseFigureLimit("M19<=1")}};
    for (auto _ : state) {
        const OptimumResult result = optimise(study, request);
        benchmark::DoNotOptimize(result.inputs.data());
        state.counters["evaluations"] = double(result.evaluations);
    }
}

} // namespace

BENCHMARK(BM_GoalSeekBypassRatioForThrust)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimumThreeInputsTwoLimits)->Unit(benchmark::kMillisecond);
