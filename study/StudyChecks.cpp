/*
 * Refuses a study whose inputs break a rule, by throwing a StudyFileError that names the file and,
 * where one is at fault, the key. checkStudyInputs runs checkStudyValues and then the station
 * checks; checkStudyValues begins with what any study must meet and adds the number checks only
 * for StudyCheck::Window. The first fault found ends the run, so the order of the checks decides
 * which one is reported. No check changes the study.
 */
#include "study/StudyChecks.h"

#include "engine/InputChecks.h"
#include "engine/NumberText.h"
#include "engine/StationChecks.h"
#include "engine/StudyAxes.h"
#include "study/StudyFileError.h"
#include "study/Uncertainties.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Texts are formed and read with '.', as Calculate reads a study.
constexpr std::string_view kSeparator = ".";

// The key names of one range row, kept with the row because checkRangeRow needs both: the row for
// its rules, the names to find its texts and numbers.
struct RangeRowKeys {
    RangeRow row;
    std::string_view minimum, maximum, step;
};

constexpr RangeRowKeys rangeRowKeys(RangeRow row) {
    return {row, rangeKey(row, RangePart::Minimum).name, rangeKey(row, RangePart::Maximum).name,
            rangeKey(row, RangePart::Step).name};
}

constexpr std::array<RangeRowKeys, 2> kRangeRows{rangeRowKeys(RangeRow::Upper),
                                                 rangeRowKeys(RangeRow::Lower)};

// "egamac, egamat, ..., epfn": the inputs besides the station values that may carry an
// uncertainty.
std::string uncertainConstants() {
    // The lookup is dereferenced untested, so every entry of kUncertainInputs must be a key of the
    // catalogue.
    std::string keys;
    for (std::string_view key : kUncertainInputs)
        if (!findStudyKey(key)->station)
            keys += (keys.empty() ? "" : ", ") + std::string(key);
    return keys;
}

// A study's number as the file and the calculation have it.
std::string numberText(double value) {
    return formatRoundTrip(value, kSeparator);
}

// A number as the window writes it into an edit.
std::string windowText(double value) {
    return formatGeneral(value, kSeparator);
}

[[noreturn]] void reject(std::string_view fileName, std::string_view key, const std::string& rule,
                         double value) {
    throw StudyFileError(fileName, key, "must be " + rule + ", not " + numberText(value) + ".");
}

std::string boundsText(ValueBounds bounds) {
    return "from " + numberText(bounds.lower) + " to " + numberText(bounds.upper);
}

// `texts` must be formed from this same `study`: the checks read the text, while the message shows
// the number. A number without a rule passes.
void checkSingleValues(const StudyTexts& texts, const Study& study, std::string_view fileName) {
    for (const auto& [name, value] : study.numbers) {
        const SingleValueRule* rule = singleValueRule(name);
        // The rule's replacement goes into the check, but a hit refuses the study instead of
        // storing the replacement.
        if (rule && checkSingleValue(texts.at(name), kSeparator, rule->bounds, rule->replacement))
            reject(fileName, name, "a number " + boundsText(rule->bounds), value);
    }
    const ValueBounds altitude = altitudeBounds(study.metric);
    if (checkAltitude(texts.at("eto"), kSeparator, study.metric))
        reject(fileName, "eto",
               "an altitude " + boundsText(altitude) + (study.metric ? " km" : " kft"),
               study.numbers.at("eto"));
}

void checkRangeRow(const RangeRowKeys& keys, const StudyTexts& texts, const Study& study,
                   std::string_view fileName) {
    // The mode decides whether this row holds Mach numbers or bypass ratios, and with that the
    // bounds and the wording below.
    const RangeKind kind = rangeOfRow(keys.row, study.choices.at(std::string(kModeKey)));
    const RangeFigures figures = rangeFigures(kind);
    const std::string what = kind == RangeKind::Mach ? "a Mach number " : "a bypass ratio ";
    const std::string& minimum = texts.at(std::string(keys.minimum));
    const std::string& maximum = texts.at(std::string(keys.maximum));
    const std::string& step = texts.at(std::string(keys.step));
    const double start = study.numbers.at(std::string(keys.minimum));

    // The start's check also holds the end at or above the start and so above the lower bound:
    // the end's own check can find nothing more, and an end above the upper bound stays, as in
    // the window, which only warns. An end that no step can reach without overflow is still the
    // end's fault, not the step's: no step would make that row calculable.
    if (checkRangeMinimum(minimum, maximum, kSeparator, figures))
        reject(fileName, keys.minimum,
               what + boundsText(figures.bounds) + " and at most " +
                   StudyFileError::quoted(keys.maximum) + " (" + maximum + ")",
               start);
    const double end = study.numbers.at(std::string(keys.maximum));
    if (!axisEndReachable(start, end))
        reject(fileName, keys.maximum,
               what + "small enough to lay out the row's points without overflow", end);
    // Reached only once the start and the end have passed, so a refusal here is laid on the step.
    // The fallback serves the message alone.
    if (const auto fallback = checkRangeStep(minimum, maximum, step, kSeparator, keys.row))
        reject(fileName, keys.step,
               "a step above 0 that gives at most 100 points from " + minimum + " to " + maximum +
                   " (the window would put " + windowText(*fallback) + ")",
               study.numbers.at(std::string(keys.step)));
}

