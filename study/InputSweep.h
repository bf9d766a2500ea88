#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One number input of a study taken through evenly spaced values, as NAME=START:END:STEP asks
// for it: a study calculated at each value in turn.

inline constexpr std::size_t kMostSweepValues = 1000;

struct InputSweep {
    std::string key; // a number key of a study
    double start = 0;
    double end = 0;
    double step = 0;
};

// The sweep that `text` describes (numbers with '.'), or why it describes none, in words for
// the command line.
struct InputSweepReading {
    std::optional<InputSweep> sweep;
    std::string refusal;
};
InputSweepReading readInputSweep(std::string_view text);

// The values from the start towards the end: start + i step for i = 0, 1, ..., each formed from
// the start so that no rounding accumulates; the first is the start exactly. The end is the last
// value where a whole number of steps, one or more, reaches it within rounding (0 to 0.3 in steps
// of 0.1 ends at 0.3, not at 0.30000000000000004); otherwise the last value is the last step
// short of it, and a step beyond the whole distance gives the start alone.
std::vector<double> sweepValues(const InputSweep& sweep);
