#include "engine/TextbookCycle.h"
#include "engine/TextbookEngines.h"
#include "engine/TextbookFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A published example's engine as its book states it: one compressor (pi_c, e_c: here the LP
// compressor, with an HP compressor of ratio 1), the fan, the burner, one turbine and the exit
// pressures the example gives; its flight condition and bypass ratio.
struct BookExample {
    CycleUnits units;
    CpgGas cold, hot;
    double h_PR, pi_d_max, pi_b, pi_n, pi_fn;
    double e_c, e_f, e_t, eta_b, eta_m;
    double Tt4, pi_c, pi_f;
    std::optional<double> P0_P9, P0_P19;
    double M0, T0, alpha;
};

CpgEngine cpgEngineOf(const BookExample& b) {
    return {{b.cold, b.hot, b.eta_b, b.eta_m, b.pi_d_max, b.pi_n, b.pi_fn, b.h_PR, b.units},
            {b.pi_c, 1, b.pi_f, b.pi_b, b.e_c, b.e_c, b.e_f, b.e_t, b.Tt4},
            b.P0_P9,
            b.P0_P19};
}

// Mattingly, Elements of Gas Turbine Propulsion (McGraw-Hill 1996), Example 7-6: separate-exhaust
// turbofan with losses, British units (T0 390 R, Tt4 3000 R).
const BookExample kTurbofan76{kBritishCycleUnits,
                              {1.4, 0.240},
                              {1.33, 0.276},
                              18400,
                              0.99,
                              0.96,
                              0.99,
                              0.99,
                              0.90,
                              0.89,
                              0.89,
                              0.99,
                              0.99,
                              3000,
                              36,
                              1.7,
                              0.9,
                              0.9,
                              0.8,
                              390,
                              8};

// Mattingly, Elements of Propulsion: Gas Turbines and Rockets (AIAA 2006, 2nd ed.), Example 7.1:
// turbojet with losses, SI (T0 216.7 K, Tt4 1800 K): no fan (pi_f 1, alpha 0).
const BookExample kTurbojet71{kMetricCycleUnits,
                              {1.4, 1.004},
                              {1.3, 1.239},
                              42800,
                              0.95,
                              0.94,
                              0.96,
                              1,
                              0.9,
                              1,
                              0.9,
                              0.98,
                              0.99,
                              1800,
                              10,
                              1,
                              0.5,
                              std::nullopt,
                              2,
                              216.7,
                              0};

using Figure = double (*)(const CpgHeld&, const CpgPoint&);

struct ReferenceCase {
    const char* name;
    const BookExample* example;
    Figure figure;
    double reference;
};

class PublishedExample : public testing::TestWithParam<ReferenceCase> {};

// Within 0.1 %: the books give four or five significant digits.
TEST_P(PublishedExample, MatchesTheBookWithinItsRounding) {
    const ReferenceCase& c = GetParam();
    const BookExample& b = *c.example;
    const CpgHeld held = holdCpg(cpgEngineOf(b));
    ASSERT_EQ(held.gap, CycleGap::None);
    const CpgPoint point = cpgPoint(held, b.M0, b.T0, b.alpha);
    EXPECT_NEAR(c.figure(held, point), c.reference, 1e-3 * std::abs(c.reference));
}

