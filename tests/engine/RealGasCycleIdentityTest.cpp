#include "engine/ConstantCpGases.h"
#include "engine/CycleFigureUnits.h"
#include "engine/RealGasComponents.h"
#include "engine/RealGasCycleSteps.h"
#include "engine/RealGasEngines.h"
#include "engine/RealGasFigures.h"
#include "engine/TextbookFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace {

// Identities of the real-gas cycle that need no reference figures, over the window's ranges
// (M0 0 to 1, alpha 0.3 to 2.1, 0 to 60 kft) for the window's engine in both unit systems.

const auto kMachNumbers = testing::Values(0.0, 0.15, 0.5, 0.8, 1.0);
const auto kBypassRatios = testing::Values(0.3, 1.1, 1.7, 2.1);
const auto kAltitudesKft = testing::Values(0.0, 30.0, 60.0);

using GridPoint = std::tuple<double, double, double, bool>; // M0, alpha, kft, metric
using FlightPoint = std::tuple<double, double, double>;     // M0, alpha, kft

std::string nameOfFlight(double m0, double alpha, double kft) {
    return "M0_" + nameOfNumber(m0) + "_alpha_" + nameOfNumber(alpha) + "_" + nameOfNumber(kft) +
           "kft";
}

std::string nameOfGridPoint(const testing::TestParamInfo<GridPoint>& info) {
    const auto [m0, alpha, kft, metric] = info.param;
    return nameOfFlight(m0, alpha, kft) + (metric ? "_metric" : "_British");
}

std::string nameOfFlightPoint(const testing::TestParamInfo<FlightPoint>& info) {
    const auto [m0, alpha, kft] = info.param;
    return nameOfFlight(m0, alpha, kft);
}

std::string nameOfUnits(const testing::TestParamInfo<bool>& info) {
    return info.param ? "metric" : "British";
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
                         testing::Combine(kMachNumbers, kBypassRatios, kAltitudesKft,
                                          testing::Bool()),
                         nameOfGridPoint);

class WindowRanges : public testing::TestWithParam<GridPoint> {
protected:
    void SetUp() override {
        const auto [m0, alpha, kft, metric] = GetParam();
        held = windowTpgEngine(metric);
        point = tpgPoint(held, m0, standardT0(kft, metric), alpha);
    }
    TpgHeld held;
    TpgPoint point;
};

TEST_P(WindowRanges, HasAnAnswerForEveryFigure) {
    for (CpgFigure figure : kCpgFigures)
        EXPECT_TRUE(std::isfinite(tpgFigure(point, figure))) << cpgFigureName(figure);
    EXPECT_EQ(point.engineGap, CycleGap::None);
}

// eta_m (1 + f) [h(Tt4) - h(Tt5)] = [h(Tt3) - h(Tt2)] + alpha [h(Tt13) - h(Tt2)], the enthalpies
// of the point's station temperatures.
TEST_P(WindowRanges, PowerBalanceCloses) {
    const TpgFlight& x = point.flight;
    const GasMixture& air = tpgGases().air();
    const GasMixture products = tpgGases().products(x.f);
    const double h2 = air.h(x.Tt2).value;
    const double compressorsWork =
        air.h(x.Tt3).value - h2 + point.alpha * (air.h(x.Tt13).value - h2);
    const double turbineWork = held.engine.inputs.eta_m * (1 + x.f) *
                               (products.h(held.Tt4).value - products.h(point.Tt5).value);
    EXPECT_NEAR(turbineWork, compressorsWork, 1e-9 * compressorsWork);
}

TEST_P(WindowRanges, OverallIsPropulsiveTimesThermal) {
    EXPECT_NEAR(point.eta_O, point.eta_P * point.eta_T, 1e-12 * point.eta_O);
    EXPECT_NEAR(point.eta_O, point.eta_P_exit * point.eta_T_exit, 1e-12 * point.eta_O);
}

TEST_P(WindowRanges, PropulsiveEfficiencyIsAFraction) {
    EXPECT_GE(point.eta_P, 0);
    EXPECT_LE(point.eta_P, 1);
}

