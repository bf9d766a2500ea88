/*
 * Finds the layer an altitude lies in and follows its lapse rate from the layer's base. The
 * unit-system variant converts to km, asks the same function and converts the answer back.
 */
#include "engine/StandardAtmosphere.h"

#include "engine/CycleUnits.h"

#include <array>

namespace {

// A layer of the 1976 standard atmosphere from its base: geopotential altitude km, temperature K,
// lapse rate K/km.
struct AtmosphereLayer {
    double baseKm;
    double baseKelvin;
    double lapseKelvinPerKm;
};

constexpr std::array<AtmosphereLayer, 7> kLayers{{
    {0, 288.15, -6.5},
    {11, 216.65, 0},
    {20, 216.65, 1},
    {32, 228.65, 2.8},
    {47, 270.65, 0},
    {51, 270.65, -2.8},
    {71, 214.65, -2},
}};
constexpr double kLowestKm = -5;
constexpr double kHighestKm = 84.852;

} // namespace

std::optional<double> standardTemperatureKelvin(double geopotentialKm) {
    // Written as a negated range so that an altitude that is not a number is refused too.
    if (!(geopotentialKm >= kLowestKm && geopotentialKm <= kHighestKm))
        return std::nullopt;
    const AtmosphereLayer* layer = &kLayers.front();
    // The last base at or below the altitude wins, which needs the layers in ascending order. At
    // 25 km that is the 20 km layer: 216.65 + 1 * 5 = 221.65 K. Below 0 km no base matches and the
    // first layer stays.
    for (const AtmosphereLayer& candidate : kLayers)
        if (geopotentialKm >= candidate.baseKm)
            layer = &candidate;
    return layer->baseKelvin + layer->lapseKelvinPerKm * (geopotentialKm - layer->baseKm);
}

std::optional<double> standardTemperature(double altitude, bool metric) {
    if (metric)
        return standardTemperatureKelvin(altitude);
    const std::optional<double> kelvin =
        standardTemperatureKelvin(altitude * cycle_units::kKmPerKft);
    if (!kelvin)
        return std::nullopt;
    return *kelvin * cycle_units::kRankinePerKelvin;
}
