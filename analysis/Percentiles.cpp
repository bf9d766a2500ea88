#include "analysis/Percentiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

PercentileBand selectedBand(std::span<double> values) {
    const OrderPosition low = orderPosition(values.size(), kLowPercentile);
    const OrderPosition median = orderPosition(values.size(), 0.5);
    const OrderPosition high = orderPosition(values.size(), kHighPercentile);
    return {selectedPercentile(values, 0, low), selectedPercentile(values, low.j, median),
            selectedPercentile(values, median.j, high)};
}

// Fewer values than this are selected among directly; more are first narrowed by brackets.
constexpr std::size_t kBracketedFrom = 2048;
// Every 16th value makes the subsample whose order statistics bracket the wanted ones.
constexpr std::size_t kSubsampleStride = 16;

// The values within [lower, upper], and how many lie below lower.
struct Bracket {
    double lower, upper;
    std::size_t below = 0;
    std::span<double> within = {};
};

// A bracket about the p-percentile from the sorted subsample: three standard deviations of the
// subsample's rank of it, and two ranks more, on either side; open where it reaches an end.
Bracket bracketAbout(const std::vector<double>& subsample, double p) {
    const double m = static_cast<double>(subsample.size());
    const double centre = (m - 1) * p;
    const double spread = 3 * std::sqrt(m * p * (1 - p)) + 2;
    const double first = std::floor(centre - spread), last = std::ceil(centre + spread);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return {first < 0 ? -kInfinity : subsample[static_cast<std::size_t>(first)],
            last >= m ? kInfinity : subsample[static_cast<std::size_t>(last)]};
}

// The percentile at `at` from its bracket, where the bracket holds the order statistics it
// needs; none otherwise.
std::optional<double> bracketedPercentile(Bracket& bracket, OrderPosition at) {
    const std::size_t needed = at.j + (at.fraction == 0 ? 0 : 1);
    if (at.j < bracket.below || needed >= bracket.below + bracket.within.size())
        return std::nullopt;
    return selectedPercentile(bracket.within, 0, {at.j - bracket.below, at.fraction});
}

// The band by brackets, as Floyd and Rivest's selection narrows its search: the order statistics
// of a regular subsample bracket each percentile; one pass counts the values below each bracket
// and gathers those within it, and a selection among the few gathered gives the percentile.
// Exact whatever the values: in the sorted values those below a bracket come first, then those
// within it. Where a bracket does not hold its statistics, which the spread makes rare, the whole
// is selected.
PercentileBand bracketedBand(std::span<double> values) {
    std::vector<double> subsample;
    for (std::size_t i = 0; i < values.size(); i += kSubsampleStride)
        subsample.push_back(values[i]);
    std::sort(subsample.begin(), subsample.end());
    const std::array<double, 3> levels = {kLowPercentile, 0.5, kHighPercentile};
    // Room for every value in each bracket, so that the pass stores each value in each and only
    // moves on where it belongs: no branch for the processor to mispredict.
    thread_local std::vector<double> gathered;
    gathered.resize(levels.size() * values.size());
    std::array<Bracket, 3> brackets;
    std::array<std::size_t, 3> counts{};
    for (std::size_t b = 0; b < levels.size(); ++b)
        brackets[b] = bracketAbout(subsample, levels[b]);
    for (double v : values)
        for (std::size_t b = 0; b < levels.size(); ++b) {
            Bracket& bracket = brackets[b];
            bracket.below += v < bracket.lower;
            gathered[b * values.size() + counts[b]] = v;
            counts[b] += (v >= bracket.lower) & (v <= bracket.upper);
        }
    for (std::size_t b = 0; b < levels.size(); ++b)
        brackets[b].within = std::span(gathered).subspan(b * values.size(), counts[b]);
    std::array<double, 3> band{};
    for (std::size_t b = 0; b < levels.size(); ++b) {
        const std::optional<double> found =
            bracketedPercentile(brackets[b], orderPosition(values.size(), levels[b]));
        if (!found)
            return selectedBand(values);
        band[b] = *found;
    }
    return {band[0], band[1], band[2]};
}

} // namespace

PercentileBand percentileBand(std::span<double> values) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    if (values.empty() ||
        !std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return {kNone, kNone, kNone};
    return values.size() < kBracketedFrom ? selectedBand(values) : bracketedBand(values);
}

ValueBand bandOfValues(std::span<double> values) {
    const auto end =
        std::partition(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    const auto withValue = static_cast<std::size_t>(end - values.begin());
    const double without =
        values.empty() ? 0 : static_cast<double>(values.size() - withValue) / values.size();
    return {percentileBand(values.first(withValue)), without};
}
