#pragma once

#include <array>
#include <span>
#include <string_view>

// The gas property data the program carries: NASA Glenn 9-coefficient polynomials (B. J. McBride,
// M. J. Zehe, S. Gordon, NASA TP-2002-211556, 2002), read from engine/data/species-polynomials.json
// at build time. Per species and temperature range, with T in K and R the species' gas constant:
//   cp/R    =  a1/T² + a2/T + a3 + a4·T + a5·T² + a6·T³ + a7·T⁴
//   H/(R·T) = −a1/T² + a2·ln(T)/T + a3 + a4·T/2 + a5·T²/3 + a6·T³/4 + a7·T⁴/5 + b1/T
//   S°/R    = −a1/(2·T²) − a2/T + a3·ln T + a4·T + a5·T²/2 + a6·T³/3 + a7·T⁴/4 + b2
// H includes the enthalpy of formation at 298.15 K; S° is the entropy at 1 bar.

struct SpeciesPolynomials {
    std::string_view name;           // "N2", "O2", "Ar", "CO2", "H2O"
    double molarMass;                // kg/mol
    std::array<double, 3> rangeK;    // the ranges' low end, middle and high end, K
    std::array<double, 9> low, high; // a1..a7, b1, b2 below and above the middle
};

struct MoleFraction {
    std::string_view species;
    double x;
};

struct Nasa9Data {
    double universalGasConstant; // Ru, J/(mol·K)
    std::span<const SpeciesPolynomials> species;
    // Dry air as the data lists it (U.S. Standard Atmosphere 1976: N2, O2, Ar, CO2; the listed
    // fractions sum to 0.99997, the trace gases left out).
    std::span<const MoleFraction> dryAir;
    double carbonMolarMass;   // kg/mol
    double hydrogenMolarMass; // kg/mol
};

const Nasa9Data& nasa9Data();

// The species of that name; throws std::out_of_range for a name the data does not hold.
const SpeciesPolynomials& speciesPolynomials(std::string_view name);
