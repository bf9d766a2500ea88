// A reference study: its figures at any operating point evaluated anew with its own inputs, and
// the inputs in which the study on screen differs from it.

#include "io/ReferenceStudy.h"
#include "engine/Calculate.h"
#include "io/StudyFile.h"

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
    shifted.numbers["eloop1min"] = 0.75; // bypass ratios 0.75 to 2.15
    shifted.numbers["eloop1max"] = 2.16; // half a step beyond, so that no rounding loses it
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
    testing::Values(DifferenceCase{"Same", "", "", false, {}},
                    DifferenceCase{"NozzleRatio", "epn", "0,97", false, {"epn 0,99 → 0,97"}},
                    DifferenceCase{"SameNumberOtherSpelling", "epn", "0,990", false, {}},
                    DifferenceCase{"StationData", "lpt25", "70", false, {"lpt25 60 → 70"}},
                    DifferenceCase{"StudyMode", "cmbCond", "Both", false, {"cmbCond Mo → Both"}},
                    DifferenceCase{
                        "UnitsFirst", "eto", "9", true, {"units British → metric", "eto 30 → 9"}},
                    DifferenceCase{"NotANumberOnScreen", "emo", "0,8x", false, {"emo 0,8 → 0,8x"}}),
    [](const testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });

} // namespace
