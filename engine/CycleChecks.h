#pragma once

#include "engine/CycleGap.h"
#include "engine/TextbookCycle.h"

#include <cmath>
#include <initializer_list>

// The checks of an engine that the sound cycles share: whatever its gas, no point of the engine
// has an answer where one fails.
//
// Comparisons of figures that may be not a number are the quiet ones (std::isgreater and its
// kin): an ordinary < or > on not a number raises the invalid-operation flag.

inline bool isPositiveNumber(double x) {
    return std::isgreater(x, 0.0) && std::isfinite(x);
}

inline bool isEfficiency(double e) {
    return std::isgreater(e, 0.0) && std::islessequal(e, 1.0);
}

// ComponentRatio where a component's pressure ratio, Tt4, or one of the inputs' ratios (the
// inlet's and nozzles' pressure ratios, given exit pressures) is not a finite number above 0;
// else None.
CycleGap ratiosGap(const CpgComponents& components, std::initializer_list<double> inputRatios);

// ratiosGap of an engine of either sound cycle (CpgEngine, TpgEngine): its components, pi_d_max,
// pi_n, pi_fn and the exit pressures it gives.
template <class Engine> CycleGap engineRatiosGap(const Engine& engine) {
    const auto& in = engine.inputs;
    return ratiosGap(engine.components, {in.pi_d_max, in.pi_n, in.pi_fn, engine.P0_P9.value_or(1),
                                         engine.P0_P19.value_or(1)});
}

// The first of e_cL, e_cH, e_f, e_t outside (0, 1], named; else None.
CycleGap componentEfficienciesGap(const CpgComponents& components);

// BurnerEfficiency or MechanicalEfficiency where eta_b or eta_m lies outside (0, 1]; else None.
CycleGap inputEfficienciesGap(double eta_b, double eta_m);

// The first of the gaps that is not None; None if all are.
CycleGap firstGap(std::initializer_list<CycleGap> gaps);

// Why no figure of a flight condition has an answer before its steps: the engine's gap, else
// FlightCondition where M0 is below 0 or not finite or T0 is not a finite number above 0; else
// None.
inline CycleGap flightGap(CycleGap engineGap, double M0, double T0) {
    if (engineGap != CycleGap::None)
        return engineGap;
    if (!(std::isgreaterequal(M0, 0.0) && std::isfinite(M0) && isPositiveNumber(T0)))
        return CycleGap::FlightCondition;
    return CycleGap::None;
}

// Why the core of a point has no answer before its steps: the flight's coreGap, else BypassRatio
// where alpha is below 0 or not finite; else None.
inline CycleGap pointGap(CycleGap flightCoreGap, double alpha) {
    if (flightCoreGap != CycleGap::None)
        return flightCoreGap;
    if (!(std::isgreaterequal(alpha, 0.0) && std::isfinite(alpha)))
        return CycleGap::BypassRatio;
    return CycleGap::None;
}
