#pragma once

#include "engine/EngineStations.h"
#include "engine/StationChecks.h"

#include <map>
#include <string_view>

// The measured engine's station values with some stations changed, by key ("lpt25").
inline StationValues measuredWith(const std::map<std::string_view, double>& changes) {
    StationValues values = EngineData().values;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        if (const auto change = changes.find(kStations[i].key); change != changes.end())
            values[i] = change->second;
    return values;
}
