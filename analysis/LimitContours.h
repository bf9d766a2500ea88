#pragma once

#include "analysis/FigureExpression.h"
#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/NumberTable.h"
#include "results/ResultColumns.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Limits over the grid of a study calculated in mode "Both": where a grid quantity equals its
// limit across the Mach number x bypass ratio grid, carried into the carpet's F/mo-S plane, which
// grid points break a limit, and the best grid point that keeps a set of them.
//
// A limit here bounds a grid quantity: a figure of kSensitivityFigures that the grid holds. The
// functions throw std::invalid_argument naming the figure for any other.

// Whether the figure (an index into kSensitivityFigures) is a grid quantity.
bool isGridFigure(std::size_t figure);

// A point of a boundary: where it lies on the grid, and where on the carpet.
struct LimitPoint {
    double machNumber;     // Mo
    double bypassRatio;    // alpha
    double specificThrust; // F/mo, across the carpet
    double consumption;    // S, up the carpet
};

// Of a boundary's segment, looking along it in the F/mo-S plane drawn F/mo across and S up.
enum class BreakingSide { Left, Right };

// One continuous boundary line. A closed line ends on its first point again.
struct LimitLine {
    std::vector<LimitPoint> points;
    // Where the limit is broken, segment by segment: breakingSides[i] for points i to i + 1.
    std::vector<BreakingSide> breakingSides;
    bool closed = false;
};

struct LimitBoundary {
    FigureLimit limit;
    std::vector<LimitLine> lines;
};

// The boundary of `limit` over the grid of `s` (none in any mode but "Both"), by marching squares:
// along each edge of a cell the quantity, and with it Mo, alpha, F/mo and S, is taken as linear
// between the nodes, so a boundary point lies on the carpet's straight segment between the two
// nodes exactly where the quantity reaches the limit. A node at the limit keeps it. In a cell
// whose diagonal corners alone break the limit (a saddle) the value at the centre, the mean of
// the four corners, decides: where it breaks the limit, the breaking corners are joined through
// the centre and the keeping corners cut off; otherwise the other way round. Cells with a corner
// whose quantity, F/mo or S is no number are left out, so a line ends at their edge. The cells'
// segments are joined into lines, each running with the breaking side on its left over the
// Mach number x bypass ratio plane (Mo across, alpha up); open lines come first.
LimitBoundary limitBoundary(const AnalysisState& s, StudyMode mode, const FigureLimit& limit);

// A node of the grid: k the bypass ratio's point, l the Mach number's.
struct GridNode {
    int k;
    int l;
    bool operator==(const GridNode&) const = default;
};

// The nodes whose quantity is a number that breaks the limit, in order of k, then l (none in any
// mode but "Both"). A node without a number is known neither to keep nor to break it.
std::vector<GridNode> nodesBreakingLimit(const AnalysisState& s, StudyMode mode,
                                         const FigureLimit& limit);

// A grid node with its place and its grid quantities, in the order of kGridColumns.
struct BestGridNode {
    GridNode node;
    double machNumber;
    double bypassRatio;
    std::array<double, kGridColumns.size()> figures;
};

// The node that keeps every limit (a node without a number keeps none) with the lowest, or for
// "max" the highest, value of the objective's quantity; of equal values the first in order of k,
// then l. None when no node keeps them all, or in any mode but "Both".
std::optional<BestGridNode> bestGridNode(const AnalysisState& s, StudyMode mode,
                                         std::span<const FigureLimit> limits,
                                         const FigureObjective& objective);

// The boundaries' points as a table, a row per point, line by line, under the limit's text
// ("Limit", as limitText writes it): the line's number within its boundary (from 1), Mo, alpha,
// F/mo and S in the captions of the unit system given.
NumberTable limitBoundaryTable(std::vector<LimitBoundary> boundaries, bool metric);
