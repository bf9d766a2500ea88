/*
 * Feeds tables of edit texts through the input, component and gas stages and compares the filled
 * analysis record with reference figures. The later stages work on what the input stage has
 * stored, so a helper runs them in that order on a fresh record. The failure tests call the input
 * stage alone and look at what it had stored before it threw. The altitude polynomial is also
 * called directly, within and beyond the heights of its table.
 */
#include "engine/InputStage.h"
#include "engine/AnalysisState.h"
#include "engine/ComponentFigures.h"
#include "engine/EngineError.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/ReferenceFigures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<AnalysisState> stagesRun(const TableInputSource& source) {
    auto s = std::make_unique<AnalysisState>();
    runInputStage(*s, source);
    runComponentStage(*s);
    runGasStage(*s);
    return s;
}

TEST(InputStage, BritishDefaults) {
    const auto s = stagesRun(defaultInputs());
    // Constants and values read straight from a text compare exactly, while converted temperatures
    // may differ by rounding: the captioned 59 F becomes 59 + 458.69 = 517.69.
    EXPECT_EQ(s->gc, 32.147);
    EXPECT_EQ(s->jeq, 778.16);
    EXPECT_DOUBLE_EQ(s->tt2, 517.69);
    EXPECT_DOUBLE_EQ(s->tt25, 813.69);
    EXPECT_DOUBLE_EQ(s->tt3, 1258.69);
    EXPECT_DOUBLE_EQ(s->tt4, 2178.69);
    EXPECT_DOUBLE_EQ(s->tt6a, 1348.69);
    expectSixDigits(s->to, 411.397, "T0");
    expectSixDigits(s->ao, 993.965, "a0");
    expectSixDigits(s->rc, 0.0685714, "rc");
    expectSixDigits(s->rt, 0.0684812, "rt");
    EXPECT_EQ(s->h, 30);
    EXPECT_EQ(s->mo, 0.8);
    EXPECT_EQ(s->alpha, 1.1);
}

TEST(InputStage, MetricDefaultsOfTheUnitSwitch) {
    const auto s = stagesRun(metricDefaultInputs());
    EXPECT_EQ(s->gc, 1);
    EXPECT_EQ(s->jeq, 1000);
    // In metric units the same 59 F converts as 1.8 x 59 + 273.15 = 379.35.
    EXPECT_DOUBLE_EQ(s->tt2, 379.35);
    EXPECT_DOUBLE_EQ(s->tt4, 3369.15);
    expectSixDigits(s->to, 218.143, "T0");
    expectSixDigits(s->ao, 295.983, "a0");
    expectSixDigits(s->rc, 0.286857, "rc");
    expectSixDigits(s->rt, 0.307669, "rt");
}

struct AltitudeCase {
    // Kilometres when metric is true, otherwise thousands of feet.
    double h;
    bool metric;
    double t0;
};

class AmbientTemperature : public testing::TestWithParam<AltitudeCase> {};

TEST_P(AmbientTemperature, FollowsThePolynomial) {
    const AltitudeCase& c = GetParam();
    expectSixDigits(ambientTemperature(c.h, c.metric), c.t0, "T0");
}

// Source: the eleven-term polynomial summed term by term apart from this code, in double
// precision, rounded to six digits.
INSTANTIATE_TEST_SUITE_P(
    Table, AmbientTemperature,
    testing::Values(AltitudeCase{10, false, 484.111}, AltitudeCase{30, false, 411.397},
                    AltitudeCase{50, false, 386.930}, AltitudeCase{100, false, 408.839},
                    AltitudeCase{11, true, 220.638}, AltitudeCase{20, true, 218.143},
                    AltitudeCase{50, true, 270.540}, AltitudeCase{60, true, 520.879}),
    [](const auto& info) {
        // The unit suffix keeps the two cases at h = 50 apart, since GoogleTest needs unique names
        // within a suite.
        return "at_" + nameOfNumber(info.param.h) + (info.param.metric ? "_km" : "_kft");
    });

TEST(AmbientTemperature, AtSeaLevelIsTheConstantTermExactly) {
    EXPECT_EQ(ambientTemperature(0, false), 518.808957415553);
    EXPECT_EQ(ambientTemperature(0, true), 288.298466791732);
}

TEST(AmbientTemperature, IsNotClampedBeyondItsRange) {
    EXPECT_NEAR(ambientTemperature(70, true), 15174, 1);
    // Integer powers of a negative altitude are well defined: the polynomial still applies.
    EXPECT_GT(ambientTemperature(-1, false), ambientTemperature(0, false));
}

TEST(AmbientTemperature, OverflowsForAbsurdAltitudes) {
    // The eighth power of 1e40 is already 1e320, beyond the largest double, and this must surface
    // as an exception rather than as infinity.
    EXPECT_THROW(ambientTemperature(1e40, false), EngineError);
}

TEST(InputStage, StopsAtTheFirstTextThatIsNotANumber) {
    // Made here rather than by stagesRun, because the record has to outlive the exception for its
    // partly filled fields to be inspected.
    auto s = std::make_unique<AnalysisState>();
    TableInputSource source = defaultInputs();
    source.texts["ecpt"] = "0.2x";
    try {
        runInputStage(*s, source);
        FAIL() << "accepted 0.2x";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "'0.2x' is not a valid floating point value");
    }
    EXPECT_EQ(s->cpc, 0.24);          // read before the failing edit
    EXPECT_DOUBLE_EQ(s->tt2, 517.69); // converted after the altitude was read
    EXPECT_EQ(s->cpt, 0);             // the failing edit
    EXPECT_EQ(s->hpr, 0);             // after it
}

TEST(InputStage, AltitudeThatIsNotANumberLeavesTheTemperaturesAsCaptioned) {
    auto s = std::make_unique<AnalysisState>();
    TableInputSource source = defaultInputs();
    source.texts["eto"] = "";
    EXPECT_THROW(runInputStage(*s, source), EngineError);
    // Still the captioned 59 F: the empty altitude text stops the stage before the conversion to
    // 517.69 and before gc is set.
    EXPECT_EQ(s->tt2, 59);
    EXPECT_EQ(s->gc, 0);
}

TEST(InputStage, ReadsTheDecimalCommaOfTheLocale) {
    TableInputSource source = defaultInputs();
    source.separator = ",";
    // Separator and texts must change together, as a point is refused once the separator is a
    // comma.
    for (auto& [name, text] : source.texts)
        for (char& c : text)
            if (c == '.')
                c = ',';
    const auto s = stagesRun(source);
    expectSixDigits(s->ao, 993.965, "a0");
}

} // namespace
