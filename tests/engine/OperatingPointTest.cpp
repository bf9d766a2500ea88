#include "engine/OperatingPoint.h"
#include "engine/AnalysisState.h"
#include "engine/ComponentFigures.h"
#include "engine/EngineError.h"
#include "engine/InputStage.h"
#include "support/DefaultInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The analysis record after the input, component and gas stages of the default window.
std::unique_ptr<AnalysisState> preparedState(const TableInputSource& source = defaultInputs()) {
    auto s = std::make_unique<AnalysisState>();
    runInputStage(*s, source);
    runComponentStage(*s);
    runGasStage(*s);
    return s;
}

// Reference figures quoted to five significant digits.
void expectFiveDigits(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-5) << what;
}

// Reference point: British defaults, M0 = 0.8, alpha = 1.1.
TEST(OperatingPoint, GridPointAtTheReferencePoint) {
    auto s = preparedState();
    evaluateGridPoint(*s, 0.8, 1.1, 3, 5);
    expectFiveDigits(s->po9, 0.62789, "po9");
    expectFiveDigits(s->po19, 0.71226, "po19");
    expectFiveDigits(s->pt9p9, 1.8506, "pt9p9");
    expectFiveDigits(s->t9to, 2.7853, "t9to");
    expectFiveDigits(s->gridm9[3][5], 1.0000, "M9f");
    expectFiveDigits(s->v9ao, 1.6256, "v9ao");
    expectFiveDigits(s->pt19p19, 2.0269, "pt19p19");
    expectFiveDigits(s->t19to, 1.1340, "t19to");
    expectFiveDigits(s->gridm19[3][5], 1.0575, "M19");
    expectFiveDigits(s->v19ao, 1.1262, "v19ao");
    expectFiveDigits(s->gridf[3][5], 0.018764, "f");
    expectFiveDigits(s->gridfcmc[3][5], 49.071, "Fc/mc");
    expectFiveDigits(s->gridffmf[3][5], 16.484, "Ff/mf");
    expectFiveDigits(s->gridfmo[3][5], 32.001, "F/mo");
    expectFiveDigits(s->grids[3][5], 1.0052, "S");
    expectFiveDigits(s->gridettap[3][5], 0.70859, "etaP");
    expectFiveDigits(s->gridettat[3][5], 0.15689, "etaT");
    expectFiveDigits(s->gridettao[3][5], 0.11117, "etaO");
    // Nothing beside the addressed cell is written.
    EXPECT_EQ(s->gridfmo[3][4], 0);
    EXPECT_EQ(s->gridfmo[2][5], 0);
}

TEST(OperatingPoint, SweepPointStoresTheSameSevenFiguresAsTheGrid) {
    auto s = preparedState();
    evaluateGridPoint(*s, 0.8, 1.1, 0, 0);
    evaluateSweepPoint(*s, 0.8, 1.1, 7);
    EXPECT_EQ(s->sweepm9[7], s->gridm9[0][0]);
    EXPECT_EQ(s->sweepm19[7], s->gridm19[0][0]);
    EXPECT_EQ(s->sweepf[7], s->gridf[0][0]);
    EXPECT_EQ(s->sweepfcmc[7], s->gridfcmc[0][0]);
    EXPECT_EQ(s->sweepffmf[7], s->gridffmf[0][0]);
    EXPECT_EQ(s->sweepfmo[7], s->gridfmo[0][0]);
    EXPECT_EQ(s->sweeps[7], s->grids[0][0]);
}

TEST(OperatingPoint, DesignPointUsesItsOwnFanExponent) {
    auto s = preparedState();
    evaluateDesignPoint(*s, 0.8);
    expectFiveDigits(s->vor, 795.17, "vor");
    expectFiveDigits(s->tawrr, 1.128, "tawrr");
    expectFiveDigits(s->prr, 1.5243, "prr");
    expectFiveDigits(s->tawlmr, 6.0902, "tawlmr");
    expectFiveDigits(s->po9r, 0.62789, "po9r");
    EXPECT_EQ(s->po19r, 1.0);
    // The design point writes no scratch figure.
    EXPECT_EQ(s->vo, 0);
    EXPECT_EQ(s->po19, 0);
}

TEST(OperatingPoint, DesignPointMatchesTheFirstStepsOfAGridPoint) {
    auto s = preparedState();
    evaluateDesignPoint(*s, 0.65);
    evaluateGridPoint(*s, 0.65, 1.5, 0, 0);
    EXPECT_EQ(s->vor, s->vo);
    EXPECT_EQ(s->tawrr, s->tawr);
    EXPECT_EQ(s->prr, s->pr);
    EXPECT_EQ(s->tawlmr, s->tawlm);
    EXPECT_EQ(s->po9r, s->po9);
}

