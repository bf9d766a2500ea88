#include "engine/OperatingPoint.h"
#include "engine/AnalysisState.h"
#include "engine/ComponentFigures.h"
#include "engine/EngineError.h"
#include "engine/InputStage.h"
#include "support/CaseNames.h"
#include "support/DefaultInputs.h"
#include "support/ReferenceFigures.h"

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

// Reference point: British defaults, M0 = 0.8, alpha = 1.1. Source of the figures here and in
// the unchoked case below: the steps worked apart from this code in double precision.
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

// Metric reference point, M0 = 0.8, alpha = 1.1, with the unit switch's defaults (h = 20 km,
// cpc = 1.004, cpt = 1.24 kJ/(kg K), hpr = 42800 kJ/kg), worked on paper; each figure is quoted
// to six digits and carried unrounded into the next:
//   T0 = 218.143 K; rc = 0.4/1.4 x 1.004 = 0.286857, rt = 0.33/1.33 x 1.24 = 0.307669
//   a0 = sqrt(1.4 x 0.286857 x 1000 x 1 x 218.143) = 295.983 m/s
//   Tt = 1.8 T + 273.15: Tt2 = 379.35, Tt25 = 912.15, Tt3 = 1713.15, Tt4 = 3369.15,
//     Tt6a = 1875.15; taucl = 2.40451, tauch = 1.87815, taut = 0.556565
//   ecl = ef = ln(4.08163) x 0.4/1.4 / ln(2.40451) = 0.458037,
//     et = ln(0.556565) x 1.33/0.33 / ln(0.131818) = 1.16548
//   tauf = 1.90476^(0.4 / (1.4 x 0.458037)) = 1.49472, taun = 0.99^(0.4/1.4) = 0.997133
//   taur = 1 + 0.8^2 x 0.2 = 1.128, pr = 1.128^3.5 = 1.52434
//   taulm = 1.24 x 3369.15 / (1.004 x 218.143) = 19.0751
//   core: Pt9/P0 = 1.52434 x 0.99 x 4.08163 x 3.88333 x 0.944206 x 0.131818 x 0.99 = 2.94736,
//     above the critical 1.165^(1.33/0.33) = 1.85060: choked, pt9p9 = 1.85060, M9f = 1
//     Tt9/T0 = 1.004 x 19.0751 x 0.556565 x 0.997133 / 1.24 = 8.57133
//     T9/T0 = 8.57133 / 1.85060^(0.33 / (1.33 x 1.16548)) = 8.57133 / 1.14002 = 7.51864
//     V9/a0 = sqrt(1.33 x 0.307669 x 7.51864 / (1.4 x 0.286857)) x 1 = 2.76784
//   fan: P0/P19 = 1.2^(0.4/1.4) / (1.52434 x 0.99 x 0.99 x 0.99) = 1.05347 / 1.47907 = 0.712255
//     pt19p19 = 0.712255 x 1.52434 x 0.99 x 1.90476 x 0.99 = 2.02688
//     T19/T0 = 1.128 x 1.49472 / 2.02688^(0.4/1.4) = 1.68604 / 1.22367 = 1.37785
//     M19 = sqrt((1.22367 - 1) x 5) = 1.05753, V19/a0 = sqrt(1.37785) x 1.05753 = 1.24135
//   f = (19.0751 - 1.128 x 2.40451 x 1.87815) / (0.99 x 42800 / (1.004 x 218.143) - 19.0751)
//     = (19.0751 - 5.09406) / (193.466 - 19.0751) = 13.9811 / 174.391 = 0.0801709
//   Fc/mc = 295.983 x (2.1 x 0.307669 x 7.51864 x (1 - 1.4) / (0.286857 x 2.76784 x 1.4)
//     + (2.1 x 2.76784 - 0.8)) = 295.983 x (-1.74811 + 5.01246) = 966.193 N s/kg
//   Ff/mf = 295.983 x ((1 - 0.712255) x 1.37785 / (1.24135 x 1.4) + (1.24135 - 0.8))
//     = 295.983 x (0.228133 + 0.441347) = 198.155 N s/kg
//   F/mo = 966.193 / 2.1 + 1.1 x 198.155 / 2.1 = 460.092 + 103.795 = 563.888 N s/kg
//   S = f x 1 000 000 / ((1 + alpha) F/mo) = 80170.9 / (2.1 x 563.888) = 67.7025 mg/(N s)
TEST(OperatingPoint, MetricFuelConsumptionWorkedOnPaper) {
    auto s = preparedState(metricDefaultInputs());
    evaluateGridPoint(*s, 0.8, 1.1, 0, 0);
    evaluateSweepPoint(*s, 0.8, 1.1, 0);
    expectSixDigits(s->t9to, 7.51864, "T9/T0");
    expectSixDigits(s->v9ao, 2.76784, "V9/a0");
    expectSixDigits(s->v19ao, 1.24135, "V19/a0");
    expectSixDigits(s->gridf[0][0], 0.0801709, "f");
    expectSixDigits(s->gridfcmc[0][0], 966.193, "Fc/mc");
    expectSixDigits(s->gridffmf[0][0], 198.155, "Ff/mf");
    expectSixDigits(s->gridfmo[0][0], 563.888, "F/mo");
    expectSixDigits(s->grids[0][0], 67.7025, "S");
    EXPECT_EQ(s->sweeps[0], s->grids[0][0]);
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
                    PointFaultCase{"ehpr", "0", "Floating point division by zero"}),
    ByInput());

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
