#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/NumberTable.h"

#include <string_view>
#include <vector>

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

// A table of curves with the 95 % band of its quantity beside each row: two more columns, the
// last column's caption followed by " P2.5" and " P97.5", row i of the first low.size() rows
// holding low[i] and high[i], any later row (a reference's, which has no band) none (not a
// number). `low` and `high` are of one size.
NumberTable withPercentileColumns(NumberTable table, std::vector<double> low,
                                  std::vector<double> high);
