#pragma once

#include "engine/AnalysisState.h"

#include <string_view>

// What a study sweeps, from the text of the study-mode box (compared exactly, with case).
enum class StudyMode {
    Mach,        // "Mo": loop 1 bypass ratios, loop 2 Mach numbers, with a sweep over Mach
    BypassRatio, // "Alpha": loop 1 Mach numbers, loop 2 bypass ratios, with a sweep over alpha
    Both,        // "Both": loop 1 bypass ratios, loop 2 Mach numbers, no sweep
    Unknown,     // any other text: nothing is evaluated
};

StudyMode studyModeFromText(std::string_view text);

// Whether a study of the mode has a grid (every mode but Unknown) and a sweep (Mo and Alpha).
constexpr bool hasGrid(StudyMode mode) {
    return mode != StudyMode::Unknown;
}
constexpr bool hasSweep(StudyMode mode) {
    return mode == StudyMode::Mach || mode == StudyMode::BypassRatio;
}
// The box's text of a mode; empty for Unknown.
std::string_view studyModeText(StudyMode mode);

// Points of a loop from its stored count: truncated toward zero, never rounded; no points for a
// count below one, and never more than the axis capacity.
int pointCount(double count);

// Fills an axis with start, start + step, ... while the value stays at or below end + step
// (formed afresh in each test), at most the axis capacity; returns how many values it stored.
// With exact arithmetic that is one value past the end.
int fillAxis(AxisArray& axis, double start, double end, double step);

// Whether an axis from start can be filled up to end at all: fillAxis compares each value with
// end + step, and every step that keeps the axis within its capacity is above a hundredth of the
// range, so an end that overflows with that hundredth added overflows with any such step.
bool axisEndReachable(double start, double end);
