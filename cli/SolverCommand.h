#pragma once

#include "cli/ExitCodes.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What --goal and --vary, or --optimise, --free and --limit ask for, as typed.
struct SolverRequest {
    std::string goal;                // FIGURE=VALUE; empty: no goal seek
    std::string vary = "ealpha";     // KEY or KEY=LOW:HIGH
    std::string objective;           // min FIGURE or max FIGURE; empty: no optimum
    std::vector<std::string> free;   // KEY or KEY=LOW:HIGH, one to three
    std::vector<std::string> limits; // FIGURE>=VALUE or FIGURE<=VALUE
};

// Declares the options, after --sweep, which they exclude.
void describeSolverOptions(CLI::App& app, SolverRequest& request);

bool asksForSolver(const SolverRequest& request);

// Solves for the study's inputs and puts the answer in place, the solver's report on `err`, one
// line "orvan-study: <line>" each. An exit status where nothing is to be written: NoSolution
// for a goal seek without a solution, limits no point keeps or no point with a value; Usage for
// free inputs the command line cannot take together or a request the solver refuses. Throws
// StudyFileError for a range past what `check` accepts.
std::optional<ExitCode> solveStudy(Study& study, const SolverRequest& request, StudyCheck check,
                                   std::string_view studyName, std::ostream& err);
