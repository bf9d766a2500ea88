#include "engine/ConstantCpGases.h"
#include "engine/CycleGrid.h"
#include "engine/RealGasComponents.h"
#include "engine/RealGasCycleSteps.h"
#include "engine/RealGasEngines.h"
#include "engine/RealGasFigures.h"
#include "engine/TextbookFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace {

// Identities of the real-gas cycle of its own, beside those it shares with the textbook cycle
// (SoundCycleIdentityTest.cpp), over the window's ranges (engine/CycleGrid.h) for the window's
// engine in both unit systems.

using GridPoint = std::tuple<double, double, double, bool>; // M0, alpha, kft, metric

std::string nameOfGridPoint(const testing::TestParamInfo<GridPoint>& info) {
    const auto [m0, alpha, kft, metric] = info.param;
    return nameOfFlight(m0, alpha, kft) + "_" + nameOfUnits(metric);
}

// The real-gas steps on the textbook cycle's constant-cp gases are the textbook cycle: the
// components from the measured stations, alpha_meas and every figure of every point, to 1e-12.
class ConstantCpGasesGiveTheTextbookCycle : public testing::TestWithParam<GridPoint> {};

TEST_P(ConstantCpGasesGiveTheTextbookCycle, FigureByFigure) {
    const auto [m0, alpha, kft, metric] = GetParam();
    const CpgInputs inputs = windowInputs(metric);
    const auto tpg =
        tpgFromStations(constantCpGasesOf(inputs), windowStations(), tpgInputsOf(inputs));
    const CpgHeld cpg = windowEngine(metric);
    const double T0 = standardT0(kft, metric);
    const TpgPoint point = tpgPoint(tpg.held, m0, T0, alpha);
    const CpgPoint expected = cpgPoint(cpg, m0, T0, alpha);
    for (CpgFigure figure : kCpgFigures) {
        const double want = cpgFigure(expected, figure);
        ASSERT_TRUE(std::isfinite(want)) << cpgFigureName(figure);
        EXPECT_NEAR(tpgFigure(point, figure), want, 1e-12 * std::abs(want))
            << cpgFigureName(figure);
    }
}

TEST(ConstantCpGasesGiveTheTextbookComponents, AndTheMeasuredBypassRatio) {
    for (bool metric : {false, true}) {
        const CpgInputs inputs = windowInputs(metric);
        const auto tpg =
            tpgFromStations(constantCpGasesOf(inputs), windowStations(), tpgInputsOf(inputs));
        const CpgMeasured cpg = cpgFromStations(windowStations(), inputs);
        const TpgComponents& c = tpg.held.engine.components;
        const CpgComponents& want = cpg.held.engine.components;
        const struct {
            const char* name;
            double value, want;
        } figures[] = {
            {"e_cL", c.e_cL, want.e_cL},
            {"e_cH", c.e_cH, want.e_cH},
            {"e_f", c.e_f, want.e_f},
            {"e_t", c.e_t, want.e_t},
            {"alpha_meas", tpg.alpha_meas, cpg.alpha_meas},
        };
        for (const auto& figure : figures)
            EXPECT_NEAR(figure.value, figure.want, 1e-12 * figure.want)
                << figure.name << (metric ? " metric" : " British");
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, ConstantCpGasesGiveTheTextbookCycle,
                         testing::Combine(testing::ValuesIn(kGridMachNumbers),
                                          testing::ValuesIn(kRealGasGridBypassRatios),
                                          testing::ValuesIn(kGridAltitudesKft), testing::Bool()),
                         nameOfGridPoint);

// Every figure has an answer over the whole of the window's ranges, not only at the grid's
// points above: M0 by 0.05, alpha by 0.1, the altitude by 10 kft.
TEST(WindowRangesEverywhere, HaveAnAnswerForEveryFigure) {
    for (bool metric : {false, true}) {
        const TpgHeld held = windowTpgEngine(metric);
        for (int k = 0; k <= 6; ++k) {
            const double kft = 10.0 * k;
            for (int i = 0; i <= 20; ++i) {
                const double m0 = 0.05 * i;
                const TpgFlightState flight = tpgFlight(held, m0, standardT0(kft, metric));
                for (int j = 0; j <= 18; ++j) {
                    const double alpha = 0.3 + 0.1 * j;
                    const TpgPoint point = tpgPoint(held, flight, alpha);
                    for (CpgFigure figure : kCpgFigures)
                        ASSERT_TRUE(std::isfinite(tpgFigure(point, figure)))
                            << cpgFigureName(figure) << " at " << nameOfFlight(m0, alpha, kft)
                            << (metric ? " metric" : " British");
                }
            }
        }
    }
}

// The window's engine at the window's default point (M0 0.8, alpha 1.1, 30 kft, British) beside
// the textbook cycle: the real gas's lower mean cp on the hot side (the textbook's cpt 0.276
// Btu/(lbm R) overstates it) takes less fuel for the same Tt4, so S falls and the efficiencies
// rise by about a tenth while the specific thrust stays within a few per cent.
TEST(DefaultPoint, IsCloseToTheTextbookCycle) {
    const double T0 = standardT0(30, false);
    const TpgPoint tpg = tpgPoint(windowTpgEngine(false), 0.8, T0, 1.1);
    const CpgPoint cpg = cpgPoint(windowEngine(false), 0.8, T0, 1.1);
    const struct {
        CpgFigure figure;
        double tolerance; // relative
    } figures[] = {
        {CpgFigure::F_m0, 0.03},
        {CpgFigure::S, 0.15},
        {CpgFigure::eta_T, 0.15},
        {CpgFigure::eta_O, 0.15},
    };
    for (const auto& [figure, tolerance] : figures) {
        const double want = cpgFigure(cpg, figure);
        EXPECT_NEAR(tpgFigure(tpg, figure), want, tolerance * want) << cpgFigureName(figure);
    }
}

// alpha_meas of the window's engine: 1.55 with the real gas, by the cycle models' design.
TEST(MeasuredBypassRatio, IsTheDesignsFigure) {
    for (bool metric : {false, true})
        EXPECT_NEAR(windowTpgMeasured(metric).alpha_meas, 1.55, 0.005);
}

} // namespace
