#pragma once

#include "engine/GasResult.h"

#include <cmath>
#include <concepts>

// A gas's temperature from its enthalpy or its entropy function, by Newton's method to 1e-12
// relative, for any gas with the properties of GasMixture (engine/GasMixture.h): the program's
// thermally perfect gases, and in the tests a calorically perfect one.
// Symbols and units: T temperature, K; h enthalpy, J/kg; φ entropy function, J/(kg·K); cp,
// J/(kg·K); R gas constant, J/(kg·K).

template <class Gas>
concept PerfectGas = requires(const Gas& gas, double T) {
    { gas.R() } -> std::convertible_to<double>;
    { gas.minTemperature() } -> std::convertible_to<double>;
    { gas.maxTemperature() } -> std::convertible_to<double>;
    { gas.cp(T) } -> std::same_as<GasResult>;
    { gas.dcpdT(T) } -> std::same_as<GasResult>;
    { gas.h(T) } -> std::same_as<GasResult>;
    { gas.phi(T) } -> std::same_as<GasResult>;
};

// Newton's steps stop when one moves T by no more than this fraction of T.
inline constexpr double gasTemperatureTolerance = 1e-12;
// Newton's method from a start in range takes 2 to 6 steps; the rest is room for the bisections
// that keep it inside the range.
inline constexpr int gasMaxIterations = 100;

// A residual and its slope dr/dT at one temperature.
struct GasResidual {
    double r;
    double slope;
    GasFault fault = GasFault::None;
};

// The root of a residual r(T) that increases with T, between lo and hi (K), by Newton's method
// from `guess`, a step that would leave the bracket known so far replaced by a bisection. Either
// end that has not been tried yet is tried when a step points beyond it: a root beyond lo (r(lo)
// > 0) or beyond hi (r(hi) < 0) is a temperature out of range.
template <class Residual>
GasResult increasingRoot(const Residual& residual, double lo, double hi, double guess) {
    const double rangeLo = lo, rangeHi = hi;
    bool loTried = false, hiTried = false;
    double T = std::fmin(std::fmax(guess, lo), hi);
    for (int iteration = 0; iteration < gasMaxIterations; ++iteration) {
        const GasResidual at = residual(T);
        if (at.fault != GasFault::None) {
            return GasResult::noAnswer(at.fault);
        }
        if (at.r == 0) {
            return {T};
        }
        if (!(std::isfinite(at.r) && at.slope > 0)) {
            return GasResult::noAnswer(GasFault::NotConverged);
        }
        if (at.r < 0) {
            if (T == rangeHi) {
                return GasResult::noAnswer(GasFault::TemperatureOutOfRange);
            }
            lo = T;
            loTried = true;
        } else {
            if (T == rangeLo) {
                return GasResult::noAnswer(GasFault::TemperatureOutOfRange);
            }
            hi = T;
            hiTried = true;
        }
        const double newton = T - at.r / at.slope;
        if (std::fabs(newton - T) <= gasTemperatureTolerance * T) {
            return {newton};
        }
        double next = newton;
        if (!(next > lo && next < hi)) {
            if (next >= hi && !hiTried) {
                next = hi;
            } else if (next <= lo && !loTried) {
                next = lo;
            } else {
                next = 0.5 * (lo + hi);
            }
        }
        if (std::fabs(next - T) <= gasTemperatureTolerance * T) {
            return {next};
        }
        T = next;
    }
    return GasResult::noAnswer(GasFault::NotConverged);
}

// T at which the gas's enthalpy is h. `guess`: a start inside the range; the constant-cp estimate
// from a known state, T1 + (h − h(T1))/cp(T1), lands within two or three steps, but any start in
// range converges. No answer when T lies outside the data's range.
template <PerfectGas Gas> GasResult temperatureFromH(const Gas& gas, double h, double guess) {
    const auto residual = [&gas, h](double T) {
        const GasResult hT = gas.h(T), cpT = gas.cp(T);
        return GasResidual{hT.value - h, cpT.value, hT.fault};
    };
    return increasingRoot(residual, gas.minTemperature(), gas.maxTemperature(), guess);
}

// T at which the gas's entropy function is phi. `guess` as for temperatureFromH; the constant-cp
// estimate from a known state is T1·exp((φ − φ(T1))/cp(T1)).
template <PerfectGas Gas> GasResult temperatureFromPhi(const Gas& gas, double phi, double guess) {
    const auto residual = [&gas, phi](double T) {
        const GasResult phiT = gas.phi(T), cpT = gas.cp(T);
        return GasResidual{phiT.value - phi, cpT.value / T, phiT.fault};
    };
    return increasingRoot(residual, gas.minTemperature(), gas.maxTemperature(), guess);
}
