#pragma once

// The range a what-if slider sweeps an input over and the values its positions stand for. A
// position's value is rounded to the decimals the slider's step resolves, so that the text written
// into the input is short ("0.9734", not "0.97340000000000004") and calculates as it reads.

struct WhatIfRange {
    double low;
    double high;
};

// A slider's positions run from 0 to this.
inline constexpr int kWhatIfPositions = 1000;

// `fraction` of the value's size either side of it; around 0, from -1 to 1.
WhatIfRange rangeAround(double value, double fraction = 0.2);

// The value of a position (0 to kWhatIfPositions) of the range, rounded to the step's decimals;
// the ends are the range's own ends.
double valueAtPosition(const WhatIfRange& range, int position);

// The position nearest to a value, held within the slider's ends.
int positionOf(const WhatIfRange& range, double value);
