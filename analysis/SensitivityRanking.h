#pragma once

#include "analysis/Sensitivity.h"

#include <cstddef>
#include <vector>

// How the inputs of a sensitivity table rank by their effect on one figure.

// The size of an input's effect on a figure: the magnitude of its value, or at a kink the larger
// of the two one-sided ones; not a number where the cell holds none (a figure of 0, an input the
// checks let change to neither side).
double effectSize(const SensitivityCell& cell);

// The rows of `table` in order of the size of their effect on figure `figure` (an index into
// kSensitivityFigures), the largest first; equal sizes keep the table's order, and rows without
// an effect come last.
std::vector<std::size_t> inputsByEffect(const SensitivityTable& table, std::size_t figure);
