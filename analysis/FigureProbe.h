#pragma once

#include "engine/AnalysisState.h"
#include "results/StudyFigures.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// The figures of a study's design point with some of its number inputs changed: what the
// sensitivity, the goal seek and the optimum within limits evaluate, many times over, in one
// record.

// What the last evaluation of a probe came to.
enum class ProbeOutcome {
    Evaluated,
    Refused, // the rule of the study's inputs refused the study so changed
    Faulted, // the model faulted (an engine error) there
};

class FigureProbe {
public:
    FigureProbe(const Study& study, StudyCheck check);

    // The study with each of `keys` at its value in `values`, passing the rule of the study's
    // inputs as `check` has it (the Engine data checks only where a changed key enters them);
    // nothing where the rule refuses it or the model faults there. The study keeps its own values
    // between calls.
    std::optional<FigureEvaluation> at(std::span<const std::string_view> keys,
                                       std::span<const double> values);
    std::optional<FigureEvaluation> at(std::string_view key, double value);

    // The calls so far, refused ones among them.
    std::size_t evaluations() const { return count; }
    ProbeOutcome lastOutcome() const { return outcome; }
    const Study& study() const { return original; }

private:
    Study original;
    Study changed;
    StudyCheck check;
    std::unique_ptr<AnalysisState> record;
    std::size_t count = 0;
    ProbeOutcome outcome = ProbeOutcome::Evaluated;
};
