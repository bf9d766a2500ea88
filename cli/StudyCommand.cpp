/*
 * Turns the command line of orvan-study into one run: it declares the options with their
 * parse-time checks, then reads, changes, checks and calculates the study and writes the results.
 * Control goes from runStudyCommand, which decides where the results land, to runStudy, which
 * applies the steps in a fixed order and hands sweeps, Monte Carlo runs and sensitivities to their
 * own commands. StudyOptions is the state shared between parsing and running. The helpers change
 * the Study in place and report what cannot be done as a text, empty when nothing is wrong. Thrown
 * study and engine errors become exit codes in runStudy, except those of a reference study, which
 * are caught nearer so that the message names its file.
 */
#include "cli/StudyCommand.h"

#include "cli/Failures.h"
#include "cli/InputList.h"
#include "cli/SensitivityCommand.h"
#include "cli/SweepCommand.h"
#include "engine/Calculate.h"
#include "engine/CycleModel.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/VisibleText.h"
#include "results/Comparison.h"
#include "study/FileReplace.h"
#include "study/ReferenceStudy.h"
#include "study/StudyFile.h"
#include "study/StudyFileError.h"

#include <cstring>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

namespace {

// Stands for the input stream in either study argument. Both would read the same stream, so
// runStudy refuses a command line that gives it for the study and for --compare.
constexpr std::string_view kStandardInput = "-";
// What the Study column calls the study given with --compare.
constexpr std::string_view kReferenceName = "reference";

constexpr const char* kExamplesHelp = R"(Examples:
  orvan-study study.orvan --output grid -o grid.csv
  orvan-study study.orvan --set emo=0.7 --output design
  orvan-study study.orvan --mode Both --metric --format json
  orvan-study study.orvan --set epn=0.97 --compare study.orvan --output sweep
  orvan-study both.orvan --output carpet
  orvan-study study.orvan --output sensitivity --format json
  orvan-study study.orvan --sweep lpt25=40:80:5 --output design
  orvan-study study.orvan --unchecked --set emo=1.2 --output design
  orvan-study study.orvan --uncertainty 10000 --seed 7 --output grid
  orvan-study study.orvan --goal "F/mo=35" --vary ealpha=0.5:2 --format json
  orvan-study study.orvan --optimise "min S" --free ealpha --free lpt13=20:40 \
      --limit "F/mo>=30" --limit "M19<=1"
  orvan-study --list-inputs)";

// "NAME=VALUE" with NAME a number input of a study; the error text otherwise.
std::string checkSetting(const std::string& setting) {
    // The name ends at the first '=', the same split applySettings makes later. Only the name is
    // judged here: "emo=abc" passes the parse and fails when applySettings reads the value.
    const auto equals = setting.find('=');
    if (equals == std::string::npos)
        return "'" + setting + "' is not NAME=VALUE";
    // A key that exists but holds something other than a number, such as the mode, is refused as
    // well, because applySettings writes into study.numbers only.
    const StudyKey* key = findStudyKey(std::string_view(setting).substr(0, equals));
    if (!key || key->kind != StudyValueKind::Number)
        return "'" + setting.substr(0, equals) +
               "' is not a number input (egamac, emo, eto, eloop1step, ...)";
    // CLI11 takes an empty text from a validator as a pass and any other text as the error to
    // show.
    return {};
}

// What the results are to hold: with a sweep or a solver the design point unless another part is
// asked for.
ResultSelection selectionOf(const StudyOptions& options) {
    // Only an empty --output is replaced. "--goal F/mo=35" alone gives the design point, while the
    // same goal with "--output grid" goes through resultSelection and gives the grid.
    if ((!options.sweep.empty() || asksForSolver(options.solver)) && options.selection.empty())
        return ResultSelection::Design;
    return resultSelection(options.selection);
}

// A study argument as messages name it.
std::string studyName(const std::string& path) {
    // The bare "-" would tell a reader of a message nothing, so messages get words for it; a path
    // is given as typed.
    return path == kStandardInput ? "standard input" : path;
}

// One choice for the whole run: the study file, the reference file, the sweep values and the
// checks after --set and the solver all take their strictness from here.
StudyCheck studyCheck(const StudyOptions& options) {
    return options.unchecked ? StudyCheck::ModelOnly : StudyCheck::Window;
}

// The check applies while reading, so a study refused here throws StudyFileError before any
// override is applied.
Study readStudyArgument(const std::string& path, std::istream& in, StudyCheck check) {
    if (path == kStandardInput)
        return readStudy(in, studyName(path), check);
    return readStudyFile(path, check);
}

