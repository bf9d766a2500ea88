#pragma once

#include "engine/CycleGap.h"
#include "engine/CycleUnits.h"

#include <cmath>

// The steps that the textbook cycle (engine/TextbookCycle.h) and the real-gas cycle
// (engine/RealGasCycle.h) take in the same form: a stream's specific thrust from its exit state,
// and the engine's figures from both streams. Each cycle gives them its own units: the textbook
// cycle velocities in a0, temperatures in T0 and gas constants in R_c (its closed forms'
// ratios); the real-gas cycle SI. Symbols as in CpgPoint.

namespace cycle_steps {

// The units of a flight condition's streams. a0: the unit of their velocities, ft/s or m/s
// (textbook: the flight's speed of sound; real gas: 1 m/s); gamma: a0^2/(R_u T_u J gc) for the
// unit R_u of the gas constants and T_u of the temperatures (textbook: R_c and T0, which make it
// gamma_c; real gas: 1); v0: the flight speed in a0 (textbook: M0); V0: the flight speed, ft/s or
// m/s; units: gc, J and the factor of S (real gas: all 1, SI).
struct StreamUnits {
    double a0, gamma;
    double v0, V0;
    CycleUnits units;
};

// A stream's specific thrust per unit of the inlet air it came from, momentum and pressure,
// lbf s/lbm or N s/kg: (a0/gc) [m v - v0 + m R T (1 - P0/P)/(v gamma)]. m the stream's mass per
// unit inlet air (core 1 + f, fan 1); v its exit velocity, R its gas constant, T its exit static
// temperature, in the units of StreamUnits; P0_P its exit pressure ratio.
inline double streamThrust(const StreamUnits& u, double m, double v, double R, double T,
                           double P0_P) {
    return (u.a0 / u.units.gc) * (m * v - u.v0 + m * R * T * (1 - P0_P) / (v * u.gamma));
}

// The jets' exit velocities v9, v19 and the same expanded isentropically to P0, v9i, v19i, in the
// units of StreamUnits.
struct JetVelocities {
    double v9, v9i, v19, v19i;
};

// The engine's figures from both streams at a point: F_m0 from the core's and the fan's specific
// thrusts, S, and the efficiencies (eta_T from the jets' power expanded to P0, eta_T_exit from
// that at the exit pressures), with engineGap. h_PR: the fuel's heating value, Btu/lbm or kJ/kg
// (textbook) or J/kg (real gas), which units.J makes ft lbf/lbm or J/kg. For the points of both
// cycles (CpgPoint, TpgPoint), after their core steps: alpha, the flight's f, Ff_mf and fanGap,
// Fc_mc and coreGap set.
template <class Point>
void engineSteps(Point& p, const StreamUnits& u, const JetVelocities& jets, double h_PR) {
    const auto& x = p.flight;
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
    const double v19 = fanFlows ? jets.v19 : 0;
    const double v19i = fanFlows ? jets.v19i : 0;

    p.F_m0 = p.Fc_mc / (1 + alpha) + alpha * Ff_mf / (1 + alpha);
    const bool thrusts = std::isgreater(p.F_m0, 0.0);
    if (thrusts)
        p.S = x.f * u.units.sFactor / ((1 + alpha) * p.F_m0);

    const double fuelPower = x.f * h_PR * u.units.J; // per unit core air: ft lbf/lbm or J/kg
    // Twice the jets' kinetic energy gained per unit core air, in a0^2.
    const auto jetGain = [&](double v9, double v19) {
        return (1 + x.f) * v9 * v9 + alpha * v19 * v19 - (1 + alpha) * u.v0 * u.v0;
    };
    const double a0Squared = u.a0 * u.a0;
    p.eta_O = (1 + alpha) * p.F_m0 * u.V0 / fuelPower;
    p.eta_T = jetGain(jets.v9i, v19i) * a0Squared / (2 * u.units.gc * fuelPower);
    p.eta_T_exit = jetGain(jets.v9, v19) * a0Squared / (2 * u.units.gc * fuelPower);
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

} // namespace cycle_steps
