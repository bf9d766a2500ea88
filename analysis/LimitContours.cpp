#include "analysis/LimitContours.h"

#include "analysis/Sensitivity.h"
#include "results/StudyFigures.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const GridMatrix& gridQuantity(const AnalysisState& s, std::size_t figure) {
    if (!isGridFigure(figure)) {
        const std::string name = figure < kSensitivityFigures.size()
                                     ? "'" + std::string(kSensitivityFigures[figure]) + "'"
                                     : "figure " + std::to_string(figure);
        std::string quantities;
        for (const GridColumn& column : kGridColumns)
            quantities += (quantities.empty() ? "" : ", ") + std::string(column.name);
        throw std::invalid_argument(name + " is no grid quantity (" + quantities + ")");
    }
    return s.*kSolverFigures[figure]->grid;
}

// The grid a limit is judged over, with the carpet's figures at its nodes.
struct LimitGrid {
    const AnalysisState& s;
    const GridMatrix& quantity;
    FigureLimit limit;
    int bypassRatios = pointCount(s.loop1count); // k
    int machNumbers = pointCount(s.loop2count);  // l

    LimitGrid(const AnalysisState& state, const FigureLimit& judged)
        : s(state), quantity(gridQuantity(state, judged.figure)), limit(judged) {}

    bool hasNumbers(GridNode n) const {
        return std::isfinite(quantity[n.k][n.l]) && std::isfinite(s.gridfmo[n.k][n.l]) &&
               std::isfinite(s.grids[n.k][n.l]);
    }
    bool breaks(GridNode n) const { return !keepsLimit(limit, quantity[n.k][n.l]); }
    double value(GridNode n) const { return quantity[n.k][n.l]; }
    LimitPoint point(GridNode n) const {
        return {s.moaxis[n.l], s.alphaaxis[n.k], s.gridfmo[n.k][n.l], s.grids[n.k][n.l]};
    }

    // Edges along Mo, from (k, l) to (k, l + 1), come first; then those along alpha, from (k, l)
    // to (k + 1, l). Each is named from its lower node, whichever cell asks.
    int alongMoCount() const { return bypassRatios * (machNumbers - 1); }
    int edgeCount() const { return alongMoCount() + (bypassRatios - 1) * machNumbers; }
    int alongMo(int k, int l) const { return k * (machNumbers - 1) + l; }
    int alongAlpha(int k, int l) const { return alongMoCount() + k * machNumbers + l; }

    // Where the quantity reaches the limit between two nodes either side of it, from the lower
    // node, so that both cells of an edge find the very same point.
    LimitPoint crossing(GridNode lower, GridNode upper) const {
        const double t = (limit.value - value(lower)) / (value(upper) - value(lower));
        const LimitPoint a = point(lower), b = point(upper);
        auto between = [t](double from, double to) { return from + t * (to - from); };
        return {between(a.machNumber, b.machNumber), between(a.bypassRatio, b.bypassRatio),
                between(a.specificThrust, b.specificThrust), between(a.consumption, b.consumption)};
    }
};

// A boundary segment within one cell, from the crossing on one edge to that on another, with
// the breaking side on its left over the Mo-alpha plane.
struct CellSegment {
    int from;
    int to;
    BreakingSide side; // in the F/mo-S plane
};

// The side of the segment from p to q where a corner lies that breaks the limit, in the F/mo-S
// plane. p lies between `breaking` and `keeping` on their edge, so they lie either side of the
// segment's line, and the direction from one to the other says the side even where p is the
// keeping node itself.
BreakingSide sideOnCarpet(const LimitPoint& p, const LimitPoint& q, const LimitPoint& breaking,
                          const LimitPoint& keeping) {
    const double along = q.specificThrust - p.specificThrust;
    const double up = q.consumption - p.consumption;
    const double cross = along * (breaking.consumption - keeping.consumption) -
                         up * (breaking.specificThrust - keeping.specificThrust);
    return cross >= 0 ? BreakingSide::Left : BreakingSide::Right;
}

