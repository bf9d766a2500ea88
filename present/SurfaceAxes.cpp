#include "present/SurfaceAxes.h"

#include "present/AxisLabels.h"
#include "present/SurfaceData.h"

#include <algorithm>
#include <cmath>

namespace {

// The decimals of the axes' labels: 1 across and into the depth, 2 upwards.
constexpr int kVariableDecimals = 1;
constexpr int kValueDecimals = 2;
// Qt's axis divides into 5 by default, which a round step is chosen near.
constexpr int kUsualIntervals = 5;
constexpr int kLeastIntervals = 3;
constexpr int kMostIntervals = 10;
// How near a label's value must lie to the value written, in units of its last decimal.
constexpr double kExactness = 1e-6;

bool isWholeNumber(double value) {
    return std::abs(value - std::round(value)) < kExactness;
}

bool isRoundStep(double step) {
    return std::abs(niceStep(step) - step) <= step * kExactness;
}

// The interval count whose labels, at `low` and every step from it, all read exactly with
// `decimals`.
int exactIntervals(double low, double high, int decimals) {
    const double unit = std::pow(10.0, -decimals);
    if (!isWholeNumber(low / unit))
        return kUsualIntervals;
    int best = 0;
    auto better = [high, low](int count, int than) {
        const bool round = isRoundStep((high - low) / count);
        const bool thanRound = isRoundStep((high - low) / than);
        if (round != thanRound)
            return round;
        return std::abs(count - kUsualIntervals) < std::abs(than - kUsualIntervals);
    };
    for (int count = kLeastIntervals; count <= kMostIntervals; ++count)
        if (isWholeNumber((high - low) / count / unit) && (best == 0 || better(count, best)))
            best = count;
    return best == 0 ? kUsualIntervals : best;
}

SurfaceAxis variableAxis(const QString& title, double low, double high) {
    if (!(high > low))
        high = low + 1;
    return {title, low, high, exactIntervals(low, high, kVariableDecimals), kVariableDecimals};
}

} // namespace

SurfaceAxes surfaceAxes(const SurfaceData& data, const SurfaceData* reference) {
    double low = data.rangeZLow, high = data.rangeZHigh;
    if (reference && reference->spansASurface()) {
        low = std::min(low, reference->rangeZLow);
        high = std::max(high, reference->rangeZHigh);
    }
    const double leastStep = std::pow(10.0, -kValueDecimals);
    const RoundRange value = roundRangeAround(low, high, kUsualIntervals, leastStep);
    return {variableAxis(QStringLiteral("Mo"), data.rangeXLow, data.rangeXHigh),
            variableAxis(QStringLiteral("Alpha"), data.rangeYLow, data.rangeYHigh),
            {data.valueTitle, value.low, value.high, value.intervals, kValueDecimals}};
}
