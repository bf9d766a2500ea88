/*
 * Serves the generated species property data, either as one constant record that lasts for the
 * whole program or as a single entry found by exact name, where an unknown name throws instead of
 * returning a placeholder.
 */
#include "engine/Nasa9Species.h"

// Written by cmake/Nasa9Header.cmake into the build tree at configure time.
#include "generated/Nasa9SpeciesData.h"

#include <stdexcept>
#include <string>

const Nasa9Data& nasa9Data() {
    static constexpr Nasa9Data data{nasa9UniversalGasConstant, nasa9SpeciesTable, nasa9DryAir,
                                    nasa9CarbonMolarMass, nasa9HydrogenMolarMass};
    return data;
}

const Nasa9Species& nasa9Species(std::string_view name) {
    for (const Nasa9Species& species : nasa9SpeciesTable) {
        if (species.name == name) {
            return species;
        }
    }
    throw std::out_of_range("no property data for the species " + std::string(name));
}
