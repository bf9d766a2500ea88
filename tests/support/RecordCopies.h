#pragma once

// Whole analysis records, copied and compared byte for byte: a test that a path changed nothing,
// or the same as another path, then sees every member at once. Copies are made with memcpy, so
// that even the padding agrees.

#include "engine/AnalysisState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

inline std::unique_ptr<AnalysisState> cloneOf(const AnalysisState& s) {
    auto copy = std::make_unique<AnalysisState>();
    std::memcpy(static_cast<void*>(copy.get()), &s, sizeof s);
    return copy;
}

// On a difference, names the first byte that differs (offsetof tells the member).
inline testing::AssertionResult sameBytes(const AnalysisState& a, const AnalysisState& b) {
    const auto* left = reinterpret_cast<const unsigned char*>(&a);
    const auto* right = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(AnalysisState); ++i)
        if (left[i] != right[i])
            return testing::AssertionFailure()
                   << "the records differ first at byte " << i << " of " << sizeof(AnalysisState);
    return testing::AssertionSuccess();
}
