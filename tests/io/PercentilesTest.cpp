// The percentile method: linear interpolation between order statistics.

#include "io/Percentiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One row of the table: the input values, deliberately unsorted in some rows, and the band
// expected at 2.5, 50 and 97.5 %.
struct BandCase {
    const char* name;
    std::vector<double> values;
    PercentileBand band;
};

class Band : public testing::TestWithParam<BandCase> {};

TEST_P(Band, InterpolatesBetweenOrderStatistics) {
    // A copy, since GetParam() returns a const reference and percentileBand is given a vector it
    // may reorder.
    std::vector<double> values = GetParam().values;
    const PercentileBand band = percentileBand(values);
    // For "Ties", sorted 2, 2, 2, 9, the high rank is 0.975 * (4 - 1) = 2.925, so 2 + 0.925 * (9 -
    // 2) = 8.475.
    EXPECT_DOUBLE_EQ(band.low, GetParam().band.low);
    EXPECT_DOUBLE_EQ(band.median, GetParam().band.median);
    EXPECT_DOUBLE_EQ(band.high, GetParam().band.high);
}

// The bands from numpy.percentile(values, [2.5, 50, 97.5]) (its default, "linear").
INSTANTIATE_TEST_SUITE_P(Numpy, Band,
                         testing::Values(BandCase{"Five", {5, 1, 4, 2, 3}, {1.1, 3, 4.9}},
                                         BandCase{"Three", {3, 1, 2}, {1.05, 2, 2.95}},
                                         BandCase{"One", {7}, {7, 7, 7}},
                                         BandCase{"Ties", {2, 9, 2, 2}, {2, 2, 8.475}}),
                         [](const auto& info) { return info.param.name; });

TEST(Band, OfOneValueIsThatValueExactly) {
    // The sum is not exactly 0.3, so EXPECT_EQ would catch a last-bit change that EXPECT_DOUBLE_EQ
    // tolerates.
    std::vector<double> values{0.1 + 0.2};
    const PercentileBand band = percentileBand(values);
    EXPECT_EQ(band.low, 0.1 + 0.2);
    EXPECT_EQ(band.high, 0.1 + 0.2);
}

TEST(Band, IsNoneWithoutValuesOrWithOneWithoutAValue) {
    std::vector<double> none;
    EXPECT_TRUE(std::isnan(percentileBand(none).median));
    // One NaN among numbers must void all three figures, not be dropped to leave a band of 1 and
    // 3.
    std::vector<double> withNan{1, std::numeric_limits<double>::quiet_NaN(), 3};
    const PercentileBand band = percentileBand(withNan);
    EXPECT_TRUE(std::isnan(band.low) && std::isnan(band.median) && std::isnan(band.high));
}

} // namespace