TEST(OperatingPoint, AtRestThePropulsiveAndOverallEfficienciesAreZero) {
    auto s = preparedState();
    evaluateGridPoint(*s, 0, 1.1, 0, 0);
    EXPECT_EQ(s->vo, 0);
    EXPECT_EQ(s->tawr, 1);
    EXPECT_EQ(s->pr, 1);
    EXPECT_EQ(s->gridettap[0][0], 0);
    EXPECT_EQ(s->gridettao[0][0], 0);
    for (double v : {s->gridfmo[0][0], s->grids[0][0], s->gridettat[0][0], s->gridm19[0][0]})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(OperatingPoint, MixedStreamIdentities) {
    auto s = preparedState();
    for (double m0 : {0.1, 0.45, 0.9}) {
        for (double alpha : {0.3, 1.1, 2.1}) {
            evaluateGridPoint(*s, m0, alpha, 0, 0);
            const double weighted = (s->gridfcmc[0][0] + alpha * s->gridffmf[0][0]) / (1 + alpha);
            EXPECT_NEAR(s->gridfmo[0][0], weighted, 1e-12 * std::abs(weighted));
            EXPECT_EQ(s->gridettao[0][0], s->gridettap[0][0] * s->gridettat[0][0]);
            EXPECT_DOUBLE_EQ(s->grids[0][0],
                             s->gridf[0][0] * 3600 / ((1 + alpha) * s->gridfmo[0][0]));
        }
    }
}

TEST(OperatingPoint, MetricFuelConsumptionIsInMilligramsPerNewtonSecond) {
    auto s = preparedState(metricDefaultInputs());
    evaluateSweepPoint(*s, 0.8, 1.1, 0);
    EXPECT_DOUBLE_EQ(s->sweeps[0], s->sweepf[0] * 1000000 / ((1 + 1.1) * s->sweepfmo[0]));
}

// pd = pfn = 0.7 at rest: core nozzle unchoked, fan stream below ambient pressure.
TEST(OperatingPoint, UnchokedNozzlesGiveNotANumberThatSpreads) {
    TableInputSource source = defaultInputs();
    source.texts["epd"] = "0.7";
    source.texts["epfn"] = "0.7";
    auto s = preparedState(source);
    evaluateGridPoint(*s, 0, 1.1, 0, 0);
    EXPECT_EQ(s->po9, 1);
    expectFiveDigits(s->gridm9[0][0], 0.48899, "M9f");
    expectFiveDigits(std::sqrt(s->gridm9[0][0]), 0.69928, "M9");
    expectFiveDigits(s->pt19p19, 0.93333, "pt19p19");
    expectFiveDigits(s->gridf[0][0], 0.020509, "f");
    expectFiveDigits(s->gridfcmc[0][0], -13.841, "Fc/mc");
    for (double v : {s->gridm19[0][0], s->v19ao, s->gridffmf[0][0], s->gridfmo[0][0],
                     s->grids[0][0], s->gridettap[0][0], s->gridettat[0][0], s->gridettao[0][0]})
        EXPECT_TRUE(std::isnan(v));
}

TEST(OperatingPoint, CapsTheNozzleChecksAtExactlyOne) {
    auto s = preparedState();
    // At rest the fan's critical ratio 1.0535 exceeds pd pfn pn: capped to exactly 1.
    evaluateGridPoint(*s, 0.0, 1.1, 0, 0);
    EXPECT_EQ(s->po19, 1.0);
    EXPECT_LT(s->po9, 1.0);
    evaluateGridPoint(*s, 0.8, 1.1, 0, 0);
    EXPECT_LT(s->po19, 1.0);
}

struct PointFaultCase {
    const char* control;
    const char* text;
    const char* message;
};

class OperatingPointFault : public testing::TestWithParam<PointFaultCase> {};

TEST_P(OperatingPointFault, StopsThePoint) {
    const PointFaultCase& c = GetParam();
    TableInputSource source = defaultInputs();
    source.texts[c.control] = c.text;
    auto s = preparedState(source);
    try {
        evaluateGridPoint(*s, 0.5, 1.1, 0, 0);
        FAIL() << "no fault";
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperatingPointFault,
    testing::Values(PointFaultCase{"epd", "0", "Floating point division by zero"},
                    PointFaultCase{"epn", "0", "Floating point division by zero"},
                    PointFaultCase{"epfn", "0", "Floating point division by zero"},
                    PointFaultCase{"ehpr", "0", "Floating point division by zero"}));

TEST(OperatingPointFault, FiguresBeforeTheFaultAreStored) {
    TableInputSource source = defaultInputs();
    source.texts["epfn"] = "0";
    auto s = preparedState(source);
    EXPECT_THROW(evaluateGridPoint(*s, 0.5, 1.1, 0, 0), EngineError);
    EXPECT_NE(s->po9, 0);  // step 5 ran
    EXPECT_EQ(s->po19, 0); // step 6 divided by zero
    EXPECT_EQ(s->gridm9[0][0], 0);
}

} // namespace
