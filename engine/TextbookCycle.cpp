#include "engine/TextbookCycle.h"

#include "engine/CycleChecks.h"
#include "engine/RamRecovery.h"

#include <algorithm>
#include <cmath>

namespace {

bool isPerfectGas(const CpgGas& gas) {
    return std::isgreater(gas.gamma, 1.0) && std::isfinite(gas.gamma) && isPositiveNumber(gas.cp);
}

// The first reason why no point of the engine has an answer; None if there is none.
CycleGap engineGap(const CpgEngine& engine) {
    const CpgInputs& in = engine.inputs;
    const CpgComponents& c = engine.components;
    if (!isPerfectGas(in.cold))
        return CycleGap::ColdGas;
    if (!isPerfectGas(in.hot))
        return CycleGap::HotGas;
    for (CycleGap gap : {ratiosGap(c, {in.pi_d_max, in.pi_n, in.pi_fn, engine.P0_P9.value_or(1),
                                       engine.P0_P19.value_or(1)}),
                         componentEfficienciesGap(c), inputEfficienciesGap(in.eta_b, in.eta_m)})
        if (gap != CycleGap::None)
            return gap;
    return CycleGap::None;
}

// Exit pressure ratio P0/P of a stream of total-to-ambient ratio Pt/P0 above 1: as given, or
// from a convergent nozzle: choked (P0/P = critical/(Pt/P0)) or expanded to P0 (P0/P = 1).
double exitPressureRatio(std::optional<double> given, double critical, double Pt_P0) {
    return given ? *given : std::min(1.0, critical / Pt_P0);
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
    if (!std::isgreater(Pt19_P0, 1.0)) {
        x.fanGap = CycleGap::FanCannotExhaust;
        return;
    }
    const double P0_P19 = exitPressureRatio(engine.P0_P19, held.critical_c, Pt19_P0);
    const double Pt19_P19 = P0_P19 * Pt19_P0;
    if (!std::isgreater(Pt19_P19, 1.0)) {
        x.fanGap = CycleGap::FanCannotExhaust;
        return;
    }
    x.Pt19_P0 = Pt19_P0;
    x.P0_P19 = P0_P19;
    x.Pt19_P19 = Pt19_P19;
    // (Pt19/P19)^((gamma_c - 1)/gamma_c): the exit's total-to-static temperature ratio.
    const double expansion = std::pow(Pt19_P19, held.k_c);
    x.T19_T0 = x.tau_r * held.tau_f / expansion;
    x.M19 = std::sqrt((2 / (gamma_c - 1)) * (expansion - 1));
    x.V19_a0 = x.M19 * std::sqrt(x.T19_T0);
    x.V19i_a0 =
        std::sqrt((2 / (gamma_c - 1)) * x.tau_r * held.tau_f * (1 - std::pow(Pt19_P0, -held.k_c)));
    x.V19 = x.V19_a0 * x.a0;
    x.Ff_mf = (x.a0 / engine.inputs.units.gc) *
              (x.V19_a0 - x.M0 + x.T19_T0 * (1 - P0_P19) / (x.V19_a0 * gamma_c));
}

// Steps 4 and 5 and the core's specific thrust of step 7. Symbols as in CpgPoint.
void coreSteps(const CpgHeld& held, CpgPoint& p) {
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
    if (!std::isgreater(Pt9_P0, 1.0)) {
        p.coreGap = CycleGap::CoreCannotExhaust;
        return;
    }
    const double P0_P9 = exitPressureRatio(engine.P0_P9, held.critical_t, Pt9_P0);
    const double Pt9_P9 = P0_P9 * Pt9_P0;
    if (!std::isgreater(Pt9_P9, 1.0)) {
        p.coreGap = CycleGap::CoreCannotExhaust;
        return;
    }
    p.Pt9_P0 = Pt9_P0;
    p.P0_P9 = P0_P9;
    p.Pt9_P9 = Pt9_P9;
    p.Tt9_T0 = in.cold.cp * x.tau_lambda * tau_t / in.hot.cp;
    // (Pt9/P9)^((gamma_t - 1)/gamma_t): the exit's total-to-static temperature ratio.
    const double expansion = std::pow(Pt9_P9, held.k_t);
    p.T9_T0 = p.Tt9_T0 / expansion;
    p.M9 = std::sqrt((2 / (gamma_t - 1)) * (expansion - 1));
    p.V9_a0 = p.M9 * std::sqrt(gamma_t * held.R_t * p.T9_T0 / (gamma_c * held.R_c));
    p.V9i_a0 = std::sqrt(2 * in.hot.cp * p.Tt9_T0 * (1 - std::pow(Pt9_P0, -held.k_t)) /
                         (gamma_c * held.R_c));
    p.V9 = p.V9_a0 * x.a0;
    p.Fc_mc = (x.a0 / in.units.gc) *
              ((1 + x.f) * p.V9_a0 - x.M0 +
               (1 + x.f) * (held.R_t / held.R_c) * p.T9_T0 * (1 - P0_P9) / (p.V9_a0 * gamma_c));
}

// The rest of steps 7 to 9: the engine's figures from both streams. Symbols as in CpgPoint.
void engineSteps(const CpgHeld& held, CpgPoint& p) {
    const CpgFlight& x = p.flight;
    const CpgInputs& in = held.engine.inputs;
    const double alpha = p.alpha;
    if (p.coreGap != CycleGap::None) {
        p.engineGap = p.coreGap;
        return;
    }
    // Without bypass flow the fan's stream adds nothing, whether it could leave or not.
    const bool fanFlows = std::isgreater(alpha, 0.0);
    if (fanFlows && x.fanGap != CycleGap::None) {
        p.engineGap = x.fanGap;
        return;
    }
    const double Ff_mf = fanFlows ? x.Ff_mf : 0;
    const double V19_a0 = fanFlows ? x.V19_a0 : 0;
    const double V19i_a0 = fanFlows ? x.V19i_a0 : 0;

    p.F_m0 = p.Fc_mc / (1 + alpha) + alpha * Ff_mf / (1 + alpha);
    const bool thrusts = std::isgreater(p.F_m0, 0.0);
    if (thrusts)
        p.S = x.f * in.units.sFactor / ((1 + alpha) * p.F_m0);

    const double fuelPower = x.f * in.h_PR * in.units.J; // per unit core air: ft lbf/lbm or J/kg
    // Twice the jets' kinetic energy gained per unit core air, in a0^2.
    const auto jetGain = [&](double v9, double v19) {
        return (1 + x.f) * v9 * v9 + alpha * v19 * v19 - (1 + alpha) * x.M0 * x.M0;
    };
    const double a0Squared = x.a0 * x.a0;
    p.eta_O = (1 + alpha) * p.F_m0 * x.V0 / fuelPower;
    p.eta_T = jetGain(p.V9i_a0, V19i_a0) * a0Squared / (2 * in.units.gc * fuelPower);
    p.eta_T_exit = jetGain(p.V9_a0, V19_a0) * a0Squared / (2 * in.units.gc * fuelPower);
    if (!thrusts) {
        p.engineGap = CycleGap::NoThrust;
        return;
    }
    if (std::isgreater(p.eta_T, 0.0))
        p.eta_P = p.eta_O / p.eta_T;
    if (std::isgreater(p.eta_T_exit, 0.0))
        p.eta_P_exit = p.eta_O / p.eta_T_exit;
    if (!(std::isgreater(p.eta_T, 0.0) && std::isgreater(p.eta_T_exit, 0.0)))
        p.engineGap = CycleGap::NoJetPower;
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
    if (held.gap != CycleGap::None) {
        x.coreGap = x.fanGap = held.gap;
        return x;
    }
    if (!(std::isgreaterequal(M0, 0.0) && std::isfinite(M0) && isPositiveNumber(T0))) {
        x.coreGap = x.fanGap = CycleGap::FlightCondition;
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
    if (flight.coreGap != CycleGap::None)
        p.coreGap = flight.coreGap;
    else if (!(std::isgreaterequal(alpha, 0.0) && std::isfinite(alpha)))
        p.coreGap = CycleGap::BypassRatio;
    else
        coreSteps(held, p);
    engineSteps(held, p);
    return p;
}

CpgPoint cpgPoint(const CpgHeld& held, double M0, double T0, double alpha) {
    return cpgPoint(held, cpgFlight(held, M0, T0), alpha);
}
