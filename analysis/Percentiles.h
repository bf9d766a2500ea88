#pragma once

#include <cstddef>
#include <span>

// Percentiles of a sample by linear interpolation between order statistics: with the n values
// sorted, x[0] <= ... <= x[n - 1], the p-percentile (0 <= p <= 1) is
//   x[j] + (h - j) (x[j + 1] - x[j]),  h = (n - 1) p,  j = floor(h),
// x[j] itself where h is whole (numpy's "linear", R's quantile type 7, Hyndman and Fan's
// definition 7). One value is every percentile of itself.

// The 2.5, 50 and 97.5 % percentiles: the median and the 95 % interval about it.
struct PercentileBand {
    double low, median, high;
};

inline constexpr double kLowPercentile = 0.025;
inline constexpr double kHighPercentile = 0.975;

// The band of `values`, which it reorders. All three are not-a-number for no values, and where
// any value is not finite: a figure that some sample leaves without a value has no band.
PercentileBand percentileBand(std::span<double> values);

// The band of the values among `values` that have one (are finite), which it reorders, and the
// share of `values` that have none, from 0 to 1 (0 for no values): what a figure is over the
// samples in which it has a value, and how often it has none.
struct ValueBand {
    PercentileBand band;
    double withoutValue;
};
ValueBand bandOfValues(std::span<double> values);
