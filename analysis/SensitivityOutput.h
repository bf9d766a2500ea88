#pragma once

#include "analysis/Sensitivity.h"
#include "results/ResultOutput.h"

#include <iosfwd>
#include <string_view>

// The words that name a row's measure and sides in the outputs.
std::string_view measureName(SensitivityMeasure measure); // "elasticity", "per unit"
std::string_view sidesName(SensitivitySides sides);       // "both", "above", "below", "neither"

// Writes a sensitivity table as orvan-study gives it.
//
// CSV, three tables separated by one empty line: the figures at the design point (Figure,
// Value); one row per input (Key, Caption, Measure, Sides, Value, Step, then each figure's
// value, "nan" at a kink and for a figure of 0); one row per kink (Key, Figure, Below, Above).
// JSON: one object {"figures": [{"name", "value"}], "inputs": [{"key", "caption", "measure",
// "sides", "value", "step", "values": [...]}], "kinks": [{"key", "figure", "below", "above"}]},
// not-a-number as null. Numbers in the shortest form that reads back to the same double.
void writeSensitivity(const SensitivityTable& table, ResultFormat format, std::ostream& out);
