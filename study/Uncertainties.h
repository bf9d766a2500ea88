#pragma once

#include "engine/EngineStations.h"
#include "study/Study.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The uncertainty of each measured station value and, optionally, of each constant of the
// engine: the half-width of the 95 % interval of a normal distribution about the value the study
// holds (so that the standard deviation is the half-width over 1.959963984540054). Station
// pressures in psia and temperatures in F in both unit systems, as the station values
// themselves; a constant in its own unit (ecpc in Btu/(lbm R) or kJ/(kg K), ...).
//
// Where a study sets none, an input has its default, which follows its value:
// - a pressure ±0.5 % of its reading, a temperature ±2 F: an assumption of the usual accuracy of
//   a test bed's total-pressure transducers and thermocouples, to be replaced by the test's own;
// - a constant 0: the model's constants are taken as exact unless a study says otherwise.

inline constexpr double kPressureUncertaintyFraction = 0.005;
inline constexpr double kTemperatureUncertainty = 2.0; // F

// The constants that may carry an uncertainty: those Calculate reads besides the station data
// (the mechanical efficiency eettam it does not read).
inline constexpr auto kUncertainConstants = std::to_array<std::string_view>(
    {"egamac", "egamat", "ecpc", "ecpt", "ehpr", "eettab", "epd", "epn", "epfn"});

// The inputs with an uncertainty, in the order a study file lists them: the station values in
// the order of kStations, then kUncertainConstants. The stations the model does not read (Pt7,
// Tt7, Tt13) have one as well, since the Engine data dialog shows them; their draws change
// nothing but what the checks see. An input's place here is also the counter of its deviates
// (engine/NormalDeviates.h), so it must never change.
inline constexpr auto kUncertainInputs = [] {
    std::array<std::string_view, kStations.size() + kUncertainConstants.size()> keys{};
    for (std::size_t i = 0; i < kStations.size(); ++i)
        keys[i] = kStations[i].key;
    for (std::size_t i = 0; i < kUncertainConstants.size(); ++i)
        keys[kStations.size() + i] = kUncertainConstants[i];
    return keys;
}();

// The place of an input in kUncertainInputs; none for any other key.
std::optional<std::size_t> uncertainInputIndex(std::string_view key);

// The default uncertainty of an input of kUncertainInputs with this value.
double defaultUncertainty(std::string_view key, double value);

// The uncertainty of an input of kUncertainInputs in a study: the one it sets, or the default
// for the value it holds.
double uncertaintyOf(const Study& study, std::string_view key);
