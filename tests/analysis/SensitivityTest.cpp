// The sensitivity of the design point: each derivative against a Richardson extrapolation of
// its own, the kink of a nozzle at the edge of choking with both slopes known in closed form, an
// input of 0 measured per unit, and the list of inputs against what the model reads.

#include "analysis/Sensitivity.h"

#include "engine/Calculate.h"
#include "study/StudyFile.h"

#include "support/Examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>

namespace {

std::size_t figureIndex(std::string_view name) {
    return static_cast<std::size_t>(
        std::distance(kSensitivityFigures.begin(),
                      std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), name)));
}

std::size_t inputIndex(std::string_view key) {
    return static_cast<std::size_t>(
        std::distance(kSensitivityInputs.begin(),
                      std::find(kSensitivityInputs.begin(), kSensitivityInputs.end(), key)));
}

// The figures with one input changed, evaluated without any check.
SensitivityFigures figuresWith(Study study, const std::string& key, double value) {
    study.numbers[key] = value;
    return figuresAtDesignPoint(study);
}

// dF/dx of every figure by Richardson's extrapolation of central differences at the steps
// h, h/2, h/4 (errors of order h^6 left) with h a thousandth of the input's scale: steps a hundred
// times those of the library's, so the two estimates share no rounding.
SensitivityFigures richardsonSlopes(const Study& study, const std::string& key) {
    const double x = study.numbers.at(key);
    const double h = 1e-3 * std::max(std::abs(x), 1.0);
    std::array<SensitivityFigures, 3> central{};
    for (int level = 0; level < 3; ++level) {
        const double step = h / (1 << level);
        const SensitivityFigures above = figuresWith(study, key, x + step);
        const SensitivityFigures below = figuresWith(study, key, x - step);
        for (std::size_t q = 0; q < above.size(); ++q)
            central[level][q] = (above[q] - below[q]) / (2 * step);
    }
    SensitivityFigures slope{};
    for (std::size_t q = 0; q < slope.size(); ++q) {
        const double first = (4 * central[1][q] - central[0][q]) / 3;
        const double second = (4 * central[2][q] - central[1][q]) / 3;
        slope[q] = (16 * second - first) / 15;
    }
    return slope;
}

// Six significant digits; an effect that is 0 in exact arithmetic shows the rounding of the
// figures, near 1e-11.
void expectSixDigits(const SensitivityTable& table, const Study& study, const std::string& key) {
    const std::size_t row = inputIndex(key);
    const SensitivityInput& input = table.inputs[row];
    const SensitivityFigures slopes = richardsonSlopes(study, key);
    const SensitivityFigures figures = figuresAtDesignPoint(study);
    for (std::size_t q = 0; q < figures.size(); ++q) {
        const double scale = input.measure == SensitivityMeasure::PerUnit ? 100 : input.value;
        const double reference = slopes[q] * scale / figures[q];
        const SensitivityCell& cell = table.at(row, q);
        ASSERT_FALSE(cell.kink) << kSensitivityFigures[q];
        EXPECT_NEAR(cell.value, reference, 1e-6 * std::abs(reference) + 1e-9)
            << key << " on " << kSensitivityFigures[q];
    }
}

struct RichardsonCase {
    const char* example;
    const char* key;
};

class SensitivityRichardson : public testing::TestWithParam<RichardsonCase> {};

TEST_P(SensitivityRichardson, AgreesToSixDigits) {
    const Study study = readStudyFile(examplePath(GetParam().example));
    const SensitivityTable table = studySensitivity(study, StudyCheck::Window);
    EXPECT_EQ(table.inputs[inputIndex(GetParam().key)].sides, SensitivitySides::Both);
    expectSixDigits(table, study, GetParam().key);
}

// A constant, a pressure, a temperature and the flight condition, in both unit systems; the
// low-bypass engine for figures of other size.
INSTANTIATE_TEST_SUITE_P(
    Table, SensitivityRichardson,
    testing::Values(
        RichardsonCase{"defaults.orvan", "egamac"}, RichardsonCase{"defaults.orvan", "ehpr"},
        RichardsonCase{"defaults.orvan", "epn"}, RichardsonCase{"defaults.orvan", "lpt25"},
        RichardsonCase{"defaults.orvan", "ltt4"}, RichardsonCase{"defaults.orvan", "emo"},
        RichardsonCase{"defaults.orvan", "eto"}, RichardsonCase{"defaults.orvan", "ealpha"},
        RichardsonCase{"metric.orvan", "ecpc"}, RichardsonCase{"metric.orvan", "ltt2"},
        RichardsonCase{"metric.orvan", "eto"}, RichardsonCase{"military-low-bypass.orvan", "lpt13"},
        RichardsonCase{"military-low-bypass.orvan", "emo"}),
    [](const testing::TestParamInfo<RichardsonCase>& info) {
        return nameOfText(info.param.example) + "_" + info.param.key;
    });

