/*
 * Gives access to the gas property tables generated at build time, whole or one species at a time
 * by a linear search for the exact name.
 */
#include "engine/SpeciesPolynomials.h"

// Written by cmake/Nasa9Header.cmake into the build tree at configure time.
#include "generated/SpeciesPolynomialsData.h"

#include <stdexcept>
#include <string>

const Nasa9Data& nasa9Data() {
    // A static constant, so the returned reference stays valid for the whole run.
    static constexpr Nasa9Data data{nasa9UniversalGasConstant, speciesPolynomialsTable, nasa9DryAir,
                                    nasa9CarbonMolarMass, nasa9HydrogenMolarMass};
    return data;
}

const SpeciesPolynomials& speciesPolynomials(std::string_view name) {
    for (const SpeciesPolynomials& species : speciesPolynomialsTable) {
        if (species.name == name) {
            return species;
        }
    }
    throw std::out_of_range("no property data for the species " + std::string(name));
}
