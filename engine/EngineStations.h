#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The station data of one engine: the total pressures and temperatures measured at its stations,
// as the window captions them. Pressures are in psia and temperatures in degrees Fahrenheit
// whatever the unit system; Calculate makes the temperatures absolute by the system's own rule.

enum class StationQuantity { Pressure, Temperature };

struct Station {
    std::string_view key;     // the control and study-file key ("lpt25")
    std::string_view caption; // as the window names it ("Pt2.5")
    StationQuantity quantity;
    std::string_view place; // what lies at the station
    double measured;        // the value of the engine the window opens with
    bool calculated = true; // false for the figures the window shows but the model never reads
};

inline constexpr std::array<Station, 14> kStations{{
    {"lpt2", "Pt2", StationQuantity::Pressure, "low-pressure compressor and fan inlet", 14.7},
    {"lpt25", "Pt2.5", StationQuantity::Pressure, "low-pressure compressor exit", 60},
    {"lpt3", "Pt3", StationQuantity::Pressure, "high-pressure compressor exit", 233},
    {"lpt4", "Pt4", StationQuantity::Pressure, "burner exit", 220},
    {"lpt6a", "Pt6a", StationQuantity::Pressure, "turbine exit", 29},
    {"lpt7", "Pt7", StationQuantity::Pressure, "core nozzle inlet", 29, false},
    {"lpt13", "Pt13", StationQuantity::Pressure, "fan exit", 28},
    {"ltt2", "Tt2", StationQuantity::Temperature, "low-pressure compressor and fan inlet", 59},
    {"ltt25", "Tt2.5", StationQuantity::Temperature, "low-pressure compressor exit", 355},
    {"ltt3", "Tt3", StationQuantity::Temperature, "high-pressure compressor exit", 800},
    {"ltt4", "Tt4", StationQuantity::Temperature, "burner exit", 1720},
    {"ltt6a", "Tt6a", StationQuantity::Temperature, "turbine exit", 890},
    {"ltt7", "Tt7", StationQuantity::Temperature, "core nozzle inlet", 890, false},
    {"ltt13", "Tt13", StationQuantity::Temperature, "fan exit", 190, false},
}};

// What a study calls the engine whose data the window opens with.
inline constexpr std::string_view kMeasuredEngineName = "Measured engine";

// An engine by its name and its station values, in the order of kStations.
struct EngineData {
    std::string name{kMeasuredEngineName};
    std::array<double, kStations.size()> values = [] {
        std::array<double, kStations.size()> measured{};
        for (std::size_t i = 0; i < kStations.size(); ++i)
            measured[i] = kStations[i].measured;
        return measured;
    }();
};
