#pragma once

#include "engine/AnalysisState.h"
#include "engine/StationChecks.h"
#include "study/Study.h"

#include <string_view>

// The checks a study passes: the window's own exit checks, so that a study file never holds a
// value that the window would replace when the user leaves its edit. Each throws
// StudyFileError naming `fileName` and the key.

// A Choice key's text must be one of the key's texts.
void checkChoice(const StudyKey& key, std::string_view text, std::string_view fileName);
// The same failure for a value shown as given (a quoted text, or a value of another kind).
[[noreturn]] void rejectChoice(const StudyKey& key, std::string_view shownValue,
                               std::string_view fileName);

// The single values (emo, ealpha, the efficiencies and pressure ratios), the altitude in the
// study's unit system, and both range rows as the study mode assigns them: start, an end small
// enough to be stepped to, and a step that keeps the row within 100 points.
void checkStudyNumbers(const Study& study, std::string_view fileName);

// How far a study's inputs are checked.
enum class StudyCheck {
    // The window's checks, as every study it opens or saves passes them.
    Window,
    // Past the window's ranges, for a script that calculates beyond them (a Mach number above
    // 1): only what the model cannot calculate with and what a study file cannot hold.
    ModelOnly,
};

// What a study file can hold: every number finite, the engine named by a text that is not empty,
// and uncertainties only of the inputs that carry one (kUncertainInputs), each finite and at
// least 0, named "uncertainty.KEY" in the messages as in the file.
void checkStudyWritable(const Study& study, std::string_view fileName);

// The name of the uncertainty of an input in messages: "uncertainty.lpt25".
std::string uncertaintyName(std::string_view key);

// The one rule for a study's inputs wherever they come from (a study file, the window's texts,
// orvan-study's --set and --sweep, the Python module), run before anything is calculated or
// written: what a study file can hold, then with StudyCheck::Window the window's checks
// (checkStudyNumbers), then the station data as the Engine data dialog checks them with the
// study's unit system, ratios of specific heats and nozzle pressure ratio (its refusals, not its
// warnings).
void checkStudyInputs(const Study& study, std::string_view fileName, StudyCheck check);

// checkStudyInputs less the Engine data checks, which cost most of it: for a study that passed
// them and has changed since only in values that do not enter them (entersStationChecks).
void checkStudyValues(const Study& study, std::string_view fileName, StudyCheck check);

// The verdict of the Engine data checks on the station data of a study, with its unit system,
// ratios of specific heats and nozzle pressure ratio; `scratch` takes the component figures.
StationVerdict stationVerdict(const Study& study, AnalysisState& scratch);

// Whether a number input enters the Engine data checks: a station value, or a ratio of specific
// heats or the nozzle pressure ratio, which they read.
bool entersStationChecks(std::string_view key);
