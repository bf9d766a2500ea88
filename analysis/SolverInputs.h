#pragma once

#include "study/Study.h"
#include "study/StudyChecks.h"

#include <optional>
#include <string>
#include <string_view>

// The inputs a goal seek varies and an optimum within limits frees: any number input that
// enters the design point's figures (kSensitivityInputs), over a range of its values.

struct InputRange {
    double low;
    double high;
};

// An input and the range asked for it; none: its default range.
struct SolverInput {
    std::string key;
    std::optional<InputRange> range;
};

// "KEY" or "KEY=LOW:HIGH" (numbers with '.'). Throws std::invalid_argument with a message for the
// command line: a key that is no input of kSensitivityInputs (the message lists them), numbers
// that do not read, LOW not below HIGH.
SolverInput parseSolverInput(std::string_view text);

// Throws std::invalid_argument where `key` is no input of kSensitivityInputs.
void checkSolverKey(std::string_view key);

// Throws std::invalid_argument, naming `key` and the range, where an end is no finite number or
// the low end does not lie below the high end: no range a solver could scan or scale.
void checkSolverRange(std::string_view key, const InputRange& range);

// The range an input is taken over by default: the values its check accepts (acceptedValues: an
// efficiency from 0 to 1, the bypass ratio from 0.3 to 2.1, the altitude from 0 to 180 kft). An
// end the check leaves open or does not set (a station's upper end, a pressure's lower end of
// 0, the ratios of specific heats, the specific heats and the heating value) lies at half or
// twice the study's value measured from the input's natural zero: 0 for a pressure, a specific
// heat and the heating value, absolute zero for a temperature, 1 for a ratio of specific heats.
// The defaults' Pt13 of 28 psia so ranges from 14 to 56 psia, Tt4 of 1720 F from 630.655 to 3898.69
// F, γc of 1.4 from 1.2 to 1.8.
InputRange defaultInputRange(const Study& study, std::string_view key);

// The range of the input: the one asked for, or its default. An asked range that is none
// (checkSolverRange) throws std::invalid_argument; one reaching past what the check accepts
// throws StudyFileError naming `fileName`, the key and the accepted range: with
// StudyCheck::Window every end the window accepts, with StudyCheck::ModelOnly only the station
// bounds, which the Engine data checks keep in both.
InputRange solverRange(const Study& study, const SolverInput& input, StudyCheck check,
                       std::string_view fileName);
