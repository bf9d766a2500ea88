// The what-if slider's range and the values of its positions: ends short to read and kept
// exactly, the value the range was made around at its middle, every position's value short to
// write and read back to its own position, in ascending order; the range held within what the
// input's own check lets stand, so that either end survives the check.

#include "study/WhatIfRange.h"
#include "engine/InputChecks.h"
#include "engine/NumberText.h"
#include "engine/StationChecks.h"

#include <gtest/gtest.h>

#include <limits>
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

// Whether the checks that guard an input let the value stand: a checked edit's exit check, the
// altitude's, or for a station the engine-data check of the measured engine with that station
// changed. Inputs the window does not check let any value stand.
bool checksKeep(const std::string& key, double value, bool metric) {
    const std::string text = formatRoundTrip(value, ".");
    if (const SingleValueRule* rule = singleValueRule(key))
        return !checkSingleValue(text, ".", rule->bounds, rule->replacement);
    if (key == "eto")
        return !checkAltitude(text, ".", metric);
    StationValues values = EngineData().values;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        if (kStations[i].key == key) {
            values[i] = value;
            return checkStations(values, ComponentConstants{.metric = metric}).accepted();
        }
    return true;
}

struct AcceptedCase {
    const char* name;
    const char* key;
    bool metric;
    double value; // the input's value when picked
    double low;   // the range the slider opens with
    double high;
};

class AcceptedRanges : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedRanges, OpenWithinWhatTheChecksKeep) {
    const AcceptedCase& c = GetParam();
    const std::optional<AcceptedValues> accepted = acceptedValues(c.key, c.metric);
    const WhatIfRange around = rangeAround(c.value);
    const WhatIfRange range = accepted ? heldWithin(around, *accepted).value() : around;
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);
    for (int position : {0, kWhatIfPositions / 2, kWhatIfPositions})
        EXPECT_TRUE(checksKeep(c.key, valueAtPosition(range, position), c.metric)) << position;
}

// The checked edits at values the checks accept, held at an upper bound of 1 (Pn 0.99 would
// reach 1.188), at the lower bound of the altitude and of the Mach number, and in either unit
// system; inputs without bounds keep ±20 %.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedRanges,
    testing::Values(AcceptedCase{"CoreNozzle", "epn", false, 0.99, 0.792, 1},
                    AcceptedCase{"BurnerEfficiency", "eettab", false, 0.99, 0.792, 1},
                    AcceptedCase{"Diffuser", "epd", false, 0.99, 0.792, 1},
                    AcceptedCase{"FanNozzle", "epfn", false, 0.99, 0.792, 1},
                    AcceptedCase{"MechanicalEfficiency", "eettam", false, 0.99, 0.792, 1},
                    AcceptedCase{"MachNumber", "emo", false, 0.9, 0.72, 1},
                    AcceptedCase{"MachNumberAtRest", "emo", false, 0, 0, 1},
                    AcceptedCase{"BypassRatio", "ealpha", false, 2, 1.6, 2.1},
                    AcceptedCase{"BypassRatioLow", "ealpha", false, 0.3, 0.3, 0.36},
                    AcceptedCase{"AltitudeSeaLevel", "eto", false, 0, 0, 1},
                    AcceptedCase{"AltitudeKft", "eto", false, 160, 128, 180},
                    AcceptedCase{"AltitudeKm", "eto", true, 50, 40, 55},
                    AcceptedCase{"GamaCUnchecked", "egamac", false, 1.4, 1.12, 1.68},
                    AcceptedCase{"HeatingValueUnchecked", "ehpr", true, 42800, 34240, 51360},
                    AcceptedCase{"StationPressure", "lpt25", false, 60, 48, 72},
                    AcceptedCase{"StationTemperature", "ltt4", true, 1720, 1376, 2064}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

// Every station's range around the measured engine's value keeps the engine-data check true at
// both ends, in both unit systems.
TEST(WhatIfRange, EveryStationRangeKeepsTheEngineDataCheck) {
    for (bool metric : {false, true})
        for (const Station& station : kStations) {
            const std::string key(station.key);
            const std::optional<AcceptedValues> accepted = acceptedValues(key, metric);
            ASSERT_TRUE(accepted) << key;
            const std::optional<WhatIfRange> range =
                heldWithin(rangeAround(station.measured), *accepted);
            ASSERT_TRUE(range) << key;
            EXPECT_TRUE(checksKeep(key, range->low, metric)) << key << " " << metric;
            EXPECT_TRUE(checksKeep(key, range->high, metric)) << key << " " << metric;
        }
}

struct HeldCase {
    const char* name;
    WhatIfRange typed;
    AcceptedValues accepted;
    std::optional<WhatIfRange> held;
};

class HeldRanges : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldRanges, EndsAreHeldAtTheBoundsTheyCross) {
    const HeldCase& c = GetParam();
    const std::optional<WhatIfRange> held = heldWithin(c.typed, c.accepted);
    ASSERT_EQ(held.has_value(), c.held.has_value());
    if (held) {
        EXPECT_EQ(held->low, c.held->low);
        EXPECT_EQ(held->high, c.held->high);
    }
}

constexpr double kNoUpper = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, HeldRanges,
    testing::Values(
        HeldCase{"Within", {0.2, 0.8}, {0, 1}, WhatIfRange{0.2, 0.8}},
        HeldCase{"BothEndsBeyond", {-0.5, 1.5}, {0, 1}, WhatIfRange{0, 1}},
        HeldCase{"AtTheBounds", {0, 1}, {0, 1}, WhatIfRange{0, 1}},
        // A pressure of 0 is refused: the low end one step of 72 / 1000 inside.
        HeldCase{"OpenLowerBound", {-10, 72}, {0, kNoUpper, true}, WhatIfRange{0.072, 72}},
        HeldCase{"OpenBoundNotReached", {10, 72}, {0, kNoUpper, true}, WhatIfRange{10, 72}},
        HeldCase{"AllAbove", {1.2, 1.8}, {0, 1}, std::nullopt},
        HeldCase{"AllBelowAnOpenBound", {-5, 0}, {0, kNoUpper, true}, std::nullopt},
        HeldCase{"OnlyTheBound", {-1, 0}, {0, 1}, std::nullopt}),
    [](const testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

} // namespace
