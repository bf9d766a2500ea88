#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/NumberTable.h"
#include "results/ResultColumns.h"

#include <string>
#include <string_view>
#include <vector>

// The carpet of a study over both variables: fuel consumption S against specific thrust F/mo,
// one line through the grid for each of a few Mach numbers (running over the bypass ratios) and
// for each of a few bypass ratios (running over the Mach numbers). Where the lines of the two
// families cross lies the grid point of both values, so the carpet reads the design trade of
// thrust against fuel over both variables at once.

inline constexpr UnitText kCarpetAbscissaCaption = kThrustCaption;
inline constexpr UnitText kCarpetOrdinateCaption = kConsumptionCaption;

// More lines of one family than this crowd the carpet past reading.
inline constexpr int kMostCarpetLines = 11;

// Which variable a carpet line holds constant.
enum class CarpetFamily { ConstantMach, ConstantBypassRatio };

// A grid point on a line: its cell [k][l] (k the bypass ratio, l the Mach number), the values of
// both variables there, and its point.
struct CarpetNode {
    int k;
    int l;
    double machNumber;
    double bypassRatio;
    double specificThrust; // F/mo, across
    double consumption;    // S, up
};

struct CarpetLine {
    CarpetFamily family;
    double value;      // the Mach number or bypass ratio it holds
    std::string label; // "Mo = 0.8", "alpha = 1.1"
    std::vector<CarpetNode> nodes;
};

// Of `count` evenly spaced indices at most `most` (at least 2), in ascending order: all of them
// when there are no more, otherwise the first, the last and between them steps that differ by at
// most one.
std::vector<int> thinnedIndices(int count, int most);

// The lines of a study calculated in mode "Both", those of constant Mach number first, each
// family in ascending order of its value; every line runs over all the points of the other
// variable, in their order, leaving out points whose F/mo or S is not finite. The labels write
// the value in the general number form with `decimalSeparator`. No lines in any other mode.
std::vector<CarpetLine> carpetLines(const AnalysisState& s, StudyMode mode,
                                    std::string_view decimalSeparator);

// The nodes of `lines`, one row per node, line by line, under the line's label ("Line"), with
// the bypass ratio, the Mach number, F/mo and S of the node's cell in `s`: the figures of
// another record with the same axes, such as a reference evaluated at the points of the study
// whose lines they are, give that record's values at those very nodes.
NumberTable carpetTable(std::vector<CarpetLine> lines, const AnalysisState& s);

// The carpet of a study as a table: its own lines with its own figures, labels with '.'.
NumberTable carpetTable(const AnalysisState& s, StudyMode mode);
