#pragma once

#include <limits>
#include <string_view>

// Why a gas property or a state of the gas has no answer. A cycle point that meets one shows it
// as its reason, never a figure.
enum class GasFault {
    None,
    TemperatureOutOfRange, // outside the property data's 200–6000 K, asked for or reached
    AboveStoichiometric,   // more fuel than the air's oxygen burns
    NoFuel,                // a fuel/air ratio of 0 or less
    NotConverged,          // Newton's method did not settle within its iterations
};

// The text shown for a fault, to follow "No answer: ".
constexpr std::string_view gasFaultText(GasFault fault) {
    switch (fault) {
    case GasFault::None:
        return "";
    case GasFault::TemperatureOutOfRange:
        return "a temperature outside 200–6000 K";
    case GasFault::AboveStoichiometric:
        return "a fuel/air ratio above stoichiometric";
    case GasFault::NoFuel:
        return "a fuel/air ratio of 0 or less";
    case GasFault::NotConverged:
        return "no converged gas temperature";
    }
    return "";
}

// A property or temperature of the gas: its value, or not a number with the reason.
struct GasResult {
    double value;
    GasFault fault = GasFault::None;

    bool ok() const { return fault == GasFault::None; }
    static GasResult noAnswer(GasFault why) {
        return {std::numeric_limits<double>::quiet_NaN(), why};
    }
};
