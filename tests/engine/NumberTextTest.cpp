#include "engine/NumberText.h"
#include "engine/EngineError.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Serves both the accepted and the rejected table; the rejected cases carry 0 as a filler, since
// their test never looks at the value.
struct ParseCase {
    const char* text;
    const char* separator;
    double value;
};

// The text, and whether it is read with the decimal comma: "0_comma_8_withDecimalComma".
std::string parseCaseName(const testing::TestParamInfo<ParseCase>& info) {
    // The string_view compares characters; two const char* compared with == would compare
    // addresses.
    const bool comma = std::string_view(info.param.separator) == ",";
    return nameOfText(info.param.text) + (comma ? "_withDecimalComma" : "");
}

class AcceptedNumberText : public testing::TestWithParam<ParseCase> {};

TEST_P(AcceptedNumberText, ReadsTheValue) {
    const ParseCase& c = GetParam();
    // Exact equality: the parser must reach the same double as the compiler does for the literal.
    EXPECT_EQ(parseFloatText(c.text, c.separator), c.value) << c.text;
}

// Blanks around the number, a leading plus and a missing digit on one side of the point are all
// accepted. A value too small for a double, 1e-400, reads as 0, whereas the too large 1e400 is in
// the rejected table.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedNumberText,
    testing::Values(ParseCase{"14.7", ".", 14.7}, ParseCase{"  0.8 ", ".", 0.8},
                    ParseCase{"-0.1", ".", -0.1}, ParseCase{"+2", ".", 2.0},
                    ParseCase{"1.", ".", 1.0}, ParseCase{".5", ".", 0.5},
                    ParseCase{"1E3", ".", 1000.0}, ParseCase{"2.5e-2", ".", 0.025},
                    ParseCase{"1e+2", ".", 100.0}, ParseCase{"0,8", ",", 0.8},
                    ParseCase{"18400", ",", 18400.0}, ParseCase{"1e-400", ".", 0.0},
                    ParseCase{"1.7976931348623157e308", ".", std::numeric_limits<double>::max()}),
    parseCaseName);

class RejectedNumberText : public testing::TestWithParam<ParseCase> {};

TEST_P(RejectedNumberText, ThrowsTheParserMessage) {
    const ParseCase& c = GetParam();
    try {
        parseFloatText(c.text, c.separator);
        // FAIL returns from the test, so text that is wrongly accepted cannot pass by simply not
        // throwing.
        FAIL() << "accepted " << c.text;
    } catch (const EngineError& e) {
        // The message quotes the text untrimmed: three blanks give "'   ' is not a valid floating
        // point value".
        EXPECT_EQ(std::string(e.what()),
                  std::string("'") + c.text + "' is not a valid floating point value");
    }
    EXPECT_FALSE(tryParseFloatText(c.text, c.separator).has_value());
}

// The separator is strict both ways: "0.8" fails under the comma and "0,8" under the point, and no
// grouping is read, so "1,000.5" fails too.
INSTANTIATE_TEST_SUITE_P(Table, RejectedNumberText,
                         testing::Values(ParseCase{"", ".", 0}, ParseCase{"   ", ".", 0},
                                         ParseCase{"abc", ".", 0}, ParseCase{"0.8", ",", 0},
                                         ParseCase{"0,8", ".", 0}, ParseCase{"1,000.5", ".", 0},
                                         ParseCase{"nan", ".", 0}, ParseCase{"inf", ".", 0},
                                         ParseCase{"0x10", ".", 0}, ParseCase{"1e", ".", 0},
                                         ParseCase{"1e+", ".", 0}, ParseCase{"--1", ".", 0},
                                         ParseCase{".", ".", 0}, ParseCase{"1.2.3", ".", 0},
                                         ParseCase{"1e400", ".", 0}, ParseCase{"2 3", ".", 0},
                                         ParseCase{"1.5x", ".", 0}),
                         parseCaseName);

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

class FixedText : public testing::TestWithParam<FormatCase> {};

