#pragma once

// A reference figure quoted to n significant digits must agree within half a unit of its last
// digit: a relative tolerance of 5 x 10^-n.

#include <gtest/gtest.h>

#include <cmath>

inline void expectSignificantDigits(double actual, double expected, int digits, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 5 * std::pow(10.0, -digits)) << what;
}

inline void expectFiveDigits(double actual, double expected, const char* what) {
    expectSignificantDigits(actual, expected, 5, what);
}

inline void expectSixDigits(double actual, double expected, const char* what) {
    expectSignificantDigits(actual, expected, 6, what);
}