// A convergent nozzle exits at M = 1 where it is choked (P0/P below 1), below M = 1 where it is
// expanded to P0 (P0/P = 1), never above: the sonic throat's velocity is its speed of sound.
TEST_P(WindowRanges, ConvergentNozzlesExitAtMostAtMachOne) {
    const std::pair<double, double> nozzles[] = {{point.P0_P9, point.M9},
                                                 {point.flight.P0_P19, point.flight.M19}};
    for (const auto& [P0_P, M] : nozzles) {
        EXPECT_LE(P0_P, 1);
        if (P0_P < 1)
            EXPECT_NEAR(M, 1, 1e-12);
        else
            EXPECT_LE(M, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, WindowRanges,
                         testing::Combine(kMachNumbers, kBypassRatios, kAltitudesKft,
                                          testing::Bool()),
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

class BritishAndMetric : public testing::TestWithParam<FlightPoint> {};

// One engine in British units and in metric ones (h_PR x 2.326, altitude x 0.3048, station
// temperatures made K rather than R) is one physics.
TEST_P(BritishAndMetric, GiveEveryFigureAlike) {
    const auto [m0, alpha, kft] = GetParam();
    const TpgPoint british = tpgPoint(windowTpgEngine(false), m0, standardT0(kft, false), alpha);
    const TpgPoint metric = tpgPoint(windowTpgEngine(true), m0, standardT0(kft, true), alpha);
    for (CpgFigure figure : kCpgFigures) {
        const double expected = tpgFigure(british, figure) * metricPerBritish(figure);
        EXPECT_NEAR(tpgFigure(metric, figure), expected, 1e-12 * std::abs(expected))
            << cpgFigureName(figure);
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, BritishAndMetric,
                         testing::Combine(kMachNumbers, kBypassRatios, kAltitudesKft),
                         nameOfFlightPoint);

// At the measured condition (sea-level static: T0 = Tt2, M0 = 0) and alpha = alpha_meas the
// cycle is the measured engine again: its polytropic paths and its power balance give back the
// stations the component figures came from.
class MeasuredCondition : public testing::TestWithParam<bool> {};

TEST_P(MeasuredCondition, GivesBackTheMeasuredStations) {
    const bool metric = GetParam();
    const MeasuredStations m = windowStations();
    const TpgMeasured measured = windowTpgMeasured(metric);
    const TpgPoint p =
        tpgPoint(measured.held, 0, absoluteTemperature(m.Tt2, metric), measured.alpha_meas);
    const auto kelvin = [](double fahrenheit) { return absoluteTemperature(fahrenheit, true); };
    const struct {
        const char* name;
        double model, measured;
    } stations[] = {
        {"Tt2.5", p.flight.Tt2_5, kelvin(m.Tt2_5)}, {"Tt3", p.flight.Tt3, kelvin(m.Tt3)},
        {"Tt13", p.flight.Tt13, kelvin(m.Tt13)},    {"Tt6a", p.Tt5, kelvin(m.Tt6a)},
        {"pi_t", p.pi_t, m.Pt6a / m.Pt4},
    };
    for (const auto& s : stations)
        EXPECT_NEAR(s.model, s.measured, 1e-9 * s.measured) << s.name;
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, MeasuredCondition, testing::Values(false, true), nameOfUnits);

// Where a nozzle chokes, approached from both sides along one variable: M0 (variesMach) or alpha,
// the other held, at sea level. [from, to] brackets the choking point.
struct ChokingCase {
    const char* name;
    bool metric;
    bool coreNozzle;
    bool variesMach;
    double held; // the other variable
    double from, to;
};

class ChokingPoint : public testing::TestWithParam<ChokingCase> {
protected:
    TpgPoint at(double x) const {
        const ChokingCase& c = GetParam();
        const double m0 = c.variesMach ? x : c.held;
        const double alpha = c.variesMach ? c.held : x;
        return tpgPoint(engine, m0, standardT0(0, c.metric), alpha);
    }
    bool choked(double x) const {
        const TpgPoint p = at(x);
        return (GetParam().coreNozzle ? p.P0_P9 : p.flight.P0_P19) < 1;
    }
    TpgHeld engine = windowTpgEngine(GetParam().metric);
};

TEST_P(ChokingPoint, FiguresAreContinuous) {
    const ChokingCase& c = GetParam();
    double low = c.from;
    double high = c.to;
    ASSERT_NE(choked(low), choked(high)) << "no choking point in the bracket";
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (choked(middle) == choked(low) ? low : high) = middle;
    }
    const double step = 1e-8;
    const TpgPoint below = at(low - step);
    const TpgPoint above = at(high + step);
    ASSERT_NE(choked(low - step), choked(high + step));
    for (CpgFigure figure : kCpgFigures) {
        const double a = tpgFigure(below, figure);
        const double b = tpgFigure(above, figure);
        EXPECT_NEAR(a, b, 1e-6 * std::max(std::abs(a), 1.0)) << cpgFigureName(figure);
    }
}

// The window's engine at sea level: the core is unchoked from alpha 1.64 on at M0 = 0, from alpha
// 1.70 on at M0 0.4 and from 1.78 on at M0 0.8, so at alpha 1.7 it chokes between M0 0 and 0.8;
// the fan chokes from M0 0.15 on at alpha 1.1.
INSTANTIATE_TEST_SUITE_P(
    Table, ChokingPoint,
    testing::Values(ChokingCase{"core_in_alpha_static_British", false, true, false, 0, 1.5, 2.1},
                    ChokingCase{"core_in_alpha_static_metric", true, true, false, 0, 1.5, 2.1},
                    ChokingCase{"core_in_M0_alpha_1_7_British", false, true, true, 1.7, 0, 0.8},
                    ChokingCase{"fan_in_M0_alpha_1_1_British", false, false, true, 1.1, 0, 0.3},
                    ChokingCase{"fan_in_M0_alpha_1_1_metric", true, false, true, 1.1, 0, 0.3}),
    ByCaseName());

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
