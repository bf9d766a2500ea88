#pragma once

// The range a what-if slider sweeps an input over and the values its positions stand for. A
// position's value is rounded to the decimals the slider's step resolves, so that the text written
// into the input is short ("0.9734", not "0.97340000000000004") and calculates as it reads. The
// range keeps to the values the input's own check lets stand, so that a value kept on release is
// the value the study is drawn with.

#include <optional>
#include <string_view>

struct WhatIfRange {
    double low;
    double high;
};

// The values an input's check lets stand, from `lower` to `upper`; the lower bound itself is
// refused where `lowerOpen` (a station pressure of 0, a station temperature at absolute zero).
struct AcceptedValues {
    double lower;
    double upper;
    bool lowerOpen = false;
};

// By key, in the unit system given: a checked edit's bounds ("epn" 0 to 1, "ealpha" 0.3 to 2.1),
// the altitude's, and for a station the bounds the engine-data check puts on each station alone
// (pressures above 0 psia, temperatures above absolute zero as the model counts it). Nothing for
// an input whose value the window does not check (the ratios of specific heats, the specific
// heats, the heating value).
std::optional<AcceptedValues> acceptedValues(std::string_view key, bool metric);

// The part of a range that the input accepts: each end held at the bound it crosses, an end at an
// open bound one position's step inside it. Nothing when no part of the range is accepted.
std::optional<WhatIfRange> heldWithin(const WhatIfRange& range, const AcceptedValues& accepted);

// A slider's positions run from 0 to this.
inline constexpr int kWhatIfPositions = 1000;

// `fraction` of the value's size either side of it; around 0, from -1 to 1.
WhatIfRange rangeAround(double value, double fraction = 0.2);

// The value of a position (0 to kWhatIfPositions) of the range, rounded to the step's decimals;
// the ends are the range's own ends.
double valueAtPosition(const WhatIfRange& range, int position);

// The position nearest to a value, held within the slider's ends.
int positionOf(const WhatIfRange& range, double value);
