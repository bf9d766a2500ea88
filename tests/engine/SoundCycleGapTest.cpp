#include "engine/SoundCycleModels.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Where the sound cycles have no answer: each case changes the window's engine at its default
// point so that one reason of the cycle models' design stands, and checks that exactly the
// figures of that reason's steps are not a number, with that reason, and that no floating-point
// flag is raised. The cases both models meet run on each (the model's key leads the case's
// name: cpg, tpg); then those of one model's gas alone.

constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The window's engine at its default point (M0 0.8, 30 kft, alpha 1.1, British), to be changed.
template <class Model> struct Setup {
    using Engine = typename Model::Engine;

    MeasuredStations stations = windowStations();
    typename Model::Inputs inputs = Model::windowInputs(false);
    double M0 = 0.8;
    double T0 = standardT0(30, false);
    double alpha = 1.1;

    Engine engine() const { return Model::engineOf(stations, inputs); }
    typename Model::Point pointOf(const Engine& e) const {
        return Model::point(Model::hold(e), M0, T0, alpha);
    }
    FigureRow figuresOf(const Engine& e) const { return figureRowOf<Model>(pointOf(e)); }
    FigureRow figures() const { return figuresOf(engine()); }
};

// A turbojet (alpha 0) fully expanded (P0/P9 = 1) whose jet leaves between V0/(1 + f) and
// V0/sqrt(1 + f): thrust, but less kinetic energy than the air brought in. The core nozzle's
// pressure ratio that gives it is found by bisection.
template <class Model> FigureRow thrustWithoutJetPower() {
    Setup<Model> s;
    s.alpha = 0;
    typename Model::Engine e = s.engine();
    e.P0_P9 = 1;
    const typename Model::Point first = s.pointOf(e);
    const double f = first.flight.f;
    const double target = Model::flightSpeed(first) * (1 / (1 + f) + 1 / std::sqrt(1 + f)) / 2;
    double low = 0.01; // the jet under the target, or no core stream at all
    double high = 0.99;
    for (int i = 0; i < 60; ++i) {
        e.inputs.pi_n = (low + high) / 2;
        const double v9 = Model::coreJetSpeed(s.pointOf(e));
        (std::isnan(v9) || v9 < target ? low : high) = e.inputs.pi_n;
    }
    return s.figuresOf(e);
}

using F = CpgFigure;
const std::vector<CpgFigure> kFan{F::Ff_mf, F::M19, F::P0_P19, F::V19};
const std::vector<CpgFigure> kTurbine{F::tau_t, F::pi_t};
const std::vector<CpgFigure> kCoreExit{F::M9, F::P0_P9, F::V9, F::Fc_mc};
const std::vector<CpgFigure> kEngine{F::F_m0,  F::S,          F::eta_P,     F::eta_T,
                                     F::eta_O, F::eta_T_exit, F::eta_P_exit};

std::vector<CpgFigure> allBut(const std::vector<CpgFigure>& kept) {
    std::vector<CpgFigure> voided;
    for (CpgFigure figure : kCpgFigures)
        if (std::find(kept.begin(), kept.end(), figure) == kept.end())
            voided.push_back(figure);
    return voided;
}

