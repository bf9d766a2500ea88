#pragma once

#include "results/ResultOutput.h"

#include <iosfwd>

// Every number input of a study, as --list-inputs writes it, one per line in the order of a study
// file: its key, its meaning, its unit in British and in metric units, and the value the window
// opens with in each.
//
// CSV: "Key,Meaning,British unit,Metric unit,British default,Metric default" and a record each,
// an empty unit for a figure without one. JSON: {"inputs": [{"key", "meaning", "unit":
// {"british", "metric"}, "default": {"british", "metric"}}, ...]}.
void writeInputList(ResultFormat format, std::ostream& out);
