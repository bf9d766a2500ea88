#include "engine/TextbookCycle.h"

#include "engine/CycleChecks.h"
#include "engine/RamRecovery.h"
#include "engine/SoundCycleSteps.h"

#include <algorithm>
#include <cmath>

namespace {

bool isPerfectGas(const CpgGas& gas) {
    return std::isgreater(gas.gamma, 1.0) && std::isfinite(gas.gamma) && isPositiveNumber(gas.cp);
}

// The first reason why no point of the engine has an answer; None if there is none.
CycleGap engineGap(const CpgEngine& engine) {
    const CpgInputs& in = engine.inputs;
    return firstGap({isPerfectGas(in.cold) ? CycleGap::None : CycleGap::ColdGas,
                     isPerfectGas(in.hot) ? CycleGap::None : CycleGap::HotGas,
                     engineRatiosGap(engine), componentEfficienciesGap(engine.components),
                     inputEfficienciesGap(in.eta_b, in.eta_m)});
}

// The units of the flight condition's streams: velocities in a0, temperatures in T0, gas
// constants in R_c.
cycle_steps::StreamUnits streamUnits(const CpgHeld& held, const CpgFlight& x) {
    const CpgInputs& in = held.engine.inputs;
    return {x.a0, in.cold.gamma, x.M0, x.V0, in.units};
}

// A stream's exit through its nozzle, by the closed forms of its gas (gamma, k = (gamma - 1)/
// gamma, critical the total-to-static pressure ratio at M = 1), from Pt_P0 above 1: P0_P as
// given, or from a convergent nozzle: choked (P0/P = critical/(Pt/P0)) or expanded to P0
// (P0/P = 1); Pt_P = (P0/P)(Pt/P0) above 1; expansion = (Pt/P)^k, the exit's total-to-static
// temperature ratio; M the exit Mach number. gap: None, or cannotExhaust where Pt/P0 or Pt/P is
// not above 1.
struct CpgStreamExit {
    double P0_P = kNoAnswer, Pt_P = kNoAnswer, expansion = kNoAnswer, M = kNoAnswer;
    CycleGap gap = CycleGap::None;
};

CpgStreamExit streamExit(double Pt_P0, std::optional<double> givenP0_P, double critical,
                         double gamma, double k, CycleGap cannotExhaust) {
    CpgStreamExit exit;
    if (!std::isgreater(Pt_P0, 1.0)) {
        exit.gap = cannotExhaust;
        return exit;
    }
    const double P0_P = givenP0_P ? *givenP0_P : std::min(1.0, critical / Pt_P0);
    const double Pt_P = P0_P * Pt_P0;
    if (!std::isgreater(Pt_P, 1.0)) {
        exit.gap = cannotExhaust;
        return exit;
    }
    exit.P0_P = P0_P;
    exit.Pt_P = Pt_P;
    exit.expansion = std::pow(Pt_P, k);
    exit.M = std::sqrt((2 / (gamma - 1)) * (exit.expansion - 1));
    return exit;
}

// Steps 2 (the burner's part) and 3. Symbols as in CpgFlight.
void burnerSteps(const CpgHeld& held, CpgFlight& x) {
    const CpgInputs& in = held.engine.inputs;
    x.tau_lambda = in.hot.cp * held.engine.components.Tt4 / (in.cold.cp * x.T0);
    // eta_b h_PR/(cpc T0), the fuel's heat in cpc T0: f has an answer only while it exceeds
    // tau_lambda, whatever the flight condition.
    const double fuelHeat = in.eta_b * in.h_PR / (in.cold.cp * x.T0);
    if (!std::isgreater(fuelHeat, x.tau_lambda)) {
        x.coreGap = CycleGap::FuelCannotReachTt4;
        return;
    }
    const double f = (x.tau_lambda - x.tau_r * held.tau_c) / (fuelHeat - x.tau_lambda);
    if (!std::isgreater(f, 0.0)) {
        x.coreGap = CycleGap::NoFuel;
        return;
    }
    x.f = f;
}

// Step 6 and the fan's specific thrust of step 7. Symbols as in CpgFlight.
void fanSteps(const CpgHeld& held, CpgFlight& x) {
    const CpgEngine& engine = held.engine;
    const double gamma_c = engine.inputs.cold.gamma;
    const double Pt19_P0 = x.pi_r * x.pi_d * engine.components.pi_f * engine.inputs.pi_fn;
    const CpgStreamExit exit = streamExit(Pt19_P0, engine.P0_P19, held.critical_c, gamma_c,
                                          held.k_c, CycleGap::FanCannotExhaust);
    if (exit.gap != CycleGap::None) {
        x.fanGap = exit.gap;
        return;
    }
    x.Pt19_P0 = Pt19_P0;
    x.P0_P19 = exit.P0_P;
    x.Pt19_P19 = exit.Pt_P;
    x.T19_T0 = x.tau_r * held.tau_f / exit.expansion;
    x.M19 = exit.M;
    x.V19_a0 = x.M19 * std::sqrt(x.T19_T0);
    x.V19i_a0 =
        std::sqrt((2 / (gamma_c - 1)) * x.tau_r * held.tau_f * (1 - std::pow(Pt19_P0, -held.k_c)));
    x.V19 = x.V19_a0 * x.a0;
    // The fan's air: mass 1 per unit inlet air, R/R_c = 1.
    x.Ff_mf = cycle_steps::streamThrust(streamUnits(held, x), 1, x.V19_a0, 1, x.T19_T0, x.P0_P19);
}

// Steps 4 and 5 and the core's specific thrust of step 7, in the flight's units. Symbols as in
// CpgPoint.
void coreSteps(const CpgHeld& held, const cycle_steps::StreamUnits& units, CpgPoint& p) {
    const CpgEngine& engine = held.engine;
    const CpgInputs& in = engine.inputs;
    const CpgFlight& x = p.flight;
    const double gamma_c = in.cold.gamma;
    const double gamma_t = in.hot.gamma;

    const double tau_t = 1 - x.tau_r * (held.tau_c - 1 + p.alpha * (held.tau_f - 1)) /
                                 (in.eta_m * (1 + x.f) * x.tau_lambda);
    if (!std::isgreater(tau_t, 0.0)) {
        p.coreGap = CycleGap::TurbineCannotDrive;
        return;
    }
    p.tau_t = tau_t;
    p.pi_t = std::pow(tau_t, gamma_t / ((gamma_t - 1) * engine.components.e_t));

    const double Pt9_P0 = x.pi_r * x.pi_d * held.pi_c * engine.components.pi_b * p.pi_t * in.pi_n;
    const CpgStreamExit exit = streamExit(Pt9_P0, engine.P0_P9, held.critical_t, gamma_t, held.k_t,
                                          CycleGap::CoreCannotExhaust);
    if (exit.gap != CycleGap::None) {
        p.coreGap = exit.gap;
        return;
    }
    p.Pt9_P0 = Pt9_P0;
    p.P0_P9 = exit.P0_P;
    p.Pt9_P9 = exit.Pt_P;
    p.Tt9_T0 = in.cold.cp * x.tau_lambda * tau_t / in.hot.cp;
    p.T9_T0 = p.Tt9_T0 / exit.expansion;
    p.M9 = exit.M;
    p.V9_a0 = p.M9 * std::sqrt(gamma_t * held.R_t * p.T9_T0 / (gamma_c * held.R_c));
    p.V9i_a0 = std::sqrt(2 * in.hot.cp * p.Tt9_T0 * (1 - std::pow(Pt9_P0, -held.k_t)) /
                         (gamma_c * held.R_c));
    p.V9 = p.V9_a0 * x.a0;
    p.Fc_mc =
        cycle_steps::streamThrust(units, 1 + x.f, p.V9_a0, held.R_t / held.R_c, p.T9_T0, p.P0_P9);
}

} // namespace

