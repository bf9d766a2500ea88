#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/NumberTable.h"
#include "results/ResultExport.h"

#include <iosfwd>
#include <string_view>
#include <vector>

enum class ResultSelection { Sweep, Grid, Design, All, Carpet };
enum class ResultFormat { Csv, Json };

// From the texts of --output ("sweep", "grid", "design", "all", "carpet") and --format ("csv",
// "json").
ResultSelection resultSelection(std::string_view text);
ResultFormat resultFormat(std::string_view text);

// A calculated study and the mode it ran.
struct StudyResults {
    const AnalysisState& state;
    StudyMode mode;
};

// Writes the results of a calculated study as orvan-study gives them.
//
// CSV: each table with its header line (see io/ResultExport.h, io/CarpetLines.h); "all" writes
// the design point, the sweep and the grid in this order, separated by one empty line; "carpet"
// the carpet's lines alone.
// JSON: one object with the keys "design" (an array of {"symbol", "value", "unit"}), "sweep",
// "grid" and "carpet" (each {"columns": [...], "rows": [[...], ...]}, a row's words before its
// figures), as selected; numbers in the shortest form that reads back to the same double, a
// not-a-number or infinite figure as null.
void writeResults(const StudyResults& study, ResultSelection selection, ResultFormat format,
                  std::ostream& out);

// A study and a reference of the same unit system and mode; `referenceAtCurrentPoints` is the
// reference evaluated at every point of the study (ReferenceStudy::atPointsOf).
struct ComparedResults {
    StudyResults current;
    StudyResults reference;
    std::string_view referenceName;
    const AnalysisState& referenceAtCurrentPoints;
};

// Writes what writeResults writes, each part with a first column "Study" (a "study" key in the
// design's JSON): the study's rows ("current"), the reference's own (its name), then for each of
// the study's rows the difference current − reference at that row's point ("difference"), its
// coordinates the study's.
void writeComparison(const ComparedResults& results, ResultSelection selection, ResultFormat format,
                     std::ostream& out);

// A study calculated at each value of one input: the design point of each value, and the rows of
// each value's sweep under a first column holding the value.
struct SweptResults {
    std::string_view key;
    bool metric;
    std::vector<SweptDesignPoint> designs;
    NumberTable sweeps;
};

// Writes what writeResults writes of the design point ("design") or the sweep ("sweep"), one
// block after the other for each value, the value first in each row: under the key's name in
// CSV, as the key of each design figure and the first cell of each sweep row in JSON.
void writeSweptResults(const SweptResults& results, ResultSelection selection, ResultFormat format,
                       std::ostream& out);
