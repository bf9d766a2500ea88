#pragma once

#include "engine/RealGasComponents.h"
#include "engine/RealGasCycle.h"
#include "engine/TextbookEngines.h"

// The engine the window opens with (examples/defaults.orvan) for the real-gas cycle: the textbook
// cycle's engine (engine/TextbookEngines.h) less its gases, in British or metric units.

inline TpgInputs tpgInputsOf(const CpgInputs& in) {
    return {in.eta_b, in.eta_m, in.pi_d_max, in.pi_n, in.pi_fn, in.h_PR, in.units};
}

inline TpgInputs windowTpgInputs(bool metric) {
    return tpgInputsOf(windowInputs(metric));
}

inline TpgMeasured windowTpgMeasured(bool metric) {
    return tpgFromStations(windowStations(), windowTpgInputs(metric));
}

inline TpgHeld windowTpgEngine(bool metric) {
    return windowTpgMeasured(metric).held;
}