// The station data of the study as the Engine data dialog checks them.
void checkStudyStations(const Study& study, std::string_view fileName) {
    // The scratch record lives on the heap until the end of this statement; the verdict outlives
    // it.
    const StationVerdict verdict = stationVerdict(study, *std::make_unique<AnalysisState>());
    if (verdict.accepted())
        return;
    const std::string problem = "the Engine data checks: " + verdict.refusal;
    // A refusal tied to no single station is reported for the file as a whole.
    if (verdict.station.empty())
        throw StudyFileError(fileName, "the station data fail " + problem);
    throw StudyFileError(fileName, verdict.station, "fails " + problem);
}

} // namespace

// The comparison is exact, so a text that differs in case or by a trailing blank is refused.
void checkChoice(const StudyKey& key, std::string_view text, std::string_view fileName) {
    for (std::string_view choice : key.choices)
        if (choice == text)
            return;
    rejectChoice(key, StudyFileError::quoted(text), fileName);
}

// shownValue goes into the message as given, so a caller that has a text quotes it first, as
// checkChoice does.
void rejectChoice(const StudyKey& key, std::string_view shownValue, std::string_view fileName) {
    std::string allowed;
    for (std::string_view choice : key.choices)
        allowed += (allowed.empty() ? "" : ", ") + StudyFileError::quoted(choice);
    throw StudyFileError(fileName, key.name,
                         "must be one of " + allowed + ", not " + std::string(shownValue) + ".");
}

void checkStudyNumbers(const Study& study, std::string_view fileName) {
    // One set of texts serves all the number checks, which run in the order single values,
    // altitude, upper row, lower row.
    const StudyTexts texts = studyTexts(study, kSeparator);
    checkSingleValues(texts, study, fileName);
    for (const RangeRowKeys& keys : kRangeRows)
        checkRangeRow(keys, texts, study, fileName);
}

void checkStudyWritable(const Study& study, std::string_view fileName) {
    if (study.engine.empty())
        throw StudyFileError(fileName, kEngineKey, "must name the engine in a text, not \"\".");
    for (const auto& [name, value] : study.numbers)
        if (!std::isfinite(value))
            throw StudyFileError(fileName, name,
                                 "must be a finite number, not " + numberText(value) + ".");
    for (const auto& [key, halfWidth] : study.uncertainties) {
        if (!uncertainInputIndex(key))
            throw StudyFileError(fileName, uncertaintyName(key),
                                 "is not an uncertainty of an input: the station values (" +
                                     std::string(kStations.front().key) + " ... " +
                                     std::string(kStations.back().key) +
                                     ") and the constants Calculate reads (" +
                                     uncertainConstants() + ") have one.");
        // The negated form catches NaN along with infinity and negative values; a half-width of 0
        // passes.
        if (!(std::isfinite(halfWidth) && halfWidth >= 0))
            reject(fileName, uncertaintyName(key), "a finite number at or above 0", halfWidth);
    }
}

// The key epn, for example, gives "uncertainty.epn".
std::string uncertaintyName(std::string_view key) {
    return std::string(kUncertaintyKey) + "." + std::string(key);
}

void checkStudyInputs(const Study& study, std::string_view fileName, StudyCheck check) {
    checkStudyValues(study, fileName, check);
    checkStudyStations(study, fileName);
}

void checkStudyValues(const Study& study, std::string_view fileName, StudyCheck check) {
    // Comes first, so that the number checks below form their texts from finite numbers only.
    checkStudyWritable(study, fileName);
    if (check == StudyCheck::Window)
        checkStudyNumbers(study, fileName);
}

// Entry i of the values belongs to kStations[i]. Every station key and the three constants must be
// in study.numbers, or at() throws std::out_of_range. The values go in as they stand, in the
// study's unit system.
StationVerdict stationVerdict(const Study& study, AnalysisState& scratch) {
    StationValues values{};
    for (std::size_t i = 0; i < kStations.size(); ++i)
        values[i] = study.numbers.at(std::string(kStations[i].key));
    // Filled by position: three doubles stand in a row, so a changed order would still compile and
    // silently swap them.
    const ComponentConstants constants{study.metric, study.numbers.at("egamac"),
                                       study.numbers.at("egamat"), study.numbers.at("epn"),
                                       studyModel(study)};
    return checkStations(values, constants, scratch);
}

// An unknown key gives false.
bool entersStationChecks(std::string_view key) {
    const StudyKey* input = findStudyKey(key);
    return input && input->entersStationChecks();
}
