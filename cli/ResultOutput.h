#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

#include <iosfwd>

#include <string_view>

enum class ResultSelection { Sweep, Grid, Design, All };
enum class ResultFormat { Csv, Json };

// From the texts of --output ("sweep", "grid", "design", "all") and --format ("csv", "json").
ResultSelection resultSelection(std::string_view text);
ResultFormat resultFormat(std::string_view text);

// Writes the results of a calculated study as orvan-study gives them.
//
// CSV: each table with its header line (see io/ResultExport.h); "all" writes the design point,
// the sweep and the grid in this order, separated by one empty line.
// JSON: one object with the keys "design" (an array of {"symbol", "value", "unit"}), "sweep" and
// "grid" (each {"columns": [...], "rows": [[...], ...]}), as selected; numbers in the shortest
// form that reads back to the same double, a not-a-number or infinite figure as null.
void writeResults(const AnalysisState& s, StudyMode mode, ResultSelection selection,
                  ResultFormat format, std::ostream& out);
