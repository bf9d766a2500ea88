#include "engine/CycleFigureUnits.h"
#include "engine/CycleGrid.h"
#include "engine/SoundCycleModels.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

// Identities of the sound cycles that need no reference figures, over the window's ranges for
// the window's engine in both unit systems (engine/CycleGrid.h). Every table runs on both models
// (the model's key leads a row's name: cpg, tpg); where the physics differ (the power balance's
// two sides, the stations given back), each model's own form is in engine/SoundCycleModels.h.

using F = CpgFigure;

std::span<const double> gridBypassRatios(const SoundModel& model) {
    if (std::holds_alternative<TextbookModel>(model))
        return kTextbookGridBypassRatios;
    return kRealGasGridBypassRatios;
}

struct GridPoint {
    SoundModel model;
    double M0, alpha, kft;
    bool metric;
};

std::vector<GridPoint> windowGrid() {
    std::vector<GridPoint> grid;
    for (const SoundModel& model : kSoundModels)
        for (double m0 : kGridMachNumbers)
            for (double alpha : gridBypassRatios(model))
                for (double kft : kGridAltitudesKft)
                    for (bool metric : {false, true})
                        grid.push_back({model, m0, alpha, kft, metric});
    return grid;
}

std::string nameOfGridPoint(const testing::TestParamInfo<GridPoint>& info) {
    const GridPoint& g = info.param;
    return keyOf(g.model) + "_" + nameOfFlight(g.M0, g.alpha, g.kft) + "_" + nameOfUnits(g.metric);
}

class WindowRanges : public testing::TestWithParam<GridPoint> {
protected:
    void SetUp() override {
        const GridPoint& g = GetParam();
        std::visit(
            [&](auto model) {
                using Model = decltype(model);
                const auto held = windowHeld<Model>(g.metric);
                const auto point = Model::point(held, g.M0, standardT0(g.kft, g.metric), g.alpha);
                figures = figureRowOf<Model>(point);
                balance = Model::powerBalance(held, point);
            },
            g.model);
    }
    FigureRow figures;
    PowerBalance balance{};
};

TEST_P(WindowRanges, HasAnAnswerForEveryFigure) {
    for (CpgFigure figure : kCpgFigures)
        EXPECT_TRUE(std::isfinite(figures[figure])) << cpgFigureName(figure);
    EXPECT_EQ(figures.engineGap, CycleGap::None);
}

// The turbine's work equals the compressors' and the fan's.
TEST_P(WindowRanges, PowerBalanceCloses) {
    EXPECT_NEAR(balance.turbineWork, balance.compressorsWork, 1e-9 * balance.compressorsWork);
}

TEST_P(WindowRanges, OverallIsPropulsiveTimesThermal) {
    const double eta_O = figures[F::eta_O];
    EXPECT_NEAR(eta_O, figures[F::eta_P] * figures[F::eta_T], 1e-12 * eta_O);
    EXPECT_NEAR(eta_O, figures[F::eta_P_exit] * figures[F::eta_T_exit], 1e-12 * eta_O);
}

TEST_P(WindowRanges, PropulsiveEfficiencyIsAFraction) {
    EXPECT_GE(figures[F::eta_P], 0);
    EXPECT_LE(figures[F::eta_P], 1);
}

