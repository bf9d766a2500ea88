#pragma once

#include <optional>

// Ambient static temperature of the U.S. Standard Atmosphere 1976 at a geopotential altitude, in
// K from km: its seven layers of constant lapse rate from 0 km up to 84.852 km, the first also
// below 0 down to -5 km, where the standard's tables begin. No answer outside -5 to 84.852 km.
std::optional<double> standardTemperatureKelvin(double geopotentialKm);

// The same in a unit system's own units: R from kft (0.3048 km per kft) or K from km.
std::optional<double> standardTemperature(double altitude, bool metric);
