// A study file of a sound cycle model calculates the window's engine with that model's cycle:
// at the default point (M0 0.8, 30 kft, alpha 1.1, British) its grid cell and its sweep entry
// give the cycle's own figures.

#include "engine/Calculate.h"
#include "study/StudyFile.h"
#include "support/CaseNames.h"
#include "support/Examples.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct SoundStudyCase {
    const char* name;                        // the model's key
    double thrust, thrustRounding;           // F/mo, lbf s/lbm; half a unit in the last digit
    double consumption, consumptionRounding; // S, lbm/(lbf h)
};

// The window's study (examples/defaults.orvan) with the model's key.
Study soundStudy(const char* model) {
    std::string text = exampleText("defaults.orvan");
    const std::string version = "\"version\": 1,";
    text.replace(text.find(version), version.size(),
                 version + "\n    \"model\": \"" + model + "\",");
    return readStudy(text, "sound.orvan");
}

class SoundModelStudy : public testing::TestWithParam<SoundStudyCase> {};

TEST_P(SoundModelStudy, GivesTheCyclesFiguresAtTheDefaultPoint) {
    const SoundStudyCase& c = GetParam();
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, studyInputSource(soundStudy(c.name)));
    // Mode "Mo": rows alpha 0.7, 0.9, 1.1, ...; columns M0 0, 0.05, ..., 0.8 the 17th; the sweep
    // over M0 at the design alpha 1.1.
    constexpr int kRow = 2, kColumn = 16;
    EXPECT_NEAR(s->gridfmo[kRow][kColumn], c.thrust, c.thrustRounding);
    EXPECT_NEAR(s->grids[kRow][kColumn], c.consumption, c.consumptionRounding);
    EXPECT_NEAR(s->sweepfmo[kColumn], c.thrust, c.thrustRounding);
    EXPECT_NEAR(s->sweeps[kColumn], c.consumption, c.consumptionRounding);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundModelStudy,
                         testing::Values(SoundStudyCase{"cpg", 34.377, 0.0005, 0.9368, 0.00005},
                                         SoundStudyCase{"tpg", 33.82, 0.005, 0.827, 0.0005}),
                         ByCaseName());

} // namespace
