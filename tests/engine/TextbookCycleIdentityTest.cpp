#include "engine/CycleFigureUnits.h"
#include "engine/TextbookCycle.h"
#include "engine/TextbookEngines.h"
#include "engine/TextbookFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace {

// Identities of the textbook cycle that need no reference figures, over the window's ranges
// (M0 0 to 1, alpha 0.3 to 2.1, 0 to 60 kft) for the window's engine in both unit systems.

const auto kMachNumbers = testing::Values(0.0, 0.15, 0.5, 0.8, 1.0);
const auto kBypassRatios = testing::Values(0.3, 1.1, 1.9, 2.1);
const auto kAltitudesKft = testing::Values(0.0, 30.0, 60.0);

using GridPoint = std::tuple<double, double, double, bool>; // M0, alpha, kft, metric

using FlightPoint = std::tuple<double, double, double>; // M0, alpha, kft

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

class WindowRanges : public testing::TestWithParam<GridPoint> {
protected:
    void SetUp() override {
        const auto [m0, alpha, kft, metric] = GetParam();
        held = windowEngine(metric);
        point = cpgPoint(held, m0, standardT0(kft, metric), alpha);
    }
    CpgHeld held;
    CpgPoint point;
};

TEST_P(WindowRanges, HasAnAnswerForEveryFigure) {
    for (CpgFigure figure : kCpgFigures)
        EXPECT_TRUE(std::isfinite(cpgFigure(point, figure))) << cpgFigureName(figure);
    EXPECT_EQ(point.engineGap, CycleGap::None);
}

// eta_m (1 + f) cpt (Tt4 - Tt5) = cpc (Tt3 - Tt2) + alpha cpc (Tt13 - Tt2), the station
// temperatures from the ratios of the steps.
TEST_P(WindowRanges, PowerBalanceCloses) {
    const CpgInputs& in = held.engine.inputs;
    const CpgFlight& x = point.flight;
    const double Tt2 = x.T0 * x.tau_r;
    const double Tt4 = held.engine.components.Tt4;
    const double compressorsWork =
        in.cold.cp * (Tt2 * held.tau_c - Tt2) + point.alpha * in.cold.cp * (Tt2 * held.tau_f - Tt2);
    const double turbineWork = in.eta_m * (1 + x.f) * in.hot.cp * (Tt4 - Tt4 * point.tau_t);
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
// expanded to P0 (P0/P = 1), never above.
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

class BritishAndMetric : public testing::TestWithParam<FlightPoint> {};

// One engine in British units and in metric ones (cp x 4.1868, h_PR x 2.326, altitude x 0.3048,
// station temperatures made K rather than R) is one physics.
TEST_P(BritishAndMetric, GiveEveryFigureAlike) {
    const auto [m0, alpha, kft] = GetParam();
    const CpgPoint british = cpgPoint(windowEngine(false), m0, standardT0(kft, false), alpha);
    const CpgPoint metric = cpgPoint(windowEngine(true), m0, standardT0(kft, true), alpha);
    for (CpgFigure figure : kCpgFigures) {
        const double expected = cpgFigure(british, figure) * metricPerBritish(figure);
        EXPECT_NEAR(cpgFigure(metric, figure), expected, 1e-12 * std::abs(expected))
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
    const CpgMeasured measured = cpgFromStations(m, windowInputs(metric));
    const CpgHeld& h = measured.held;
    const double Tt2 = absoluteTemperature(m.Tt2, metric);
    const CpgPoint p = cpgPoint(h, 0, Tt2, measured.alpha_meas);
    const double Tt2Model = Tt2 * p.flight.tau_r;
    const struct {
        const char* name;
        double model, measured;
    } stations[] = {
        {"Tt2.5", Tt2Model * h.tau_cL, absoluteTemperature(m.Tt2_5, metric)},
        {"Tt3", Tt2Model * h.tau_c, absoluteTemperature(m.Tt3, metric)},
        {"Tt13", Tt2Model * h.tau_f, absoluteTemperature(m.Tt13, metric)},
        {"Tt6a", h.engine.components.Tt4 * p.tau_t, absoluteTemperature(m.Tt6a, metric)},
        {"pi_t", p.pi_t, m.Pt6a / m.Pt4},
    };
    for (const auto& s : stations)
        EXPECT_NEAR(s.model, s.measured, 1e-9 * s.measured) << s.name;
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, MeasuredCondition, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "metric" : "British");
                         });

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
    CpgPoint at(double x) const {
        const ChokingCase& c = GetParam();
        const double m0 = c.variesMach ? x : c.held;
        const double alpha = c.variesMach ? c.held : x;
        return cpgPoint(engine, m0, standardT0(0, c.metric), alpha);
    }
    bool choked(double x) const {
        const CpgPoint p = at(x);
        return (GetParam().coreNozzle ? p.P0_P9 : p.flight.P0_P19) < 1;
    }
    CpgHeld engine = windowEngine(GetParam().metric);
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
    const CpgPoint below = at(low - step);
    const CpgPoint above = at(high + step);
    ASSERT_NE(choked(low - step), choked(high + step));
    for (CpgFigure figure : kCpgFigures) {
        const double a = cpgFigure(below, figure);
        const double b = cpgFigure(above, figure);
        EXPECT_NEAR(a, b, 1e-6 * std::max(std::abs(a), 1.0)) << cpgFigureName(figure);
    }
}

// The window's engine at sea level: the core is unchoked from alpha 1.81 on at M0 = 0, from
// alpha 2 on at every M0 to 1, and at alpha 1.9 chokes between M0 0.4 and 0.6; the fan chokes
// from M0 0.14 on.
INSTANTIATE_TEST_SUITE_P(
    Table, ChokingPoint,
    testing::Values(ChokingCase{"core_in_alpha_static_British", false, true, false, 0, 1.5, 2.1},
                    ChokingCase{"core_in_alpha_static_metric", true, true, false, 0, 1.5, 2.1},
                    ChokingCase{"core_in_M0_alpha_1_9_British", false, true, true, 1.9, 0, 0.8},
                    ChokingCase{"fan_in_M0_alpha_1_1_British", false, false, true, 1.1, 0, 0.3},
                    ChokingCase{"fan_in_M0_alpha_1_1_metric", true, false, true, 1.1, 0, 0.3}),
    ByCaseName());

} // namespace
