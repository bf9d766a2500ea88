#pragma once

#include "engine/CycleUnits.h"
#include "engine/StandardAtmosphere.h"
#include "engine/TextbookComponents.h"
#include "engine/TextbookCycle.h"

// The engine the window opens with (examples/defaults.orvan) for the textbook cycle: its measured
// stations (psia, F) and its inputs, in British units or the same engine in metric units
// (cp x 4.1868, h_PR x 2.326).

inline MeasuredStations windowStations() {
    return {14.7, 60, 233, 220, 29, 28, 59, 355, 800, 1720, 890, 190};
}

inline CpgInputs windowInputs(bool metric) {
    using namespace cycle_units;
    const double cp = metric ? kSpecificHeatFactor : 1;
    const double heat = metric ? kHeatingValueFactor : 1;
    return {{1.4, 0.24 * cp}, {1.33, 0.276 * cp}, 0.99, 0.99, 0.99, 0.99, 0.99,
            18400 * heat,     cycleUnits(metric)};
}

inline CpgHeld windowEngine(bool metric) {
    return cpgFromStations(windowStations(), windowInputs(metric)).held;
}

// T0 of the standard atmosphere at an altitude given in kft, in the unit system's own units:
// R at kft, or K at kft x 0.3048 km.
inline double standardT0(double kft, bool metric) {
    return *standardTemperature(metric ? kft * cycle_units::kKmPerKft : kft, metric);
}
