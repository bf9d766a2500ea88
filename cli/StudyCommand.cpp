#include "cli/StudyCommand.h"

#include "cli/Failures.h"
#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/VisibleText.h"
#include "io/StudyFile.h"
#include "io/StudyFileError.h"

#include <cstring>
#include <istream>
#include <map>
#include <memory>
#include <ostream>

namespace {

constexpr std::string_view kStandardInput = "-";

constexpr const char* kExamplesHelp = R"(Examples:
  orvan-study study.orvan --output grid > grid.csv
  orvan-study study.orvan --set emo=0.7 --output design
  orvan-study study.orvan --mode Both --metric --format json)";

// "NAME=VALUE" with NAME a number input of a study; the error text otherwise.
std::string checkSetting(const std::string& setting) {
    const auto equals = setting.find('=');
    if (equals == std::string::npos)
        return "'" + setting + "' is not NAME=VALUE";
    const StudyKey* key = findStudyKey(std::string_view(setting).substr(0, equals));
    if (!key || key->kind != StudyValueKind::Number)
        return "'" + setting.substr(0, equals) +
               "' is not a number input (egamac, emo, eto, eloop1step, ...)";
    return {};
}

Study readStudyArgument(const std::string& path, std::istream& in) {
    if (path == kStandardInput)
        return readStudy(in, "standard input");
    return readStudyFile(path);
}

// The texts Calculate reads: the study's, then the command line's, as typed; what Calculate
// makes of them is its own to report.
TableInputSource studySource(const Study& study, const StudyOptions& options) {
    TableInputSource source = studyInputSource(study);
    if (!options.mode.empty())
        source.texts[std::string(kModeKey)] = options.mode;
    if (options.metric || options.british)
        source.isMetric = options.metric;
    for (const std::string& setting : options.settings) {
        const auto equals = setting.find('=');
        source.texts[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return source;
}

} // namespace

void describeStudyOptions(CLI::App& app, StudyOptions& options) {
    app.description("Runs a study of Orvan Analysis, the parametric cycle analysis of a two-spool "
                    "separate-exhaust turbofan, and writes its results to standard output with "
                    "the very numbers the window calculates.");
    app.set_version_flag("--version", "orvan-study " ORVAN_VERSION);
    app.add_option("study", options.studyPath, "Study file (.orvan), or - for standard input")
        ->required();
    app.add_option("--set", options.settings,
                   "Override one number input by its control name, as typed in the window "
                   "(e.g. --set emo=0.7); repeatable. The value goes to the calculation "
                   "unchecked, so Calculate's own messages report what it refuses")
        ->type_name("NAME=VALUE")
        ->check(CLI::Validator(checkSetting, ""))
        // One value each, so that the study may follow a --set.
        ->allow_extra_args(false);
    app.add_option("--mode", options.mode,
                   "Study mode: Mo (bypass ratios of the upper row, Mach numbers of the lower, "
                   "sweep over Mach), Alpha (the reverse, sweep over bypass ratio) or Both (no "
                   "sweep)")
        ->type_name("MODE")
        ->check(CLI::IsMember({"Mo", "Alpha", "Both"}).description(""));
    auto* metric = app.add_flag("--metric", options.metric,
                                "Calculate in metric units (altitude in km, cp in kJ/(kg K), "
                                "hpr in kJ/kg), the study's numbers as they are");
    app.add_flag("--british", options.british, "Calculate in British units")->excludes(metric);
    app.add_option("--output", options.selection,
                   "What to write: sweep, grid, design, or all (the default: design, sweep and "
                   "grid)")
        ->type_name("WHAT")
        ->check(CLI::IsMember({"sweep", "grid", "design", "all"}).description(""));
    app.add_option("--format", options.format,
                   "csv (the default: a header line, ',' between fields, '.' in numbers, the "
                   "shortest text that reads back to the same double; nan, inf, -inf) or json "
                   "(not-a-number and infinities as null)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember({"csv", "json"}).description(""));
    app.footer(std::string(kExamplesHelp) + "\n\n" + kExitStatusHelp);
    // A command-line error quotes what was typed: its control characters are shown as escapes.
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        const std::string message = CLI::FailureMessage::simple(failed, error);
        return visibleText(error.what()) + message.substr(std::strlen(error.what()));
    });
}

ExitCode runStudy(const StudyOptions& options, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    try {
        const Study study = readStudyArgument(options.studyPath, in);
        const TableInputSource source = studySource(study, options);
        auto state = std::make_unique<AnalysisState>();
        calculate(*state, source);
        writeResults(*state, studyModeFromText(source.text(kModeKey)),
                     resultSelection(options.selection), resultFormat(options.format), out);
        return finishOutput(out, err, ExitCode::Success);
    } catch (const StudyFileError& e) {
        return reportFailure(err, ExitCode::BadStudyFile, e.what());
    } catch (const EngineError& e) {
        return reportFailure(err, exitCodeOf(e), e.what());
    }
}
