// The values of a sweep over one input: formed from the start, the end reached within rounding,
// and the texts that describe no sweep refused with their reason.

#include "study/InputSweep.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// One accepted sweep: the text as typed and the doubles it must give, in order and exact to the
// last bit.
struct ValuesCase {
    const char* name;
    const char* text;
    std::vector<double> values;
};

class SweepValues : public testing::TestWithParam<ValuesCase> {};

// Reads the text, then expands the sweep it gives. Both ASSERT lines must stay fatal: the first
// guards the dereference of a sweep that a refused text lacks, the second keeps the loop within
// both vectors.
TEST_P(SweepValues, AreTheStepsFromTheStart) {
    const InputSweepReading reading = readInputSweep(GetParam().text);
    ASSERT_TRUE(reading.sweep) << reading.refusal;
    const std::vector<double> values = sweepValues(*reading.sweep);
    ASSERT_EQ(values.size(), GetParam().values.size());
    // Bits are compared because == takes -0.0 and 0.0 as equal, which would let the
    // NegativeZeroStart row pass with its sign lost.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(values[i]),
                  std::bit_cast<std::uint64_t>(GetParam().values[i]))
            << "value " << i << ": " << values[i];
}

// An END that is no step is left out: 40:50:4 stops at 48, as 52 would pass 50. Where a step meets
// END within rounding, the value is END as typed, so the first row ends in 0.3 and not in
// 0.30000000000000004. A start of -0 must come back untouched, since -0 + 0 * 1 is +0.
INSTANTIATE_TEST_SUITE_P(
    Table, SweepValues,
    testing::Values(
        // 3 * 0.1 is 0.30000000000000004; accumulated, 0.1 + 0.1 + 0.1 is too.
        ValuesCase{"EndReachedWithinRounding", "emo=0:0.3:0.1", {0, 0.1, 0.2, 0.3}},
        // Accumulated, the eighth value would be 0.7999999999999999 and the end 0.9999999999999999.
        ValuesCase{"EachFormedFromTheStart",
                   "emo=0:1:0.1",
                   {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001,
                    0.7000000000000001, 0.8, 0.9, 1}},
        ValuesCase{"EndNotOnAStep", "lpt25=40:50:4", {40, 44, 48}},
        ValuesCase{"Downwards", "ltt4=1720:1719:-0.25", {1720, 1719.75, 1719.5, 1719.25, 1719}},
        ValuesCase{"OneValue", "eto=35:35:1", {35}},
        // The end lies within rounding of no step at all: the start is the one value.
        ValuesCase{"StepBeyondTheDistance", "emo=0.5:0.6:1e12", {0.5}},
        ValuesCase{"NegativeZeroStart", "emo=-0:0:1", {-0.0}},
        ValuesCase{"ExponentsAndSigns", "ltt2=-1e2:+1E2:1e2", {-100, 0, 100}},
        ValuesCase{"MostValues", "epn=0:0.999:0.001",
                   [] {
                       // The most values a sweep may have: 999 products from 0 to 998 * 0.001,
                       // then END, 1000 in all. OneValueTooMany below asks for one more.
                       std::vector<double> values;
                       for (int i = 0; i < 999; ++i)
                           values.push_back(i * 0.001);
                       // The last value is written as the END typed, not as the product 999 *
                       // 0.001.
                       values.push_back(0.999);
                       return values;
                   }()}),
    ByCaseName());

// One text that gives no sweep, with the whole message expected for it, compared word for word.
struct RefusalCase {
    const char* name;
    const char* text;
    const char* refusal;
};

class SweepRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(SweepRefusal, SaysWhy) {
    const InputSweepReading reading = readInputSweep(GetParam().text);
    // A refused text must leave the sweep empty as well as give its reason, since callers may test
    // either.
    EXPECT_FALSE(reading.sweep);
    EXPECT_EQ(reading.refusal, GetParam().refusal);
}

// A step of 0 is refused even where START equals END, though 35:35:1 above is one value; -0 counts
// as 0. In DistanceOverflows, END - START is 2e308, beyond the largest double (about 1.8e308), so
// its message names no count, unlike the row before it.
INSTANTIATE_TEST_SUITE_P(
    Table, SweepRefusal,
    testing::Values(
        RefusalCase{"NoEquals", "emo", "'emo' is not NAME=START:END:STEP"},
        RefusalCase{"TwoNumbers", "emo=0:1", "'emo=0:1' is not NAME=START:END:STEP"},
        RefusalCase{"FourNumbers", "emo=0:1:0.1:2", "'emo=0:1:0.1:2' is not NAME=START:END:STEP"},
        RefusalCase{"DecimalComma", "emo=0:1:0,1", "'emo=0:1:0,1' is not NAME=START:END:STEP"},
        RefusalCase{"NoNumberInput", "cmbCond=0:1:1",
                    "'cmbCond' is not a number input (orvan-study --list-inputs lists them)"},
        RefusalCase{"ZeroStep", "emo=0:1:0",
                    "'emo=0:1:0' has a STEP of 0; choose a step that leads to END."},
        RefusalCase{"NegativeZeroStepOnOneValue", "emo=1:1:-0",
                    "'emo=1:1:-0' has a STEP of 0; choose a step that leads to END."},
        RefusalCase{"StepAwayFromTheEnd", "emo=1:0:0.1",
                    "'emo=1:0:0.1' steps away from END; give STEP the sign of END - START."},
        RefusalCase{"OneValueTooMany", "emo=0:1:0.001",
                    "'emo=0:1:0.001' asks for 1001 values; at most 1000 are possible. Choose a "
                    "larger STEP."},
        RefusalCase{"DistanceOverflows", "ehpr=-1e308:1e308:1e306",
                    "'ehpr=-1e308:1e308:1e306' asks for too many values; at most 1000 are "
                    "possible. Choose a larger STEP."}),
    ByCaseName());

} // namespace
