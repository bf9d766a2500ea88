#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/DesignPointFigures.h"
#include "results/NumberTable.h"

#include <span>
#include <string>
#include <string_view>

// The results of the last Calculate as tables of figures, with captions in the unit system of
// the record. `mode` is the study mode that Calculate ran: it decides which axis is loop 1. Only
// the points that Calculate evaluated are written: K = trunc(loop1count), L = trunc(loop2count).

// Where a point of the sweep or the grid lies.
struct PointCoordinates {
    double bypassRatio;
    double machNumber;
};

// Sweep point m and grid point (k, l) of a study calculated in `mode`.
PointCoordinates sweepPoint(const AnalysisState& s, StudyMode mode, std::size_t m);
PointCoordinates gridPoint(const AnalysisState& s, StudyMode mode, std::size_t k, std::size_t l);

// The sweep behind the result tables: one row per sweep point m < L with the bypass ratio and
// Mach number it was evaluated at, then the result tables' figures (F/mo ... S). In "Alpha" the
// Mach number is mo for every row: unlike the tables' first column, which shows the Mach axis,
// each row names its own point. "Both" and an unknown mode evaluate no sweep: no rows.
NumberTable sweepTable(const AnalysisState& s, StudyMode mode);

// The grid: one row per grid point, loop-1 point k outer, loop-2 point l inner, each with its
// bypass ratio and Mach number (in this order in every mode), then the ten grid quantities.
NumberTable gridTable(const AnalysisState& s, StudyMode mode);

// The sixteen design-point figures as "Symbol,Value,Unit" records under a header line.
std::string designPointCsv(const AnalysisState& s);

// The figures of a design point and the study they belong to ("current", "difference").
struct NamedDesignPoint {
    std::string_view study;
    DesignPointValues values;
};

// Design points one after the other as "Study,Symbol,Value,Unit" records under a header line,
// with the units of `metric`.
std::string designPointsCsv(std::span<const NamedDesignPoint> points, bool metric);

// The figures of a design point calculated with one input at the value `input`.
struct SweptDesignPoint {
    double input;
    DesignPointValues values;
};

// Design points one after the other as "<key>,Symbol,Value,Unit" records, the input's value a
// number in the first field, with the units of `metric`.
std::string sweptDesignPointsCsv(std::string_view key, std::span<const SweptDesignPoint> points,
                                 bool metric);
