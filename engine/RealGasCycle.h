#pragma once

#include "engine/CombustionGas.h"
#include "engine/CycleGap.h"
#include "engine/CycleUnits.h"
#include "engine/GasInversions.h"
#include "engine/TextbookCycle.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

// The parametric cycle of engine/TextbookCycle.h (the same steps, order and names) with a
// thermally perfect gas: air and the products of a hydrocarbon fuel, their properties by
// temperature (engine/CombustionGas.h). Enthalpies and the entropy function take the place of
// cp T and cp ln T: the compressors and the fan follow their polytropic paths
// R ln pi = e [phi(T_out) - phi(T_in)], the burner balances enthalpies, Tt5 comes from the
// power balance, pi_t from phi(Tt5) - phi(Tt4) = e_t R ln pi_t, and a convergent nozzle chokes
// where the isentropic velocity reaches the frozen speed of sound (engine/SonicState.h).
//
// SI inside: K, J/kg, m/s, N s/kg, kg/(N s); the inputs come in the study's unit system
// (CycleUnits) and engine/RealGasFigures.h reports the figures in it, as the textbook cycle does.
// A figure without an answer is not a number and a CycleGap says why; no step divides by 0,
// takes the root or logarithm of a number below 0, or asks a gas for a property outside its
// range, and no floating-point flag is raised (inputs of an engine's magnitudes).
//
// The steps are written once, for any pair of gases of the shape of CombustionGas (CycleGases):
// run on calorically perfect gases they are the textbook cycle. For a grid: holdTpg once per
// engine, tpgFlight once per flight condition (M0, T0), tpgPoint per bypass ratio.

// The cycle's gases: air(), the products of f kg of fuel per kg of air, products(f), each a
// PerfectGas (engine/GasInversions.h), and the burner's fuel/air ratio from its energy balance,
// burnerFuelAirRatio(Tt3, Tt4, eta_b, h_PR) (K, J/kg), as CombustionGas gives them.
template <class Gases>
concept CycleGases = std::copy_constructible<Gases> &&
    requires(const Gases& gases, double T, double f) {
    requires PerfectGas<std::remove_cvref_t<decltype(gases.air())>>;
    requires PerfectGas<std::remove_cvref_t<decltype(gases.products(f))>>;
    { gases.burnerFuelAirRatio(T, T, f, f) } -> std::same_as<GasResult>;
};

template <CycleGases Gases>
using ProductsOf = std::remove_cvref_t<decltype(std::declval<const Gases&>().products(0.0))>;

// The inputs of the textbook cycle less its gases (gamma_c, gamma_t, cp_c, cp_t): eta_b burner,
// eta_m mechanical efficiency; pi_d_max inlet total-pressure ratio without shock losses; pi_n,
// pi_fn core and fan nozzle total-pressure ratios; h_PR the fuel's lower heating value at
// 298.15 K, Btu/lbm or kJ/kg.
struct TpgInputs {
    double eta_b, eta_m;
    double pi_d_max, pi_n, pi_fn;
    double h_PR;
    CycleUnits units;
};

// The held components as the textbook cycle holds them (Tt4 in R or K); their polytropic
// efficiencies those of the entropy function (engine/RealGasComponents.h).
using TpgComponents = CpgComponents;

// The engine; exit pressures as in CpgEngine: P0/P9, P0/P19 given replace the convergent nozzles.
struct TpgEngine {
    TpgInputs inputs;
    TpgComponents components;
    std::optional<double> P0_P9, P0_P19;
};

// What depends on the engine alone. Tt4, K; h_PR, J/kg; pi_c = pi_cL pi_cH; dphi_cL, dphi_cH,
// dphi_f the rise of the air's entropy function along each polytropic path, R ln pi / e,
// J/(kg K). gap: None, or why no point of the engine has an answer.
template <CycleGases Gases> struct TpgHeldOf {
    TpgEngine engine;
    Gases gases;
    CycleGap gap = CycleGap::None;
    double Tt4 = kNoAnswer, h_PR = kNoAnswer, pi_c = kNoAnswer;
    double dphi_cL = kNoAnswer, dphi_cH = kNoAnswer, dphi_f = kNoAnswer;
};

