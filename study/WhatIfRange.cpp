/*
 * Builds the range a slider sweeps and converts between its positions and input values. A range
 * starts around a value, is cut to what the input's check accepts, and is then read by position.
 * Both conversions divide the range into kWhatIfPositions equal steps, so they must keep using the
 * same count.
 */
#include "study/WhatIfRange.h"

#include "engine/InputCatalogue.h"
#include "engine/InputChecks.h"
#include "engine/InputStage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 1.4 - 0.28 is 1.1199999999999999 in binary; an end shown to the user reads 1.12.
double toTwelveDigits(double x) {
    if (x == 0 || !std::isfinite(x))
        return x;
    // Decimals that leave twelve significant digits: 1.12 gets 11, 250 gets 9.
    const int decimals = 11 - int(std::floor(std::log10(std::abs(x))));
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        // For a tiny x the scale overflows to infinity, and x is returned unrounded.
        return std::isfinite(x * scale) ? std::round(x * scale) / scale : x;
    }
    const double scale = std::pow(10.0, -decimals);
    return std::round(x / scale) * scale;
}

} // namespace

std::optional<AcceptedValues> acceptedValues(std::string_view key, bool metric) {
    const StudyKey* input = findStudyKey(key);
    if (!input)
        return std::nullopt;
    if (input->station) {
        constexpr double kUnbounded = std::numeric_limits<double>::infinity();
        return AcceptedValues{
            *input->station == StationQuantity::Pressure ? 0 : absoluteZeroFahrenheit(metric),
            kUnbounded, true};
    }
    switch (input->check.kind) {
    case InputCheckKind::SingleValue:
        return AcceptedValues{input->check.bounds.lower, input->check.bounds.upper};
    case InputCheckKind::Altitude: {
        const ValueBounds altitude = altitudeBounds(metric);
        return AcceptedValues{altitude.lower, altitude.upper};
    }
    case InputCheckKind::None:
    case InputCheckKind::Range:
        break;
    }
    return std::nullopt;
}

std::optional<WhatIfRange> heldWithin(const WhatIfRange& range, const AcceptedValues& accepted) {
    const double high = std::min(range.high, accepted.upper);
    double low = std::max(range.low, accepted.lower);
    // An open bound cannot be an end itself: a pressure range of 0 to 20 starts at 0.02 instead.
    if (accepted.lowerOpen && low <= accepted.lower)
        low = toTwelveDigits(accepted.lower + (high - accepted.lower) / kWhatIfPositions);
    // Written as a negation so that a NaN end is refused too.
    if (!(high > low))
        return std::nullopt;
    return WhatIfRange{low, high};
}

WhatIfRange rangeAround(double value, double fraction) {
    // A fraction of 0 would leave no width, hence the fixed 1.
    const double half = value == 0 ? 1 : std::abs(value) * fraction;
    return {toTwelveDigits(value - half), toTwelveDigits(value + half)};
}

double valueAtPosition(const WhatIfRange& range, int position) {
    if (position <= 0)
        return range.low;
    // The ends skip the rounding below, which could move them outside the range.
    if (position >= kWhatIfPositions)
        return range.high;
    const double step = (range.high - range.low) / kWhatIfPositions;
    const double raw = range.low + (range.high - range.low) * position / kWhatIfPositions;
    if (!(step > 0) || !std::isfinite(step))
        return raw;
    // The first decimal at which neighbouring positions differ.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step))));
    const double scale = std::pow(10.0, decimals);
    return std::round(raw * scale) / scale;
}

int positionOf(const WhatIfRange& range, double value) {
    // An empty range would divide by zero below.
    if (!(range.high > range.low))
        return 0;
    const double share = (value - range.low) / (range.high - range.low);
    return std::clamp(int(std::lround(share * kWhatIfPositions)), 0, kWhatIfPositions);
}