// The value and the count of decimals: "32_dot_00138_to_4".
std::string fixedCaseName(const testing::TestParamInfo<FormatCase>& info) {
    return nameOfNumber(info.param.value) + "_to_" + std::to_string(info.param.decimals);
}

TEST_P(FixedText, HasExactlyTheDecimals) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatFixed(c.value, c.decimals, "."), c.text) << c.value;
}

// 0.03125 is exact in binary, so at four decimals it is a true tie: it goes away from zero to
// 0.0313, where half-to-even would give 0.0312. A negative that rounds to zero loses its sign, and
// 9.99996 carries into a new digit. 1e20 takes the exponent form whatever the decimals asked.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedText,
    testing::Values(FormatCase{32.00138, 4, "32.0014"}, FormatCase{0.8, 4, "0.8000"},
                    FormatCase{1.0051952, 6, "1.005195"}, FormatCase{993.9648, 1, "994.0"},
                    FormatCase{0, 4, "0.0000"}, FormatCase{-13.8414, 4, "-13.8414"},
                    FormatCase{-0.00004, 4, "0.0000"}, FormatCase{0.00005, 4, "0.0001"},
                    FormatCase{0.03125, 4, "0.0313"}, FormatCase{-0.03125, 4, "-0.0313"},
                    FormatCase{9.99996, 4, "10.0000"}, FormatCase{0.4, 0, "0"},
                    FormatCase{123456789012345678.0, 1, "123456789012345680.0"},
                    FormatCase{1e20, 4, "1E20"},
                    FormatCase{std::numeric_limits<double>::quiet_NaN(), 4, "NAN"},
                    FormatCase{std::numeric_limits<double>::infinity(), 4, "INF"},
                    FormatCase{-std::numeric_limits<double>::infinity(), 6, "-INF"}),
    fixedCaseName);

TEST(FixedText, UsesTheDecimalSeparator) {
    EXPECT_EQ(formatFixed(32.00138, 4, ","), "32,0014");
}

struct GeneralCase {
    double value;
    const char* text;
};

class GeneralText : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralText, IsShortestWithFifteenDigits) {
    EXPECT_EQ(formatGeneral(GetParam().value, "."), GetParam().text);
}

// 0.7 + 0.2 is 0.8999999999999999 as a double, which fifteen digits round to 0.9. The cases also
// bracket the change of notation: 0.00001 and 123456789012345 stay plain, 0.000001 and 1e15 take
// an exponent, written without a plus sign or padding.
INSTANTIATE_TEST_SUITE_P(Table, GeneralText,
                         testing::Values(GeneralCase{0.7, "0.7"}, GeneralCase{0.7 + 0.2, "0.9"},
                                         GeneralCase{1, "1"}, GeneralCase{0, "0"},
                                         GeneralCase{18400, "18400"},
                                         GeneralCase{1.4 / 99, "0.0141414141414141"},
                                         GeneralCase{0.8 / 99, "0.00808080808080808"},
                                         GeneralCase{0.30000000000000004, "0.3"},
                                         GeneralCase{-2.5, "-2.5"}, GeneralCase{0.00001, "0.00001"},
                                         GeneralCase{0.000001, "1E-6"},
                                         GeneralCase{1.5e20, "1.5E20"}, GeneralCase{1e15, "1E15"},
                                         GeneralCase{123456789012345.0, "123456789012345"},
                                         GeneralCase{-0.0000025, "-2.5E-6"}),
                         [](const auto& info) { return "of_" + nameOfNumber(info.param.value); });

TEST(GeneralText, UsesTheDecimalSeparator) {
    EXPECT_EQ(formatGeneral(0.05, ","), "0,05");
    EXPECT_EQ(formatGeneral(1.5e20, ","), "1,5E20");
}

