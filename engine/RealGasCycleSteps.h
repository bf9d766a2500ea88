#pragma once

#include "engine/CycleChecks.h"
#include "engine/RamRecovery.h"
#include "engine/RealGasCycle.h"
#include "engine/SonicState.h"
#include "engine/SoundCycleSteps.h"

#include <cmath>

// The steps of the real-gas cycle (engine/RealGasCycle.h) for any gases of its shape: the program
// instantiates them for CombustionGas (engine/RealGasCycle.cpp), its tests also for calorically
// perfect gases. Symbols and units as in engine/RealGasCycle.h: SI throughout.
//
// A gas is asked for a property only at a temperature known to lie in its range: a gas compares
// the temperature with its range by < and >, which on not a number raise the invalid-operation
// flag.

namespace tpg_steps {

template <PerfectGas Gas> bool inRange(const Gas& gas, double T) {
    return std::isgreaterequal(T, gas.minTemperature()) &&
           std::islessequal(T, gas.maxTemperature());
}

// a = sqrt(gamma R T) with gamma = cp/(cp - R), m/s; cp at T, J/(kg K).
template <PerfectGas Gas> double soundSpeed(const Gas& gas, double T, double cp) {
    const double R = gas.R();
    return std::sqrt(cp / (cp - R) * R * T);
}

// The units of the flight condition's streams: SI (velocities in m/s, temperatures in K, gas
// constants in J/(kg K), heat in J/kg, S in kg/(N s)), so that gamma, gc, J and the factor of S
// are 1.
inline cycle_steps::StreamUnits streamUnits(const TpgFlight& x) {
    return {1, 1, x.V0, x.V0, {1, 1, 1, true}};
}

// The temperature where the gas's entropy function is phi(T1) + dphi (dphi in J/(kg K)): the end
// of a polytropic compression (dphi = R ln pi / e) or of an isentropic expansion from the total
// state (dphi = -R ln(Pt/P)). Started from the constant-cp estimate T1 exp(dphi/cp(T1)).
template <PerfectGas Gas>
GasResult alongEntropyFunction(const Gas& gas, double T1, double phi1, double cp1, double dphi) {
    return temperatureFromPhi(gas, phi1 + dphi, T1 * std::exp(dphi / cp1));
}

// The exit of a stream from its total state Tt (K) and Pt/P0, through a convergent nozzle or to a
// given P0/P. SI; gap: None, or why the stream has no exit (cannotExhaust where Pt/P0 or Pt/P is
// not above 1, else the gas's reason).
struct StreamExit {
    double P0_P = kNoAnswer, Pt_P = kNoAnswer, T = kNoAnswer, M = kNoAnswer, V = kNoAnswer,
           Vi = kNoAnswer;
    CycleGap gap = CycleGap::None;
};

template <PerfectGas Gas>
StreamExit streamExit(const Gas& gas, double Tt, double Pt_P0, std::optional<double> givenP0_P,
                      CycleGap cannotExhaust) {
    StreamExit exit;
    if (!std::isgreater(Pt_P0, 1.0)) {
        exit.gap = cannotExhaust;
        return exit;
    }
    if (!inRange(gas, Tt)) {
        exit.gap = CycleGap::GasTemperatureRange;
        return exit;
    }
    const double R = gas.R();
    const double ht = gas.h(Tt).value, phit = gas.phi(Tt).value, cpt = gas.cp(Tt).value;
    // Choked where the sonic throat's Pt/P* lies below Pt/P0: the exit is then the throat.
    bool choked = false;
    double P0_P = givenP0_P.value_or(1);
    double T = kNoAnswer;
    if (!givenP0_P) {
        const SonicState throat = sonicState(gas, Tt);
        if (!throat.ok()) {
            exit.gap = cycleGapOf(throat.fault);
            return exit;
        }
        choked = throat.ptOverP < Pt_P0;
        if (choked) {
            P0_P = throat.ptOverP / Pt_P0;
            T = throat.T;
        }
    }
    const double Pt_P = P0_P * Pt_P0;
    if (!std::isgreater(Pt_P, 1.0)) {
        exit.gap = cannotExhaust;
        return exit;
    }
    if (!choked) {
        const GasResult expanded = alongEntropyFunction(gas, Tt, phit, cpt, -R * std::log(Pt_P));
        if (!expanded.ok()) {
            exit.gap = cycleGapOf(expanded.fault);
            return exit;
        }
        T = expanded.value;
    }
    // Expanded isentropically to P0 for the jet's power: the exit itself where it is at P0.
    double Ti = T;
    if (P0_P != 1) {
        const GasResult toP0 = alongEntropyFunction(gas, Tt, phit, cpt, -R * std::log(Pt_P0));
        if (!toP0.ok()) {
            exit.gap = cycleGapOf(toP0.fault);
            return exit;
        }
        Ti = toP0.value;
    }
    exit.P0_P = P0_P;
    exit.Pt_P = Pt_P;
    exit.T = T;
    exit.V = std::sqrt(2 * (ht - gas.h(T).value));
    exit.M = exit.V / soundSpeed(gas, T, gas.cp(T).value);
    exit.Vi = Ti == T ? exit.V : std::sqrt(2 * (ht - gas.h(Ti).value));
    return exit;
}

// The flight's first steps: a0, V0, the ram state and the inlet. None, or the reason.
template <CycleGases Gases> CycleGap ramSteps(const TpgHeldOf<Gases>& held, TpgFlight& x) {
    const auto& air = held.gases.air();
    if (!inRange(air, x.T0))
        return CycleGap::GasTemperatureRange;
    const double R = air.R();
    const double cp0 = air.cp(x.T0).value, h0 = air.h(x.T0).value;
    x.a0 = soundSpeed(air, x.T0, cp0);
    x.V0 = x.a0 * x.M0;
    const double kinetic = x.V0 * x.V0 / 2;
    const GasResult Tt0 = temperatureFromH(air, h0 + kinetic, x.T0 + kinetic / cp0);
    if (!Tt0.ok())
        return cycleGapOf(Tt0.fault);
    x.Tt2 = Tt0.value;
    x.pi_r = std::exp((air.phi(x.Tt2).value - air.phi(x.T0).value) / R);
    x.pi_d = held.engine.inputs.pi_d_max * ramRecovery(x.M0);
    return CycleGap::None;
}

// Tt2.5, Tt3 and Tt13 along the polytropic paths. None, or the reason.
template <CycleGases Gases> CycleGap compressionSteps(const TpgHeldOf<Gases>& held, TpgFlight& x) {
    const auto& air = held.gases.air();
    const double phi2 = air.phi(x.Tt2).value, cp2 = air.cp(x.Tt2).value;
    const GasResult Tt2_5 = alongEntropyFunction(air, x.Tt2, phi2, cp2, held.dphi_cL);
    const GasResult Tt13 = alongEntropyFunction(air, x.Tt2, phi2, cp2, held.dphi_f);
    for (const GasResult& T : {Tt2_5, Tt13})
        if (!T.ok())
            return cycleGapOf(T.fault);
    const GasResult Tt3 = alongEntropyFunction(air, Tt2_5.value, air.phi(Tt2_5.value).value,
                                               air.cp(Tt2_5.value).value, held.dphi_cH);
    if (!Tt3.ok())
        return cycleGapOf(Tt3.fault);
    x.Tt2_5 = Tt2_5.value;
    x.Tt3 = Tt3.value;
    x.Tt13 = Tt13.value;
    return CycleGap::None;
}

// The burner, and what each bypass ratio takes from the flight condition. None, or the reason.
template <CycleGases Gases>
CycleGap burnerSteps(const TpgHeldOf<Gases>& held, TpgFlightOf<Gases>& state) {
    TpgFlight& x = state.figures;
    const TpgEngine& engine = held.engine;
    // No heating value above 0: no fuel, however much, heats the gas.
    if (!isPositiveNumber(held.h_PR))
        return CycleGap::AboveStoichiometric;
    const GasResult f =
        held.gases.burnerFuelAirRatio(x.Tt3, held.Tt4, engine.inputs.eta_b, held.h_PR);
    if (!f.ok())
        return cycleGapOf(f.fault);
    x.f = f.value;
    const auto& products = state.products.emplace(held.gases.products(x.f));
    const auto& air = held.gases.air();
    state.h4 = products.h(held.Tt4).value;
    state.phi4 = products.phi(held.Tt4).value;
    state.cp4 = products.cp(held.Tt4).value;
    state.h_min = products.h(products.minTemperature()).value;
    const double h2 = air.h(x.Tt2).value;
    state.compressorWork = air.h(x.Tt3).value - h2;
    state.fanWork = air.h(x.Tt13).value - h2;
    state.Pt9_P0_by_pi_t =
        x.pi_r * x.pi_d * held.pi_c * engine.components.pi_b * engine.inputs.pi_n;
    return CycleGap::None;
}

// The fan's stream and its specific thrust.
template <CycleGases Gases> void fanSteps(const TpgHeldOf<Gases>& held, TpgFlight& x) {
    const TpgEngine& engine = held.engine;
    const auto& air = held.gases.air();
    const double Pt19_P0 = x.pi_r * x.pi_d * engine.components.pi_f * engine.inputs.pi_fn;
    const StreamExit exit =
        streamExit(air, x.Tt13, Pt19_P0, engine.P0_P19, CycleGap::FanCannotExhaust);
    if (exit.gap != CycleGap::None) {
        x.fanGap = exit.gap;
        return;
    }
    x.Pt19_P0 = Pt19_P0;
    x.P0_P19 = exit.P0_P;
    x.Pt19_P19 = exit.Pt_P;
    x.T19 = exit.T;
    x.M19 = exit.M;
    x.V19 = exit.V;
    x.V19i = exit.Vi;
    x.Ff_mf = cycle_steps::streamThrust(streamUnits(x), 1, x.V19, air.R(), x.T19, x.P0_P19);
}

// Tt5 from the power balance, the turbine's pressure ratio, the core's stream and its specific
// thrust.
template <CycleGases Gases>
void coreSteps(const TpgHeldOf<Gases>& held, const TpgFlightOf<Gases>& state, TpgPoint& p) {
    const TpgEngine& engine = held.engine;
    const TpgFlight& x = state.figures;
    const auto& products = *state.products;
    // eta_m (1 + f) [h(Tt4) - h(Tt5)] = [h(Tt3) - h(Tt2)] + alpha [h(Tt13) - h(Tt2)]: the
    // enthalpy drop per kg of products.
    const double drop =
        (state.compressorWork + p.alpha * state.fanWork) / (engine.inputs.eta_m * (1 + x.f));
    const double h5 = state.h4 - drop;
    if (!std::isgreater(h5, state.h_min)) {
        p.coreGap = CycleGap::TurbineCannotDrive;
        return;
    }
    const GasResult Tt5 = temperatureFromH(products, h5, held.Tt4 - drop / state.cp4);
    if (!Tt5.ok()) {
        p.coreGap = cycleGapOf(Tt5.fault);
        return;
    }
    const double R = products.R();
    p.Tt5 = Tt5.value;
    p.tau_t = p.Tt5 / held.Tt4;
    p.pi_t = std::exp((products.phi(p.Tt5).value - state.phi4) / (engine.components.e_t * R));
    const double Pt9_P0 = state.Pt9_P0_by_pi_t * p.pi_t;
    const StreamExit exit =
        streamExit(products, p.Tt5, Pt9_P0, engine.P0_P9, CycleGap::CoreCannotExhaust);
    if (exit.gap != CycleGap::None) {
        p.coreGap = exit.gap;
        return;
    }
    p.Pt9_P0 = Pt9_P0;
    p.P0_P9 = exit.P0_P;
    p.Pt9_P9 = exit.Pt_P;
    p.T9 = exit.T;
    p.M9 = exit.M;
    p.V9 = exit.V;
    p.V9i = exit.Vi;
    p.Fc_mc = cycle_steps::streamThrust(streamUnits(x), 1 + x.f, p.V9, R, p.T9, p.P0_P9);
}

// The first reason why no point of the engine has an answer; None if there is none. The
// burner's and shaft's efficiencies come before the components': the turbine's efficiency from
// the measured stations needs the measured burner's products (engine/RealGasComponents.h).
inline CycleGap engineGap(const TpgEngine& engine) {
    return firstGap({engineRatiosGap(engine),
                     inputEfficienciesGap(engine.inputs.eta_b, engine.inputs.eta_m),
                     componentEfficienciesGap(engine.components)});
}

} // namespace tpg_steps

