/*
 * Declares the Monte Carlo options, judges whether they suit the requested output, and runs the
 * Monte Carlo for a study that is ready to calculate. The parse fills an UncertaintyRequest, in
 * which 0 samples means that no Monte Carlo is wanted. uncertaintyRefusal is to be asked before
 * the run, since runUncertaintyStudy does not test the selection itself. The number texts are
 * checked and rewritten by one shared validator before CLI11 converts them.
 */
#include "cli/UncertaintyCommand.h"

#include "analysis/UncertaintyOutput.h"
#include "analysis/UncertaintyStudy.h"
#include "cli/Failures.h"
#include "engine/EngineError.h"
#include "engine/FigureCatalogue.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The grid's quantities whose samples at the design point the Monte Carlo keeps: "F/mo and S".
std::string sampledGridQuantities() {
    // Sampled figures without a grid counterpart are left out, so the help text follows the
    // catalogue instead of repeating its names.
    std::vector<const Figure*> quantities;
    for (const Figure* figure : kSampledFigures)
        if (figure->grid)
            quantities.push_back(figure);
    return keyList(quantities, ", ", " and ");
}

// The value of an option that is a whole number from `least` to `most`, written in decimal digits
// with an optional sign: refused otherwise, in CLI11's words for a range ("Value 0 not in range 1
// to 100000"). The text is rewritten in plain digits for CLI11 to read, which would take a leading
// 0 for octal ("010" as 8) and a number beyond its type, or below 0, as its largest value.
CLI::Validator wholeNumberIn(std::uint64_t least, std::uint64_t most) {
    // The text is taken by reference because the validator changes it. It therefore has to be
    // attached with transform: CLI11's check discards what a validator writes.
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            const bool negative = text.starts_with('-');
            // Skips one sign at most. In "+-5" the '-' is left among the digits and the text is
            // refused.
            const std::string_view digits =
                std::string_view(text).substr(negative || text.starts_with('+') ? 1 : 0);
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }))
                return "Value " + text + " is not a whole number written in digits";
            // The text is known to be digits only, so overflow is the one way from_chars can fail.
            // It then leaves value at 0, which is why tooLarge is kept and tested separately.
            std::uint64_t value = 0;
            const bool tooLarge =
                std::from_chars(digits.data(), digits.data() + digits.size(), value).ec ==
                std::errc::result_out_of_range;
            // The sign matters only for a number other than 0: "-5" is refused although its digits
            // give 5, while "-0" counts as 0 and passes where least is 0, as for --seed.
            if (tooLarge || (negative && value != 0) || value < least || value > most)
                return "Value " + text + " not in range " + std::to_string(least) + " to " +
                       std::to_string(most);
            // Drops the sign and leading zeros: "+007" becomes "7".
            text = std::to_string(value);
            return {};
        },
        "");
}

// The parts of the results that the percentiles are of; empty: all of them.
bool holdsPercentiles(std::string_view selection) {
    // The empty selection belongs here because it stands for the default parts, all of which have
    // percentiles. The carpet and the sensitivity have none.
    return selection.empty() || selection == "design" || selection == "sweep" ||
           selection == "grid" || selection == "all";
}

} // namespace

// Call it after --compare and --sweep have been added to app, as they are looked up by name below.
// CLI11 keeps references into request, so it must live until the parse is done.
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
                   "that failed by reason (drawn station data the Engine data checks refuse, a "
                   "fault of Calculate), then the 2.5, 50 and 97.5 % percentiles over the "
                   "samples that succeeded of each design figure (" +
                   sampledGridQuantities() +
                   " at the design point "
                   "among them) and of each quantity at each point of the sweep and the grid "
                   "(--output design, sweep, grid or all). A figure without a value in some of "
                   "those samples (the square root of a negative number) has its percentiles "
                   "over the others, and beside them the share without a value, 0 to 1, where "
                   "some share of its table is not 0: the design table's last column \"Without "
                   "value\" (JSON: \"without value\"), the sweep's and the grid's \"" +
                   std::string(kSweepFigures.front()->caption.british) +
                   " without value\" after each quantity's P97.5. Not with --compare "
                   "or --sweep")
            ->type_name("N")
            ->transform(wholeNumberIn(1, kMostUncertaintySamples));
    // These exclusions are settled at the parse, so uncertaintyRefusal has only the choice of
    // --output left to judge.
    samples->excludes(app.get_option("--compare"))->excludes(app.get_option("--sweep"));
    // The lower limit is 0 here, unlike that of the samples, and the upper one is the largest
    // 64-bit number. A seed without --uncertainty is an error at the parse, because it would have
    // no effect.
    app.add_option("--seed", request.seed,
                   "Seed of the Monte Carlo's draws, a whole number from 0 to 2^64 - 1 (default " +
                       std::to_string(kDefaultUncertaintySeed) +
                       "): the same seed gives the same numbers on every run, with any number of "
                       "threads")
        ->type_name("S")
        ->transform(wholeNumberIn(0, std::numeric_limits<std::uint64_t>::max()))
        ->needs(samples);
}

std::string uncertaintyRefusal(const UncertaintyRequest& request, const std::string& selection) {
    // Without a Monte Carlo any output is acceptable. An empty selection also returns here, so the
    // message below has a typed --output to name.
    if (request.samples == 0 || holdsPercentiles(selection))
        return {};
    return "--uncertainty writes the percentiles of the design point, the sweep and the grid "
           "(--output design, sweep, grid or all), not --output " +
           selection + ".";
}

ExitCode runUncertaintyStudy(const Study& study, const UncertaintyRequest& request,
                             ResultSelection selection, ResultFormat format, std::ostream& out,
                             std::ostream& err) {
    UncertaintyOptions options;
    options.samples = request.samples;
    options.seed = request.seed;
    try {
        // The whole Monte Carlo finishes before writing begins, as its result is an argument of
        // the writer. An EngineError from the run therefore leaves out untouched.
        writeUncertaintyResults(runUncertainty(study, options), selection, format, out);
    } catch (const EngineError& e) {
        return reportFailure(err, exitCodeOf(e), e.what());
    }
    return finishOutput(out, err, ExitCode::Success);
}
