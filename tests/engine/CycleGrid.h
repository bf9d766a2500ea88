#pragma once

#include "support/CaseNames.h"

#include <string>

// The grid over the window's ranges (M0 0 to 1, alpha 0.3 to 2.1, 0 to 60 kft) on which the
// sound cycles' identities are checked, and the names of its points.

inline constexpr double kGridMachNumbers[] = {0.0, 0.15, 0.5, 0.8, 1.0};
inline constexpr double kGridAltitudesKft[] = {0.0, 30.0, 60.0};

// Each model's bypass ratios: the third lies where its core nozzle chokes at sea level at some
// Mach numbers and not at others (alpha 1.8 to 2.0 for the textbook cycle, 1.64 to 1.78 for the
// real gas).
inline constexpr double kTextbookGridBypassRatios[] = {0.3, 1.1, 1.9, 2.1};
inline constexpr double kRealGasGridBypassRatios[] = {0.3, 1.1, 1.7, 2.1};

inline std::string nameOfFlight(double m0, double alpha, double kft) {
    return "M0_" + nameOfNumber(m0) + "_alpha_" + nameOfNumber(alpha) + "_" + nameOfNumber(kft) +
           "kft";
}

inline std::string nameOfUnits(bool metric) {
    return metric ? "metric" : "British";
}