template <CycleGases Gases> TpgHeldOf<Gases> holdTpg(const Gases& gases, const TpgEngine& engine) {
    TpgHeldOf<Gases> held{engine, gases};
    held.gap = tpg_steps::engineGap(engine);
    if (held.gap != CycleGap::None)
        return held;
    const TpgComponents& c = engine.components;
    const bool metric = engine.inputs.units.metric;
    const double R = gases.air().R();
    held.Tt4 = cycle_units::kelvinOf(c.Tt4, metric);
    held.h_PR = cycle_units::joulesPerKgOf(engine.inputs.h_PR, metric);
    held.pi_c = c.pi_cL * c.pi_cH;
    held.dphi_cL = R * std::log(c.pi_cL) / c.e_cL;
    held.dphi_cH = R * std::log(c.pi_cH) / c.e_cH;
    held.dphi_f = R * std::log(c.pi_f) / c.e_f;
    return held;
}

template <CycleGases Gases>
TpgFlightOf<Gases> tpgFlight(const TpgHeldOf<Gases>& held, double M0, double T0) {
    TpgFlightOf<Gases> state;
    TpgFlight& x = state.figures;
    x.metric = held.engine.inputs.units.metric;
    x.M0 = M0;
    if (const CycleGap gap = flightGap(held.gap, M0, T0); gap != CycleGap::None) {
        x.coreGap = x.fanGap = gap;
        return state;
    }
    x.T0 = cycle_units::kelvinOf(T0, x.metric);
    // The power balance needs Tt13 as much as the fan's stream does.
    CycleGap gap = tpg_steps::ramSteps(held, x);
    if (gap == CycleGap::None)
        gap = tpg_steps::compressionSteps(held, x);
    if (gap != CycleGap::None) {
        x.coreGap = x.fanGap = gap;
        return state;
    }
    x.coreGap = tpg_steps::burnerSteps(held, state);
    tpg_steps::fanSteps(held, x);
    return state;
}

template <CycleGases Gases>
TpgPoint tpgPoint(const TpgHeldOf<Gases>& held, const TpgFlightOf<Gases>& flight, double alpha) {
    TpgPoint p;
    p.flight = flight.figures;
    p.alpha = alpha;
    p.coreGap = pointGap(flight.figures.coreGap, alpha);
    if (p.coreGap == CycleGap::None)
        tpg_steps::coreSteps(held, flight, p);
    cycle_steps::engineSteps(p, tpg_steps::streamUnits(p.flight),
                             {p.V9, p.V9i, p.flight.V19, p.flight.V19i}, held.h_PR);
    return p;
}

template <CycleGases Gases>
TpgPoint tpgPoint(const TpgHeldOf<Gases>& held, double M0, double T0, double alpha) {
    return tpgPoint(held, tpgFlight(held, M0, T0), alpha);
}
