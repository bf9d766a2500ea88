/*
 * Maps slider positions to values of a range and back. valueAtPosition rounds what it returns, so
 * positionOf looks for the nearest position.
 */
#include "io/WhatIfRange.h"

#include <algorithm>
#include <cmath>

WhatIfRange rangeAround(double value, double fraction) {
    const double half = value == 0 ? 1 : std::abs(value) * fraction;
    return {value - half, value + half};
}

double valueAtPosition(const WhatIfRange& range, int position) {
    if (position <= 0)
        return range.low;
    if (position >= kWhatIfPositions)
        return range.high;
    const double step = (range.high - range.low) / kWhatIfPositions;
    const double raw = range.low + (range.high - range.low) * position / kWhatIfPositions;
    // An empty, reversed or non-finite range has no usable logarithm to take decimals from.
    if (!(step > 0) || !std::isfinite(step))
        return raw;
    // The first decimal at which neighbouring positions differ.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step))));
    // From 0.8 to 1.2 the step is 0.0004, which gives 4 decimals: position 433 reads 0.9732.
    const double scale = std::pow(10.0, decimals);
    return std::round(raw * scale) / scale;
}

int positionOf(const WhatIfRange& range, double value) {
    // Also true for a NaN end; an empty range would divide by zero below.
    if (!(range.high > range.low))
        return 0;
    const double share = (value - range.low) / (range.high - range.low);
    return std::clamp(int(std::lround(share * kWhatIfPositions)), 0, kWhatIfPositions);
}