// The segments of every cell, each cell's corners taken counter-clockwise over the Mo-alpha
// plane. Walking round a cell that way, the breaking part of the cell lies on the left: its
// segment runs from the edge where the walk leaves the breaking corners (break to keep) to the
// edge where it reaches them again.
std::vector<CellSegment> cellSegments(const LimitGrid& grid, std::vector<LimitPoint>& onEdges) {
    std::vector<CellSegment> segments;
    for (int k = 0; k + 1 < grid.bypassRatios; ++k)
        for (int l = 0; l + 1 < grid.machNumbers; ++l) {
            const std::array<GridNode, 4> corners{{{k, l}, {k, l + 1}, {k + 1, l + 1}, {k + 1, l}}};
            const std::array<int, 4> edges{grid.alongMo(k, l), grid.alongAlpha(k, l + 1),
                                           grid.alongMo(k + 1, l), grid.alongAlpha(k, l)};
            bool numbers = true;
            for (GridNode corner : corners)
                numbers = numbers && grid.hasNumbers(corner);
            if (!numbers)
                continue;
            std::array<bool, 4> breaks{};
            for (int i = 0; i < 4; ++i)
                breaks[i] = grid.breaks(corners[i]);
            // leaving[i]: edge i runs from a breaking corner to a keeping one.
            std::array<bool, 4> leaving{}, reaching{};
            int leavings = 0;
            for (int i = 0; i < 4; ++i) {
                const int next = (i + 1) % 4;
                leaving[i] = breaks[i] && !breaks[next];
                reaching[i] = !breaks[i] && breaks[next];
                leavings += leaving[i];
                if (leaving[i] || reaching[i]) {
                    // The lower node of edges 0 and 1 is the corner before them, of 2 and 3 the
                    // corner after.
                    const bool forward = i < 2;
                    onEdges[std::size_t(edges[i])] = grid.crossing(
                        forward ? corners[i] : corners[next], forward ? corners[next] : corners[i]);
                }
            }
            // In a saddle the centre's side joins either the breaking corners (each leaving
            // edge goes to the reaching edge after it) or the keeping ones (to the one before).
            const double centre = (grid.value(corners[0]) + grid.value(corners[1]) +
                                   grid.value(corners[2]) + grid.value(corners[3])) /
                                  4;
            const int step = leavings == 2 && !keepsLimit(grid.limit, centre) ? 1 : 3;
            for (int i = 0; i < 4; ++i) {
                if (!leaving[i])
                    continue;
                int to = (i + step) % 4;
                if (leavings == 1)
                    while (!reaching[to])
                        to = (to + 1) % 4;
                const LimitPoint& p = onEdges[std::size_t(edges[i])];
                const LimitPoint& q = onEdges[std::size_t(edges[to])];
                segments.push_back(
                    {edges[i], edges[to],
                     sideOnCarpet(p, q, grid.point(corners[i]), grid.point(corners[(i + 1) % 4]))});
            }
        }
    return segments;
}

bool samePlace(const LimitPoint& a, const LimitPoint& b) {
    return a.machNumber == b.machNumber && a.bypassRatio == b.bypassRatio;
}

// The cells' segments joined at the edges they share: every crossing is left by the segment of
// one cell and reached by that of its neighbour, so the lines follow without a search. Lines
// that start where a segment arrives from no cell (at the grid's border, or at cells left out)
// come first; what remains are closed loops.
std::vector<LimitLine> joinedLines(const std::vector<CellSegment>& segments,
                                   const std::vector<LimitPoint>& onEdges) {
    std::vector<int> leavingFrom(onEdges.size(), -1);
    std::vector<bool> reached(onEdges.size(), false);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        leavingFrom[std::size_t(segments[i].from)] = int(i);
        reached[std::size_t(segments[i].to)] = true;
    }
    std::vector<bool> used(segments.size(), false);
    std::vector<LimitLine> lines;
    auto follow = [&](std::size_t first) {
        LimitLine& line = lines.emplace_back();
        line.points.push_back(onEdges[std::size_t(segments[first].from)]);
        for (int at = int(first); at >= 0 && !used[std::size_t(at)];
             at = leavingFrom[std::size_t(segments[std::size_t(at)].to)]) {
            used[std::size_t(at)] = true;
            const CellSegment& segment = segments[std::size_t(at)];
            const LimitPoint& end = onEdges[std::size_t(segment.to)];
            // A node at the limit is the crossing of each of its edges: the segment between
            // two of them has no length.
            if (samePlace(end, line.points.back()))
                continue;
            line.points.push_back(end);
            line.breakingSides.push_back(segment.side);
        }
        line.closed = reached[std::size_t(segments[first].from)];
        if (line.points.size() < 2)
            lines.pop_back();
    };
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (!reached[std::size_t(segments[i].from)])
            follow(i);
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (!used[i])
            follow(i);
    return lines;
}

} // namespace

