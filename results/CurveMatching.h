#pragma once

#include <span>
#include <vector>

// Which curve of the study on screen each curve of a reference belongs with: the one drawn for
// the same parameter value (bypass ratio or Mach number), so that both take one colour. Axis
// values are sums of steps, so values within a few rounding errors of each other are the same
// value (0.7 + 0.2 is 0.8999999999999999, the 0.9 of an axis that starts there). -1 where no
// curve on screen has the reference curve's value.
std::vector<int> matchCurves(std::span<const double> referenceParameters,
                             std::span<const double> currentParameters);
