/*
 * Evaluates a study again and again with a few of its inputs replaced. Each request writes the new
 * values into a working copy, checks that copy, computes the design point and one grid point in a
 * record kept between calls, and gathers their figures into one array. The original values then go
 * back into the copy, so the next request starts from the unchanged study.
 */
#include "io/FigureProbe.h"

#include "engine/Calculate.h"
#include "engine/EngineError.h"
#include "engine/OperatingPoint.h"
#include "io/StudyFileError.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kName = "study";

} // namespace

FigureEvaluation evaluateFigures(AnalysisState& s) {
    evaluateDesignPoint(s, s.mo);
    evaluateGridPoint(s, s.mo, s.alpha, 0, 0);
    FigureEvaluation evaluation{};
    const DesignPointValues design = designPointValues(s);
    std::copy(design.begin(), design.end(), evaluation.figures.begin());
    // The grid quantities follow the design values in the array, each read from cell [0][0], which
    // evaluateGridPoint() was asked for above.
    for (std::size_t q = 0; q < kGridColumns.size(); ++q)
        evaluation.figures[design.size() + q] = (s.*kGridColumns[q].values)[0][0];
    evaluation.choked = {s.po9r < 1, s.po19r < 1, s.po9 < 1, s.po19 < 1};
    return evaluation;
}

FigureProbe::FigureProbe(const Study& study, StudyCheck check)
    : original(study), changed(study), check(check), record(std::make_unique<AnalysisState>()) {}

std::optional<FigureEvaluation> FigureProbe::at(std::span<const std::string_view> keys,
                                                std::span<const double> values) {
    ++count;
    bool stations = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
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
    // Reached after a refusal or a fault too, since both are caught above; otherwise a rejected
    // value would stay in the copy for the next call.
    for (std::string_view key : keys)
        changed.numbers.find(key)->second = original.numbers.find(key)->second;
    return evaluation;
}

std::optional<FigureEvaluation> FigureProbe::at(std::string_view key, double value) {
    return at(std::span(&key, 1), std::span(&value, 1));
}
