#pragma once

#include "engine/AnalysisState.h"

// Performance of the engine at one operating point (flight Mach number m0, bypass ratio alpha),
// by the record's model, evaluated step by step: each figure is stored as soon as it is computed,
// and a floating-point fault (EngineError) stops the evaluation with the figures before it
// stored. The indices are not checked: Calculate keeps them within the capacity of 100. What is
// said of the figures below is the classic model's.

// Every figure; stores M9f, M19, f, Fc/mc, Ff/mf, F/mo, S and the three efficiencies in cell
// [k][l] of the grid matrices.
void evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l);

// The same figures without the efficiencies, stored in entry [m] of the sweep arrays.
void evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m);

// Ram figures and nozzle checks only, into the design-point members; the fan check uses the
// exponent gamac/(gamac - 1) here.
void evaluateDesignPoint(AnalysisState& s, double m0);
