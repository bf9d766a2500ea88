#include "engine/CycleUnits.h"

#include <gtest/gtest.h>

namespace {

// The British constants formed from their units' definitions are the published ones to the
// digits given: gc = g0/ft 32.1740486 lbm ft/(lbf s^2), J 778.169262 ft lbf/Btu (International
// Table Btu), as the cycle models' design lists them.
TEST(CycleUnits, BritishConstantsAreThePublishedOnes) {
    EXPECT_NEAR(kBritishCycleUnits.gc, 32.1740486, 5e-8);
    EXPECT_NEAR(kBritishCycleUnits.J, 778.169262, 5e-7);
    EXPECT_EQ(kBritishCycleUnits.sFactor, 3600);
    EXPECT_EQ(kMetricCycleUnits.gc, 1);
    EXPECT_EQ(kMetricCycleUnits.J, 1000);
    EXPECT_EQ(kMetricCycleUnits.sFactor, 1e6);
}

// 59 F is the standard sea-level 518.67 R = 288.15 K; the captions' F become K in metric units,
// not 1.8 T + 273.15.
TEST(CycleUnits, StationTemperaturesBecomeAbsolute) {
    EXPECT_NEAR(absoluteTemperature(59, false), 518.67, 1e-12);
    EXPECT_NEAR(absoluteTemperature(59, true), 288.15, 1e-12);
    EXPECT_NEAR(absoluteTemperature(1720, true), 1210.927778, 1e-6);
    EXPECT_NEAR(absoluteTemperature(-459.67, true), 0, 1e-12);
}

} // namespace
