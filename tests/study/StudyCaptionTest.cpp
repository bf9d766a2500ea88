// The one-line caption of a study that pictures of its drawings carry: the mode, the altitude, the
// values each curve holds fixed and the unit system, for studies as Calculate leaves them.

#include "study/StudyCaption.h"

#include "engine/Calculate.h"
#include "support/DefaultInputs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CaptionCase {
    const char* name;
    TableInputSource inputs;
    const char* separator;
    const char* caption;
};

class StudyCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(StudyCaption, NamesModeAltitudeFixedValuesAndUnits) {
    TableInputSource inputs = GetParam().inputs;
    auto s = std::make_unique<AnalysisState>();
    calculate(*s, inputs);
    EXPECT_EQ(studyCaption(*s, studyModeFromText(inputs.texts.at("cmbCond")), GetParam().separator),
              GetParam().caption);
}

// The axes' last values carry rounding noise (0.7 + 7 steps of 0.2, 20 steps of 0.05 past 0):
// the caption writes them as the curve titles do, to 15 significant digits.
INSTANTIATE_TEST_SUITE_P(
    Table, StudyCaption,
    testing::Values(
        CaptionCase{"MachDefaults", defaultInputs(), ".",
                    "Mode Mo   altitude 30 kft   curves at alpha = 0.7 to 2.1   British units"},
        CaptionCase{
            "AlphaMetricWithComma",
            studyInputs("Alpha", {"0.2", "1", "0.2", "0.7", "2.1", "0.05"}, metricDefaultInputs()),
            ",", "Mode Alpha   altitude 20 km   curves at Mo = 0,2 to 1   metric units"},
        CaptionCase{"OneCurve", studyInputs("Alpha", {"0.8", "0.8", "0.1", "0.7", "2.1", "0.05"}),
                    ".", "Mode Alpha   altitude 30 kft   curves at Mo = 0.8   British units"},
        CaptionCase{
            "BothVariables", studyInputs("Both", {"0.7", "2.1", "0.05", "0", "1", "0.05"}), ".",
            "Mode Both   altitude 30 kft   Mo = 0 to 1, alpha = 0.7 to 2.1   British units"},
        CaptionCase{"NoCurves", studyInputs("Mo", {"2.1", "0.7", "0.2", "0", "1", "0.05"}), ".",
                    "Mode Mo   altitude 30 kft   British units"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

TEST(AbscissaTitle, NamesTheLineChartsVariable) {
    EXPECT_EQ(abscissaTitle(StudyMode::Mach), "Flight Mach number Mo");
    EXPECT_EQ(abscissaTitle(StudyMode::BypassRatio), "Bypass ratio alpha");
    EXPECT_EQ(abscissaTitle(StudyMode::Both), ""); // the carpet names its axes itself
    EXPECT_EQ(abscissaTitle(StudyMode::Unknown), "");
}

} // namespace