// A convergent nozzle exits at M = 1 where it is choked (P0/P below 1), below M = 1 where it is
// expanded to P0 (P0/P = 1), never above: in the real gas the sonic throat's velocity is its
// speed of sound.
TEST_P(WindowRanges, ConvergentNozzlesExitAtMostAtMachOne) {
    const std::pair<double, double> nozzles[] = {{figures[F::P0_P9], figures[F::M9]},
                                                 {figures[F::P0_P19], figures[F::M19]}};
    for (const auto& [P0_P, M] : nozzles) {
        EXPECT_LE(P0_P, 1);
        if (P0_P < 1)
            EXPECT_NEAR(M, 1, 1e-12);
        else
            EXPECT_LE(M, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, WindowRanges, testing::ValuesIn(windowGrid()), nameOfGridPoint);

// The grid's points in British units: each is checked against the same in metric ones.
std::vector<GridPoint> flightGrid() {
    std::vector<GridPoint> grid = windowGrid();
    std::erase_if(grid, [](const GridPoint& g) { return g.metric; });
    return grid;
}

class BritishAndMetric : public testing::TestWithParam<GridPoint> {};

// One engine in British units and in metric ones (cp x 4.1868 where the model takes it, h_PR x
// 2.326, altitude x 0.3048, station temperatures made K rather than R) is one physics.
TEST_P(BritishAndMetric, GiveEveryFigureAlike) {
    const GridPoint& g = GetParam();
    const auto figuresIn = [&g](bool metric) {
        return std::visit(
            [&](auto model) {
                using Model = decltype(model);
                return figureRowOf<Model>(Model::point(windowHeld<Model>(metric), g.M0,
                                                       standardT0(g.kft, metric), g.alpha));
            },
            g.model);
    };
    const FigureRow british = figuresIn(false);
    const FigureRow metric = figuresIn(true);
    for (CpgFigure figure : kCpgFigures) {
        const double expected = british[figure] * metricPerBritish(figure);
        EXPECT_NEAR(metric[figure], expected, 1e-12 * std::abs(expected)) << cpgFigureName(figure);
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, BritishAndMetric, testing::ValuesIn(flightGrid()),
                         [](const testing::TestParamInfo<GridPoint>& info) {
                             const GridPoint& g = info.param;
                             return keyOf(g.model) + "_" + nameOfFlight(g.M0, g.alpha, g.kft);
                         });

// At the measured condition (sea-level static: T0 = Tt2, M0 = 0) and alpha = alpha_meas the
// cycle is the measured engine again: its polytropic paths and its power balance give back the
// stations the component figures came from.
struct UnitSystem {
    SoundModel model;
    bool metric;
};

class MeasuredCondition : public testing::TestWithParam<UnitSystem> {};

TEST_P(MeasuredCondition, GivesBackTheMeasuredStations) {
    const bool metric = GetParam().metric;
    const StationsBack stations = std::visit(
        [metric](auto model) {
            using Model = decltype(model);
            const MeasuredStations m = windowStations();
            const auto measured = Model::fromStations(m, Model::windowInputs(metric));
            const auto p = Model::point(measured.held, 0, absoluteTemperature(m.Tt2, metric),
                                        measured.alpha_meas);
            return Model::stationsBack(measured.held, p, m, metric);
        },
        GetParam().model);
    for (const auto& s : stations)
        EXPECT_NEAR(s.model, s.measured, 1e-9 * s.measured) << s.name;
}

std::vector<UnitSystem> unitSystems() {
    std::vector<UnitSystem> all;
    for (const SoundModel& model : kSoundModels)
        for (bool metric : {false, true})
            all.push_back({model, metric});
    return all;
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, MeasuredCondition, testing::ValuesIn(unitSystems()),
                         [](const testing::TestParamInfo<UnitSystem>& info) {
                             return keyOf(info.param.model) + "_" + nameOfUnits(info.param.metric);
                         });

// Where a nozzle chokes, approached from both sides along one variable: M0 (variesMach) or alpha,
// the other held, at sea level. [from, to] brackets the choking point.
struct ChokingCase {
    std::string name;
    SoundModel model;
    bool metric;
    bool coreNozzle;
    bool variesMach;
    double held; // the other variable
    double from, to;
};

class ChokingPoint : public testing::TestWithParam<ChokingCase> {
protected:
    FigureRow at(double x) const {
        const ChokingCase& c = GetParam();
        return pointAt(c.variesMach ? x : c.held, c.variesMach ? c.held : x);
    }
    bool choked(double x) const {
        const FigureRow p = at(x);
        return (GetParam().coreNozzle ? p[F::P0_P9] : p[F::P0_P19]) < 1;
    }
    // The figures at (M0, alpha) at sea level of the model's engine, held once.
    std::function<FigureRow(double, double)> pointAt = std::visit(
        [](auto model) -> std::function<FigureRow(double, double)> {
            using Model = decltype(model);
            const bool metric = GetParam().metric;
            return [held = windowHeld<Model>(metric), T0 = standardT0(0, metric)](double m0,
                                                                                  double alpha) {
                return figureRowOf<Model>(Model::point(held, m0, T0, alpha));
            };
        },
        GetParam().model);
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
    const FigureRow below = at(low - step);
    const FigureRow above = at(high + step);
    ASSERT_NE(choked(low - step), choked(high + step));
    for (CpgFigure figure : kCpgFigures) {
        const double a = below[figure];
        const double b = above[figure];
        EXPECT_NEAR(a, b, 1e-6 * std::max(std::abs(a), 1.0)) << cpgFigureName(figure);
    }
}

// The window's engine at sea level. Textbook cycle: the core is unchoked from alpha 1.81 on at
// M0 = 0, from alpha 2 on at every M0 to 1, and at alpha 1.9 chokes between M0 0.4 and 0.6; the
// fan chokes from M0 0.14 on. Real gas: the core is unchoked from alpha 1.64 on at M0 = 0, from
// 1.70 on at M0 0.4 and from 1.78 on at M0 0.8, so at alpha 1.7 it chokes between M0 0 and 0.8;
// the fan chokes from M0 0.15 on at alpha 1.1.
std::vector<ChokingCase> chokingCases() {
    std::vector<ChokingCase> cases;
    for (const SoundModel& model : kSoundModels) {
        const std::string key = keyOf(model) + "_";
        cases.push_back(
            {key + "core_in_alpha_static_British", model, false, true, false, 0, 1.5, 2.1});
        cases.push_back(
            {key + "core_in_alpha_static_metric", model, true, true, false, 0, 1.5, 2.1});
        cases.push_back(
            {key + "fan_in_M0_alpha_1_1_British", model, false, false, true, 1.1, 0, 0.3});
        cases.push_back(
            {key + "fan_in_M0_alpha_1_1_metric", model, true, false, true, 1.1, 0, 0.3});
    }
    cases.push_back(
        {"cpg_core_in_M0_alpha_1_9_British", TextbookModel{}, false, true, true, 1.9, 0, 0.8});
    cases.push_back(
        {"tpg_core_in_M0_alpha_1_7_British", RealGasModel{}, false, true, true, 1.7, 0, 0.8});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, ChokingPoint, testing::ValuesIn(chokingCases()), ByCaseName());

} // namespace
