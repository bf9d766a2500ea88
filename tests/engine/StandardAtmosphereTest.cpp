#include "engine/StandardAtmosphere.h"
#include "engine/RamRecovery.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct AtmosphereCase {
    const char* name;
    double km; // geopotential
    double kelvin;
};

class StandardAtmosphere : public testing::TestWithParam<AtmosphereCase> {};

TEST_P(StandardAtmosphere, GivesTheTabulatedTemperature) {
    const AtmosphereCase& c = GetParam();
    const std::optional<double> t = standardTemperatureKelvin(c.km);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, c.kelvin, 5e-4);
}

// U.S. Standard Atmosphere 1976 (NOAA, NASA, USAF), its layers' base temperatures and the
// temperatures it tabulates at geopotential altitudes, to the table's three decimals; 30 kft is
// 9.144 km, 288.15 - 6.5 x 9.144 K.
INSTANTIATE_TEST_SUITE_P(
    Table, StandardAtmosphere,
    testing::Values(
        AtmosphereCase{"base_0km", 0, 288.15}, AtmosphereCase{"base_11km", 11, 216.65},
        AtmosphereCase{"base_20km", 20, 216.65}, AtmosphereCase{"base_32km", 32, 228.65},
        AtmosphereCase{"base_47km", 47, 270.65}, AtmosphereCase{"base_51km", 51, 270.65},
        AtmosphereCase{"base_71km", 71, 214.65}, AtmosphereCase{"top_84_852km", 84.852, 186.946},
        AtmosphereCase{"at_5km", 5, 255.65}, AtmosphereCase{"at_30kft", 9.144, 228.714},
        AtmosphereCase{"at_15km", 15, 216.65}, AtmosphereCase{"at_25km", 25, 221.65},
        AtmosphereCase{"at_40km", 40, 251.05}, AtmosphereCase{"at_60km", 60, 245.45},
        AtmosphereCase{"at_80km", 80, 196.65}, AtmosphereCase{"below_sea_level_2km", -2, 301.15}),
    ByCaseName());

// British altitudes in kft, 0.3048 km each, give R: 1.8 times the table's K (0 km 288.15 K,
// 9.144 km 228.714 K, 18.288 km 216.65 K).
TEST(StandardAtmosphereBritish, GivesRankineAtAnAltitudeInKft) {
    EXPECT_NEAR(*standardTemperature(0, false), 518.67, 1e-9);
    EXPECT_NEAR(*standardTemperature(30, false), 411.6852, 1e-9);
    EXPECT_NEAR(*standardTemperature(60, false), 389.97, 1e-9);
}

TEST(StandardAtmosphereRange, HasNoAnswerOutsideItsLayers) {
    EXPECT_FALSE(standardTemperatureKelvin(84.853).has_value());
    EXPECT_FALSE(standardTemperatureKelvin(-5.001).has_value());
    EXPECT_FALSE(standardTemperature(84.853 / 0.3048, false).has_value());
    EXPECT_FALSE(standardTemperatureKelvin(std::numeric_limits<double>::quiet_NaN()).has_value());
}

// MIL-E-5008B's recovery: 1 up to M0 = 1, 1 - 0.075 (M0 - 1)^1.35 above. 0.925 at M0 = 2 as
// Mattingly, Elements of Propulsion (2006), Example 7.1, takes it; M0 = 1.5 and 3 worked by hand
// (0.5^1.35 = 0.392292, 2^1.35 = 2.549121).
TEST(RamRecovery, FollowsMilE5008B) {
    EXPECT_EQ(ramRecovery(0), 1);
    EXPECT_EQ(ramRecovery(0.8), 1);
    EXPECT_EQ(ramRecovery(1), 1);
    EXPECT_NEAR(ramRecovery(1.5), 0.970578, 1e-6);
    EXPECT_NEAR(ramRecovery(2), 0.925, 1e-15);
    EXPECT_NEAR(ramRecovery(3), 0.808816, 1e-6);
}

} // namespace