CpgHeld holdCpg(const CpgEngine& engine) {
    CpgHeld held;
    held.engine = engine;
    held.gap = engineGap(engine);
    if (held.gap != CycleGap::None)
        return held;
    const CpgGas& cold = engine.inputs.cold;
    const CpgGas& hot = engine.inputs.hot;
    const CpgComponents& c = engine.components;
    // Step 2, the components' part; the critical ratios of step 5 and 6.
    held.k_c = (cold.gamma - 1) / cold.gamma;
    held.k_t = (hot.gamma - 1) / hot.gamma;
    held.R_c = held.k_c * cold.cp;
    held.R_t = held.k_t * hot.cp;
    held.tau_cL = std::pow(c.pi_cL, held.k_c / c.e_cL);
    held.tau_cH = std::pow(c.pi_cH, held.k_c / c.e_cH);
    held.tau_c = held.tau_cL * held.tau_cH;
    held.pi_c = c.pi_cL * c.pi_cH;
    held.tau_f = std::pow(c.pi_f, held.k_c / c.e_f);
    held.critical_c = std::pow((cold.gamma + 1) / 2, cold.gamma / (cold.gamma - 1));
    held.critical_t = std::pow((hot.gamma + 1) / 2, hot.gamma / (hot.gamma - 1));
    return held;
}

CpgFlight cpgFlight(const CpgHeld& held, double M0, double T0) {
    CpgFlight x;
    x.M0 = M0;
    x.T0 = T0;
    if (const CycleGap gap = flightGap(held.gap, M0, T0); gap != CycleGap::None) {
        x.coreGap = x.fanGap = gap;
        return x;
    }
    const CpgInputs& in = held.engine.inputs;
    const double gamma_c = in.cold.gamma;
    // Step 1.
    x.a0 = std::sqrt(gamma_c * held.R_c * in.units.J * in.units.gc * T0);
    x.V0 = x.a0 * M0;
    x.tau_r = 1 + ((gamma_c - 1) / 2) * M0 * M0;
    x.pi_r = std::pow(x.tau_r, gamma_c / (gamma_c - 1));
    x.pi_d = in.pi_d_max * ramRecovery(M0);
    burnerSteps(held, x);
    fanSteps(held, x);
    return x;
}

CpgPoint cpgPoint(const CpgHeld& held, const CpgFlight& flight, double alpha) {
    CpgPoint p;
    p.flight = flight;
    p.alpha = alpha;
    const cycle_steps::StreamUnits units = streamUnits(held, flight);
    p.coreGap = pointGap(flight.coreGap, alpha);
    if (p.coreGap == CycleGap::None)
        coreSteps(held, units, p);
    cycle_steps::engineSteps(p, units, {p.V9_a0, p.V9i_a0, flight.V19_a0, flight.V19i_a0},
                             held.engine.inputs.h_PR);
    return p;
}

CpgPoint cpgPoint(const CpgHeld& held, double M0, double T0, double alpha) {
    return cpgPoint(held, cpgFlight(held, M0, T0), alpha);
}