bool isGridFigure(std::size_t figure) {
    return figure < kSolverFigures.size() && kSolverFigures[figure]->grid;
}

LimitBoundary limitBoundary(const AnalysisState& s, StudyMode mode, const FigureLimit& limit) {
    const LimitGrid grid(s, limit);
    LimitBoundary boundary{limit, {}};
    if (mode != StudyMode::Both || grid.bypassRatios < 2 || grid.machNumbers < 2)
        return boundary;
    std::vector<LimitPoint> onEdges(std::size_t(grid.edgeCount()));
    boundary.lines = joinedLines(cellSegments(grid, onEdges), onEdges);
    return boundary;
}

std::vector<GridNode> nodesBreakingLimit(const AnalysisState& s, StudyMode mode,
                                         const FigureLimit& limit) {
    const LimitGrid grid(s, limit);
    std::vector<GridNode> nodes;
    if (mode != StudyMode::Both)
        return nodes;
    for (int k = 0; k < grid.bypassRatios; ++k)
        for (int l = 0; l < grid.machNumbers; ++l)
            if (std::isfinite(grid.value({k, l})) && grid.breaks({k, l}))
                nodes.push_back({k, l});
    return nodes;
}

std::optional<BestGridNode> bestGridNode(const AnalysisState& s, StudyMode mode,
                                         std::span<const FigureLimit> limits,
                                         const FigureObjective& objective) {
    const GridMatrix& aimed = gridQuantity(s, objective.figure);
    std::vector<const GridMatrix*> bounded;
    for (const FigureLimit& limit : limits)
        bounded.push_back(&gridQuantity(s, limit.figure));
    if (mode != StudyMode::Both)
        return std::nullopt;
    std::optional<GridNode> best;
    auto better = [&](double value, GridNode than) {
        const double held = aimed[than.k][than.l];
        return objective.highest ? value > held : value < held;
    };
    for (int k = 0; k < pointCount(s.loop1count); ++k)
        for (int l = 0; l < pointCount(s.loop2count); ++l) {
            bool keeps = std::isfinite(aimed[k][l]);
            for (std::size_t i = 0; keeps && i < limits.size(); ++i)
                keeps = keepsLimit(limits[i], (*bounded[i])[k][l]);
            if (keeps && (!best || better(aimed[k][l], *best)))
                best = GridNode{k, l};
        }
    if (!best)
        return std::nullopt;
    BestGridNode found{*best, s.moaxis[best->l], s.alphaaxis[best->k], {}};
    for (std::size_t c = 0; c < kGridColumns.size(); ++c)
        found.figures[c] = (s.*kGridColumns[c].values)[best->k][best->l];
    return found;
}

namespace {

struct PointPlace {
    std::size_t boundary;
    std::size_t line;
    std::size_t point;
};

} // namespace

NumberTable limitBoundaryTable(std::vector<LimitBoundary> boundaries, bool metric) {
    auto shared = std::make_shared<const std::vector<LimitBoundary>>(std::move(boundaries));
    auto texts = std::make_shared<std::vector<std::string>>();
    auto places = std::make_shared<std::vector<PointPlace>>();
    for (std::size_t b = 0; b < shared->size(); ++b) {
        texts->push_back(limitText((*shared)[b].limit));
        const std::vector<LimitLine>& lines = (*shared)[b].lines;
        for (std::size_t line = 0; line < lines.size(); ++line)
            for (std::size_t point = 0; point < lines[line].points.size(); ++point)
                places->push_back({b, line, point});
    }

    NumberTable table;
    table.labelHeader = {"Limit"};
    table.header = {
        "Line", std::string(kMachCaption.in(metric)), std::string(kBypassRatioCaption.in(metric)),
        std::string(kThrustCaption.in(metric)), std::string(kConsumptionCaption.in(metric))};
    table.rowCount = places->size();
    table.labels = [texts, places](std::size_t index, std::span<std::string_view> words) {
        words[0] = (*texts)[(*places)[index].boundary];
    };
    table.row = [shared, places](std::size_t index, std::span<double> cells) {
        const PointPlace place = (*places)[index];
        const LimitPoint& point = (*shared)[place.boundary].lines[place.line].points[place.point];
        cells[0] = double(place.line + 1);
        cells[1] = point.machNumber;
        cells[2] = point.bypassRatio;
        cells[3] = point.specificThrust;
        cells[4] = point.consumption;
    };
    return table;
}
