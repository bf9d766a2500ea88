/*
 * Offers goal seek and optimisation on the command line and puts the solved inputs into the study.
 * describeSolverOptions binds the options to a SolverRequest, whose texts are only checked for
 * form while the command line is read. solveStudy parses the same texts again, runs one of the two
 * solvers, reports on `err`, and replaces the study when there is a solution. Its empty result
 * tells the caller to go on and write the study; an exit status tells it to stop.
 */
#include "cli/SolverCommand.h"

#include "analysis/FigureExpression.h"
#include "analysis/GoalSeek.h"
#include "analysis/Optimise.h"
#include "cli/Failures.h"
#include "engine/FigureCatalogue.h"
#include "results/DesignPointFigures.h"

#include <stdexcept>
#include <string>

namespace {

// A CLI11 check that `read` takes the text: its message otherwise.
template <class Read> CLI::Validator readableBy(Read read) {
    // CLI11 takes an empty string as acceptance and any other text as the error to show. What
    // `read` returns is dropped, since the option stores the text itself. Only
    // std::invalid_argument becomes a message; other exceptions pass through.
    return CLI::Validator(
        [read](const std::string& text) {
            try {
                read(text);
            } catch (const std::invalid_argument& e) {
                return std::string(e.what());
            }
            return std::string();
        },
        "");
}

// Solver reports use the same line format as failures. The Success passed here has no effect, as
// the returned code is ignored.
void report(std::ostream& err, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        reportFailure(err, ExitCode::Success, line);
}

// Keeps the inputs and limits in the order typed: --free ealpha --free lpt13=20:40 gives two
// entries, ealpha first. A text that cannot be parsed throws std::invalid_argument, which
// solveStudy catches.
OptimumRequest optimumRequest(const SolverRequest& request, StudyCheck check) {
    OptimumRequest optimum{parseFigureObjective(request.objective), {}, {}, check};
    for (const std::string& free : request.free)
        optimum.free.push_back(parseSolverInput(free));
    for (const std::string& limit : request.limits)
        optimum.limits.push_back(parseFigureLimit(limit));
    return optimum;
}

// The help of --goal, naming the figures a target may name.
std::string goalHelp() {
    // The symbols and keys come from the figure tables, so the help follows a change there. Only
    // the first and last design-point symbols are named, which makes the order of that table
    // visible to the user.
    return "Goal seek: change the input of --vary until the design point's "
           "FIGURE reaches VALUE (to 1e-10 of it), then write the study so "
           "changed (--output design by default). FIGURE is a design-point "
           "symbol (" +
           std::string(kDesignPointFigures.front().symbol) + " ... " +
           std::string(kDesignPointFigures.back().symbol) +
           ") or a quantity at the design point (" + keyList(kGridFigures) +
           "), e.g. "
           "--goal \"F/mo=35\". The range is scanned at 65 values and at the "
           "study's own, each peak or trough between them found, and each "
           "crossing solved; a study that already meets the target keeps "
           "its value; of several solutions the one nearest the study's own "
           "value is taken and the others reported. No solution: exit 7, "
           "the figure's lowest and highest values reported";
}

} // namespace

