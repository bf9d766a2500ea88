#pragma once

#include "engine/GasInversions.h"
#include "engine/GasResult.h"

#include <cmath>
#include <initializer_list>
#include <limits>

// The sonic state of a gas expanding isentropically from its total state (the throat of a choked
// convergent nozzle, where the mass flux per area is greatest): T* from
//   2·[h(Tt) − h(T*)] = γ(T*)·R·T*,
// the isentropic velocity equal to the frozen speed of sound, and
//   Pt/P* = exp([φ(Tt) − φ(T*)]/R).
// For a calorically perfect gas these are T*/Tt = 2/(γ + 1), Pt/P* = ((γ + 1)/2)^(γ/(γ − 1)).
// Symbols and units as in engine/GasInversions.h; Tt total temperature, K.

struct SonicState {
    double T;       // T*, K
    double ptOverP; // Pt/P*
    GasFault fault = GasFault::None;

    bool ok() const { return fault == GasFault::None; }
};

// No answer when Tt or T* lies outside the gas's range, or without convergence.
template <PerfectGas Gas> SonicState sonicState(const Gas& gas, double tt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const GasResult cpTotal = gas.cp(tt), hTotal = gas.h(tt), phiTotal = gas.phi(tt);
    for (const GasResult& property : {cpTotal, hTotal, phiTotal}) {
        if (!property.ok()) {
            return {nan, nan, property.fault};
        }
    }
    const double R = gas.R();
    // r(T) = a²(T) − 2·[h(Tt) − h(T)], which increases with T: a² = γ·R·T grows with T, and
    // dr/dT = R·(γ + T·dγ/dT) + 2·cp with dγ/dT = −R·(dcp/dT)/(cp − R)².
    const auto residual = [&gas, R, hTotal](double T) {
        const GasResult hT = gas.h(T), cpT = gas.cp(T), dcpT = gas.dcpdT(T);
        const double cp = cpT.value, cv = cp - R;
        const double gamma = cp / cv;
        const double dgamma = -R * dcpT.value / (cv * cv);
        return GasResidual{gamma * R * T - 2 * (hTotal.value - hT.value),
                           R * (gamma + T * dgamma) + 2 * cp, hT.fault};
    };
    // The start: the constant-cp throat at γ(Tt).
    const double gammaTotal = cpTotal.value / (cpTotal.value - R);
    const GasResult throat =
        increasingRoot(residual, gas.minTemperature(), tt, 2 * tt / (gammaTotal + 1));
    if (!throat.ok()) {
        return {nan, nan, throat.fault};
    }
    const GasResult phiThroat = gas.phi(throat.value);
    return {throat.value, std::exp((phiTotal.value - phiThroat.value) / R)};
}