// Rounded half away from zero by printf's %e of the value's digits, trailing zeros dropped.
TEST(GeneralText, RoundsToTheSignificantDigitsAsked) {
    EXPECT_EQ(formatSignificant(-0.123456789, 6, "."), "-0.123457");
    EXPECT_EQ(formatSignificant(2.0 / 3.0, 6, ","), "0,666667");
    EXPECT_EQ(formatSignificant(1.25, 6, "."), "1.25");
    // Rounding to six digits carries into a seventh place, and the result is still written out in
    // full, not as 1E6.
    EXPECT_EQ(formatSignificant(999999.6, 6, "."), "1000000");
    EXPECT_EQ(formatSignificant(0.0000012345678, 6, "."), "1.23457E-6");
    EXPECT_EQ(formatSignificant(0, 6, "."), "0");
    EXPECT_EQ(formatSignificant(0.7, 15, "."), formatGeneral(0.7, "."));
}

TEST(NumberTextRoundTrip, GeneralTextReadsBackWithinFifteenDigits) {
    for (double value : {0.7, 2.1, 0.05, 1.004, 1234.5678, 1e-7, 3.3e42}) {
        for (const char* separator : {".", ","}) {
            // Fifteen digits leave a relative error of at most half a unit in the last one, 5e-15
            // for a leading digit of 1, so the bound of 1e-14 has a factor of two to spare.
            const double back = parseFloatText(formatGeneral(value, separator), separator);
            EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
        }
    }
}

} // namespace

class RoundTripText : public testing::TestWithParam<GeneralCase> {};

TEST_P(RoundTripText, IsTheShortestThatReadsBack) {
    EXPECT_EQ(formatRoundTrip(GetParam().value, "."), GetParam().text);
}

// Unlike the fixed text, zero keeps its sign here. The digits run only as far as needed:
// 0.30000000000000004 takes seventeen, while the smallest subnormal is already singled out by
// 5E-324.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripText,
    testing::Values(GeneralCase{0.7, "0.7"}, GeneralCase{18400, "18400"}, GeneralCase{0, "0"},
                    GeneralCase{-0.0, "-0"}, GeneralCase{0.7000000000000001, "0.7000000000000001"},
                    GeneralCase{0.30000000000000004, "0.30000000000000004"},
                    GeneralCase{1.4 / 99, "0.01414141414141414"}, GeneralCase{0.00001, "0.00001"},
                    GeneralCase{-0.0000025, "-2.5E-6"}, GeneralCase{1e15, "1E15"},
                    GeneralCase{123456789012345.67, "123456789012345.67"},
                    GeneralCase{std::numeric_limits<double>::max(), "1.7976931348623157E308"},
                    GeneralCase{std::numeric_limits<double>::denorm_min(), "5E-324"}),
    [](const auto& info) { return "of_" + nameOfNumber(info.param.value); });

// Bit for bit, and so the sign of zero too.
bool sameBits(double a, double b) {
    // The operator == would call 0.0 and -0.0 equal.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(NumberTextRoundTrip, RoundTripTextReadsBackToTheSameDouble) {
    // The edges that random patterns would hardly hit: signed zero, the ends of the normal and
    // subnormal ranges, and the neighbours just below 1e15 and 0.00001, where the notation
    // changes.
    std::vector<double> values{-0.0,
                               0.1 + 0.2,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               std::nextafter(1e15, 0.0),
                               std::nextafter(0.00001, 0.0)};
    // The standard fixes this engine's sequence, so a failure repeats on any platform. Raw bit
    // patterns spread the values over all exponents; about one in 2048 is an infinity or NaN and
    // is dropped.
    std::mt19937_64 bits(20240611);
    while (values.size() < 20000) {
        const double value = std::bit_cast<double>(bits());
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (double value : values)
        for (const char* separator : {".", ","}) {
            const std::string text = formatRoundTrip(value, separator);
            const std::optional<double> back = tryParseFloatText(text, separator);
            // An empty result is tested before it is dereferenced, and ASSERT stops at the first
            // bad text instead of reporting thousands.
            ASSERT_TRUE(back && sameBits(*back, value)) << text;
        }
}
