#include "engine/CombustionGas.h"

#include <initializer_list>
#include <vector>

namespace {

struct AirAmounts {
    std::vector<SpeciesAmount> amounts;
    double oxygen; // mol of O2 per kg of air
};

// Moles per kg of dry air, nᵢ = xᵢ/Σ xⱼ·Mⱼ: the listed fractions need no normalising for that.
AirAmounts dryAirAmounts() {
    const Nasa9Data& data = nasa9Data();
    double molarMass = 0; // Σ xⱼ·Mⱼ, kg/mol
    for (const MoleFraction& fraction : data.dryAir) {
        molarMass += fraction.x * speciesPolynomials(fraction.species).molarMass;
    }
    AirAmounts air{{}, 0};
    for (const MoleFraction& fraction : data.dryAir) {
        air.amounts.push_back({speciesPolynomials(fraction.species), fraction.x / molarMass});
        if (fraction.species == "O2") {
            air.oxygen = fraction.x / molarMass;
        }
    }
    return air;
}

// mol of carbon per kg of the fuel CH_y.
double carbonPerKgFuel(double hydrogenPerCarbon) {
    const Nasa9Data& data = nasa9Data();
    return 1 / (data.carbonMolarMass + hydrogenPerCarbon * data.hydrogenMolarMass);
}

// O2 taken per mol of carbon burnt: 1 for the CO2, y/4 for the y/2 H2O.
double oxygenPerCarbon(double hydrogenPerCarbon) {
    return 1 + hydrogenPerCarbon / 4;
}

GasMixture fuelChange(double hydrogenPerCarbon) {
    const double carbon = carbonPerKgFuel(hydrogenPerCarbon);
    const SpeciesAmount amounts[] = {
        {speciesPolynomials("CO2"), carbon},
        {speciesPolynomials("H2O"), carbon * hydrogenPerCarbon / 2},
        {speciesPolynomials("O2"), -carbon * oxygenPerCarbon(hydrogenPerCarbon)},
    };
    return GasMixture(amounts);
}

} // namespace

CombustionGas::CombustionGas(double hydrogenPerCarbon)
    : dryAir(dryAirAmounts().amounts), change(fuelChange(hydrogenPerCarbon)),
      fStoichiometric(dryAirAmounts().oxygen /
                      (carbonPerKgFuel(hydrogenPerCarbon) * oxygenPerCarbon(hydrogenPerCarbon))) {}

GasMixture CombustionGas::products(double f) const {
    if (!(f >= 0)) {
        return GasMixture::noAnswer(GasFault::NoFuel);
    }
    if (f > fStoichiometric) {
        return GasMixture::noAnswer(GasFault::AboveStoichiometric);
    }
    const double perKgOfProducts = 1 / (1 + f);
    return GasMixture::blend(dryAir, perKgOfProducts, change, f * perKgOfProducts);
}

GasResult CombustionGas::burnerFuelAirRatio(double tt3, double tt4, double etab, double hpr) const {
    const GasResult hIn = dryAir.h(tt3);
    const GasResult hOut = dryAir.h(tt4);
    const GasResult hChange = change.h(tt4);
    for (const GasResult& h : {hIn, hOut, hChange}) {
        if (!h.ok()) {
            return h;
        }
    }
    const double heating = hOut.value - hIn.value;         // J per kg of air
    const double heatPerFuel = etab * hpr - hChange.value; // J per kg of fuel
    if (!(heating > 0)) {
        return GasResult::noAnswer(GasFault::NoFuel);
    }
    const double f = heating / heatPerFuel;
    if (!(heatPerFuel > 0) || f > fStoichiometric) {
        return GasResult::noAnswer(GasFault::AboveStoichiometric);
    }
    return {f};
}
