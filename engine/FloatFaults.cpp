#include "engine/FloatFaults.h"

#include "engine/EngineError.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void clearFloatFaults() {
    std::feclearexcept(kFaultFlags);
}

bool floatFaultRaised() {
    return std::fetestexcept(kFaultFlags) != 0;
}

void throwOnFloatFault() {
    const int raised = std::fetestexcept(kFaultFlags);
    if (raised == 0)
        return;
    std::feclearexcept(kFaultFlags);
    // An infinity from a division by zero or an overflow can turn into an invalid operation
    // later in the same expression, never the other way round: the first fault wins.
    if (raised & FE_DIVBYZERO)
        throw EngineError(EngineFailure::FloatingPointFault, "Floating point division by zero");
    if (raised & FE_OVERFLOW)
        throw EngineError(EngineFailure::FloatingPointFault, "Floating point overflow");
    throw EngineError(EngineFailure::FloatingPointFault, "Invalid floating point operation");
}

double faultChecked(double value) {
    throwOnFloatFault();
    return value;
}

double quietSqrt(double x) {
    if (std::isless(x, 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::sqrt(x);
}

double capAtOne(double x) {
    return std::isgreater(x, 1.0) ? 1.0 : x;
}
