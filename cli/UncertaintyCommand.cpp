#include "cli/UncertaintyCommand.h"

#include "cli/Failures.h"
#include "engine/EngineError.h"
#include "io/UncertaintyOutput.h"

#include <string>

void describeUncertaintyOptions(CLI::App& app, UncertaintyRequest& request) {
    auto* samples =
        app.add_option(
               "--uncertainty", request.samples,
               "Monte Carlo of the uncertainty of the engine data: calculate the study N times "
               "(at most " +
                   std::to_string(kMostUncertaintySamples) +
                   ", 10000 is a good start), each time with every station value and constant "
                   "drawn from a normal distribution whose 95 % interval is its uncertainty (the "
                   "study file's \"uncertainty\" object; by default ±0.5 % of each pressure, ±2 F "
                   "for each temperature, 0 for the constants), and write the seed, the samples "
                   "that failed by reason, then the 2.5, 50 and 97.5 % percentiles over the "
                   "samples that succeeded of each design figure and of each quantity at each "
                   "point of the sweep and the grid (--output design, sweep, grid or all). Not "
                   "with --compare or --sweep")
            ->type_name("N")
            ->check(CLI::Range(std::size_t{1}, kMostUncertaintySamples).description(""));
    samples->excludes(app.get_option("--compare"))->excludes(app.get_option("--sweep"));
    app.add_option("--seed", request.seed,
                   "Seed of the Monte Carlo's draws, a whole number from 0 to 2^64 - 1 (default " +
                       std::to_string(kDefaultUncertaintySeed) +
                       "): the same seed gives the same numbers on every run, with any number of "
                       "threads")
        ->type_name("S")
        ->needs(samples);
}

ExitCode runUncertaintyStudy(const Study& study, const UncertaintyRequest& request,
                             ResultSelection selection, ResultFormat format, std::ostream& out,
                             std::ostream& err) {
    if (selection == ResultSelection::Carpet)
        return reportFailure(err, ExitCode::Usage,
                             "--uncertainty writes the percentiles of the design point, the sweep "
                             "and the grid (--output design, sweep, grid or all), not --output "
                             "carpet.");
    UncertaintyOptions options;
    options.samples = request.samples;
    options.seed = request.seed;
    try {
        writeUncertaintyResults(runUncertainty(study, options), selection, format, out);
    } catch (const EngineError& e) {
        return reportFailure(err, exitCodeOf(e), e.what());
    }
    return finishOutput(out, err, ExitCode::Success);
}
