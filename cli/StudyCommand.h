#pragma once

#include "cli/ExitCodes.h"
#include "cli/SolverCommand.h"
#include "cli/UncertaintyCommand.h"
#include "results/ResultOutput.h"

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What the command line of orvan-study asks for.
struct StudyOptions {
    std::string studyPath;             // "-" for standard input; empty: none given
    std::vector<std::string> settings; // NAME=VALUE, applied in order
    std::string mode;                  // empty: the study's own
    std::string model;                 // a cycle model's key; empty: the study's own
    bool metric = false;
    bool british = false;
    std::string selection;          // see resultSelection(); empty: "all", or "design" with a sweep
    std::string format = "csv";     // see resultFormat()
    std::string outputFile;         // where the results go; empty: standard output
    std::string comparePath;        // the reference study, "-" for standard input; empty: none
    std::string sweep;              // NAME=START:END:STEP (see readInputSweep); empty: none
    bool listInputs = false;        // list the number inputs instead of running a study
    bool unchecked = false;         // past the window's ranges (StudyCheck::ModelOnly)
    UncertaintyRequest uncertainty; // --uncertainty N [--seed S]
    SolverRequest solver;           // --goal, or --optimise with --free and --limit
};

// Declares the options, the help text with its exit statuses, and --version.
void describeStudyOptions(CLI::App& app, StudyOptions& options);

// Reads the study, applies the overrides, solves for its inputs where asked, calculates, and writes
// the results to `out` (whatever options.outputFile says), compared with the reference study when
// one is given (calculated as its file holds it), or at each value of the sweep when one is given;
// or lists the number inputs. A failure, writing the results among them, goes to `err` as one line
// "orvan-study: <message>", a failure of the reference naming its file. Returns the exit status.
ExitCode runStudy(const StudyOptions& options, std::istream& in, std::ostream& out,
                  std::ostream& err);

// runStudy with the results written where the options say: to `out`, or to the file of
// --output-file, which is replaced as the window saves (io/FileReplace.h), with all of them once
// the run succeeds, and left as it was when it fails. A file that cannot be written is a
// WriteFailed naming it.
ExitCode runStudyCommand(const StudyOptions& options, std::istream& in, std::ostream& out,
                         std::ostream& err);
