#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

// Bit for bit, except that any not-a-number equals any other: the CSV writes every one "nan".
inline testing::AssertionResult sameDouble(double expected, double actual) {
    if (std::isnan(expected) && std::isnan(actual))
        return testing::AssertionSuccess();
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hexfloat << actual << " is not " << expected;
}
