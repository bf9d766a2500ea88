#pragma once

#include "analysis/SolverInputs.h"

#include <QString>

#include <string_view>

// The range of a solver's input as a user types its two ends, with the user's decimal separator:
// an empty end is `fallback`'s (the values the input's check accepts). Throws
// std::invalid_argument naming the input where an end holds no number; what the ends make (a low
// end above the high end) is the solver's to refuse.
InputRange typedRange(const QString& low, const QString& high, const InputRange& fallback,
                      std::string_view key);
