#pragma once

#include "analysis/FigureExpression.h"
#include "analysis/Sensitivity.h"
#include "analysis/SolverInputs.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The optimum within limits: one to three free inputs, each within its range, that make a figure
// of the design point lowest or highest while every limit on the figures holds.
//
// NLopt's COBYLA works on the free inputs scaled to 0 to 1 over their ranges, the objective scaled
// by its size at the study's own point and each limit by the size of its bound (1 for a bound of
// 0), so that a tolerance means the same share of every input and figure. It starts from the
// study's own values (held within the ranges), the middle of the ranges, all a quarter and all
// three quarters of the way, and for two or three inputs a quarter and three quarters by turns:
// the same starts, and so the same answer, every run. Each start stops where a step changes no
// scaled input by more than kOptimumInputTolerance, or after kMostEvaluationsPerStart
// evaluations; the best point seen that keeps every limit within kLimitTolerance (relative) is
// the optimum.
//
// A point the rule of the study's inputs refuses, or where the model faults, counts as keeping no
// limit (each violated by its whole bound) with an objective far beyond any the model gives
// (kRefusedObjective, scaled), so that COBYLA steps back from it and it is never the optimum.
//
// Where no start finds a point that keeps every limit, the limits' violations (relative, summed)
// are made least over the ranges instead, from the same starts: that point is the closest one,
// and the limits it violates, with those it holds exactly, are the ones in conflict. Where no
// point tried has a value at all, there is neither.

inline constexpr std::size_t kMostFreeInputs = 3;
inline constexpr double kOptimumInputTolerance = 1e-10;
inline constexpr int kMostEvaluationsPerStart = 1000;
inline constexpr double kLimitTolerance = 1e-11;
// A limit held within this share of its bound is active.
inline constexpr double kActiveLimitTolerance = 1e-6;
inline constexpr double kRefusedObjective = 1e6;

struct OptimumRequest {
    FigureObjective objective;
    std::vector<SolverInput> free;   // 1 to kMostFreeInputs, each key once
    std::vector<FigureLimit> limits; // any number
    StudyCheck check = StudyCheck::Window;
};

enum class OptimumStatus {
    Found,      // the best point that keeps every limit
    Infeasible, // no point keeps them all: the closest is given
    NoValue,    // the checks refused the study, the model faulted or the objective had no value
                // at every point tried: no inputs, every figure NaN
};

struct OptimumResult {
    OptimumStatus status = OptimumStatus::Found;
    FigureObjective objective{};
    std::vector<FigureLimit> limits;
    std::vector<std::string> keys; // the free inputs, as asked
    std::vector<InputRange> ranges;
    std::vector<double> inputs; // at the optimum, or at the closest point; none with NoValue
    SensitivityFigures figures{};
    // Indices into `limits`: with Found those held within kActiveLimitTolerance; with Infeasible
    // those violated at the closest point or held exactly there.
    std::vector<std::size_t> activeLimits;
    std::vector<std::size_t> conflictingLimits;
    // The objective figure at every evaluation, over every start in order (the summed relative
    // violation with Infeasible), NaN where it had no value: for a plot of the search. With it
    // whether that evaluation kept every limit within kLimitTolerance.
    std::vector<double> history;
    std::vector<bool> historyKeepsLimits;
    std::size_t evaluations = 0; // of the design point, over every start: history's size
    bool capped = false; // the answer's start ended at kMostEvaluationsPerStart, not converged
};

// The optimum within limits of `study`. The request is checked first: std::invalid_argument for
// no free input, more than kMostFreeInputs, a key twice, a key that is no input of
// kSensitivityInputs, a range that is none (checkSolverRange) or a limit whose bound is no finite
// number; StudyFileError (naming `fileName`) for a range past what the check accepts
// (solverRange). The study itself is not checked here: the caller checks it as its other outputs
// do.
OptimumResult optimise(const Study& study, const OptimumRequest& request,
                       std::string_view fileName = "study");

// The study with the free inputs at the result's values; nothing with NoValue.
std::optional<Study> optimisedStudy(const Study& study, const OptimumResult& result);

// What the solver did, in lines for a reader: the optimum or the closest point with the free
// inputs (and which lie at an end of their ranges), the objective, the active or conflicting
// limits with their figures, the evaluations; that no point had a value. An active limit whose
// figure lies past its bound, within kLimitTolerance, is said to hold to that tolerance, with the
// bound as its figure.
std::vector<std::string> optimumReport(const OptimumResult& result);
