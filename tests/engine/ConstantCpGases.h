#pragma once

#include "engine/CycleUnits.h"
#include "engine/GasResult.h"
#include "engine/TextbookCycle.h"

#include <cmath>

// Calorically perfect gases in the shape of CombustionGas, SI: h = cp T, phi = cp ln T,
// R = cp (gamma - 1)/gamma, over 1 K to 100,000 K; the products one gas whatever f, and the
// burner the textbook's balance cp_c Tt3 + f eta_b h_PR = (1 + f) cp_t Tt4. The real-gas cycle's
// steps run on them are the textbook cycle.

struct ConstantCpGas {
    double cpValue;    // J/(kg K)
    double gammaValue; // cp/cv

    double R() const { return cpValue * (gammaValue - 1) / gammaValue; }
    double minTemperature() const { return 1; }
    double maxTemperature() const { return 1e5; }
    bool inRange(double T) const {
        return std::isgreaterequal(T, minTemperature()) && std::islessequal(T, maxTemperature());
    }
    GasResult property(double T, double value) const {
        return inRange(T) ? GasResult{value} : GasResult::noAnswer(GasFault::TemperatureOutOfRange);
    }
    GasResult cp(double T) const { return property(T, cpValue); }
    GasResult dcpdT(double T) const { return property(T, 0); }
    GasResult h(double T) const { return property(T, cpValue * T); }
    GasResult phi(double T) const { return property(T, inRange(T) ? cpValue * std::log(T) : 0); }
};

struct ConstantCpGases {
    ConstantCpGas cold, hot;

    const ConstantCpGas& air() const { return cold; }
    const ConstantCpGas& products(double) const { return hot; }
    // f = (cp_t Tt4 - cp_c Tt3)/(eta_b h_PR - cp_t Tt4): K, J/kg.
    GasResult burnerFuelAirRatio(double tt3, double tt4, double etab, double hpr) const {
        if (!(cold.inRange(tt3) && hot.inRange(tt4)))
            return GasResult::noAnswer(GasFault::TemperatureOutOfRange);
        const double heatPerFuel = etab * hpr - hot.cpValue * tt4;
        if (!std::isgreater(heatPerFuel, 0.0))
            return GasResult::noAnswer(GasFault::AboveStoichiometric);
        const double f = (hot.cpValue * tt4 - cold.cpValue * tt3) / heatPerFuel;
        if (!std::isgreater(f, 0.0))
            return GasResult::noAnswer(GasFault::NoFuel);
        return {f};
    }
};

// The textbook cycle's gases in SI: cp from Btu/(lbm R) or kJ/(kg K) to J/(kg K).
inline ConstantCpGases constantCpGasesOf(const CpgInputs& in) {
    using namespace cycle_units;
    const double perCp = in.units.metric ? 1000 : kJoulesPerKgPerBtuPerLbm * kRankinePerKelvin;
    return {{in.cold.cp * perCp, in.cold.gamma}, {in.hot.cp * perCp, in.hot.gamma}};
}
