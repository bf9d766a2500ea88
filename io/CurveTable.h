#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "io/NumberTable.h"

#include <string_view>

// The data of the drawings, as tables of figures with captions in the unit system of the record;
// a quantity is one of the grid quantities by name ("F/mo", "S", "Etta_o", ...). Only the points
// Calculate evaluated are written: K = trunc(loop1count), L = trunc(loop2count).

// The curves of a line chart as Draw builds them: curve by curve, one row per point with the
// curve's parameter (the bypass ratio in "Mo", the Mach number in "Alpha"), the abscissa and the
// quantity. No rows for another mode or a quantity that names no matrix.
NumberTable curveTable(const AnalysisState& s, StudyMode mode, std::string_view quantity);

// The surface of a study over both variables: one row per grid point, bypass ratio outer, with
// the Mach number, the bypass ratio and the quantity. No rows for a quantity that names nothing.
NumberTable surfaceTable(const AnalysisState& s, std::string_view quantity);
