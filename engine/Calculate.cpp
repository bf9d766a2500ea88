#include "engine/Calculate.h"

#include "engine/CycleModels.h"
#include "engine/EngineError.h"
#include "engine/FloatFaults.h"
#include "engine/InputCatalogue.h"
#include "engine/InputStage.h"
#include "engine/NumberText.h"
#include "engine/StudyAxes.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// The range rows as the study plan reads them: each row's end, start and step.
constexpr std::array<const StudyKey*, 6> kRangeReads = [] {
    std::array<const StudyKey*, 6> keys{};
    std::size_t i = 0;
    for (RangeRow row : {RangeRow::Upper, RangeRow::Lower})
        for (RangePart part : {RangePart::Maximum, RangePart::Minimum, RangePart::Step})
            keys[i++] = &rangeKey(row, part);
    return keys;
}();

// ((end - start) / step) + 1, in this order.
double loopCount(double start, double end, double step) {
    return faultChecked((end - start) / step + 1);
}

// Names the range of a loop in the refusals, as the range rows are captioned.
std::string rangeName(StudyMode mode, int loop) {
    switch (mode) {
    case StudyMode::Mach:
    case StudyMode::Both:
        return loop == 1 ? "bypass-ratio range" : "Mach range";
    case StudyMode::BypassRatio:
        return loop == 1 ? "Mach range" : "bypass-ratio range";
    case StudyMode::Unknown:
        break;
    }
    return loop == 1 ? "range of the upper row" : "range of the lower row";
}

// A step of 0 (or -0) gives no count: 0/0 for a range whose start equals its end, which is where
// the step check itself writes the step 0, and x/0 otherwise. It is refused by name before the
// count is formed, as an over-capacity range is; where the range's ends are equal the message
// says so, since that is what the user has to change. A negative step is not refused: its count
// below one means no points, as before.
void refuseZeroStep(double start, double end, double step, StudyMode mode, int loop) {
    if (step != 0)
        return;
    const std::string range = "The " + rangeName(mode, loop);
    if (start == end)
        throw EngineError(EngineFailure::RangeRefused,
                          range + " has a step of 0 because its minimum equals its maximum; "
                                  "choose a maximum above the minimum.");
    throw EngineError(EngineFailure::RangeRefused,
                      range + " has a step of 0; choose a step above 0.");
}

// More points than an axis holds must never be evaluated, stored or converted to an integer.
void refuseOverCapacity(double count, StudyMode mode, int loop, const std::string& separator) {
    if (count < kAxisCapacity + 1)
        return;
    throw EngineError(EngineFailure::RangeRefused,
                      "The " + rangeName(mode, loop) + " asks for " +
                          formatGeneral(std::trunc(count), separator) + " points; at most " +
                          std::to_string(kAxisCapacity) + " are possible. Choose a larger step.");
}

// prepareStudy with the stages of one model.
template <class Model> StudyPlan prepareStudyWith(AnalysisState& s, const InputSource& source) {
    Model::runInputStage(s, source);

    for (const StudyKey* key : kRangeReads)
        s.*key->member = readControlNumber(source, key->name);

    const StudyMode mode = studyModeFromText(source.text(kModeKey));
    refuseZeroStep(s.loop1min, s.loop1max, s.loop1step, mode, 1);
    refuseZeroStep(s.loop2min, s.loop2max, s.loop2step, mode, 2);
    clearFloatFaults();
    const double loop1count = loopCount(s.loop1min, s.loop1max, s.loop1step);
    const double loop2count = loopCount(s.loop2min, s.loop2max, s.loop2step);
    refuseOverCapacity(loop1count, mode, 1, source.decimalSeparator());
    refuseOverCapacity(loop2count, mode, 2, source.decimalSeparator());
    s.loop1count = loop1count;
    s.loop2count = loop2count;

    if (mode == StudyMode::Mach || mode == StudyMode::Both) {
        s.alphamin = s.loop1min, s.alphamax = s.loop1max, s.alphastep = s.loop1step;
        s.momin = s.loop2min, s.momax = s.loop2max, s.mostep = s.loop2step;
    } else if (mode == StudyMode::BypassRatio) {
        s.momin = s.loop1min, s.momax = s.loop1max, s.mostep = s.loop1step;
        s.alphamin = s.loop2min, s.alphamax = s.loop2max, s.alphastep = s.loop2step;
    }

    Model::runComponentStage(s);
    Model::runGasStage(s);

    fillAxis(s.alphaaxis, s.alphamin, s.alphamax, s.alphastep);
    fillAxis(s.moaxis, s.momin, s.momax, s.mostep);

    return {mode, pointCount(s.loop1count), pointCount(s.loop2count)};
}

} // namespace

// The model is chosen once: every stage and every point below is its policy's own function.
void calculate(AnalysisState& s, const InputSource& source) {
    withCycleModel(source.model(), [&]<class Model>(Model) {
        const StudyPlan plan = prepareStudyWith<Model>(s, source);
        Model::evaluateStudy(s, plan.mode, plan.loop1Points, plan.loop2Points);
        Model::evaluateDesignPoint(s, s.mo);
    });
}

StudyPlan prepareStudy(AnalysisState& s, const InputSource& source) {
    return withCycleModel(source.model(),
                          [&]<class Model>(Model) { return prepareStudyWith<Model>(s, source); });
}

void prepareOperatingPoints(AnalysisState& s, const InputSource& source) {
    withCycleModel(source.model(), [&]<class Model>(Model) {
        Model::runInputStage(s, source);
        Model::runComponentStage(s);
        Model::runGasStage(s);
    });
}
