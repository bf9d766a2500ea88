#pragma once

#include "engine/InputCatalogue.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The station data of one engine: the total pressures and temperatures measured at its stations,
// as the window captions them. Pressures are in psia and temperatures in degrees Fahrenheit
// whatever the unit system; Calculate makes the temperatures absolute by the system's own rule.

struct Station {
    std::string_view key;     // the control and study-file key ("lpt25")
    std::string_view caption; // as the window names it ("Pt2.5")
    StationQuantity quantity;
    std::string_view place;                  // what lies at the station
    double measured;                         // the value of the engine the window opens with
    bool calculated;                         // false for the figures the model never reads
    double AnalysisState::*member = nullptr; // where Calculate stores it; none where it reads none
};

// The station values of the input catalogue, in its order: the pressures, then the temperatures.
inline constexpr auto kStations = [] {
    constexpr auto stations = studyKeysWhere<&StudyKey::station>();
    std::array<Station, stations.size()> records{};
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const StudyKey& key = *stations[i];
        records[i] = {key.name,           key.caption,      *key.station, key.what,
                      key.britishDefault, !key.shownOnly(), key.member};
    }
    return records;
}();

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
