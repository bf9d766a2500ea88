/*
 * Pushes a default engine into states where the real-gas cycle has no answer, and checks that
 * exactly the affected figures become NaN with the expected reason while the others stay finite.
 * Each case starts from a fresh Setup, changes stations, inputs, components or the flight
 * condition, and evaluates one point; the shared test then compares that point with the case's
 * list of void figures. The evaluation must also raise no floating-point fault, so a bad value has
 * to be caught before it is computed with. Two further tests cover the measured bypass ratio and
 * the mapping from gas faults to cycle reasons.
 */
#include "engine/RealGasComponents.h"
#include "engine/RealGasCycle.h"
#include "engine/RealGasEngines.h"
#include "engine/RealGasFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Inexact and underflow are left out, since ordinary rounding raises them.
constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
// Quiet, so that carrying it through arithmetic does not itself raise FE_INVALID.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The window's engine at its default point (M0 0.8, 30 kft, alpha 1.1, British), to be changed.
struct Setup {
    MeasuredStations stations = windowStations();
    TpgInputs inputs = windowTpgInputs(false);
    double M0 = 0.8;
    double T0 = standardT0(30, false);
    double alpha = 1.1;

    // Derives the components from the stations and inputs as they stand at the call. A change made
    // to the Setup before it reaches the components; a change made to the returned engine leaves
    // the other components as derived.
    TpgEngine engine() const {
        return {inputs, tpgComponentsFromStations(stations, inputs), {}, {}};
    }
    // The engine comes from the caller but M0, T0 and alpha from this Setup, so a case can alter
    // an engine and still fly it at the default point.
    TpgPoint pointOf(const TpgEngine& e) const { return tpgPoint(holdTpg(e), M0, T0, alpha); }
    TpgPoint point() const { return pointOf(engine()); }
};

// A turbojet (alpha 0) fully expanded (P0/P9 = 1) whose jet leaves between V0/(1 + f) and
// V0/sqrt(1 + f): thrust, but less kinetic energy than the air brought in. The core nozzle's
// pressure ratio that gives it is found by bisection.
TpgPoint thrustWithoutJetPower() {
    Setup s;
    s.alpha = 0;
    TpgEngine e = s.engine();
    e.P0_P9 = 1;
    const TpgFlight x = s.pointOf(e).flight;
    // Midway between the two limits. With f = 0.02 they are 0.98039 V0 and 0.99015 V0, and the
    // target is 0.98527 V0: 1.02 x 0.98527 = 1.005, above 1, so there is thrust, but 1.02 x
    // 0.98527^2 = 0.990, below 1, so kinetic energy is lost. It is computed once, which relies on
    // V0 and f not changing with pi_n.
    const double target = x.V0 * (1 / (1 + x.f) + 1 / std::sqrt(1 + x.f)) / 2;
    double low = 0.01; // V9 under the target, or no core stream at all
    double high = 0.99;
    // Sixty halvings shrink the width of 0.98 below 1e-18, finer than the spacing of doubles in
    // this range, so no tolerance is needed. When called from the table, all these trial points
    // fall under the check of the floating-point flags.
    for (int i = 0; i < 60; ++i) {
        e.inputs.pi_n = (low + high) / 2;
        // A NaN is tested for by itself because it compares false with the target and would
        // otherwise move the upper end, away from the solution.
        const TpgPoint p = s.pointOf(e);
        (std::isnan(p.V9) || p.V9 < target ? low : high) = e.inputs.pi_n;
    }
    return s.pointOf(e);
}

using F = CpgFigure;
const std::vector<CpgFigure> kFan{F::Ff_mf, F::M19, F::P0_P19, F::V19};
const std::vector<CpgFigure> kTurbine{F::tau_t, F::pi_t};
const std::vector<CpgFigure> kCoreExit{F::M9, F::P0_P9, F::V9, F::Fc_mc};
// The fuel-air ratio F::f belongs to none of these four groups, so cases that keep or void it do
// so apart from them.
const std::vector<CpgFigure> kEngine{F::F_m0,  F::S,          F::eta_P,     F::eta_T,
                                     F::eta_O, F::eta_T_exit, F::eta_P_exit};

