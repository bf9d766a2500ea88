#pragma once

#include "engine/StationChecks.h"

#include <string>
#include <string_view>

// The name proposed for station data that are no longer the measured engine's.
inline constexpr std::string_view kEditedEngineName = "Edited engine";

// The name an engine's data should carry when they are shown under `name`: the measured engine's
// name belongs to its own station values only, so data that differ from them in any station get
// kEditedEngineName in its place, and that proposal gives way to the measured name again once the
// data are back to the measured values. Any other name is the user's and is kept.
std::string engineNameFor(std::string_view name, const StationValues& values);