// The reference is read under the same check as the study, but none of the overrides reach it:
// --set, --mode, --model and the unit flags change the study alone.
std::optional<Study> readReference(const StudyOptions& options, std::istream& in) {
    if (options.comparePath.empty())
        return std::nullopt;
    return readStudyArgument(options.comparePath, in, studyCheck(options));
}

// An empty text or an unset flag keeps what the study file says. This must run before
// requestRefusal, which judges the mode and the unit system that will really be calculated.
void applyModeAndUnits(Study& study, const StudyOptions& options) {
    if (!options.mode.empty())
        study.choices[std::string(kModeKey)] = options.mode;
    if (!options.model.empty())
        study.choices[std::string(kModelKey)] = options.model;
    // The two flags exclude each other at the parse, so metric alone tells which was given: with
    // --british it is false and the study turns British. With neither flag the study keeps its own
    // units.
    if (options.metric || options.british)
        study.metric = options.metric;
}

// Each --set value read as Calculate reads a typed text: one that is no number fails with the
// parser's own message.
void applySettings(Study& study, const std::vector<std::string>& settings) {
    // The settings go in as typed, so a repeated name keeps its last value: "--set emo=0.7 --set
    // emo=0.8" leaves 0.8. The numbers are not checked against any range here; runStudy or
    // runInputSweep does that afterwards.
    for (const std::string& setting : settings) {
        const auto equals = setting.find('=');
        // Relies on checkSetting having found an '=' in each setting. The value is everything
        // after the first one, read with '.' as the decimal separator.
        study.numbers[setting.substr(0, equals)] =
            parseFloatText(std::string_view(setting).substr(equals + 1), ".");
    }
}

// Why the studies cannot give what the command line asks for; empty when they can.
std::string requestRefusal(const StudyOptions& options, const Study& study,
                           const std::optional<Study>& reference) {
    // By now --mode has been applied, so this is the mode of the run and not necessarily that of
    // the file. at() relies on the study carrying a mode.
    const std::string& mode = study.choices.at(std::string(kModeKey));
    const ResultSelection selection = selectionOf(options);
    // The refusals are tried in turn and the first one found is returned, so a command line with
    // several conflicts reports one of them per run.
    if (std::string refusal = sensitivityRefusal(options); !refusal.empty())
        return refusal;
    if (std::string refusal = uncertaintyRefusal(options.uncertainty, options.selection);
        !refusal.empty())
        return refusal;
    // selectionOf has already turned a missing --output into the design point, so a refusal here
    // means that --output was typed and options.selection has a text to quote.
    if (!options.sweep.empty() && selection != ResultSelection::Design &&
        selection != ResultSelection::Sweep)
        return "--sweep writes the design point (--output design, its default) or the sweep "
               "(--output sweep) at each value, not --output " +
               options.selection + ".";
    // A carpet needs a line for each Mach number and each bypass ratio, which only mode Both
    // provides. The message names the file's mode, or that of --mode where one was given.
    if (selection == ResultSelection::Carpet && studyModeFromText(mode) != StudyMode::Both)
        return "--output carpet draws a study over both variables, and " +
               StudyFileError::quoted(studyName(options.studyPath)) + " is in mode " + mode +
               "; --mode Both calculates it so.";
    if (!reference)
        return {};
    // Names, unit systems and modes are passed side by side, since differences between figures in
    // unlike units or modes would mean nothing. The reference's own mode is used, as --mode does
    // not apply to it.
    return comparisonRefusal({studyName(options.studyPath), study.metric, mode},
                             {studyName(options.comparePath), reference->metric,
                              reference->choices.at(std::string(kModeKey))});
}

// Calculates the reference as its file holds it, evaluates it at the study's points and writes
// the comparison; a failure of the reference's calculation is named by its file.
ExitCode writeComparisonWith(const Study& referenceStudy, const StudyResults& current,
                             const StudyOptions& options, std::ostream& out, std::ostream& err) {
    // Both are declared outside the try because the comparison is written after it. The catch thus
    // covers the reference's calculation alone, and a later failure is not blamed on the reference
    // file.
    std::optional<ReferenceStudy> reference;
    std::unique_ptr<AnalysisState> atCurrentPoints;
    try {
        reference.emplace(calculateReference(referenceStudy, std::string(kReferenceName), "."));
        // The reference is evaluated at the current study's points, not its own, so that each
        // difference is taken between two values at the same point even where the two studies have
        // different ranges.
        atCurrentPoints = reference->atPointsOf(current.state, current.mode);
    } catch (const EngineError& e) {
        // Caught here rather than in runStudy, whose handler would report the same error without
        // saying which of the two studies it came from.
        return reportFailure(err, exitCodeOf(e),
                             StudyFileError::quoted(studyName(options.comparePath)) + ": " +
                                 e.what());
    }
    writeComparison(
        {current, {reference->state(), reference->mode()}, reference->name(), *atCurrentPoints},
        selectionOf(options), resultFormat(options.format), out);
    return finishOutput(out, err, ExitCode::Success);
}

} // namespace