std::vector<CpgFigure> joined(std::initializer_list<std::vector<CpgFigure>> groups) {
    std::vector<CpgFigure> all;
    for (const auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

struct GapCase {
    std::string name;
    FigureRow (*evaluate)();
    CycleGap gap;
    std::vector<CpgFigure> voided; // not a number, for the reason; every other figure a number
};

// The cases of both models, for one. Figures in the comments: textbook cycle, then real gas.
template <class Model> std::vector<GapCase> casesOfEitherModel() {
    using S = Setup<Model>;
    return {
        // The engine: every figure void.
        {"Pt2_0",
         [] {
             S s;
             s.stations.Pt2 = 0;
             return s.figures();
         },
         CycleGap::ComponentRatio, allBut({})},
        {"pi_fn_not_a_number",
         [] {
             S s;
             s.inputs.pi_fn = kNaN;
             return s.figures();
         },
         CycleGap::ComponentRatio, allBut({})},
        {"given_P0_P19_0",
         [] {
             S s;
             auto e = s.engine();
             e.P0_P19 = 0;
             return s.figuresOf(e);
         },
         CycleGap::ComponentRatio, allBut({})},
        {"Tt2_5_equal_to_Tt2",
         [] {
             S s;
             s.stations.Tt2_5 = s.stations.Tt2;
             return s.figures();
         },
         CycleGap::LpCompressorEfficiency, allBut({})},
        {"Tt2_5_too_low_for_Pt2_5",
         [] {
             S s;
             s.stations.Tt2_5 = 300; // e_cL 1.05
             return s.figures();
         },
         CycleGap::LpCompressorEfficiency, allBut({})},
        {"Pt3_equal_to_Pt2_5",
         [] {
             S s;
             s.stations.Pt3 = s.stations.Pt2_5; // e_cH 0
             return s.figures();
         },
         CycleGap::HpCompressorEfficiency, allBut({})},
        {"Tt13_equal_to_Tt2",
         [] {
             S s;
             s.stations.Tt13 = s.stations.Tt2;
             return s.figures();
         },
         CycleGap::FanEfficiency, allBut({})},
        {"Pt6a_equal_to_Pt4",
         [] {
             S s;
             s.stations.Pt6a = s.stations.Pt4;
             return s.figures();
         },
         CycleGap::TurbineEfficiency, allBut({})},
        {"Tt6a_above_Tt4",
         [] {
             S s;
             s.stations.Tt6a = 1800; // e_t below 0
             return s.figures();
         },
         CycleGap::TurbineEfficiency, allBut({})},
        // The real gas's measured burner has no products then, and its turbine no efficiency:
        // the burner is the reason.
        {"eta_b_0",
         [] {
             S s;
             s.inputs.eta_b = 0;
             return s.figures();
         },
         CycleGap::BurnerEfficiency, allBut({})},
        {"eta_m_0",
         [] {
             S s;
             s.inputs.eta_m = 0;
             return s.figures();
         },
         CycleGap::MechanicalEfficiency, allBut({})},
        {"eta_m_above_1",
         [] {
             S s;
             s.inputs.eta_m = 1.2;
             return s.figures();
         },
         CycleGap::MechanicalEfficiency, allBut({})},
        // The flight condition.
        {"no_ambient_temperature",
         [] {
             S s;
             s.T0 = kNaN; // above the standard atmosphere
             return s.figures();
         },
         CycleGap::FlightCondition, allBut({})},
        {"M0_below_0",
         [] {
             S s;
             s.M0 = -0.1;
             return s.figures();
         },
         CycleGap::FlightCondition, allBut({})},
        {"Tt4_below_Tt3",
         [] {
             S s;
             auto e = s.engine();
             e.components.Tt4 = 900; // Tt3 1128 R, 1135 R at the point
             return s.figuresOf(e);
         },
         CycleGap::NoFuel, allBut(kFan)},
        {"fan_stream_cannot_leave",
         [] {
             S s;
             s.inputs.pi_fn = 0.3; // Pt19/P0 0.86
             return s.figures();
         },
         CycleGap::FanCannotExhaust, joined({kFan, kEngine})},
        {"fan_stream_cannot_leave_without_bypass_flow",
         [] {
             S s;
             s.inputs.pi_fn = 0.3;
             s.alpha = 0;
             return s.figures();
         },
         CycleGap::FanCannotExhaust, kFan},
        // The point.
        {"alpha_below_0",
         [] {
             S s;
             s.alpha = -0.5;
             return s.figures();
         },
         CycleGap::BypassRatio, allBut(joined({{F::f}, kFan}))},
        {"alpha_not_a_number",
         [] {
             S s;
             s.alpha = kNaN;
             return s.figures();
         },
         CycleGap::BypassRatio, allBut(joined({{F::f}, kFan}))},
        {"turbine_cannot_drive",
         [] {
             S s;
             s.alpha = 20; // tau_t below 0; no Tt5 above 200 K
             return s.figures();
         },
         CycleGap::TurbineCannotDrive, joined({kTurbine, kCoreExit, kEngine})},
        {"core_stream_cannot_leave",
         [] {
             S s;
             s.inputs.pi_n = 0.1; // Pt9/P0 0.46, 0.44
             return s.figures();
         },
         CycleGap::CoreCannotExhaust, joined({kCoreExit, kEngine})},
        {"core_stream_below_a_given_exit_pressure",
         [] {
             S s;
             auto e = s.engine();
             e.P0_P9 = 0.2; // Pt9/P9 0.91, 0.89
             return s.figuresOf(e);
         },
         CycleGap::CoreCannotExhaust, joined({kCoreExit, kEngine})},
        {"no_thrust",
         [] {
             S s;
             s.inputs.pi_n = 0.25;
             s.inputs.pi_fn = 0.4; // F/m0 -3.5, -5.5 lbf s/lbm
             return s.figures();
         },
         CycleGap::NoThrust,
         {F::S, F::eta_P, F::eta_P_exit}},
        {"thrust_without_jet_power",
         thrustWithoutJetPower<Model>,
         CycleGap::NoJetPower,
         {F::eta_P, F::eta_P_exit}},
    };
}

// The textbook cycle's own: its gases are inputs, and its fuel's heat a closed form.
std::vector<GapCase> textbookCases() {
    using S = Setup<TextbookModel>;
    return {
        {"cold_gamma_1",
         [] {
             S s;
             s.inputs.cold.gamma = 1;
             return s.figures();
         },
         CycleGap::ColdGas, allBut({})},
        {"hot_cp_0",
         [] {
             S s;
             s.inputs.hot.cp = 0;
             return s.figures();
         },
         CycleGap::HotGas, allBut({})},
        {"h_PR_too_low_for_Tt4",
         [] {
             S s;
             s.inputs.h_PR = 500; // eta_b h_PR 495 against cpt Tt4 602 Btu/lbm
             return s.figures();
         },
         CycleGap::FuelCannotReachTt4, allBut(kFan)},
    };
}

// The real gas's own: its property data's range and the fuel's stoichiometric limit.
std::vector<GapCase> realGasCases() {
    using S = Setup<RealGasModel>;
    return {
        {"T0_below_200_K",
         [] {
             S s;
             s.T0 = 342; // R: 190 K, the standard atmosphere near 80 km
             return s.figures();
         },
         CycleGap::GasTemperatureRange, allBut({})},
        {"Tt4_above_6000_K",
         [] {
             S s;
             auto e = s.engine();
             e.components.Tt4 = 11700; // R: 6500 K
             return s.figuresOf(e);
         },
         CycleGap::GasTemperatureRange, allBut(kFan)},
        {"Tt4_above_stoichiometric",
         [] {
             S s;
             auto e = s.engine();
             e.components.Tt4 = 5400; // R: 3000 K, beyond f 0.0676 from Tt3 1135 R
             return s.figuresOf(e);
         },
         CycleGap::AboveStoichiometric, allBut(kFan)},
        {"h_PR_too_low_for_Tt4",
         [] {
             S s;
             auto e = s.engine();
             e.inputs.h_PR = 500; // Btu/lbm: stoichiometric fuel falls far short of Tt4
             return s.figuresOf(e);
         },
         CycleGap::AboveStoichiometric, allBut(kFan)},
        {"fan_jet_expanded_below_200_K",
         [] {
             S s;
             s.inputs.pi_fn = 10; // Pt19/P0 29: from Tt13 315 K to about 120 K at P0
             return s.figures();
         },
         CycleGap::GasTemperatureRange, joined({kFan, kEngine})},
    };
}

// Both models' cases, each named after its model.
std::vector<GapCase> gapCases() {
    std::vector<GapCase> all;
    const auto add = [&all](const char* key, std::vector<GapCase> cases) {
        for (GapCase& c : cases) {
            c.name = std::string(key) + "_" + c.name;
            all.push_back(std::move(c));
        }
    };
    add(TextbookModel::kKey, casesOfEitherModel<TextbookModel>());
    add(TextbookModel::kKey, textbookCases());
    add(RealGasModel::kKey, casesOfEitherModel<RealGasModel>());
    add(RealGasModel::kKey, realGasCases());
    return all;
}

class NoAnswer : public testing::TestWithParam<GapCase> {};

TEST_P(NoAnswer, VoidsItsFiguresWithItsReasonAndNoOthers) {
    const GapCase& c = GetParam();
    std::feclearexcept(kFaultFlags);
    const FigureRow point = c.evaluate();
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << "a floating-point flag was raised";
    for (CpgFigure figure : kCpgFigures) {
        const bool voided = std::find(c.voided.begin(), c.voided.end(), figure) != c.voided.end();
        const double value = point[figure];
        if (voided) {
            EXPECT_TRUE(std::isnan(value)) << cpgFigureName(figure) << " = " << value;
            EXPECT_EQ(point.gap(figure), c.gap) << cpgFigureName(figure);
        } else {
            EXPECT_TRUE(std::isfinite(value)) << cpgFigureName(figure);
            EXPECT_EQ(point.gap(figure), CycleGap::None) << cpgFigureName(figure);
        }
    }
    EXPECT_FALSE(cycleGapText(c.gap).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, NoAnswer, testing::ValuesIn(gapCases()), ByCaseName());

class MeasuredBypassRatio : public testing::TestWithParam<SoundModel> {};

TEST_P(MeasuredBypassRatio, HasNoAnswerWithoutTheFansWork) {
    std::visit(
        [](auto model) {
            using Model = decltype(model);
            MeasuredStations stations = windowStations();
            stations.Tt13 = stations.Tt2;
            std::feclearexcept(kFaultFlags);
            const typename Model::Measured measured =
                Model::fromStations(stations, Model::windowInputs(false));
            EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
            EXPECT_EQ(measured.held.gap, CycleGap::FanEfficiency);
            EXPECT_TRUE(std::isnan(measured.alpha_meas));
        },
        GetParam());
}

INSTANTIATE_TEST_SUITE_P(Models, MeasuredBypassRatio, testing::ValuesIn(kSoundModels),
                         [](const testing::TestParamInfo<SoundModel>& info) {
                             return keyOf(info.param);
                         });

TEST(CycleGapText, NamesEveryReason) {
    EXPECT_TRUE(cycleGapText(CycleGap::None).empty());
    for (int gap = 1; gap <= static_cast<int>(CycleGap::NoJetPower); ++gap)
        EXPECT_FALSE(cycleGapText(static_cast<CycleGap>(gap)).empty()) << gap;
}

// Every fault of the gas has the cycle's reason of its own.
TEST(GasFaultReason, IsTheCyclesReason) {
    const struct {
        GasFault fault;
        CycleGap gap;
    } reasons[] = {
        {GasFault::None, CycleGap::None},
        {GasFault::TemperatureOutOfRange, CycleGap::GasTemperatureRange},
        {GasFault::AboveStoichiometric, CycleGap::AboveStoichiometric},
        {GasFault::NoFuel, CycleGap::NoFuel},
        {GasFault::NotConverged, CycleGap::GasNotConverged},
    };
    for (const auto& [fault, gap] : reasons)
        EXPECT_EQ(cycleGapOf(fault), gap) << gasFaultText(fault);
}

} // namespace
