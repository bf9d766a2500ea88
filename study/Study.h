#pragma once

#include "engine/CycleModel.h"
#include "engine/EngineStations.h"
#include "engine/FigureCatalogue.h"
#include "engine/InputSource.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

// Every input of the window, as a study file holds it, by the names of the window's controls.

// The kinds of value a study holds.
enum class StudyValueKind {
    Number, // an edit or a station label: a finite double
    Choice, // the study mode, a quantity box or the cycle model: one of a fixed list of texts
    Switch, // the "Metric" box: true or false
};

struct StudyKey {
    std::string_view name;
    StudyValueKind kind;
    std::span<const std::string_view> choices = {};
    // The value of a key that a file or the window's texts may leave out, and that a file is
    // written without: files from before the key read and write back unchanged. Empty: the key
    // must be given.
    std::string_view fallback = {};
};

// The key of the engine's name, which a study holds besides the window's inputs.
inline constexpr std::string_view kEngineKey = "engine";
// The key of the uncertainties a study sets (io/Uncertainties.h), an object by input key.
inline constexpr std::string_view kUncertaintyKey = "uncertainty";
inline constexpr std::string_view kMetricKey = "metric";
inline constexpr std::string_view kModeKey = "cmbCond";
inline constexpr std::string_view kModelKey = "model";
inline constexpr auto kStudyModes = std::to_array<std::string_view>({"Mo", "Alpha", "Both"});
// The items of the quantity boxes, as the figure catalogue orders them.
inline constexpr auto kQuantityTexts = keysOf(kQuantityBoxFigures);

// The number inputs in the order a study file lists them: the constants; the station data (total
// pressures in psia, total temperatures in F, as captioned in both unit systems); flight Mach
// number, altitude (kft or km) and bypass ratio; the two range rows.
inline constexpr auto kStudyNumberNames = std::to_array<std::string_view>(
    {"egamac",    "egamat",     "ecpc",      "ecpt",      "ehpr",      "eettam", "eettab",
     "epd",       "epn",        "epfn",      "lpt2",      "lpt25",     "lpt3",   "lpt4",
     "lpt6a",     "lpt7",       "lpt13",     "ltt2",      "ltt25",     "ltt3",   "ltt4",
     "ltt6a",     "ltt7",       "ltt13",     "emo",       "eto",       "ealpha", "eloop1min",
     "eloop1max", "eloop1step", "eloop2min", "eloop2max", "eloop2step"});
inline constexpr auto kQuantityBoxes =
    std::to_array<std::string_view>({"chart1y", "chart2y", "chart3z"});

// Every key of a study, in the order a study file lists them: unit system, study mode, the
// numbers, the quantity boxes, the cycle model (by its key in kCycleModels, the classic one
// unless the study says otherwise).
inline constexpr auto kStudyKeys = [] {
    std::array<StudyKey, 3 + kStudyNumberNames.size() + kQuantityBoxes.size()> keys{};
    auto key = keys.begin();
    *key++ = {kMetricKey, StudyValueKind::Switch};
    *key++ = {kModeKey, StudyValueKind::Choice, kStudyModes};
    for (std::string_view name : kStudyNumberNames)
        *key++ = {name, StudyValueKind::Number};
    for (std::string_view name : kQuantityBoxes)
        *key++ = {name, StudyValueKind::Choice, kQuantityTexts};
    *key++ = {kModelKey, StudyValueKind::Choice, kCycleModelKeys, kCycleModels.front().key};
    return keys;
}();

// The key of that name; null for any other name.
const StudyKey* findStudyKey(std::string_view name);

struct Study {
    std::string engine{kMeasuredEngineName}; // the name of the engine whose stations it holds
    std::map<std::string, double, std::less<>> numbers;      // every Number key
    std::map<std::string, std::string, std::less<>> choices; // every Choice key
    bool metric = false;
    // The uncertainties the study sets, by input key (io/Uncertainties.h): the half-width of a
    // 95 % interval, finite and at least 0. An input not here has its default.
    std::map<std::string, double, std::less<>> uncertainties;
};

// The texts of the window's edits, labels and boxes by control name: every Number and Choice
// key. The "Metric" box is a separate bool.
using StudyTexts = std::map<std::string, std::string, std::less<>>;

// The texts the window shows for a study: each number in the shortest general form that reads
// back to the very same double (at most 17 significant digits, -0 as "-0") with the given decimal
// separator, the very texts Calculate then reads.
StudyTexts studyTexts(const Study& study, std::string_view separator);

// The cycle model the study is calculated with.
CycleModel studyModel(const Study& study);

// A study as Calculate's input source: its texts with '.', its unit system and its model. Fed with
// these, Calculate stores the very doubles it stores for the window showing the same study.
TableInputSource studyInputSource(const Study& study);

// A study from the window's texts, read with its decimal separator: all or nothing. Throws
// StudyFileError naming `fileName` and the key for a missing text, a text that is no number, an
// unknown mode or quantity, a value that a check of the window would replace, and station data
// that the Engine data checks refuse (checkStudyInputs).
Study studyFromTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName);

// The same without the rule of the study's inputs: every text read, every choice one of its list,
// nothing else checked. For texts Calculate has already run on.
Study readStudyTexts(const StudyTexts& texts, bool metric, std::string_view separator,
                     std::string_view fileName);
