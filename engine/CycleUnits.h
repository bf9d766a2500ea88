#pragma once

// Units and constants of the sound cycle models, and the factors between their two unit systems.
// British: lbm, lbf, ft, s, Btu, R, kft; metric: kg, N, m, s, kJ, K, km.
//
// The British constants are formed from the definitions of their units (the foot 0.3048 m, the
// standard gravity g0 9.80665 m/s^2, the International Table Btu: 1 Btu/lbm = 2326 J/kg) rather
// than typed rounded (gc 32.1740486, J 778.169262), so that one engine gives the same figures in
// both unit systems to the last digits rather than to the ninth.

namespace cycle_units {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kKmPerKft = 0.3048;
inline constexpr double kStandardGravity = 9.80665; // g0, m/s^2
inline constexpr double kJoulesPerKgPerBtuPerLbm = 2326;
inline constexpr double kRankinePerKelvin = 1.8;
inline constexpr double kRankineOfZeroFahrenheit = 459.67; // R = F + 459.67

// Newton's constant gc = g0/ft, lbm ft/(lbf s^2).
inline constexpr double kBritishGc = kStandardGravity / kMetresPerFoot;
// Mechanical equivalent of heat, ft lbf/Btu: 1 Btu/lbm = 2326 J/kg = 2326/(ft g0) ft lbf/lbm.
inline constexpr double kBritishJ = kJoulesPerKgPerBtuPerLbm / (kMetresPerFoot * kStandardGravity);

// Factors from British to metric figures.
inline constexpr double kSpecificThrustFactor = kStandardGravity; // lbf s/lbm -> N s/kg
inline constexpr double kSpecificHeatFactor = 4.1868;             // Btu/(lbm R) -> kJ/(kg K)
inline constexpr double kHeatingValueFactor = 2.326;              // Btu/lbm -> kJ/kg
// lbm/(lbf h) -> mg/(N s): 1 kg/(N s) is 3600 g0 lbm/(lbf h).
inline constexpr double kFuelConsumptionFactor = 1e6 / (3600 * kStandardGravity);

// A model that computes in SI (K, J/kg, m/s) takes a study's figures in SI and gives its own back
// in the study's unit system: British (R, Btu/lbm, lbf s/lbm, lbm/(lbf h), ft/s) or metric (K,
// kJ/kg, N s/kg, mg/(N s), m/s).
inline constexpr double kelvinOf(double temperature, bool metric) {
    return metric ? temperature : temperature / kRankinePerKelvin;
}
inline constexpr double joulesPerKgOf(double heat, bool metric) {
    return heat * (metric ? 1000 : kJoulesPerKgPerBtuPerLbm);
}
inline constexpr double specificThrustOfSI(double newtonSecondsPerKg, bool metric) {
    return metric ? newtonSecondsPerKg : newtonSecondsPerKg / kSpecificThrustFactor;
}
inline constexpr double fuelConsumptionOfSI(double kgPerNewtonSecond, bool metric) {
    const double mgPerNewtonSecond = 1e6 * kgPerNewtonSecond;
    return metric ? mgPerNewtonSecond : mgPerNewtonSecond / kFuelConsumptionFactor;
}
inline constexpr double velocityOfSI(double metresPerSecond, bool metric) {
    return metric ? metresPerSecond : metresPerSecond / kMetresPerFoot;
}

} // namespace cycle_units

// The constants of one unit system as the cycle's equations use them.
struct CycleUnits {
    double gc;      // Newton's constant: lbm ft/(lbf s^2), or 1
    double J;       // mechanical equivalent of heat: ft lbf/Btu, or 1000 J/kJ
    double sFactor; // f/(F/m0) to S: 3600 s/h (lbm/(lbf h)), or 1e6 mg/kg (mg/(N s))
    bool metric;
};

inline constexpr CycleUnits kBritishCycleUnits{cycle_units::kBritishGc, cycle_units::kBritishJ,
                                               3600, false};
inline constexpr CycleUnits kMetricCycleUnits{1, 1000, 1e6, true};
// SI (J/kg, kg/(N s)), in which a model that computes in SI forms its figures.
inline constexpr CycleUnits kSICycleUnits{1, 1, 1, true};

inline constexpr CycleUnits cycleUnits(bool metric) {
    return metric ? kMetricCycleUnits : kBritishCycleUnits;
}

// A station temperature, captioned in degrees Fahrenheit in both unit systems, as an absolute
// temperature: R = F + 459.67 (British), K = (F + 459.67)/1.8 (metric).
inline constexpr double absoluteTemperature(double fahrenheit, bool metric) {
    const double rankine = fahrenheit + cycle_units::kRankineOfZeroFahrenheit;
    return metric ? rankine / cycle_units::kRankinePerKelvin : rankine;
}