// CLI11 keeps references to the members of options and fills them during the parse, so options
// must outlive app's parsing. The order of the declarations matters too: an option named in an
// excludes must already exist.
void describeStudyOptions(CLI::App& app, StudyOptions& options) {
    app.description("Runs a study of Orvan Analysis, the parametric cycle analysis of a two-spool "
                    "separate-exhaust turbofan, and writes its results to standard output (or to "
                    "a file, --output-file) with the very numbers the window calculates.");
    app.set_version_flag("--version", "orvan-study " ORVAN_VERSION);
    // Not marked as required for CLI11, because --list-inputs runs without a study. A missing
    // study is refused by runStudy instead. The pointer is kept for the excludes of --list-inputs.
    auto* study = app.add_option(
        "study", options.studyPath,
        "Study file (.orvan), or - for standard input; required but with --list-inputs");
    // checkSetting runs on each value during the parse, so a misspelt name is a command-line error
    // before any file is opened. The empty description keeps the validator from adding text to the
    // help.
    app.add_option("--set", options.settings,
                   "Override one number input of the study (not of the --compare study) by its "
                   "control name, as typed in the window (e.g. --set emo=0.7); repeatable. The "
                   "study so changed passes the checks a study file passes, or nothing is "
                   "calculated (exit 2): the window's checks of its inputs (but with "
                   "--unchecked) and the Engine data checks of the station data")
        ->type_name("NAME=VALUE")
        ->check(CLI::Validator(checkSetting, ""))
        // One value each, so that the study may follow a --set.
        ->allow_extra_args(false);
    // IsMember would list its choices in the help by itself; the empty description drops that,
    // since the help text already explains each one.
    app.add_option("--mode", options.mode,
                   "Study mode of the study (not of the --compare study): Mo (bypass ratios of "
                   "the upper row, Mach numbers of the lower, sweep over Mach), Alpha (the "
                   "reverse, sweep over bypass ratio) or Both (no sweep); the range rows keep "
                   "their values, which must suit the mode as a study file's must")
        ->type_name("MODE")
        ->check(CLI::IsMember({"Mo", "Alpha", "Both"}).description(""));
    app.add_option("--model", options.model,
                   "Cycle model of the study (not of the --compare study): classic (the "
                   "program's equations), cpg (the textbook cycle, constant cp) or tpg (the same "
                   "cycle with a real gas, variable cp)")
        ->type_name("MODEL")
        ->check(
            CLI::IsMember(std::vector<std::string>(kCycleModelKeys.begin(), kCycleModelKeys.end()))
                .description(""));
    auto* metric = app.add_flag("--metric", options.metric,
                                "Calculate the study (not the --compare study) in metric units "
                                "(altitude in km, cp in kJ/(kg K), hpr in kJ/kg), its numbers as "
                                "they are");
    // The exclusion is what lets applyModeAndUnits read the unit system from options.metric alone.
    // CLI11 applies an excludes in both directions, so one declaration is enough.
    app.add_flag("--british", options.british,
                 "Calculate the study (not the --compare study) in British units")
        ->excludes(metric);
    app.add_option("--output", options.selection,
                   "What to write: sweep, grid, design, all (the default: design, sweep and "
                   "grid; design with --sweep, --goal or --optimise), carpet (study mode Both "
                   "only: fuel consumption "
                   "S against specific "
                   "thrust F/mo, a line for each of at most 11 Mach numbers and 11 bypass "
                   "ratios, one row per point of a line, named by its Line column), or "
                   "sensitivity (not with --compare or --sweep: the design point's figures, "
                   "then for each input that enters them the per cent change of each figure per "
                   "one per cent of the input by central differences, per one unit of an input "
                   "of 0, nan at a kink where a nozzle chokes, then each kink's one-sided "
                   "values)")
        ->type_name("WHAT")
        ->check(CLI::IsMember({"sweep", "grid", "design", "all", "carpet", "sensitivity"})
                    .description(""));
    app.add_option("-o,--output-file", options.outputFile,
                   "Write the results to FILE rather than to standard output, as the window saves "
                   "a file: through a temporary file renamed over FILE once the run has "
                   "succeeded, so that FILE holds its old contents or all of the new ones "
                   "whatever ends the run; a link is written through to the file it names, which "
                   "keeps its permissions")
        ->type_name("FILE");
    app.add_option("--format", options.format,
                   "csv (the default: a header line, ',' between fields, '.' in numbers, the "
                   "shortest text that reads back to the same double; nan, inf, -inf) or json "
                   "(not-a-number and infinities as null)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"csv", "json"}).description(""));
    // Kept in a variable because --sweep, declared next, excludes it.
    auto* compare =
        app.add_option(
               "--compare", options.comparePath,
               "Compare with the study in FILE (- for standard input), calculated as the "
               "file holds it: each part of --output gets a first column Study and holds the "
               "study's rows (current), FILE's own rows (reference), then the differences "
               "current minus FILE (difference): of the sweep, the grid and the carpet at "
               "each of the study's points, FILE evaluated there with its own inputs; of the "
               "design point figure by figure. Both studies must be in one unit system and "
               "one study mode")
            ->type_name("FILE");
    // The validator parses the text only to find out whether it is refused and drops the reading.
    // runStudy parses the same text again to get the sweep itself.
    app.add_option("--sweep", options.sweep,
                   "Calculate the study at each value of one number input (after --set): START, "
                   "START + STEP, START + 2 STEP, ... up to END, each formed from START; the last "
                   "is END itself where a whole number of steps, one or more, reaches it within "
                   "rounding, so a STEP beyond END - START gives START alone; at most 1000 "
                   "values, STEP not 0 and of the sign of END - START. Writes the design point "
                   "(the default) or, with --output sweep, the study's sweep at each value, one "
                   "block after the other, the value in the first column, named by the key (a "
                   "design figure's first member in JSON). Every value passes the checks of "
                   "--set before the first is calculated; a value that they or Calculate refuse "
                   "fails as --set NAME=value would, and nothing is written. Not with --compare, "
                   "nor with --output grid, all or carpet")
        ->type_name("NAME=START:END:STEP")
        ->check(CLI::Validator([](const std::string& text) { return readInputSweep(text).refusal; },
                               ""))
        ->excludes(compare);
    app.add_flag("--unchecked", options.unchecked,
                 "Skip the window's checks of the inputs (the single values such as emo, the "
                 "altitude, the range rows) for the study files, --set and --sweep, so that a "
                 "script may calculate past the window's ranges (a Mach number above 1, say). "
                 "Station data that the Engine data checks refuse stay refused (exit 2), as does "
                 "what Calculate itself refuses (exit 3 to 5). A study file with values past the "
                 "window's ranges is read only with --unchecked");
    // The exclusion makes a study given together with --list-inputs an error at the parse rather
    // than an argument that is silently ignored.
    app.add_flag("--list-inputs", options.listInputs,
                 "List every number input (the NAME of --set and --sweep) with its meaning, its "
                 "unit in British and metric units and the window's default in each, as CSV or "
                 "JSON (--format), and run no study")
        ->excludes(study);
    // Must come after --compare and --sweep are declared: it looks both up by name in app, and
    // CLI11 throws for a name it does not know.
    describeUncertaintyOptions(app, options.uncertainty);
    describeSolverOptions(app, options.solver);
    app.footer(std::string(kExamplesHelp) + "\n\n" + kExitStatusHelp);
    // A command-line error quotes what was typed: its control characters are shown as escapes.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        // CLI11's simple message begins with error.what() and goes on with a line break and a hint
        // about the help. Only that first part can hold typed text, so it alone is replaced by its
        // visible form, and the rest is cut off at the length of the original and appended
        // unchanged.
        const std::string message = CLI::FailureMessage::simple(failed, error);
        return visibleText(error.what()) + message.substr(std::strlen(error.what()));
    });
}