// CLI11 writes into the fields of `request` while parsing, so it must live until then. --sweep
// must already be declared in `app`, because get_option throws for an option it does not know.
void describeSolverOptions(CLI::App& app, SolverRequest& request) {
    auto* goal = app.add_option("--goal", request.goal, goalHelp())
                     ->type_name("FIGURE=VALUE")
                     ->check(readableBy(parseFigureTarget));
    // Needs --goal only when typed; the default "ealpha" stays in the request either way.
    app.add_option("--vary", request.vary,
                   "The input --goal changes (default ealpha): any input that enters the design "
                   "point's figures (the constants but eettam, the station values but Pt7, Tt7 "
                   "and Tt13, emo, eto, ealpha), over LOW to HIGH or by default over what its "
                   "check accepts (ealpha 0.3 to 2.1, an efficiency 0 to 1, the altitude 0 to "
                   "180 kft or 55 km); a station value, a ratio of specific heats, a specific heat "
                   "and the heating value from half to twice the study's value measured from "
                   "their natural zero (0, absolute zero for a temperature, 1 for a ratio of "
                   "specific heats). A value the checks refuse (a station value the Engine data "
                   "checks refuse among them) is skipped as a fault, and reported. A LOW:HIGH "
                   "reaching past "
                   "what the checks accept fails with exit 2 (past the window's ends only with "
                   "--unchecked; the station bounds hold in both)")
        ->type_name("KEY[=LOW:HIGH]")
        ->check(readableBy(parseSolverInput))
        ->needs(goal);
    // One excludes is enough for both directions: CLI11 refuses the pair whichever option comes
    // first.
    auto* optimum =
        app.add_option("--optimise", request.objective,
                       "Optimum within limits: make FIGURE (as for --goal) lowest (min) or "
                       "highest (max) over the --free inputs while every --limit holds, then "
                       "write the study so changed (--output design by default); e.g. "
                       "--optimise \"min S\" --free ealpha --free lpt13=20:40 --limit "
                       "\"F/mo>=30\". COBYLA from five repeatable starts; the limits that hold "
                       "exactly at the optimum are reported as active. Where no point keeps every "
                       "limit: exit 7, the closest point and the limits in conflict reported; "
                       "where no point tried has a value (the checks refuse the study or the "
                       "model has no answer): exit 7")
            ->type_name("\"min FIGURE\"|\"max FIGURE\"")
            ->check(readableBy(parseFigureObjective))
            ->excludes(goal);
    // A vector option would otherwise go on taking the arguments after it: in "--free ealpha
    // other", "other" would become a second input. With extra arguments off, each further input
    // needs its own --free.
    app.add_option("--free", request.free,
                   "An input --optimise changes, with its range as for --vary; one to three, "
                   "repeatable")
        ->type_name("KEY[=LOW:HIGH]")
        ->check(readableBy(parseSolverInput))
        ->allow_extra_args(false)
        ->needs(optimum);
    app.add_option("--limit", request.limits,
                   "A limit the optimum keeps: FIGURE>=VALUE or FIGURE<=VALUE (FIGURE as for "
                   "--goal), held to 1e-11 of VALUE; repeatable")
        ->type_name("FIGURE>=VALUE|FIGURE<=VALUE")
        ->check(readableBy(parseFigureLimit))
        ->allow_extra_args(false)
        ->needs(optimum);
    // Can only be set once --free exists. The two now need each other, whereas --limit needs
    // --optimise but is not needed by it.
    optimum->needs(app.get_option("--free"));
    for (auto* option : {goal, optimum})
        option->excludes(app.get_option("--sweep"));
}

// `vary` is no sign of a request, since it is never empty by default.
bool asksForSolver(const SolverRequest& request) {
    return !request.goal.empty() || !request.objective.empty();
}

// A goal takes precedence if both texts are set, though the options exclude each other on the
// command line. `study` is assigned only after a solution has been found.
std::optional<ExitCode> solveStudy(Study& study, const SolverRequest& request, StudyCheck check,
                                   std::string_view studyName, std::ostream& err) {
    try {
        if (!request.goal.empty()) {
            const GoalSeekResult result = goalSeek(
                study, {parseFigureTarget(request.goal), parseSolverInput(request.vary), check},
                studyName);
            // Reported before the result is judged, so that the user also gets the lines that
            // explain a missing solution.
            report(err, goalSeekReport(result));
            if (!result.solution)
                return ExitCode::NoSolution;
            // The dereference relies on the check above having returned when there is no solution.
            study = *solvedStudy(study, result);
            return std::nullopt;
        }
        const OptimumResult result = optimise(study, optimumRequest(request, check), studyName);
        report(err, optimumReport(result));
        // Every status but Found ends here, whatever the reason, and the report above has already
        // told it.
        if (result.status != OptimumStatus::Found)
            return ExitCode::NoSolution;
        study = *optimisedStudy(study, result);
        return std::nullopt;
    } catch (const std::invalid_argument& e) {
        // The full stop is added here, so a message thrown as "bad range" is shown as
        // "orvan-study: bad range."
        return reportFailure(err, ExitCode::Usage, std::string(e.what()) + ".");
    }
}
