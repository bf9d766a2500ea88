/*
 * Calculates a study once, keeps its results and compares them with another study's points and
 * texts. calculateReference runs the calculation and hands the record to the constructor, which
 * copies it twice: one copy stays unchanged as the results and the source for atPointsOf, the
 * other is working space for valueAt. studyDifferences needs no results beyond the unit system, as
 * it compares the input texts key by key.
 */
#include "study/ReferenceStudy.h"

#include "engine/Calculate.h"
#include "engine/NumberText.h"
#include "engine/OperatingPoint.h"
#include "engine/StudyKernel.h"
#include "study/NumberInputs.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

std::unique_ptr<AnalysisState> copyOf(const AnalysisState& s) {
    return std::make_unique<AnalysisState>(s);
}

const char* unitSystem(bool metric) {
    return metric ? "metric" : "British";
}

// Equal texts settle choices and unchanged numbers. Otherwise both texts must parse to equal
// values, so "0.50" and "0.5" are the same input, while two different choice texts that are no
// numbers differ.
bool sameInput(const std::string& a, const std::string& b, std::string_view separator) {
    if (a == b)
        return true;
    const std::optional<double> x = tryParseFloatText(a, separator);
    const std::optional<double> y = tryParseFloatText(b, separator);
    return x && y && *x == *y;
}

} // namespace

ReferenceStudy::ReferenceStudy(std::string name, StudyTexts texts,
                               std::string_view decimalSeparator, const AnalysisState& state)
    : studyName(std::move(name)), inputTexts(std::move(texts)), separator(decimalSeparator),
      results(copyOf(state)), scratch(copyOf(state)) {}

StudyMode ReferenceStudy::mode() const {
    const auto mode = inputTexts.find(kModeKey);
    return studyModeFromText(mode == inputTexts.end() ? std::string_view() : mode->second);
}

double ReferenceStudy::valueAt(GridMatrix AnalysisState::*quantity, double m0, double alpha) const {
    // Overwrites cell [0][0] of the shared scratch record although the method is const, so calls
    // on one object must not overlap in time.
    evaluateGridPoint(*scratch, m0, alpha, 0, 0);
    return ((*scratch).*quantity)[0][0];
}

std::unique_ptr<AnalysisState> ReferenceStudy::atPointsOf(const AnalysisState& study,
                                                          StudyMode mode) const {
    // The component and gas figures depend on no axis, nor on the flight Mach number or bypass
    // ratio: with the study's points in place, the reference's record evaluates them as its own.
    auto s = copyOf(*results);
    std::copy(std::begin(study.alphaaxis), std::end(study.alphaaxis), std::begin(s->alphaaxis));
    std::copy(std::begin(study.moaxis), std::end(study.moaxis), std::begin(s->moaxis));
    s->loop1count = study.loop1count;
    s->loop2count = study.loop2count;
    s->mo = study.mo;
    s->alpha = study.alpha;
    // Must follow the copying above: until then the record still holds the reference's own points.
    evaluateStudy(*s, mode, pointCount(s->loop1count), pointCount(s->loop2count));
    return s;
}

ReferenceStudy calculateReference(const Study& study, std::string name,
                                  std::string_view decimalSeparator) {
    auto state = std::make_unique<AnalysisState>();
    calculate(*state, studyInputSource(study));
    return ReferenceStudy(std::move(name), studyTexts(study, decimalSeparator), decimalSeparator,
                          *state);
}

std::vector<std::string> studyDifferences(const ReferenceStudy& reference,
                                          const StudyTexts& current, bool currentMetric) {
    std::vector<std::string> differences;
    if (reference.metric() != currentMetric)
        differences.push_back(std::string("units ") + unitSystem(reference.metric()) + " → " +
                              unitSystem(currentMetric));
    for (const StudyKey& key : kStudyKeys) {
        const auto was = reference.texts().find(key.name);
        const auto is = current.find(key.name);
        // A key without a text on either side is passed over, as is the unit switch, for which
        // studyTexts writes no text.
        if (was == reference.texts().end() || is == current.end() ||
            sameInput(was->second, is->second, reference.decimalSeparator()))
            continue;
        differences.push_back(captionedKey(key.name) + " " + was->second + " → " + is->second);
    }
    return differences;
}
