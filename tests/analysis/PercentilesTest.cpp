// The percentile method: linear interpolation between order statistics.

#include "analysis/Percentiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// The name becomes the end of the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P, so it must be unique within its table and hold only letters, digits or
// underscores.
struct BandCase {
    const char* name;
    std::vector<double> values;
    PercentileBand band;
};

// The parameterised cases run as the suite Numpy/Band, so the plain TESTs below can be called Band
// too: GoogleTest refuses two fixture classes within one suite.
class Band : public testing::TestWithParam<BandCase> {};

// For Five the low rank is 4 x 0.025 = 0.1, a tenth of the way from 1 to 2, hence 1.1. For Ties
// the high rank is 3 x 0.975 = 2.925, between the sorted values 2 and 9, hence 2 + 0.925 x 7 =
// 8.475.
TEST_P(Band, InterpolatesBetweenOrderStatistics) {
    std::vector<double> values = GetParam().values;
    const PercentileBand band = percentileBand(values);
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

// The sum 0.1 + 0.2 is not the double nearest 0.3, and the comparison is exact, so a change in the
// last bit would fail here.
TEST(Band, OfOneValueIsThatValueExactly) {
    std::vector<double> values{0.1 + 0.2};
    const PercentileBand band = percentileBand(values);
    EXPECT_EQ(band.low, 0.1 + 0.2);
    EXPECT_EQ(band.high, 0.1 + 0.2);
}

// A single NaN makes all three ends NaN; leaving such values out is the work of bandOfValues.
TEST(Band, IsNoneWithoutValuesOrWithOneWithoutAValue) {
    std::vector<double> none;
    EXPECT_TRUE(std::isnan(percentileBand(none).median));
    std::vector<double> withNan{1, std::numeric_limits<double>::quiet_NaN(), 3};
    const PercentileBand band = percentileBand(withNan);
    EXPECT_TRUE(std::isnan(band.low) && std::isnan(band.median) && std::isnan(band.high));
}

struct ValueBandCase {
    const char* name;
    std::vector<double> values;
    std::vector<double> withValue; // the same values, those that have one
    // A share of all the values, from 0 to 1, not a count.
    double withoutValue;
};

class BandOfValues : public testing::TestWithParam<ValueBandCase> {};

// Values without a value are left out of the band, and counted: the band is that of the others,
// bit for bit.
TEST_P(BandOfValues, IsTheBandOfThoseWithAValueBesideTheShareWithout) {
    std::vector<double> values = GetParam().values, withValue = GetParam().withValue;
    const ValueBand band = bandOfValues(values);
    const PercentileBand expected = percentileBand(withValue);
    // The shares in the table (0, 0.25, 0.5 and 1) are exact in binary, so they can be compared
    // without a tolerance.
    EXPECT_EQ(band.withoutValue, GetParam().withoutValue);
    // NaN never equals itself, so an end that is NaN on both sides, as when no value is left,
    // needs its own test.
    for (auto end : {&PercentileBand::low, &PercentileBand::median, &PercentileBand::high})
        EXPECT_TRUE(band.band.*end == expected.*end ||
                    (std::isnan(band.band.*end) && std::isnan(expected.*end)));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An infinity counts as having no value, so two of four give 0.5. An empty list has the share 0,
// not the NaN of 0/0.
INSTANTIATE_TEST_SUITE_P(
    Table, BandOfValues,
    testing::Values(ValueBandCase{"AllWithAValue", {5, 1, 4, 2, 3}, {5, 1, 4, 2, 3}, 0},
                    ValueBandCase{"OneInFourWithout", {2, kNaN, 9, 2}, {2, 9, 2}, 0.25},
                    ValueBandCase{"InfinitiesHaveNone", {kInfinity, 1, -kInfinity, 3}, {1, 3}, 0.5},
                    ValueBandCase{"NoneWithAValue", {kNaN, kNaN}, {}, 1},
                    ValueBandCase{"NoValues", {}, {}, 0}),
    [](const auto& info) { return info.param.name; });

// The band by the definition itself: the values sorted, then interpolated.
PercentileBand sortedBand(std::vector<double> values) {
    // The parameter is a copy, so the caller's values keep their order for the percentileBand call
    // that follows.
    std::sort(values.begin(), values.end());
    const auto at = [&values](double p) {
        // The rank counts from 0 and needs at least one value, since size() - 1 wraps round on an
        // empty vector. The median of 2048 values has rank 1023.5, midway between two neighbours;
        // that of 5001 has rank 2500, a single element.
        const double h = static_cast<double>(values.size() - 1) * p;
        const auto j = static_cast<std::size_t>(std::floor(h));
        // A whole rank takes its element alone: at the last one, as with a single value, values[j
        // + 1] would lie past the end.
        return h == j ? values[j] : values[j] + (h - j) * (values[j + 1] - values[j]);
    };
    return {at(kLowPercentile), at(0.5), at(kHighPercentile)};
}

struct LargeCase {
    const char* name;
    std::function<double(std::size_t)> value;
};

class LargeBand : public testing::TestWithParam<LargeCase> {};

// Thousands of values are narrowed by brackets from a subsample before the selection: the same
// doubles as sorting them, whatever their order, their ties or a subsample that misleads.
TEST_P(LargeBand, IsTheBandOfTheSortedValues) {
    for (std::size_t n : {2048u, 5001u}) {
        std::vector<double> values(n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = GetParam().value(i);
        const PercentileBand expected = sortedBand(values);
        const PercentileBand band = percentileBand(values);
        // EXPECT_DOUBLE_EQ would let the ends differ by a few units in the last place; these must
        // be the same doubles.
        EXPECT_EQ(band.low, expected.low) << n;
        EXPECT_EQ(band.median, expected.median) << n;
        EXPECT_EQ(band.high, expected.high) << n;
    }
}

// FewValues repeats 0, 1 and 2, so each percentile falls among hundreds of ties. In
// MisleadingSubsample one value in 16, about 6 %, is 1e6: the high percentile lands on 1e6 while
// the low one and the median lie among the cosines.
INSTANTIATE_TEST_SUITE_P(
    Orders, LargeBand,
    testing::Values(LargeCase{"Scrambled",
                              [](std::size_t i) { return std::sin(i * 12.9898) * 43758.5; }},
                    LargeCase{"Ascending", [](std::size_t i) { return 0.1 * i; }},
                    LargeCase{"Descending", [](std::size_t i) { return -0.1 * i; }},
                    LargeCase{"FewValues", [](std::size_t i) { return double(i % 3); }},
                    // Every value the subsample takes is the largest: its brackets miss.
                    LargeCase{"MisleadingSubsample",
                              [](std::size_t i) { return i % 16 == 0 ? 1e6 : std::cos(i * 1.7); }}),
    [](const auto& info) { return info.param.name; });

} // namespace