// The figures as the examples print them (Example 7-6: S in lbm/(lbf h), F/m0 in lbf s/lbm;
// Example 7.1: a0 m/s, F/m0 N s/kg, S mg/(N s), its efficiencies the exit-kinetic-energy forms).
INSTANTIATE_TEST_SUITE_P(
    Table, PublishedExample,
    testing::Values(
        ReferenceCase{"turbofan76_f", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.f; }, 0.02868},
        ReferenceCase{"turbofan76_tau_t", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.tau_t; }, 0.54866},
        ReferenceCase{"turbofan76_Pt9_P9", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.Pt9_P9; }, 3.066},
        ReferenceCase{"turbofan76_M9", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.M9; }, 1.394},
        ReferenceCase{"turbofan76_V9_a0", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.V9_a0; }, 2.427},
        ReferenceCase{"turbofan76_M19", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.M19; }, 1.154},
        ReferenceCase{"turbofan76_V19_a0", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.V19_a0; }, 1.186},
        ReferenceCase{"turbofan76_F_m0", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.F_m0; }, 18.02},
        ReferenceCase{"turbofan76_S", &kTurbofan76,
                      [](const CpgHeld&, const CpgPoint& p) { return p.S; }, 0.6366},
        ReferenceCase{"turbojet71_a0", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.a0; }, 295.0},
        ReferenceCase{"turbojet71_tau_lambda", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.tau_lambda; },
                      10.2506},
        ReferenceCase{"turbojet71_tau_c", &kTurbojet71,
                      [](const CpgHeld& h, const CpgPoint&) { return h.tau_c; }, 2.0771},
        ReferenceCase{"turbojet71_f", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.flight.f; }, 0.03567},
        ReferenceCase{"turbojet71_tau_t", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.tau_t; }, 0.8155},
        ReferenceCase{"turbojet71_pi_t", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.pi_t; }, 0.3746},
        ReferenceCase{"turbojet71_Pt9_P9", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.Pt9_P9; }, 11.621},
        ReferenceCase{"turbojet71_T9_T0", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.T9_T0; }, 3.846},
        ReferenceCase{"turbojet71_V9_a0", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.V9_a0; }, 4.250},
        ReferenceCase{"turbojet71_M9", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.M9; }, 2.253},
        ReferenceCase{"turbojet71_F_m0", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.F_m0; }, 806.9},
        ReferenceCase{"turbojet71_S", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.S; }, 44.21},
        ReferenceCase{"turbojet71_eta_T_exit", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.eta_T_exit; }, 0.4192},
        ReferenceCase{"turbojet71_eta_P_exit", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.eta_P_exit; }, 0.7439},
        ReferenceCase{"turbojet71_eta_O", &kTurbojet71,
                      [](const CpgHeld&, const CpgPoint& p) { return p.eta_O; }, 0.3118}),
    ByCaseName());

struct WindowCase {
    const char* name;
    CpgFigure figure;
    double reference;
    double rounding; // half a unit in the last digit given
};

class WindowEngineAtTheDefaultPoint : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowEngineAtTheDefaultPoint, GivesTheDesignedFigures) {
    const WindowCase& c = GetParam();
    const CpgHeld held = windowEngine(false);
    const CpgPoint point = cpgPoint(held, 0.8, standardT0(30, false), 1.1);
    EXPECT_NEAR(cpgFigure(point, c.figure), c.reference, c.rounding);
}

// The cycle models' design (the textbook model at the window's default point, M0 0.8, 30 kft,
// alpha 1.1, British), worked apart from this code and rounded as it gives them.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowEngineAtTheDefaultPoint,
    testing::Values(WindowCase{"F_m0", CpgFigure::F_m0, 34.38, 0.005},
                    WindowCase{"S", CpgFigure::S, 0.937, 0.0005},
                    WindowCase{"eta_T", CpgFigure::eta_T, 0.420, 0.0005},
                    WindowCase{"eta_O", CpgFigure::eta_O, 0.214, 0.0005},
                    WindowCase{"eta_T_exit", CpgFigure::eta_T_exit, 0.17, 0.005},
                    WindowCase{"eta_P_exit", CpgFigure::eta_P_exit, 1.26, 0.005}),
    ByCaseName());

// The same design: 1.68 for the window's engine.
TEST(WindowEngineMeasuredBypassRatio, IsTheDesigned) {
    EXPECT_NEAR(cpgFromStations(windowStations(), windowInputs(false)).alpha_meas, 1.68, 0.005);
}

} // namespace
