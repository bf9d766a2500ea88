#include "engine/CombustionGas.h"
#include "engine/CycleUnits.h"
#include "engine/GasInversions.h"
#include "engine/RealGasCycleSteps.h"
#include "engine/RealGasFigures.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// pyCycle (NASA Glenn's open cycle library), example_cycles/simple_turbojet.py, design point:
// a turbojet at sea-level static (T0 518.67 R, M0 1e-6 there, 0 here), thrust 11,800 lbf,
// Tt4 2370 R, compressor pressure ratio 13.5 at isentropic efficiency 0.83, turbine isentropic
// efficiency 0.86, burner dP/P 0.03, inlet recovery 1, no shaft losses, a nozzle expanded fully
// with velocity coefficient 0.99 on the gross thrust, fuel C12H23 entering with zero enthalpy on
// the elements' scale (its heating value the formation enthalpies' difference, 44.85 MJ/kg).
namespace simple_turbojet {
constexpr double kThrustLbf = 11800;
constexpr double kT0Rankine = 518.67;
constexpr double kTt4Rankine = 2370;
constexpr double kCompressorPressureRatio = 13.5;
constexpr double kCompressorEfficiency = 0.83; // isentropic
constexpr double kTurbineEfficiency = 0.86;    // isentropic
constexpr double kBurnerPressureRatio = 1 - 0.03;
constexpr double kVelocityCoefficient = 0.99;
constexpr double kHeatingValue = 44.85e6;          // J/kg
constexpr double kHydrogenPerCarbon = 23.0 / 12.0; // C12H23
} // namespace simple_turbojet

// The design point's figures: airflow, lbm/s; fuel/air ratio; turbine total-pressure ratio
// Pt4/Pt5; TSFC, lbm/(lbf h); Tt3, R.
struct TurbojetFigures {
    const char* name;
    double airflow, far, turbinePressureRatio, tsfc, Tt3;
};

// The real-gas cycle's steps as an adapter takes pyCycle's engine: the one compressor as the LP
// compressor (the HP compressor and the fan of ratio 1), the isentropic efficiencies as the
// polytropic ones of the same states, the nozzle at P0/P9 = 1 and its velocity coefficient on
// the gross thrust per kg of core air, (1 + f) V9.
TurbojetFigures realGasTurbojet() {
    using namespace simple_turbojet;
    const CombustionGas gases(kHydrogenPerCarbon);
    const GasMixture& air = gases.air();
    const double T0 = kT0Rankine / cycle_units::kRankinePerKelvin;
    const double Tt4 = kTt4Rankine / cycle_units::kRankinePerKelvin;

    // Compressor: the isentropic exit from phi, the actual from the efficiency's enthalpy rise,
    // its polytropic efficiency from the entropy function between the two ends.
    const double R = air.R();
    const double lnPi = std::log(kCompressorPressureRatio);
    const double h2 = air.h(T0).value, phi2 = air.phi(T0).value;
    const double Tt3s = temperatureFromPhi(air, phi2 + R * lnPi, T0).value;
    const double h3 = h2 + (air.h(Tt3s).value - h2) / kCompressorEfficiency;
    const double Tt3 = temperatureFromH(air, h3, Tt3s).value;
    const double e_c = R * lnPi / (air.phi(Tt3).value - phi2);

    const TpgInputs inputs{
        1, 1, 1, 1, 1, kHeatingValue / cycle_units::kJoulesPerKgPerBtuPerLbm, kBritishCycleUnits};
    TpgEngine engine{
        inputs,
        {kCompressorPressureRatio, 1, 1, kBurnerPressureRatio, e_c, 1, 1, 1, kTt4Rankine},
        1.0,
        std::nullopt};
    // Turbine: Tt5 comes from the power balance whatever e_t; the isentropic exit of the same
    // enthalpy drop over the efficiency gives pi_t, and pi_t with Tt5 the polytropic efficiency.
    const TpgPoint first = tpgPoint(holdTpg(gases, engine), 0, kT0Rankine, 0);
    const GasMixture products = gases.products(first.flight.f);
    const double h4 = products.h(Tt4).value, phi4 = products.phi(Tt4).value;
    const double h5s = h4 - (h4 - products.h(first.Tt5).value) / kTurbineEfficiency;
    const double Tt5s = temperatureFromH(products, h5s, first.Tt5).value;
    const double lnPiT = (products.phi(Tt5s).value - phi4) / products.R();
    engine.components.e_t = (products.phi(first.Tt5).value - phi4) / (products.R() * lnPiT);

    const TpgPoint p = tpgPoint(holdTpg(gases, engine), 0, kT0Rankine, 0);
    const double grossThrust = kVelocityCoefficient * (1 + p.flight.f) * p.V9; // N s/kg
    const double netThrust =
        cycle_units::specificThrustOfSI(grossThrust - p.flight.V0, false); // lbf s/lbm
    return {"tpg",
            kThrustLbf / netThrust,
            p.flight.f,
            1 / p.pi_t,
            p.flight.f * kBritishCycleUnits.sFactor / netThrust,
            p.flight.Tt3 * cycle_units::kRankinePerKelvin};
}

class SimpleTurbojet : public testing::TestWithParam<TurbojetFigures> {};

// pyCycle's two thermodynamics packages differ from each other by up to 1.2 %: within 1 % of
// each.
TEST_P(SimpleTurbojet, DesignPointWithinOnePerCent) {
    const TurbojetFigures& want = GetParam();
    const TurbojetFigures got = realGasTurbojet();
    EXPECT_NEAR(got.airflow, want.airflow, 0.01 * want.airflow);
    EXPECT_NEAR(got.far, want.far, 0.01 * want.far);
    EXPECT_NEAR(got.turbinePressureRatio, want.turbinePressureRatio,
                0.01 * want.turbinePressureRatio);
    EXPECT_NEAR(got.tsfc, want.tsfc, 0.01 * want.tsfc);
    EXPECT_NEAR(got.Tt3, want.Tt3, 0.01 * want.Tt3);
}

// pyCycle's figures with its CEA thermodynamics and with its tabular thermodynamics.
const TurbojetFigures kPyCycleCea{"CEA", 147.553, 0.0175587, 3.87681, 0.790421, 1190.178};
const TurbojetFigures kPyCycleTabular{"tabular", 147.333, 0.0177649, 3.85914, 0.798516, 1187.761};

INSTANTIATE_TEST_SUITE_P(PyCycle, SimpleTurbojet, testing::Values(kPyCycleCea, kPyCycleTabular),
                         ByCaseName());

// The compression alone is the same NASA polynomials for air as CEA's: within 0.01 %.
TEST(SimpleTurbojetCompressor, ExitAsCea) {
    EXPECT_NEAR(realGasTurbojet().Tt3, kPyCycleCea.Tt3, 1e-4 * kPyCycleCea.Tt3);
}

} // namespace
