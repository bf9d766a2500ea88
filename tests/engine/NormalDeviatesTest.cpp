// The counter-based normal deviates: the generator against its published answers, the inverse
// normal against the quantiles, and the deviates of a fixed seed as they must stay.

#include "engine/NormalDeviates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

struct PhiloxCase {
    const char* name;
    PhiloxCounter counter;
    PhiloxKey key;
    PhiloxCounter expected;
};

class Philox : public testing::TestWithParam<PhiloxCase> {};

TEST_P(Philox, GivesThePublishedAnswer) {
    EXPECT_EQ(philox4x32(GetParam().counter, GetParam().key), GetParam().expected);
}

// The known answers of Philox4x32-10 distributed with the Random123 library (tests/kat_vectors).
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, Philox,
    testing::Values(
        PhiloxCase{"Zeros", {0, 0, 0, 0}, {0, 0}, {0x6627e8d5, 0xe169c58d, 0xbc57ac4c, 0x9b00dbd8}},
        PhiloxCase{"Ones",
                   {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
                   {0xffffffff, 0xffffffff},
                   {0x408f276d, 0x41c83b0e, 0xa20bc7c6, 0x6d5451fd}},
        PhiloxCase{"DigitsOfPi",
                   {0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344},
                   {0xa4093822, 0x299f31d0},
                   {0xd16cfe09, 0x94fdcceb, 0x5001e420, 0x24126ea1}}),
    [](const auto& info) { return info.param.name; });

struct QuantileCase {
    const char* name;
    double p;
    double quantile;
};

class InverseNormal : public testing::TestWithParam<QuantileCase> {};

TEST_P(InverseNormal, GivesTheQuantileTo15Digits) {
    const double expected = GetParam().quantile;
    EXPECT_NEAR(inverseNormal(GetParam().p), expected, 1e-15 * std::fabs(expected) + 1e-300);
}

// The quantiles from mpmath at 50 digits, the root x of ncdf(x) = p, rounded to 17 digits. 2^-54 is
// near the smallest uniform a sample draws.
INSTANTIATE_TEST_SUITE_P(Quantiles, InverseNormal,
                         testing::Values(QuantileCase{"Half", 0.5, 0.0},
                                         QuantileCase{"Central", 0.3, -0.52440051270804078},
                                         QuantileCase{"UpperOf95", 0.975, 1.9599639845400542},
                                         QuantileCase{"UpperOf99", 0.995, 2.5758293035489008},
                                         QuantileCase{"Tail", 0.999, 3.0902323061678135},
                                         QuantileCase{"FarTail", 1e-10, -6.3613409024040562},
                                         QuantileCase{"FarTail20", 1e-20, -9.2623400897984076},
                                         QuantileCase{"SmallestUniform", 0x1p-54,
                                                      -8.2923610758135955},
                                         QuantileCase{"Extreme", 1e-100, -21.273453560965324}),
                         [](const auto& info) { return info.param.name; });

TEST(InverseNormal, IsOddAboutTheMedian) {
    // Probabilities whose complement is exact, in both regions of the algorithm.
    for (double p : {0.0625, 0.125, 0.25, 0.375, 0.4375})
        EXPECT_EQ(inverseNormal(p), -inverseNormal(1 - p)) << p;
}

struct UniformCase {
    const char* name;
    std::uint64_t bits;
    double uniform;
};

class UniformOfBits : public testing::TestWithParam<UniformCase> {};

TEST_P(UniformOfBits, LiesInsideTheUnitIntervalWithAFiniteDeviate) {
    const double u = uniformOfBits(GetParam().bits);
    EXPECT_EQ(u, GetParam().uniform);
    EXPECT_GT(u, 0);
    EXPECT_LT(u, 1);
    EXPECT_TRUE(std::isfinite(inverseNormal(u)));
}

