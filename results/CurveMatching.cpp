#include "results/CurveMatching.h"

#include <algorithm>
#include <cmath>

namespace {

// A few hundred rounding errors of the larger value: far below any step an axis can take.
bool sameParameter(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

std::vector<int> matchCurves(std::span<const double> referenceParameters,
                             std::span<const double> currentParameters) {
    std::vector<int> matches;
    matches.reserve(referenceParameters.size());
    for (double reference : referenceParameters) {
        const auto match =
            std::find_if(currentParameters.begin(), currentParameters.end(),
                         [reference](double current) { return sameParameter(reference, current); });
        matches.push_back(match == currentParameters.end()
                              ? -1
                              : int(std::distance(currentParameters.begin(), match)));
    }
    return matches;
}
