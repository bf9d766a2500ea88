// A study's grid of the sound cycle models for the window's engine: 100 Mach numbers from 0 to 1
// by 100 bypass ratios from 0.3 to 2.1 at 30 kft, British units, on one core. Each model's
// flight condition once per Mach number, its point once per cell; the counter per_cell gives the
// time of one cell.

#include "engine/RealGasCycle.h"
#include "engine/RealGasEngines.h"
#include "engine/TextbookCycle.h"
#include "engine/TextbookEngines.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 100;

double machNumber(int i) {
    return 1.0 * i / (kSide - 1);
}

double bypassRatio(int j) {
    return 0.3 + 1.8 * j / (kSide - 1);
}

void perCell(benchmark::State& state) {
    state.counters["per_cell"] = benchmark::Counter(
        kSide * kSide, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RealGasGrid(benchmark::State& state) {
    const TpgHeld held = windowTpgEngine(false);
    const double T0 = standardT0(30, false);
    for (auto _ : state) {
        for (int i = 0; i < kSide; ++i) {
            const TpgFlightState flight = tpgFlight(held, machNumber(i), T0);
            for (int j = 0; j < kSide; ++j)
                benchmark::DoNotOptimize(tpgPoint(held, flight, bypassRatio(j)).F_m0);
        }
    }
    perCell(state);
}

void BM_TextbookGrid(benchmark::State& state) {
    const CpgHeld held = windowEngine(false);
    const double T0 = standardT0(30, false);
    for (auto _ : state) {
        for (int i = 0; i < kSide; ++i) {
            const CpgFlight flight = cpgFlight(held, machNumber(i), T0);
            for (int j = 0; j < kSide; ++j)
                benchmark::DoNotOptimize(cpgPoint(held, flight, bypassRatio(j)).F_m0);
        }
    }
    perCell(state);
}

} // namespace

BENCHMARK(BM_RealGasGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextbookGrid)->Unit(benchmark::kMillisecond);