// Works from kCpgFigures, so a figure added there is expected void in the allBut cases and finite
// in those that list their void figures directly.
std::vector<CpgFigure> allBut(const std::vector<CpgFigure>& kept) {
    std::vector<CpgFigure> voided;
    for (CpgFigure figure : kCpgFigures)
        if (std::find(kept.begin(), kept.end(), figure) == kept.end())
            voided.push_back(figure);
    return voided;
}

// Duplicates would be kept, which does no harm: the lists are only searched.
std::vector<CpgFigure> joined(std::initializer_list<std::vector<CpgFigure>> groups) {
    std::vector<CpgFigure> all;
    for (const auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

struct GapCase {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and each builds its own Setup. It
    // runs inside the test, not when the table is built, which puts the whole evaluation between
    // the clearing and the reading of the flags.
    TpgPoint (*evaluate)();
    CycleGap gap;
    std::vector<CpgFigure> voided; // not a number, for the reason; every other figure a number
};

class NoAnswer : public testing::TestWithParam<GapCase> {};

TEST_P(NoAnswer, VoidsItsFiguresWithItsReasonAndNoOthers) {
    const GapCase& c = GetParam();
    // The flags are sticky: one left by earlier code would be blamed on this case.
    std::feclearexcept(kFaultFlags);
    const TpgPoint point = c.evaluate();
    // Read before the loop, so that nothing done while checking the figures can add a flag.
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << "a floating-point flag was raised";
    for (CpgFigure figure : kCpgFigures) {
        const bool voided = std::find(c.voided.begin(), c.voided.end(), figure) != c.voided.end();
        const double value = tpgFigure(point, figure);
        if (voided) {
            EXPECT_TRUE(std::isnan(value)) << cpgFigureName(figure) << " = " << value;
            EXPECT_EQ(tpgFigureGap(point, figure), c.gap) << cpgFigureName(figure);
        } else {
            EXPECT_TRUE(std::isfinite(value)) << cpgFigureName(figure);
            // A finite figure must carry no reason either, so a gap may not spill over to figures
            // it does not touch.
            EXPECT_EQ(tpgFigureGap(point, figure), CycleGap::None) << cpgFigureName(figure);
        }
    }
    EXPECT_FALSE(cycleGapText(c.gap).empty());
}

// Each case changes the default point so that one reason of the cycle models' design stands.
INSTANTIATE_TEST_SUITE_P(
    Table, NoAnswer,
    testing::Values(
        // The engine: every figure void.
        GapCase{"Pt2_0",
                [] {
                    Setup s;
                    s.stations.Pt2 = 0;
                    return s.point();
                },
                CycleGap::ComponentRatio, allBut({})},
        GapCase{"pi_fn_not_a_number",
                [] {
                    Setup s;
                    s.inputs.pi_fn = kNaN;
                    return s.point();
                },
                CycleGap::ComponentRatio, allBut({})},
        GapCase{"given_P0_P19_0",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // Set on the finished engine. Although the ratio concerns only the fan's exit,
                    // it voids the whole engine.
                    e.P0_P19 = 0;
                    return s.pointOf(e);
                },
                CycleGap::ComponentRatio, allBut({})},
        GapCase{"Tt2_5_equal_to_Tt2",
                [] {
                    Setup s;
                    // The pressure still rises but the temperature does not, so the efficiency
                    // would be a division by zero.
                    s.stations.Tt2_5 = s.stations.Tt2;
                    return s.point();
                },
                CycleGap::LpCompressorEfficiency, allBut({})},
        GapCase{"Tt2_5_too_low_for_Pt2_5",
                [] {
                    Setup s;
                    s.stations.Tt2_5 = 300; // e_cL 1.05
                    return s.point();
                },
                CycleGap::LpCompressorEfficiency, allBut({})},
        GapCase{"Pt3_equal_to_Pt2_5",
                [] {
                    Setup s;
                    // The reverse of equal temperatures: a temperature rise with no pressure rise
                    // gives an efficiency of exactly 0, which is refused as well.
                    s.stations.Pt3 = s.stations.Pt2_5; // e_cH 0
                    return s.point();
                },
                CycleGap::HpCompressorEfficiency, allBut({})},
        GapCase{"Tt13_equal_to_Tt2",
                [] {
                    Setup s;
                    s.stations.Tt13 = s.stations.Tt2;
                    return s.point();
                },
                CycleGap::FanEfficiency, allBut({})},
        GapCase{"Pt6a_equal_to_Pt4",
                [] {
                    Setup s;
                    // The gas cools without any fall in pressure, so no turbine efficiency
                    // describes the expansion.
                    s.stations.Pt6a = s.stations.Pt4;
                    return s.point();
                },
                CycleGap::TurbineEfficiency, allBut({})},
        GapCase{"Tt6a_above_Tt4",
                [] {
                    Setup s;
                    s.stations.Tt6a = 1800; // e_t below 0
                    return s.point();
                },
                CycleGap::TurbineEfficiency, allBut({})},
        // The measured burner has no products then, and the turbine no efficiency: the burner
        // is the reason.
        GapCase{"eta_b_0",
                [] {
                    Setup s;
                    s.inputs.eta_b = 0;
                    return s.point();
                },
                CycleGap::BurnerEfficiency, allBut({})},
        GapCase{"eta_m_0",
                [] {
                    Setup s;
                    s.inputs.eta_m = 0;
                    return s.point();
                },
                CycleGap::MechanicalEfficiency, allBut({})},
        GapCase{"eta_m_above_1",
                [] {
                    Setup s;
                    s.inputs.eta_m = 1.2;
                    return s.point();
                },
                CycleGap::MechanicalEfficiency, allBut({})},
        // The flight condition.
        GapCase{"no_ambient_temperature",
                [] {
                    Setup s;
                    s.T0 = kNaN; // above the standard atmosphere
                    return s.point();
                },
                CycleGap::FlightCondition, allBut({})},
        GapCase{"M0_below_0",
                [] {
                    Setup s;
                    s.M0 = -0.1;
                    return s.point();
                },
                CycleGap::FlightCondition, allBut({})},
        GapCase{"T0_below_200_K",
                [] {
                    Setup s;
                    s.T0 = 342; // R: 190 K, the standard atmosphere near 80 km
                    return s.point();
                },
                CycleGap::GasTemperatureRange, allBut({})},
        GapCase{"Tt4_above_6000_K",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // Changed after the components are derived, so the turbine efficiency stays
                    // that of the measured stations and cannot become the reason. The fan stream
                    // does not pass the burner and keeps its figures.
                    e.components.Tt4 = 11700; // R: 6500 K
                    return s.pointOf(e);
                },
                CycleGap::GasTemperatureRange, allBut(kFan)},
        GapCase{"Tt4_above_stoichiometric",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // 3000 K lies inside the gas's temperature range, so the fuel limit is what
                    // stops the point.
                    e.components.Tt4 = 5400; // R: 3000 K, beyond f 0.0676 from Tt3 1135 R
                    return s.pointOf(e);
                },
                CycleGap::AboveStoichiometric, allBut(kFan)},
        GapCase{"h_PR_too_low_for_Tt4",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // Set on the engine, not on the Setup, so the components are still derived
                    // with the normal heating value.
                    e.inputs.h_PR = 500; // Btu/lbm: stoichiometric fuel falls far short of Tt4
                    return s.pointOf(e);
                },
                CycleGap::AboveStoichiometric, allBut(kFan)},
        GapCase{"Tt4_below_Tt3",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // The air leaves the compressor hotter than the burner should make it, so no
                    // positive amount of fuel fits.
                    e.components.Tt4 = 900; // Tt3 1135 R at the point
                    return s.pointOf(e);
                },
                CycleGap::NoFuel, allBut(kFan)},
        GapCase{"fan_stream_cannot_leave",
                [] {
                    Setup s;
                    s.inputs.pi_fn = 0.3; // Pt19/P0 0.86
                    return s.point();
                },
                CycleGap::FanCannotExhaust, joined({kFan, kEngine})},
        GapCase{"fan_stream_cannot_leave_without_bypass_flow",
                [] {
                    Setup s;
                    s.inputs.pi_fn = 0.3;
                    // With no flow through the bypass the engine's totals do not need the fan
                    // stream, so only the fan's own figures are void.
                    s.alpha = 0;
                    return s.point();
                },
                CycleGap::FanCannotExhaust, kFan},
        GapCase{"fan_jet_expanded_below_200_K",
                [] {
                    Setup s;
                    // The same reason as for a cold T0, but it arises in the fan jet alone, so the
                    // core and turbine keep their figures.
                    s.inputs.pi_fn = 10; // Pt19/P0 29: from Tt13 315 K to about 120 K at P0
                    return s.point();
                },
                CycleGap::GasTemperatureRange, joined({kFan, kEngine})},
        // The point.
        GapCase{"alpha_below_0",
                [] {
                    Setup s;
                    s.alpha = -0.5;
                    return s.point();
                },
                CycleGap::BypassRatio, allBut(joined({{F::f}, kFan}))},
        GapCase{"alpha_not_a_number",
                [] {
                    Setup s;
                    // A NaN compares false with everything, so a check for alpha < 0 alone would
                    // let it through.
                    s.alpha = kNaN;
                    return s.point();
                },
                CycleGap::BypassRatio, allBut(joined({{F::f}, kFan}))},
        GapCase{"turbine_cannot_drive",
                [] {
                    Setup s;
                    // The fan work asked of each unit of core flow grows with alpha. The fuel-air
                    // ratio and the fan's figures do not depend on the turbine and remain.
                    s.alpha = 20; // no Tt5 above 200 K
                    return s.point();
                },
                CycleGap::TurbineCannotDrive, joined({kTurbine, kCoreExit, kEngine})},
        GapCase{"core_stream_cannot_leave",
                [] {
                    Setup s;
                    s.inputs.pi_n = 0.1; // Pt9/P0 0.44
                    return s.point();
                },
                CycleGap::CoreCannotExhaust, joined({kCoreExit, kEngine})},
        GapCase{"core_stream_below_a_given_exit_pressure",
                [] {
                    Setup s;
                    TpgEngine e = s.engine();
                    // This puts P9 at five times P0. Pt9/P0 is about 0.89 x 5 = 4.45, so the
                    // stream could leave to the ambient but not against the given exit pressure.
                    e.P0_P9 = 0.2; // Pt9/P9 0.89
                    return s.pointOf(e);
                },
                CycleGap::CoreCannotExhaust, joined({kCoreExit, kEngine})},
        GapCase{"no_thrust",
                [] {
                    Setup s;
                    s.inputs.pi_n = 0.25;
                    // Both streams still leave, only too slowly, so F_m0 remains a finite,
                    // negative number and just the figures listed below are void.
                    s.inputs.pi_fn = 0.4; // F/m0 -5.5 lbf s/lbm
                    return s.point();
                },
                CycleGap::NoThrust,
                {F::S, F::eta_P, F::eta_P_exit}},
        GapCase{"thrust_without_jet_power",
                thrustWithoutJetPower,
                CycleGap::NoJetPower,
                {F::eta_P, F::eta_P_exit}}),
    ByCaseName());

TEST(MeasuredBypassRatio, HasNoAnswerWithoutTheFansWork) {
    MeasuredStations stations = windowStations();
    // Equal temperatures mean the fan does no work on the air, which leaves a bypass ratio from a
    // power balance undetermined.
    stations.Tt13 = stations.Tt2;
    std::feclearexcept(kFaultFlags);
    const TpgMeasured measured = tpgFromStations(stations, windowTpgInputs(false));
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
    EXPECT_EQ(measured.held.gap, CycleGap::FanEfficiency);
    EXPECT_TRUE(std::isnan(measured.alpha_meas));
}

// Every fault of the gas has the cycle's reason of its own.
TEST(GasFaultReason, IsTheCyclesReason) {
    // Listed by hand: a value added to GasFault is not tested until it gets a row here.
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
