#pragma once

#include "analysis/UncertaintyStudy.h"
#include "cli/ExitCodes.h"
#include "results/ResultOutput.h"
#include "study/Study.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// What --uncertainty and --seed ask for.
struct UncertaintyRequest {
    std::size_t samples = 0; // 0: no Monte Carlo
    std::uint64_t seed = kDefaultUncertaintySeed;
};

// Declares --uncertainty and --seed; after --compare and --sweep, which they exclude.
void describeUncertaintyOptions(CLI::App& app, UncertaintyRequest& request);

// Why the command line's --output cannot be the Monte Carlo's (carpet, sensitivity); empty when
// it can or --uncertainty is not given.
std::string uncertaintyRefusal(const UncertaintyRequest& request, const std::string& selection);

// Runs the Monte Carlo of a study that passed its checks and writes its percentiles; a failure of
// the study's own calculation goes to `err` with its exit status, as without --uncertainty.
ExitCode runUncertaintyStudy(const Study& study, const UncertaintyRequest& request,
                             ResultSelection selection, ResultFormat format, std::ostream& out,
                             std::ostream& err);
