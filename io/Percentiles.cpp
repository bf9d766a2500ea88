#include "io/Percentiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where the p-percentile of n values lies: between order statistics j and j + 1, `fraction` of
// the way.
struct OrderPosition {
    std::size_t j;
    double fraction;
};

OrderPosition orderPosition(std::size_t n, double p) {
    const double h = static_cast<double>(n - 1) * p;
    const double j = std::floor(h);
    return {static_cast<std::size_t>(j), h - j};
}

// The percentile at `at` by selection among values[from, n), all of them at or above the order
// statistics before `from`, which are in place already; leaves statistic j in place, so that a
// higher percentile can start there.
double selectedPercentile(std::span<double> values, std::size_t from, OrderPosition at) {
    std::nth_element(values.begin() + from, values.begin() + at.j, values.end());
    const double lower = values[at.j];
    if (at.fraction == 0)
        return lower;
    // Statistic j + 1 is the least of the values after statistic j.
    const double upper = *std::min_element(values.begin() + at.j + 1, values.end());
    return lower + at.fraction * (upper - lower);
}

} // namespace

PercentileBand percentileBand(std::span<double> values) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    if (values.empty() ||
        !std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return {kNone, kNone, kNone};
    const OrderPosition low = orderPosition(values.size(), kLowPercentile);
    const OrderPosition median = orderPosition(values.size(), 0.5);
    const OrderPosition high = orderPosition(values.size(), kHighPercentile);
    return {selectedPercentile(values, 0, low), selectedPercentile(values, low.j, median),
            selectedPercentile(values, median.j, high)};
}
