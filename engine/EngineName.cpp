/*
 * Swaps the measured engine's name and its edited counterpart, depending on whether the station
 * values equal the measured ones exactly.
 */
#include "engine/EngineName.h"

std::string engineNameFor(std::string_view name, const StationValues& values) {
    const bool measured = values == EngineData().values;
    if (name == kMeasuredEngineName && !measured)
        return std::string(kEditedEngineName);
    if (name == kEditedEngineName && measured)
        return std::string(kMeasuredEngineName);
    return std::string(name);
}