// The figures of a flight condition, SI: M0; T0, K; a0 speed of sound and V0 flight speed, m/s;
// pi_r = Pt0/P0; pi_d inlet; Tt2 (= Tt0), Tt2_5, Tt3, Tt13, K; f fuel/air ratio; Pt19_P0, P0_P19,
// Pt19_P19 fan-exit pressure ratios; T19 exit static temperature, K; M19 exit Mach number; V19
// exit velocity and V19i the same expanded isentropically to P0, m/s; Ff_mf fan specific
// thrust, N s/kg. metric: the study's unit system, in which the figures are reported.
// coreGap says why f is not a number; fanGap why the fan's figures from Pt19_P0 on are not.
struct TpgFlight {
    bool metric = false;
    double M0 = kNoAnswer, T0 = kNoAnswer;
    double a0 = kNoAnswer, V0 = kNoAnswer;
    double pi_r = kNoAnswer, pi_d = kNoAnswer;
    double Tt2 = kNoAnswer, Tt2_5 = kNoAnswer, Tt3 = kNoAnswer, Tt13 = kNoAnswer;
    double f = kNoAnswer;
    double Pt19_P0 = kNoAnswer, P0_P19 = kNoAnswer, Pt19_P19 = kNoAnswer, T19 = kNoAnswer,
           M19 = kNoAnswer, V19 = kNoAnswer, V19i = kNoAnswer, Ff_mf = kNoAnswer;
    CycleGap coreGap = CycleGap::None, fanGap = CycleGap::None;
};

// A flight condition's figures and what every bypass ratio there takes from it: the burner's
// products at f; h4, phi4, cp4 theirs at Tt4 (J/kg, J/(kg K)); h_min their enthalpy at the
// lowest temperature of their data, J/kg; compressorWork h(Tt3) - h(Tt2) per kg of core air and
// fanWork h(Tt13) - h(Tt2) per kg of bypass air, J/kg; Pt9_P0_by_pi_t the core's total-pressure
// ratio to P0 without the turbine's. Set where coreGap is None.
template <CycleGases Gases> struct TpgFlightOf {
    TpgFlight figures;
    std::optional<ProductsOf<Gases>> products;
    double h4 = kNoAnswer, phi4 = kNoAnswer, cp4 = kNoAnswer, h_min = kNoAnswer;
    double compressorWork = kNoAnswer, fanWork = kNoAnswer;
    double Pt9_P0_by_pi_t = kNoAnswer;
};

// The figures of a point at a bypass ratio alpha, SI: Tt5 turbine-exit total temperature, K;
// tau_t = Tt5/Tt4; pi_t turbine; Pt9_P0, P0_P9, Pt9_P9 core-exit pressure ratios; T9, K; M9, V9,
// V9i as for the fan; Fc_mc core and F_m0 engine specific thrust, N s/kg; S fuel consumption,
// kg/(N s); eta_O, eta_T, eta_P, eta_T_exit, eta_P_exit as in CpgPoint.
// coreGap says why Tt5 to Fc_mc are not a number (the flight's coreGap, BypassRatio,
// TurbineCannotDrive, CoreCannotExhaust, a gas's reason); engineGap why F_m0, S or the
// efficiencies are not: the core's or (alpha above 0) the fan's reason; NoThrust; NoJetPower.
struct TpgPoint {
    TpgFlight flight;
    double alpha = kNoAnswer;
    double Tt5 = kNoAnswer, tau_t = kNoAnswer, pi_t = kNoAnswer;
    double Pt9_P0 = kNoAnswer, P0_P9 = kNoAnswer, Pt9_P9 = kNoAnswer, T9 = kNoAnswer,
           M9 = kNoAnswer, V9 = kNoAnswer, V9i = kNoAnswer, Fc_mc = kNoAnswer;
    double F_m0 = kNoAnswer, S = kNoAnswer;
    double eta_O = kNoAnswer, eta_T = kNoAnswer, eta_P = kNoAnswer, eta_T_exit = kNoAnswer,
           eta_P_exit = kNoAnswer;
    CycleGap coreGap = CycleGap::None, engineGap = CycleGap::None;
};

// The steps for any gases (engine/RealGasCycleSteps.h); T0 in R or K.
template <CycleGases Gases> TpgHeldOf<Gases> holdTpg(const Gases& gases, const TpgEngine& engine);
template <CycleGases Gases>
TpgFlightOf<Gases> tpgFlight(const TpgHeldOf<Gases>& held, double M0, double T0);
template <CycleGases Gases>
TpgPoint tpgPoint(const TpgHeldOf<Gases>& held, const TpgFlightOf<Gases>& flight, double alpha);
template <CycleGases Gases>
TpgPoint tpgPoint(const TpgHeldOf<Gases>& held, double M0, double T0, double alpha);

// The cycle's own gases: air and the products of the fuel (CH2)n, made once.
const CombustionGas& tpgGases();

using TpgHeld = TpgHeldOf<CombustionGas>;
using TpgFlightState = TpgFlightOf<CombustionGas>;

// holdTpg(tpgGases(), engine).
TpgHeld holdTpg(const TpgEngine& engine);

extern template TpgHeld holdTpg(const CombustionGas&, const TpgEngine&);
extern template TpgFlightState tpgFlight(const TpgHeld&, double, double);
extern template TpgPoint tpgPoint(const TpgHeld&, const TpgFlightState&, double);
extern template TpgPoint tpgPoint(const TpgHeld&, double, double, double);