// (k + 0.5) / 2^53 as a double: exact for the lowest k; for k >= 2^52, k + 0.5 rounds to an even
// whole number, so that the highest k, 2^53 - 1, rounded to 2^53 and a uniform of 1.
INSTANTIATE_TEST_SUITE_P(
    Ends, UniformOfBits,
    testing::Values(UniformCase{"Lowest", 0, 0x1p-54}, UniformCase{"Second", 1, 0x3p-54},
                    UniformCase{"Middle", std::uint64_t{1} << 52, 0.5},
                    UniformCase{"BelowHighest", (std::uint64_t{1} << 53) - 2, 1 - 0x1p-52},
                    UniformCase{"Highest", (std::uint64_t{1} << 53) - 1, 1 - 0x1p-53}),
    [](const auto& info) { return info.param.name; });

TEST(NormalDeviate, DrawsItsFirstDeviatesAsRecorded) {
    // Recorded when the generator was written (seed 20270102, samples 0 to 2, inputs 0 and 1),
    // and the same doubles from Python's statistics.NormalDist().inv_cdf, another AS 241, of the
    // uniforms: they must never change, or a seed quoted with a result means other numbers.
    constexpr double kRecorded[3][2] = {
        {-0.80192773665284445, -0.39450111712023905},
        {-0.69979942565079423, -0.29561914510435106},
        {0.87290959872973972, -1.3835776937797448},
    };
    for (std::uint64_t sample = 0; sample < 3; ++sample)
        for (std::uint32_t input = 0; input < 2; ++input)
            EXPECT_EQ(normalDeviate(20270102, sample, input), kRecorded[sample][input])
                << sample << ", " << input;
}

TEST(NormalDeviate, DependsOnEveryPartOfTheCounter) {
    const double base = normalDeviate(7, 11, 3);
    EXPECT_NE(normalDeviate(8, 11, 3), base);
    EXPECT_NE(normalDeviate(7, 12, 3), base);
    EXPECT_NE(normalDeviate(7, 11, 4), base);
    // The high words of seed and sample count too.
    EXPECT_NE(normalDeviate(7 + (std::uint64_t{1} << 32), 11, 3), base);
    EXPECT_NE(normalDeviate(7, 11 + (std::uint64_t{1} << 32), 3), base);
}

TEST(NormalDeviate, HasTheMomentsOfAStandardNormal) {
    // 10^5 deviates: the standard errors of the mean, variance, skewness and excess kurtosis are
    // 0.0032, 0.0045, 0.0077 and 0.015; the bounds are about four of them.
    constexpr int kCount = 100000;
    double sum = 0, sum2 = 0, sum3 = 0, sum4 = 0;
    int below = 0;
    for (int i = 0; i < kCount; ++i) {
        const double z = normalDeviate(1, static_cast<std::uint64_t>(i), 5);
        sum += z, sum2 += z * z, sum3 += z * z * z, sum4 += z * z * z * z;
        below += z < -kHalfWidth95;
    }
    const double mean = sum / kCount;
    const double variance = sum2 / kCount - mean * mean;
    EXPECT_NEAR(mean, 0, 0.013);
    EXPECT_NEAR(variance, 1, 0.018);
    EXPECT_NEAR(sum3 / kCount, 0, 0.03);
    EXPECT_NEAR(sum4 / kCount - 3, 0, 0.06);
    // 2.5 % below the lower end of the 95 % interval; the standard error is 0.05 %.
    EXPECT_NEAR(below / double(kCount), 0.025, 0.002);
}

TEST(DrawnValue, ScalesTheDeviateByTheHalfWidth) {
    EXPECT_EQ(drawnValue(100, kHalfWidth95, 1.5), 101.5);
    EXPECT_EQ(drawnValue(100, 2 * kHalfWidth95, -1), 98);
    // No uncertainty leaves the reading as it is, -0 included.
    EXPECT_TRUE(std::signbit(drawnValue(-0.0, 0, 1.5)));
}

} // namespace