// The steps build on each other: read, apply mode and units, refuse impossible requests, apply
// --set, check, solve, calculate, write. Each special kind of run branches off and returns at the
// point where the study is ready for it, so that what follows deals with fewer cases.
ExitCode runStudy(const StudyOptions& options, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    // Comes before the check for a study path, since the list needs no study.
    if (options.listInputs) {
        writeInputList(resultFormat(options.format), out);
        return finishOutput(out, err, ExitCode::Success);
    }
    if (options.studyPath.empty())
        return reportFailure(err, ExitCode::Usage,
                             "Name a study file, or - for standard input (--help tells more).");
    if (options.studyPath == kStandardInput && options.comparePath == kStandardInput)
        return reportFailure(err, ExitCode::Usage,
                             "Only one of the studies can come from standard input.");
    try {
        const StudyCheck check = studyCheck(options);
        Study study = readStudyArgument(options.studyPath, in, check);
        applyModeAndUnits(study, options);
        const std::optional<Study> reference = readReference(options, in);
        // Impossible requests are refused before the --set values are read and before anything is
        // calculated. Nothing is missed by that: the refusals look at the mode and the units, and
        // --set changes only numbers.
        if (const std::string refusal = requestRefusal(options, study, reference); !refusal.empty())
            return reportFailure(err, ExitCode::Usage, refusal);
        applySettings(study, options.settings);
        // The sweep leaves before checkStudyInputs because runInputSweep checks the study with
        // each value in place. With "--set emo=5 --sweep emo=0.5:0.9:0.1" the 5 is overwritten
        // before the first check, so it is neither checked nor calculated.
        if (const InputSweepReading sweep = readInputSweep(options.sweep); sweep.sweep)
            return runInputSweep(*sweep.sweep, {study, studyName(options.studyPath), check},
                                 selectionOf(options), resultFormat(options.format), out, err);
        // The files were checked while being read, but --set, --mode and --model have changed the
        // study since, so the whole of it is checked again.
        checkStudyInputs(study, studyName(options.studyPath), check);
        if (asksForSolver(options.solver)) {
            // A value comes back only when the solver failed, having been given err for its
            // message. An empty optional means that the run goes on with the solved study.
            if (const std::optional<ExitCode> failed =
                    solveStudy(study, options.solver, check, studyName(options.studyPath), err))
                return *failed;
            // The solved inputs have to pass the same rules as typed ones before results are
            // calculated from them.
            checkStudyInputs(study, studyName(options.studyPath), check);
        }
        // The parse accepts no sample count below 1, so 0 means that --uncertainty was not given.
        // Coming after the solver, the Monte Carlo draws around the solved study.
        if (options.uncertainty.samples > 0)
            return runUncertaintyStudy(study, options.uncertainty, selectionOf(options),
                                       resultFormat(options.format), out, err);
        const TableInputSource source = studyInputSource(study);
        auto state = std::make_unique<AnalysisState>();
        calculate(*state, source);
        // The sensitivity works from the study and not from the state calculated above. That
        // calculation still comes first, so a study that Calculate refuses fails in the ordinary
        // way before any sensitivity is begun.
        if (asksForSensitivity(options))
            return writeStudySensitivity(study, check, resultFormat(options.format), out, err);
        const StudyResults results{*state, studyModeFromText(source.text(kModeKey))};
        if (reference)
            return writeComparisonWith(*reference, results, options, out, err);
        writeResults(results, selectionOf(options), resultFormat(options.format), out);
        return finishOutput(out, err, ExitCode::Success);
    } catch (const StudyFileError& e) {
        // A study refused by reading or by its checks has one exit code of its own, while
        // exitCodeOf derives the code of an engine failure from the error. Other exceptions pass
        // through to the caller.
        return reportFailure(err, ExitCode::BadStudyFile, e.what());
    } catch (const EngineError& e) {
        return reportFailure(err, exitCodeOf(e), e.what());
    }
}

ExitCode runStudyCommand(const StudyOptions& options, std::istream& in, std::ostream& out,
                         std::ostream& err) {
    if (options.outputFile.empty())
        return runStudy(options, in, out, err);
    // The results are gathered in memory, so a run that fails halfway never reaches the file. The
    // success that runStudy reports here concerns this buffer alone; trouble with the file itself
    // shows up in replaceFile.
    std::ostringstream results;
    const ExitCode status = runStudy(options, in, results, err);
    if (status != ExitCode::Success)
        return status;
    try {
        // view() gives the buffer's text without a copy and stays valid because results is not
        // changed until the function ends.
        replaceFile(options.outputFile, results.view());
    } catch (const std::system_error& e) {
        return reportFailure(err, ExitCode::WriteFailed,
                             StudyFileError::quoted(options.outputFile) +
                                 ": cannot be written: " + e.code().message() + ".");
    }
    return status;
}
