#pragma once

#include "engine/GasResult.h"
#include "engine/SpeciesPolynomials.h"

#include <array>
#include <cmath>
#include <span>

// A thermally perfect gas of fixed composition with its properties from one polynomial per
// temperature range, combined once from its species' NASA polynomials (engine/SpeciesPolynomials.h)
// and scaled per kg of gas. Symbols and units: T temperature, K; cp specific heat at constant
// pressure, J/(kg·K); h sensible enthalpy Σ nᵢ·[Hᵢ(T) − Hᵢ(298.15 K)], J/kg; φ the entropy function
// Σ nᵢ·Sᵢ°(T) = ∫cp/T dT + constant, J/(kg·K); R = Ru·Σ nᵢ, J/(kg·K); γ = cp/(cp − R); a the
// speed of sound √(γ·R·T), m/s.
//
// Every property is asked for at one temperature inside the data's range (200–6000 K for every
// species the program carries); outside it there is no answer (GasFault::TemperatureOutOfRange).
// A property costs one division, at most one logarithm and a few multiply-adds: no allocation,
// no loop over species.

// The temperature at which the sensible enthalpy is 0 and the heating value is given, K.
inline constexpr double enthalpyReferenceK = 298.15;

struct SpeciesAmount {
    const SpeciesPolynomials& species;
    // mol per kg of gas; negative for a species that a change of composition takes away
    double molesPerKg;
};

// One temperature range's polynomial of a gas, per kg of gas, in the form its properties take:
//   cp = c0/T² + c1/T + c2 + c3·T + c4·T² + c5·T³ + c6·T⁴
//   h  = h0/T + h1·ln T + h2·T + h3·T² + h4·T³ + h5·T⁴ + h6·T⁵ + h7
//   φ  = s0/T² + s1/T + s2·ln T + s3·T + s4·T² + s5·T³ + s6·T⁴ + s7
// Each coefficient is linear in the species' moles, so a blend of two gases blends them.
struct GasPolynomial {
    std::array<double, 7> cp;
    std::array<double, 8> h;
    std::array<double, 8> phi;
};

class GasMixture {
public:
    // The gas of these species at these moles per kg. Throws std::invalid_argument for no
    // species, or for species whose temperature ranges differ.
    explicit GasMixture(std::span<const SpeciesAmount> amounts);

    // A gas without an answer: every property is not a number with this reason.
    static GasMixture noAnswer(GasFault why);

    // The gas whose moles per kg are wa·(those of a) + wb·(those of b), at the cost of a few
    // multiply-adds per coefficient; without an answer when a or b has none. Throws
    // std::invalid_argument when the two gases' temperature ranges differ.
    static GasMixture blend(const GasMixture& a, double wa, const GasMixture& b, double wb);

    double R() const { return gasConstant; }
    double minTemperature() const { return tMin; }
    double maxTemperature() const { return tMax; }
    // GasFault::None for a gas with an answer.
    GasFault fault() const { return noAnswerReason; }

    GasResult cp(double T) const;
    GasResult dcpdT(double T) const; // J/(kg·K²)
    GasResult h(double T) const;
    GasResult phi(double T) const;
    GasResult gamma(double T) const;
    GasResult soundSpeed(double T) const;

private:
    GasMixture() = default;
    bool inRange(double T) const { return T >= tMin && T <= tMax; }
    GasResult outOfRange() const;
    const GasPolynomial& rangeAt(double T) const { return ranges[T > tMid ? 1 : 0]; }

    // Below and above the middle temperature; left to be filled by whoever makes the gas.
    std::array<GasPolynomial, 2> ranges;
    double gasConstant = 0;              // R, J/(kg·K)
    double tMin = 0, tMid = 0, tMax = 0; // K
    GasFault noAnswerReason = GasFault::None;
};

inline GasResult GasMixture::outOfRange() const {
    return GasResult::noAnswer(noAnswerReason == GasFault::None ? GasFault::TemperatureOutOfRange
                                                                : noAnswerReason);
}

inline GasResult GasMixture::cp(double T) const {
    if (!inRange(T)) {
        return outOfRange();
    }
    const auto& c = rangeAt(T).cp;
    const double u = 1 / T;
    return {c[2] + u * (c[1] + u * c[0]) + T * (c[3] + T * (c[4] + T * (c[5] + T * c[6])))};
}

inline GasResult GasMixture::dcpdT(double T) const {
    if (!inRange(T)) {
        return outOfRange();
    }
    const auto& c = rangeAt(T).cp;
    const double u = 1 / T;
    return {c[3] - u * u * (c[1] + u * (2 * c[0])) +
            T * (2 * c[4] + T * (3 * c[5] + T * (4 * c[6])))};
}

inline GasResult GasMixture::h(double T) const {
    if (!inRange(T)) {
        return outOfRange();
    }
    const auto& c = rangeAt(T).h;
    return {c[0] / T + c[1] * std::log(T) + c[7] +
            T * (c[2] + T * (c[3] + T * (c[4] + T * (c[5] + T * c[6]))))};
}

inline GasResult GasMixture::phi(double T) const {
    if (!inRange(T)) {
        return outOfRange();
    }
    const auto& c = rangeAt(T).phi;
    const double u = 1 / T;
    return {c[7] + c[2] * std::log(T) + u * (c[1] + u * c[0]) +
            T * (c[3] + T * (c[4] + T * (c[5] + T * c[6])))};
}

inline GasResult GasMixture::gamma(double T) const {
    const GasResult specificHeat = cp(T);
    if (!specificHeat.ok()) {
        return specificHeat;
    }
    return {specificHeat.value / (specificHeat.value - gasConstant)};
}

inline GasResult GasMixture::soundSpeed(double T) const {
    const GasResult ratio = gamma(T);
    if (!ratio.ok()) {
        return ratio;
    }
    return {std::sqrt(ratio.value * gasConstant * T)};
}
