#pragma once

#include "engine/AnalysisState.h"

// Component figures of the record's model from the station pressures and absolute temperatures.
// The classic model's: pressure and temperature ratios of both compressors, burner, turbine and
// fan, the polytropic efficiencies of the low-pressure compressor and the turbine, and the
// core-nozzle temperature figure. Stops at the first floating-point fault; figures computed
// before it stay.
void runComponentStage(AnalysisState& s);
