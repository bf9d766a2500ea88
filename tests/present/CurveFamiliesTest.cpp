// How a Draw builds the curves of a line chart from a calculated study, and the chart titles,
// without a window: which matrix and which axes feed which curve in modes "Mo" and "Alpha", the
// curves' titles in both decimal forms, and the counts.

#include "present/CurveFamilies.h"
#include "engine/Calculate.h"
#include "present/Quantities.h"
#include "support/DefaultInputs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<AnalysisState> calculated(const char* mode) {
    auto state = std::make_unique<AnalysisState>();
    // Each mode with its own default ranges.
    if (std::string_view(mode) == "Alpha")
        calculate(*state, studyInputs(mode, {"0", "1", "0.2", "0.7", "2.1", "0.05"}));
    else
        calculate(*state, studyInputs(mode, {"0.7", "2.1", "0.2", "0", "1", "0.05"}));
    return state;
}

QStringList titlesOf(const QList<ChartCurve>& curves) {
    QStringList titles;
    for (const ChartCurve& curve : curves)
        titles << curve.title;
    return titles;
}

// Every point of curve i is (abscissa[j], matrix[i][j]), the very doubles of the record.
void expectPoints(const QList<ChartCurve>& curves, const GridMatrix& matrix,
                  const AxisArray& abscissa, int pointsPerCurve) {
    for (int i = 0; i < curves.size(); ++i) {
        ASSERT_EQ(curves[i].points.size(), pointsPerCurve) << "curve " << i;
        for (int j = 0; j < pointsPerCurve; ++j) {
            EXPECT_EQ(curves[i].points[j].x(), abscissa[j]) << i << "," << j;
            EXPECT_EQ(curves[i].points[j].y(), matrix[i][j]) << i << "," << j;
        }
    }
}

// Mode "Mo": one curve per bypass ratio over the Mach numbers. 0.7 + 0.2 carries rounding noise
// and still reads alpha=0.9.
TEST(CurveFamilies, MoModeDrawsOneCurvePerBypassRatioOverMach) {
    const auto s = calculated("Mo");
    const QList<ChartCurve> curves = buildCurves(*s, "Mo", &s->gridettao, ".");
    EXPECT_EQ(titlesOf(curves), QStringList({"alpha=0.7", "alpha=0.9", "alpha=1.1", "alpha=1.3",
                                             "alpha=1.5", "alpha=1.7", "alpha=1.9", "alpha=2.1"}));
    expectPoints(curves, s->gridettao, s->moaxis, 21);
    EXPECT_DOUBLE_EQ(curves[0].points.last().x(), 1.0);
}

// Mode "Alpha": the grid rows are Mach numbers, so x comes from the bypass-ratio axis.
TEST(CurveFamilies, AlphaModeDrawsOneCurvePerMachNumberOverBypassRatio) {
    const auto s = calculated("Alpha");
    const QList<ChartCurve> curves = buildCurves(*s, "Alpha", &s->grids, ".");
    EXPECT_EQ(titlesOf(curves),
              QStringList({"Mo=0", "Mo=0.2", "Mo=0.4", "Mo=0.6", "Mo=0.8", "Mo=1"}));
    expectPoints(curves, s->grids, s->alphaaxis, 29);
    EXPECT_DOUBLE_EQ(curves[0].points.first().x(), 0.7);
}

TEST(CurveFamilies, TitlesUseTheGivenDecimalSeparator) {
    const auto s = calculated("Mo");
    const QList<ChartCurve> curves = buildCurves(*s, "Mo", &s->gridfmo, ",");
    ASSERT_EQ(curves.size(), 8);
    EXPECT_EQ(curves[1].title, QStringLiteral("alpha=0,9"));
    EXPECT_EQ(curves[7].title, QStringLiteral("alpha=2,1"));
}

TEST(CurveFamilies, TextsThatNameNothingDrawNoCurve) {
    const auto s = calculated("Mo");
    EXPECT_TRUE(buildCurves(*s, "Mo", nullptr, ".").isEmpty());
    for (const char* mode : {"Both", "Mach", "mo", ""})
        EXPECT_TRUE(buildCurves(*s, mode, &s->gridfmo, ".").isEmpty()) << mode;
}

struct CountCase {
    const char* name;
    double loop1count;
    double loop2count;
    int curves;
    int pointsPerCurve;
};

