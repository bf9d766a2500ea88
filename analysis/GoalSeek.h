#pragma once

#include "analysis/FigureExpression.h"
#include "analysis/SolverInputs.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Goal seek: the value of one input at which a figure of the design point reaches a target.
//
// The range is scanned at kGoalSeekIntervals + 1 evenly spaced values. Where the figure turns
// toward the target between two intervals (their differences change sign: a peak below the
// target, a trough above it), its extremum there is found by Brent's bracketing minimiser
// (Boost.Math), since it may reach the target between two scanned values on one side of it: two
// solutions within one interval. Each stretch between these values whose ends straddle the target
// is then solved by TOMS 748 (Boost.Math) until the figure lies within kGoalSeekTolerance of the
// target, relative to it (to that share of the largest figure over the scan for a target of 0).
// A value that already meets the target is a solution as it stands: the study's own value is
// tried where the figure about it meets or straddles the target, and kept where it meets it, and
// neighbouring values that all meet it (a figure flat over the range) count as one solution,
// reported as a stretch. Without a solution the other peaks and troughs are found too, so that
// the figure's lowest and highest values reported are its own. A value the rule of the study's
// inputs refuses, where the model faults or where the figure has no value (no finite number) is
// skipped like a value outside the range: the scan reports the stretches of such values, since a
// solution inside one would not be seen. A figure that jumps across the target (the interval
// shrinks to a few ulps without reaching it) gives no solution there.

inline constexpr std::size_t kGoalSeekIntervals = 64;
inline constexpr double kGoalSeekTolerance = 1e-10;

struct GoalSeekRequest {
    FigureTarget target;
    SolverInput input{"ealpha", std::nullopt};
    StudyCheck check = StudyCheck::Window;
};

enum class GoalSeekStatus {
    Found,            // one value reaches the target
    NoSolution,       // none in the range: see lowest and highest
    SeveralSolutions, // value is the one nearest the study's own, others the rest
};

struct GoalSolution {
    double value;  // of the input
    double figure; // reached there
};

// Scanned values, lowest first, where the figure could not be had: from `from` to `to` and none
// valid between. `crossed`: the figure lies on one side of the target below the stretch and on
// the other above it, so that a solution lies inside. What happened there, one or more of: the
// rule of the inputs refused the study, the model faulted, the figure had no value.
struct FaultedStretch {
    double from;
    double to;
    bool crossed;
    bool refused = false;
    bool faulted = false;
    bool noValue = false;
};

struct GoalSeekResult {
    GoalSeekStatus status = GoalSeekStatus::NoSolution;
    std::string key;
    std::size_t figure = 0; // of kSensitivityFigures
    double target = 0;
    InputRange range{};
    std::optional<GoalSolution> solution;     // empty with NoSolution
    std::vector<GoalSolution> otherSolutions; // with SeveralSolutions, lowest value first
    // The figure's extremes over the scan and the extrema found between its values (all of them
    // with NoSolution); NaN where no value gave one.
    double lowest = 0, highest = 0;
    // Stretches of neighbouring values tried that each meet the target, lowest first: each
    // stands for one solution, the study's own value where it lies inside.
    std::vector<InputRange> held;
    std::vector<FaultedStretch> faulted;
    std::size_t evaluations = 0; // of the design point, refused ones among them
};

// Seeks the target in `study` by its input. The request is checked first: std::invalid_argument
// for a key that is no input of kSensitivityInputs, a target that is no finite number or a range
// that is none (checkSolverRange), StudyFileError (naming `fileName`) for a range past what the
// check accepts (solverRange). The study itself is not
// checked here: the caller checks it as its other outputs do.
GoalSeekResult goalSeek(const Study& study, const GoalSeekRequest& request,
                        std::string_view fileName = "study");

// The study with the solution's value in place; nothing with NoSolution.
std::optional<Study> solvedStudy(const Study& study, const GoalSeekResult& result);

// What the solver did, in lines for a reader: the value found and the figure it reaches, the
// evaluations, the other solutions, the figure's lowest and highest values where none was found,
// each stretch where the figure meets the target throughout, and each stretch of values without
// a figure and why.
std::vector<std::string> goalSeekReport(const GoalSeekResult& result);
