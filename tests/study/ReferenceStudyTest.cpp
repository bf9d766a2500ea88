// A reference study: its figures at any operating point evaluated anew with its own inputs, the
// inputs in which the study on screen differs from it, and which of its curves go with which
// curve on screen.

#include "study/ReferenceStudy.h"
#include "engine/Calculate.h"
#include "results/CurveMatching.h"
#include "study/StudyFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

Study defaults() {
    return readStudyFile(std::string(ORVAN_EXAMPLES_DIR) + "/defaults.orvan");
}

// The reference's figures at grid points of a study with other axes are the very doubles a
// Calculate of the reference's inputs over those axes stores there.
TEST(ReferenceStudy, EvaluatesAnyPointWithItsOwnInputs) {
    Study reference = defaults();
    reference.numbers["epn"] = 0.95;
    const ReferenceStudy kept = calculateReference(reference, "nozzle", ".");

    Study shifted = reference;
    shifted.numbers["eloop1min"] = 0.75;  // bypass ratios 0.75 to 2.15
    shifted.numbers["eloop1max"] = 2.16;  // half a step beyond, so that no rounding loses it
    shifted.numbers["eloop2min"] = 0.025; // Mach numbers between the reference's
    auto expected = std::make_unique<AnalysisState>();
    calculate(*expected, studyInputSource(shifted));

    for (int k : {0, 3, 7})
        for (int l : {0, 9, 19}) {
            const double m0 = expected->moaxis[l], alpha = expected->alphaaxis[k];
            EXPECT_EQ(kept.valueAt(&AnalysisState::gridfmo, m0, alpha), expected->gridfmo[k][l]);
            EXPECT_EQ(kept.valueAt(&AnalysisState::grids, m0, alpha), expected->grids[k][l]);
        }
    // Evaluating leaves the reference's own results as they were.
    auto own = std::make_unique<AnalysisState>();
    calculate(*own, studyInputSource(reference));
    EXPECT_EQ(kept.state().gridfmo[2][11], own->gridfmo[2][11]);
    EXPECT_EQ(kept.mode(), StudyMode::Mach);
    EXPECT_FALSE(kept.metric());
}

struct DifferenceCase {
    const char* name;
    const char* key;
    const char* shown; // the text on screen for `key`
    bool metric;
    std::vector<std::string> differences;
};

class Differences : public testing::TestWithParam<DifferenceCase> {};

TEST_P(Differences, ListTheInputsThatDiffer) {
    const DifferenceCase& c = GetParam();
    const ReferenceStudy kept = calculateReference(defaults(), "defaults", ",");
    StudyTexts current = kept.texts();
    if (*c.key)
        current[c.key] = c.shown;
    EXPECT_EQ(studyDifferences(kept, current, c.metric), c.differences);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Differences,
    testing::Values(
        DifferenceCase{"Same", "", "", false, {}},
        DifferenceCase{"NozzleRatio", "epn", "0,97", false, {"Pn (epn) 0,99 → 0,97"}},
        DifferenceCase{"SameNumberOtherSpelling", "epn", "0,990", false, {}},
        DifferenceCase{"StationData", "lpt25", "70", false, {"Pt2.5 (lpt25) 60 → 70"}},
        DifferenceCase{"RangeRowByItsKey", "eloop2max", "0,9", false, {"eloop2max 1 → 0,9"}},
        DifferenceCase{"StudyMode", "cmbCond", "Both", false, {"cmbCond Mo → Both"}},
        DifferenceCase{
            "UnitsFirst", "eto", "9", true, {"units British → metric", "h (eto) 30 → 9"}},
        DifferenceCase{"NotANumberOnScreen", "emo", "0,8x", false, {"Mo (emo) 0,8 → 0,8x"}}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });

} // namespace

namespace {

// Parameters as an axis fill forms them: start, start + step, ... by repeated addition.
std::vector<double> axis(double start, double step, int count) {
    std::vector<double> values;
    for (double value = start; int(values.size()) < count; value += step)
        values.push_back(value);
    return values;
}

struct MatchCase {
    const char* name;
    std::vector<double> reference;
    std::vector<double> current;
    std::vector<int> matches;
};

class CurveMatches : public testing::TestWithParam<MatchCase> {};

TEST_P(CurveMatches, PairCurvesOfTheSameParameter) {
    EXPECT_EQ(matchCurves(GetParam().reference, GetParam().current), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveMatches,
    testing::Values(
        MatchCase{"SameAxes", axis(0.7, 0.2, 8), axis(0.7, 0.2, 8), {0, 1, 2, 3, 4, 5, 6, 7}},
        // 0.7 + 0.2 is not the 0.9 an axis starting there holds, and still the same curve.
        MatchCase{"ShiftedAxes", axis(0.9, 0.2, 4), axis(0.7, 0.2, 5), {1, 2, 3, 4}},
        MatchCase{"FewerCurvesOnScreen", axis(0.7, 0.2, 4), axis(0.7, 0.2, 2), {0, 1, -1, -1}},
        MatchCase{"OtherStep", axis(0.7, 0.1, 5), axis(0.7, 0.2, 3), {0, -1, 1, -1, 2}},
        MatchCase{"NothingOnScreen", axis(0, 0.05, 3), {}, {-1, -1, -1}},
        MatchCase{"NoReference", {}, axis(0.7, 0.2, 3), {}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

} // namespace
