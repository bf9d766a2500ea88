// The what-if slider's range and the values of its positions: ends short to read and kept
// exactly, the value the range was made around at its middle, every position's value short to
// write and read back to its own position, in ascending order.

#include "io/WhatIfRange.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RangeCase {
    const char* name;
    double value;
    double low;
    double high;
    std::size_t longestText; // characters of the longest position's text
};

class WhatIfRangeCases : public testing::TestWithParam<RangeCase> {};

TEST_P(WhatIfRangeCases, PositionsReadShortAndInOrder) {
    const RangeCase& c = GetParam();
    const WhatIfRange range = rangeAround(c.value);
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);
    EXPECT_EQ(valueAtPosition(range, 0), range.low);
    EXPECT_EQ(valueAtPosition(range, kWhatIfPositions), range.high);
    EXPECT_DOUBLE_EQ(valueAtPosition(range, kWhatIfPositions / 2), c.value);

    double previous = valueAtPosition(range, 0);
    for (int position = 1; position < kWhatIfPositions; ++position) {
        const double value = valueAtPosition(range, position);
        EXPECT_GT(value, previous) << position;
        EXPECT_EQ(positionOf(range, value), position);
        EXPECT_LE(formatRoundTrip(value, ".").size(), c.longestText) << value;
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, WhatIfRangeCases,
                         testing::Values(RangeCase{"NozzlePressureRatio", 0.99, 0.792, 1.188, 6},
                                         RangeCase{"RatioOfSpecificHeats", 1.4, 1.12, 1.68, 6},
                                         RangeCase{"AltitudeKft", 30, 24, 36, 5},
                                         RangeCase{"StationTemperature", 1720, 1376, 2064, 6},
                                         RangeCase{"Zero", 0, -1, 1, 6},
                                         RangeCase{"Negative", -40, -48, -32, 6}),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return info.param.name;
                         });

TEST(WhatIfRange, PositionsBeyondTheEndsAreHeldAtThem) {
    const WhatIfRange range{2, 3};
    EXPECT_EQ(positionOf(range, 1), 0);
    EXPECT_EQ(positionOf(range, 4), kWhatIfPositions);
    EXPECT_EQ(valueAtPosition(range, -5), 2);
    EXPECT_EQ(valueAtPosition(range, kWhatIfPositions + 5), 3);
    EXPECT_EQ(positionOf(WhatIfRange{1, 1}, 1), 0); // an empty range has one place
}

} // namespace
