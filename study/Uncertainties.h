#pragma once

#include "engine/EngineStations.h"
#include "study/Study.h"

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

// The inputs with an uncertainty (kUncertainInputs, engine/InputCatalogue.h), in the order a study
// file lists them: the station values in the order of kStations, then the constants Calculate
// reads besides the station data (not the mechanical efficiency eettam, which it does not read).
// The stations the model does not read (Pt7, Tt7, Tt13) have one as well, since the Engine data
// dialog shows them; their draws change nothing but what the checks see. An input's place there is
// also the counter of its deviates (engine/NormalDeviates.h), so it must never change.

// The place of an input in kUncertainInputs; none for any other key.
std::optional<std::size_t> uncertainInputIndex(std::string_view key);

// The default uncertainty of an input of kUncertainInputs with this value.
double defaultUncertainty(std::string_view key, double value);

// The uncertainty of an input of kUncertainInputs in a study: the one it sets, or the default
// for the value it holds.
double uncertaintyOf(const Study& study, std::string_view key);