class CurveCounts : public testing::TestWithParam<CountCase> {};

// Counts are truncated, never rounded: below one point there is no curve, or no point on one.
TEST_P(CurveCounts, FollowTheTruncatedPointCounts) {
    const CountCase& c = GetParam();
    auto s = calculated("Mo");
    s->loop1count = c.loop1count;
    s->loop2count = c.loop2count;
    const QList<ChartCurve> curves = buildCurves(*s, "Mo", &s->gridfmo, ".");
    ASSERT_EQ(curves.size(), c.curves);
    for (const ChartCurve& curve : curves)
        EXPECT_EQ(curve.points.size(), c.pointsPerCurve);
}

INSTANTIATE_TEST_SUITE_P(Rules, CurveCounts,
                         testing::Values(CountCase{"NoPointPerCurve", 8, 0.9, 8, 0},
                                         CountCase{"NoCurve", 0.99, 21, 0, 0},
                                         CountCase{"JustBelow8Gives7Curves", 7.9999999, 21, 7, 21},
                                         CountCase{"FullCapacity", 100, 100, 100, 100},
                                         CountCase{"AboveCapacityIsCapped", 250, 1e300, 100, 100}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             return info.param.name;
                         });

TEST(Quantities, EachTextNamesItsMatrix) {
    const auto s = calculated("Mo");
    const std::pair<const char*, const GridMatrix*> expected[] = {
        {"F/mo", &s->gridfmo},     {"Ff/mf", &s->gridffmf},   {"Fc/mc", &s->gridfcmc},
        {"S", &s->grids},          {"f", &s->gridf},          {"Etta_p", &s->gridettap},
        {"Etta_t", &s->gridettat}, {"Etta_o", &s->gridettao},
    };
    for (const auto& [text, matrix] : expected)
        EXPECT_EQ(quantityMatrix(*s, text), matrix) << text;
    for (const char* other : {"F/MO", "s", "Thrust", "", "Etta_p "})
        EXPECT_EQ(quantityMatrix(*s, other), nullptr) << other;
}

struct TitleCase {
    const char* name;
    const char* quantity;
    bool metric;
    ChartPosition position;
    const char* title;
};

class ChartTitle : public testing::TestWithParam<TitleCase> {};

// Two blanks before the unit; the upper chart writes the metric thrust unit with a capital S.
TEST_P(ChartTitle, NamesTheQuantityAndItsUnit) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(chartTitle(c.quantity, c.metric, c.position), QString::fromUtf8(c.title));
}

constexpr auto kUpperChart = ChartPosition::Upper;
constexpr auto kLowerChart = ChartPosition::Lower;

INSTANTIATE_TEST_SUITE_P(
    Rules, ChartTitle,
    testing::Values(TitleCase{"FmoBritish", "F/mo", false, kUpperChart, "F/mo  (lbf.s/lbm)"},
                    TitleCase{"FmoBritishLower", "F/mo", false, kLowerChart, "F/mo  (lbf.s/lbm)"},
                    TitleCase{"FmoMetricUpper", "F/mo", true, kUpperChart, "F/mo  (N.S/Kg)"},
                    TitleCase{"FmoMetricLower", "F/mo", true, kLowerChart, "F/mo  (N.s/Kg)"},
                    TitleCase{"FfmfMetricUpper", "Ff/mf", true, kUpperChart, "Ff/mf  (N.S/Kg)"},
                    TitleCase{"FcmcMetricLower", "Fc/mc", true, kLowerChart, "Fc/mc  (N.s/Kg)"},
                    TitleCase{"FcmcBritish", "Fc/mc", false, kUpperChart, "Fc/mc  (lbf.s/lbm)"},
                    TitleCase{"SBritish", "S", false, kLowerChart, "S  (lbm/lbf.h)"},
                    TitleCase{"SMetric", "S", true, kUpperChart, "S  (mg/N.s)"},
                    TitleCase{"FuelAirRatioHasNoUnit", "f", true, kUpperChart, "f"},
                    TitleCase{"EfficiencyBritish", "Etta_t", false, kUpperChart, "Etta_t"},
                    TitleCase{"EfficiencyMetric", "Etta_o", true, kLowerChart, "Etta_o"},
                    TitleCase{"TextThatNamesNothing", "Thrust", true, kUpperChart, "Thrust"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

} // namespace