// The core nozzle of the defaults is choked at the design point: P0/P9 = C / pn with C fixed by
// the other inputs. At pn = C the nozzle is at the edge: above it P0/P9 = C / pn (elasticity -1),
// below it the check caps P0/P9 at 1 (elasticity 0).
TEST(Sensitivity, NozzleAtTheEdgeOfChokingGivesBothSlopes) {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    const double choked = figuresAtDesignPoint(study)[figureIndex("P0/P9")];
    ASSERT_LT(choked, 1);
    study.numbers["epn"] *= choked;
    const SensitivityTable table = studySensitivity(study, StudyCheck::Window);

    const std::size_t row = inputIndex("epn");
    const SensitivityCell& exitRatio = table.at(row, figureIndex("P0/P9"));
    EXPECT_TRUE(exitRatio.kink);
    EXPECT_TRUE(std::isnan(exitRatio.value));
    EXPECT_NEAR(exitRatio.below, 0, 1e-9);
    EXPECT_NEAR(exitRatio.above, -1, 1e-6);
    // The operating point's core nozzle has the same check: the thrust kinks with it.
    const SensitivityCell& thrust = table.at(row, figureIndex("F/mo"));
    EXPECT_TRUE(thrust.kink);
    EXPECT_GT(std::abs(thrust.above - thrust.below), 1e-3);
    // The fan's figures and the inputs that do not reach the core nozzle stay smooth.
    EXPECT_FALSE(table.at(row, figureIndex("Ff/mf")).kink);
    for (std::size_t i = 0; i < table.inputs.size(); ++i)
        if (i != row)
            EXPECT_FALSE(table.at(i, figureIndex("P0/P19")).kink) << table.inputs[i].key;
}

TEST(Sensitivity, ZeroAltitudeIsMeasuredPerUnitOnItsOneSide) {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    study.numbers["eto"] = 0;
    const SensitivityTable table = studySensitivity(study, StudyCheck::Window);
    const SensitivityInput& altitude = table.inputs[inputIndex("eto")];
    EXPECT_EQ(altitude.measure, SensitivityMeasure::PerUnit);
    // The window accepts no altitude below 0: the forward differences alone.
    EXPECT_EQ(altitude.sides, SensitivitySides::AboveOnly);
    expectSixDigits(table, study, "eto");
    // Past the window's checks the altitude may go below 0, and central differences agree.
    const SensitivityTable unchecked = studySensitivity(study, StudyCheck::ModelOnly);
    EXPECT_EQ(unchecked.inputs[inputIndex("eto")].sides, SensitivitySides::Both);
    expectSixDigits(unchecked, study, "eto");
}

TEST(Sensitivity, FigureOfZeroHasNoRelativeChange) {
    Study study = readStudyFile(examplePath("defaults.orvan"));
    study.numbers["emo"] = 0; // V0 = 0 at rest
    const SensitivityTable table = studySensitivity(study, StudyCheck::Window);
    ASSERT_EQ(table.figures[figureIndex("V0")], 0);
    for (std::size_t i = 0; i < table.inputs.size(); ++i) {
        const SensitivityCell& cell = table.at(i, figureIndex("V0"));
        EXPECT_TRUE(std::isnan(cell.value) && std::isnan(cell.below) && std::isnan(cell.above));
        EXPECT_FALSE(cell.kink);
    }
    EXPECT_EQ(table.inputs[inputIndex("emo")].sides, SensitivitySides::AboveOnly);
}

// A source that notes every control read from it.
class ReadRecorder : public InputSource {
public:
    explicit ReadRecorder(TableInputSource texts) : texts(std::move(texts)) {}
    std::string text(std::string_view control) const override {
        read.insert(std::string(control));
        return texts.text(control);
    }
    bool metric() const override { return texts.metric(); }
    std::string decimalSeparator() const override { return texts.decimalSeparator(); }

    mutable std::set<std::string, std::less<>> read;

private:
    TableInputSource texts;
};

TEST(Sensitivity, InputsAreTheNumbersTheOperatingPointReads) {
    ReadRecorder source(studyInputSource(readStudyFile(examplePath("defaults.orvan"))));
    auto s = std::make_unique<AnalysisState>();
    prepareOperatingPoints(*s, source);
    std::set<std::string, std::less<>> numbers;
    for (const std::string& control : source.read)
        if (const StudyKey* key = findStudyKey(control); key && key->kind == StudyValueKind::Number)
            numbers.insert(control);
    const std::set<std::string, std::less<>> inputs(kSensitivityInputs.begin(),
                                                    kSensitivityInputs.end());
    EXPECT_EQ(numbers, inputs);
}

} // namespace
