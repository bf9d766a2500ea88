#pragma once

#include "engine/GasMixture.h"
#include "engine/GasResult.h"

// The two gases of the cycle: dry air (N2, O2, Ar, CO2 at the data's mole fractions) and the
// products of f kg of a hydrocarbon fuel CH_y burnt with 1 kg of it, completely and lean, the
// composition then frozen. Per kg of fuel the products gain n_C mol of CO2 and n_C·y/2 of H2O and
// lose n_C·(1 + y/4) of O2, n_C = 1/(M_C + y·M_H) mol/kg. The products' moles are linear in f, so
// per kg of products they are (air + f·change)/(1 + f): one blend of two polynomials made once.
// Symbols: f fuel/air ratio, kg of fuel per kg of air; y hydrogen atoms per carbon atom.

// y of the fuel (CH2)n.
inline constexpr double hydrogenPerCarbonCH2 = 2.0;

class CombustionGas {
public:
    explicit CombustionGas(double hydrogenPerCarbon = hydrogenPerCarbonCH2);

    const GasMixture& air() const { return dryAir; }

    // The fuel/air ratio that leaves no oxygen in the products: 0.0676 for y = 2.
    double stoichiometricFuelAirRatio() const { return fStoichiometric; }

    // The products of f kg of fuel with 1 kg of air, per kg of products (air itself at f = 0).
    // No answer below 0 (GasFault::NoFuel) or above stoichiometric.
    GasMixture products(double f) const;

    // The fuel/air ratio of a burner from its energy balance per kg of air, the fuel entering at
    // 298.15 K and the products leaving at Tt4:
    //   h_air(Tt3) + f·ηb·hPR = (1 + f)·h_products(Tt4) = h_air(Tt4) + f·h_change(Tt4),
    // linear in f, so f in closed form. Tt3, Tt4 in K; ηb the burner efficiency; hPR the fuel's
    // lower heating value at 298.15 K, J/kg. No answer for f ≤ 0 (Tt4 not above Tt3), above
    // stoichiometric (Tt4 out of the fuel's reach), or a temperature outside the data's range.
    GasResult burnerFuelAirRatio(double tt3, double tt4, double etab, double hpr) const;

private:
    GasMixture dryAir;
    // What a kg of fuel burnt changes in the products' moles: a polynomial, not a gas.
    GasMixture change;
    double fStoichiometric;
};
