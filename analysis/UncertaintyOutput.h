#pragma once

#include "analysis/UncertaintyStudy.h"
#include "results/ResultOutput.h"

#include <iosfwd>

// Writes the results of runUncertainty as orvan-study --uncertainty gives them: first the run
// (its seed, the samples drawn, those that succeeded and those that failed, by reason), then as
// selected the design point ("design": each figure with its value from the study's own data and
// the 2.5, 50 and 97.5 % percentiles over the samples that succeeded), the sweep and the grid
// (each point's bypass ratio and Mach number, then the three percentiles of each quantity).
//
// CSV: the tables one after the other, each under its header line, separated by one empty line:
// "Seed,Samples,Succeeded,Failed"; "Failure,Count"; "Symbol,Unit,Value,P2.5,P50,P97.5"; the
// sweep's and the grid's "Alpha,Mo,F/mo (lbf/lbm.s) P2.5,F/mo (lbf/lbm.s) P50,...".
// JSON: one object {"uncertainty": {"seed", "samples", "succeeded", "failures": [{"reason",
// "count"}], "percentiles": [2.5, 50, 97.5]}, "design": [{"symbol", "unit", "value", "p2.5",
// "p50", "p97.5"}], "sweep", "grid": {"columns", "rows"}}. Numbers in the shortest form that reads
// back to the same double; one without a value as nan in CSV, null in JSON.
//
// Where a figure has no value in some of the samples that calculated, its percentiles are over
// the others, and the share without (0 to 1) is written too, only then: the design table gets a
// last column "Without value", a JSON figure the member "without value" where its share is not 0;
// the sweep's and the grid's tables a column "F/mo (lbf/lbm.s) without value" after each
// quantity's P97.5 where a share of that table is not 0.
void writeUncertaintyResults(const UncertaintyResults& results, ResultSelection selection,
                             ResultFormat format, std::ostream& out);
