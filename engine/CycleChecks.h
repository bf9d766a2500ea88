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

// The first of e_cL, e_cH, e_f, e_t outside (0, 1], named; else None.
CycleGap componentEfficienciesGap(const CpgComponents& components);

// BurnerEfficiency or MechanicalEfficiency where eta_b or eta_m lies outside (0, 1]; else None.
CycleGap inputEfficienciesGap(double eta_b, double eta_m);
