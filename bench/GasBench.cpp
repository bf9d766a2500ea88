// The gas properties a tpg grid point asks for, each timed over 10,000 points of varying fuel/air
// ratio and temperature (a 100 x 100 grid's worth); the counter per_call gives the time of one.

#include "engine/CombustionGas.h"
#include "engine/GasInversions.h"
#include "engine/SonicState.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int pointCount = 10000;

struct Point {
    double f;  // fuel/air ratio
    double tt; // turbine-exit total temperature, K
};

const std::vector<Point>& points() {
    static const std::vector<Point> grid = [] {
        std::vector<Point> list;
        for (int i = 0; i < pointCount; ++i) {
            list.push_back({0.015 + 0.03 * (i % 100) / 99, 900 + 700.0 * (i / 100) / 99});
        }
        return list;
    }();
    return grid;
}

const CombustionGas& gases() {
    static const CombustionGas combustion;
    return combustion;
}

void perCall(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(
        pointCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Products(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : points()) {
            benchmark::DoNotOptimize(gases().products(p.f));
        }
    }
    perCall(state);
}

void BM_Enthalpy(benchmark::State& state) {
    const GasMixture gas = gases().products(0.03);
    for (auto _ : state) {
        for (const Point& p : points()) {
            benchmark::DoNotOptimize(gas.h(p.tt));
        }
    }
    perCall(state);
}

void BM_EntropyFunction(benchmark::State& state) {
    const GasMixture gas = gases().products(0.03);
    for (auto _ : state) {
        for (const Point& p : points()) {
            benchmark::DoNotOptimize(gas.phi(p.tt));
        }
    }
    perCall(state);
}

// From the enthalpy 150 kJ/kg below that of Tt, started from the constant-cp estimate at Tt.
void BM_TemperatureFromH(benchmark::State& state) {
    const GasMixture gas = gases().products(0.03);
    for (auto _ : state) {
        for (const Point& p : points()) {
            const double drop = 150e3;
            const double h = gas.h(p.tt).value - drop;
            benchmark::DoNotOptimize(temperatureFromH(gas, h, p.tt - drop / gas.cp(p.tt).value));
        }
    }
    perCall(state);
}

void BM_SonicState(benchmark::State& state) {
    const GasMixture gas = gases().products(0.03);
    for (auto _ : state) {
        for (const Point& p : points()) {
            benchmark::DoNotOptimize(sonicState(gas, p.tt));
        }
    }
    perCall(state);
}

// A point's worth: the products at its f, h at Tt4, Tt5 from the turbine's work, the core
// nozzle's throat, and φ at Tt5 for the turbine's pressure ratio.
void BM_PointOfCalls(benchmark::State& state) {
    for (auto _ : state) {
        for (const Point& p : points()) {
            const GasMixture gas = gases().products(p.f);
            const double tt4 = p.tt + 400, work = 450e3; // K, J/kg
            const double h5 = gas.h(tt4).value - work;
            const GasResult tt5 = temperatureFromH(gas, h5, tt4 - work / gas.cp(tt4).value);
            benchmark::DoNotOptimize(sonicState(gas, tt5.value));
            benchmark::DoNotOptimize(gas.phi(tt5.value));
        }
    }
    perCall(state);
}

} // namespace

BENCHMARK(BM_Products)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Enthalpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntropyFunction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemperatureFromH)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SonicState)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointOfCalls)->Unit(benchmark::kMicrosecond);
