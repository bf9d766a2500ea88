/*
 * Evaluates a design point repeatedly by writing trial values into a working copy of the study,
 * checking it, calculating in one reused record and putting the original values back. Refusals and
 * engine faults become an empty result with an outcome, so a caller can go on to its next value.
 */
#include "analysis/FigureProbe.h"

#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "study/StudyFileError.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kName = "study";

} // namespace

FigureProbe::FigureProbe(const Study& study, StudyCheck check)
    : original(study), changed(study), check(check), record(std::make_unique<AnalysisState>()) {}

std::optional<FigureEvaluation> FigureProbe::at(std::span<const std::string_view> keys,
                                                std::span<const double> values) {
    ++count;
    bool stations = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each key must already be in numbers, as the iterator is used untested, and values must
        // be at least as long as keys.
        changed.numbers.find(keys[i])->second = values[i];
        stations = stations || entersStationChecks(keys[i]);
    }
    std::optional<FigureEvaluation> evaluation;
    outcome = ProbeOutcome::Evaluated;
    try {
        if (stations)
            checkStudyInputs(changed, kName, check);
        else
            checkStudyValues(changed, kName, check);
        prepareOperatingPoints(*record, studyInputSource(changed));
        evaluation = evaluateFigures(*record);
    } catch (const StudyFileError&) {
        outcome = ProbeOutcome::Refused;
    } catch (const EngineError&) {
        outcome = ProbeOutcome::Faulted;
    }
    // Also reached after a refusal or fault, both being caught above, so the next call starts from
    // the original values.
    for (std::string_view key : keys)
        changed.numbers.find(key)->second = original.numbers.find(key)->second;
    return evaluation;
}

std::optional<FigureEvaluation> FigureProbe::at(std::string_view key, double value) {
    return at(std::span(&key, 1), std::span(&value, 1));
}
