/*
 * Maps study modes to and from text, and turns stored counts and ranges into loop inputs bounded
 * by the axis capacity.
 */
#include "engine/StudyAxes.h"

#include "engine/FloatFaults.h"

#include <cmath>

StudyMode studyModeFromText(std::string_view text) {
    if (text == "Mo")
        return StudyMode::Mach;
    if (text == "Alpha")
        return StudyMode::BypassRatio;
    if (text == "Both")
        return StudyMode::Both;
    return StudyMode::Unknown;
}

std::string_view studyModeText(StudyMode mode) {
    switch (mode) {
    case StudyMode::Mach:
        return "Mo";
    case StudyMode::BypassRatio:
        return "Alpha";
    case StudyMode::Both:
        return "Both";
    case StudyMode::Unknown:
        break;
    }
    return {};
}

int pointCount(double count) {
    // NaN compares false here without raising a floating-point flag, and so gives no points.
    if (!std::isgreaterequal(count, 1.0))
        return 0;
    // Capping before the cast keeps even infinity within the range of int.
    if (count >= kAxisCapacity)
        return kAxisCapacity;
    return static_cast<int>(count);
}

int fillAxis(AxisArray& axis, double start, double end, double step) {
    clearFloatFaults();
    double value = start;
    int stored = 0;
    // From 0 to 1 by 0.5 this stores 0, 0.5, 1 and 1.5; with a step of 0 only the capacity ends
    // the loop.
    while (stored < kAxisCapacity && std::islessequal(value, faultChecked(end + step))) {
        axis[stored++] = value;
        value = faultChecked(value + step);
    }
    return stored;
}

bool axisEndReachable(double start, double end) {
    // A range too wide for a double makes end - start infinite, which also yields false.
    return std::isfinite(end + (end - start) / kAxisCapacity);
}
