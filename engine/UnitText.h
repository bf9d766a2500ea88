#pragma once

#include <string_view>

// A caption or unit that depends on the unit system of the results.
struct UnitText {
    std::string_view british;
    std::string_view metric;

    constexpr std::string_view in(bool metricUnits) const { return metricUnits ? metric : british; }
};
