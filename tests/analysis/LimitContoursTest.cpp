// Limits over the grid of a study over both variables: the boundary where a grid quantity meets
// its limit, carried onto the carpet, the nodes that break a limit and the best node that keeps
// them all. The records are made up, with quantities whose boundaries are known in closed form.

#include "analysis/LimitContours.h"

#include "support/CaseNames.h"
#include "support/CsvRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// What a made-up record holds at a node: the limited quantity (M19), F/mo and S.
struct NodeFigures {
    double quantity;
    double specificThrust;
    double consumption;
};
using GridFill = std::function<NodeFigures(double machNumber, double bypassRatio)>;

const std::vector<double> kMachNumbers{0, 0.3, 0.6, 0.9};
const std::vector<double> kBypassRatios{1, 2, 3};

std::unique_ptr<AnalysisState> gridRecord(const std::vector<double>& machNumbers,
                                          const std::vector<double>& bypassRatios,
                                          const GridFill& fill) {
    auto s = std::make_unique<AnalysisState>();
    s->loop1count = double(bypassRatios.size());
    s->loop2count = double(machNumbers.size());
    for (std::size_t l = 0; l < machNumbers.size(); ++l)
        s->moaxis[l] = machNumbers[l];
    for (std::size_t k = 0; k < bypassRatios.size(); ++k) {
        s->alphaaxis[k] = bypassRatios[k];
        for (std::size_t l = 0; l < machNumbers.size(); ++l) {
            const NodeFigures figures = fill(machNumbers[l], bypassRatios[k]);
            s->gridm19[k][l] = figures.quantity;
            s->gridfmo[k][l] = figures.specificThrust;
            s->grids[k][l] = figures.consumption;
        }
    }
    return s;
}

FigureLimit limit(const char* text) {
    return parseFigureLimit(text);
}

void expectPoint(const LimitPoint& expected, const LimitPoint& actual, std::size_t index) {
    EXPECT_NEAR(actual.machNumber, expected.machNumber, kTolerance) << "point " << index;
    EXPECT_NEAR(actual.bypassRatio, expected.bypassRatio, kTolerance) << "point " << index;
    EXPECT_NEAR(actual.specificThrust, expected.specificThrust, kTolerance) << "point " << index;
    EXPECT_NEAR(actual.consumption, expected.consumption, kTolerance) << "point " << index;
}

void expectLine(const LimitLine& expected, const LimitLine& actual) {
    ASSERT_EQ(actual.points.size(), expected.points.size());
    for (std::size_t i = 0; i < expected.points.size(); ++i)
        expectPoint(expected.points[i], actual.points[i], i);
    EXPECT_EQ(actual.breakingSides, expected.breakingSides);
    EXPECT_EQ(actual.closed, expected.closed);
}

// A carpet that is the Mo-alpha plane itself: boundary points keep their coordinates.
NodeFigures onPlane(double quantity, double machNumber, double bypassRatio) {
    return {quantity, machNumber, bypassRatio};
}

struct BoundaryCase {
    const char* name;
    std::vector<double> machNumbers;
    std::vector<double> bypassRatios;
    GridFill fill;
    const char* limit; // on M19
    std::vector<LimitLine> lines;
};

class Boundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundary, RunsWhereTheQuantityMeetsTheLimit) {
    const BoundaryCase& c = GetParam();
    const auto s = gridRecord(c.machNumbers, c.bypassRatios, c.fill);
    const LimitBoundary boundary = limitBoundary(*s, StudyMode::Both, limit(c.limit));
    EXPECT_EQ(boundary.limit.figure, limit(c.limit).figure);
    ASSERT_EQ(boundary.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        expectLine(c.lines[i], boundary.lines[i]);
    }
}

constexpr auto L = BreakingSide::Left;
constexpr auto R = BreakingSide::Right;

// Expected points worked by hand: along an edge the quantity is linear between the nodes, so the
// crossing lies at t = (limit - q_a) / (q_b - q_a) from node a, and F/mo and S take the same t
// between the nodes' values. Lines run with the breaking side on their left over Mo-alpha (Mo
// across, alpha up); on the carpet the side stays left where F/mo grows with Mo and S with alpha,
// and turns right where F/mo falls with Mo (the carpet mirrored).
INSTANTIATE_TEST_SUITE_P(
    Table, Boundary,
    testing::Values(
        // q = 2 Mo meets 1 at Mo = 0.5, t = 2/3 between Mo 0.3 and 0.6; broken at higher Mo, so
        // the line runs down alpha. F/mo and S are linear in Mo along each edge: exact there.
        BoundaryCase{"VerticalLineBrokenAbove",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) {
                         return NodeFigures{2 * mo, 10 + 20 * mo, alpha + mo * alpha};
                     },
                     "M19<=1",
                     {{{{0.5, 3, 20, 4.5}, {0.5, 2, 20, 3}, {0.5, 1, 20, 1.5}}, {L, L}, false}}},
        BoundaryCase{"VerticalLineBrokenBelow",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) {
                         return NodeFigures{2 * mo, 10 + 20 * mo, alpha + mo * alpha};
                     },
                     "M19>=1",
                     {{{{0.5, 1, 20, 1.5}, {0.5, 2, 20, 3}, {0.5, 3, 20, 4.5}}, {L, L}, false}}},
        // F/mo = 40 - 20 Mo: the carpet is the plane mirrored, the breaking side on the right.
        BoundaryCase{"MirroredCarpet",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) {
                         return NodeFigures{2 * mo, 40 - 20 * mo, alpha};
                     },
                     "M19<=1",
                     {{{{0.5, 3, 30, 3}, {0.5, 2, 30, 2}, {0.5, 1, 30, 1}}, {R, R}, false}}},
        // S = 1 + Mo^2 is taken linear between the nodes, as the carpet draws it: at t = 2/3
        // between Mo 0.3 (S 1.09) and 0.6 (S 1.36) it is 1.27, not the curve's 1.25; F/mo the
        // same way, 10 + 20 (0.09 + 2/3 0.27) = 15.4.
        BoundaryCase{
            "CarpetLinearAlongEdges",
            kMachNumbers,
            kBypassRatios,
            [](double mo, double) {
                return NodeFigures{2 * mo, 10 + 20 * mo * mo, 1 + mo * mo};
            },
            "M19<=1",
            {{{{0.5, 3, 15.4, 1.27}, {0.5, 2, 15.4, 1.27}, {0.5, 1, 15.4, 1.27}}, {L, L}, false}}},
        // q = alpha meets 1.5 halfway between alpha 1 and 2; broken above, the line runs up Mo.
        BoundaryCase{
            "HorizontalLine",
            kMachNumbers,
            kBypassRatios,
            [](double mo, double alpha) { return onPlane(alpha, mo, alpha); },
            "M19<=1.5",
            {{{{0, 1.5, 0, 1.5}, {0.3, 1.5, 0.3, 1.5}, {0.6, 1.5, 0.6, 1.5}, {0.9, 1.5, 0.9, 1.5}},
              {L, L, L},
              false}}},
        // q = 2 Mo is 1.2 at the nodes of Mo = 0.6, which keep the limit: the line runs through
        // those very nodes, with their figures.
        BoundaryCase{"ThroughNodes",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) {
                         return NodeFigures{2 * mo, 10 + 20 * mo, alpha + mo * alpha};
                     },
                     "M19<=1.2",
                     {{{{0.6, 3, 22, 4.8}, {0.6, 2, 22, 3.2}, {0.6, 1, 22, 1.6}}, {L, L}, false}}},
        // S has no value at Mo 0.6, alpha 3: both cells beside it are left out and the line ends
        // at alpha 2.
        BoundaryCase{"EndsAtCellsWithoutNumbers",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) {
                         return NodeFigures{2 * mo, 10 + 20 * mo,
                                            mo == 0.6 && alpha == 3 ? kNoValue : alpha};
                     },
                     "M19<=1",
                     {{{{0.5, 2, 20, 2}, {0.5, 1, 20, 1}}, {L}, false}}},
        // One cell, q 1 at the corners (Mo, alpha) = (0, 0) and (1, 1), 0 at the others: a
        // saddle. Centre 0.5, which keeps M19 <= 0.5: the breaking corners are cut off, each by
        // a line of its own, the crossings halfway along the edges.
        BoundaryCase{
            "SaddleCentreKeeps",
            {0, 1},
            {0, 1},
            [](double mo, double alpha) { return onPlane(mo == alpha ? 1 : 0, mo, alpha); },
            "M19<=0.5",
            {{{{0.5, 0, 0.5, 0}, {0, 0.5, 0, 0.5}}, {L}, false},
             {{{0.5, 1, 0.5, 1}, {1, 0.5, 1, 0.5}}, {L}, false}}},
        // The same cell against 0.45, which the centre breaks: the keeping corners (1, 0) and
        // (0, 1) are cut off instead, the crossings at t = 0.55 from the corners of value 1.
        BoundaryCase{
            "SaddleCentreBreaks",
            {0, 1},
            {0, 1},
            [](double mo, double alpha) { return onPlane(mo == alpha ? 1 : 0, mo, alpha); },
            "M19<=0.45",
            {{{{0.55, 0, 0.55, 0}, {1, 0.45, 1, 0.45}}, {L}, false},
             {{{0.45, 1, 0.45, 1}, {0, 0.55, 0, 0.55}}, {L}, false}}},
        // q = 1 - 4 r^2 about (0.5, 0.5) on a grid of quarters: only the centre node (q 1)
        // breaks q <= 0.9, its neighbours have 0.75, so the crossings lie 0.4 of a quarter from
        // the centre; the four cells about it join into one loop, anticlockwise about it.
        BoundaryCase{"ClosedAroundABump",
                     {0, 0.25, 0.5, 0.75, 1},
                     {0, 0.25, 0.5, 0.75, 1},
                     [](double mo, double alpha) {
                         const double r2 = (mo - 0.5) * (mo - 0.5) + (alpha - 0.5) * (alpha - 0.5);
                         return onPlane(1 - 4 * r2, mo, alpha);
                     },
                     "M19<=0.9",
                     {{{{0.4, 0.5, 0.4, 0.5},
                        {0.5, 0.4, 0.5, 0.4},
                        {0.6, 0.5, 0.6, 0.5},
                        {0.5, 0.6, 0.5, 0.6},
                        {0.4, 0.5, 0.4, 0.5}},
                       {L, L, L, L},
                       true}}},
        BoundaryCase{"NeverCrossedAllKeep",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) { return onPlane(2 * mo, mo, alpha); },
                     "M19<=100",
                     {}},
        BoundaryCase{"NeverCrossedAllBreak",
                     kMachNumbers,
                     kBypassRatios,
                     [](double mo, double alpha) { return onPlane(2 * mo, mo, alpha); },
                     "M19<=-1",
                     {}}),
    ByCaseName());

// Every point of a boundary over a curved quantity lies where the quantity, taken linear along
// the edge the point lies on, is the limit; the lines are continuous, each segment's ends in
// neighbouring cells, and a closed line ends where it starts.
TEST(Boundary, CurvedQuantityGivesContinuousLinesAtTheLimit) {
    std::vector<double> axis;
    for (int i = 0; i <= 20; ++i)
        axis.push_back(i / 20.0);
    const auto quantity = [](double mo, double alpha) {
        return std::sin(6 * mo) * std::cos(5 * alpha);
    };
    const auto s = gridRecord(axis, axis, [&](double mo, double alpha) {
        return NodeFigures{quantity(mo, alpha), mo, alpha};
    });
    const LimitBoundary boundary = limitBoundary(*s, StudyMode::Both, limit("M19>=0.3"));
    ASSERT_GE(boundary.lines.size(), 2u);
    const double cell = 1 / 20.0;
    for (const LimitLine& line : boundary.lines) {
        ASSERT_EQ(line.breakingSides.size() + 1, line.points.size());
        if (line.closed)
            EXPECT_EQ(line.points.front().machNumber, line.points.back().machNumber);
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const LimitPoint& p = line.points[i];
            // On an edge along Mo or along alpha: one coordinate is a node's.
            const double l = p.machNumber / cell, k = p.bypassRatio / cell;
            const bool alongMo = std::abs(k - std::round(k)) < 1e-9;
            const double t = alongMo ? l - std::floor(l) : k - std::floor(k);
            const double a = alongMo ? quantity(std::floor(l) * cell, p.bypassRatio)
                                     : quantity(p.machNumber, std::floor(k) * cell);
            const double b = alongMo ? quantity((std::floor(l) + 1) * cell, p.bypassRatio)
                                     : quantity(p.machNumber, (std::floor(k) + 1) * cell);
            EXPECT_NEAR(a + t * (b - a), 0.3, 1e-9) << i;
            if (i > 0) {
                EXPECT_LE(std::abs(p.machNumber - line.points[i - 1].machNumber), cell + 1e-12);
                EXPECT_LE(std::abs(p.bypassRatio - line.points[i - 1].bypassRatio), cell + 1e-12);
            }
        }
    }
}

TEST(Boundary, NoneOutsideModeBothOrOnAGridOfOneRow) {
    const auto s = gridRecord(kMachNumbers, kBypassRatios,
                              [](double mo, double alpha) { return onPlane(2 * mo, mo, alpha); });
    for (StudyMode mode : {StudyMode::Mach, StudyMode::BypassRatio, StudyMode::Unknown})
        EXPECT_TRUE(limitBoundary(*s, mode, limit("M19<=1")).lines.empty());
    const auto row = gridRecord(kMachNumbers, {1},
                                [](double mo, double alpha) { return onPlane(2 * mo, mo, alpha); });
    EXPECT_TRUE(limitBoundary(*row, StudyMode::Both, limit("M19<=1")).lines.empty());
}

TEST(Boundary, RefusesFiguresOfTheDesignPoint) {
    const auto s = gridRecord(kMachNumbers, kBypassRatios,
                              [](double mo, double alpha) { return onPlane(2 * mo, mo, alpha); });
    EXPECT_FALSE(isGridFigure(figureIndexOf("P0/P9")));
    EXPECT_TRUE(isGridFigure(figureIndexOf("F/mo")));
    EXPECT_TRUE(isGridFigure(figureIndexOf("Etta_o")));
    try {
        limitBoundary(*s, StudyMode::Both, limit("P0/P9<=1"));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'P0/P9' is no grid quantity (F/mo, Fc/mc, Ff/mf, M9, M19, f, S, Etta_p, "
                  "Etta_t, Etta_o)");
    }
    EXPECT_THROW(nodesBreakingLimit(*s, StudyMode::Both, limit("πcl>=1")), std::invalid_argument);
    EXPECT_THROW(bestGridNode(*s, StudyMode::Both, {}, parseFigureObjective("min τb")),
                 std::invalid_argument);
}

// q = 2 Mo breaks M19 <= 1 at Mo 0.6 and 0.9 (l = 2, 3) for every bypass ratio, but at
// (k, l) = (1, 3) it has no value: known neither to keep nor to break.
TEST(BreakingNodes, AreThoseWhoseNumberBreaksTheLimit) {
    const auto s = gridRecord(kMachNumbers, kBypassRatios, [](double mo, double alpha) {
        return onPlane(mo == 0.9 && alpha == 2 ? kNoValue : 2 * mo, mo, alpha);
    });
    EXPECT_EQ(nodesBreakingLimit(*s, StudyMode::Both, limit("M19<=1")),
              (std::vector<GridNode>{{0, 2}, {0, 3}, {1, 2}, {2, 2}, {2, 3}}));
    EXPECT_EQ(nodesBreakingLimit(*s, StudyMode::Both, limit("M19>=1")),
              (std::vector<GridNode>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    EXPECT_TRUE(nodesBreakingLimit(*s, StudyMode::Mach, limit("M19<=1")).empty());
}

// M19 = 2 Mo, F/mo = 10 + 20 Mo + 4 alpha, S = 2 - Mo + alpha over Mo 0 to 0.9 and alpha 1 to
// 3; F/mo at (k, l) = (1, 2) has no value. Kept nodes worked by hand from those formulas.
struct BestCase {
    const char* name;
    std::vector<const char*> limits;
    const char* objective;
    std::optional<GridNode> best;
};

class BestNode : public testing::TestWithParam<BestCase> {};

TEST_P(BestNode, KeepsEveryLimitAndMeetsTheObjectiveBest) {
    const auto s = gridRecord(kMachNumbers, kBypassRatios, [](double mo, double alpha) {
        return NodeFigures{2 * mo, mo == 0.6 && alpha == 2 ? kNoValue : 10 + 20 * mo + 4 * alpha,
                           2 - mo + alpha};
    });
    // The other grid quantities tell the columns apart.
    for (std::size_t c = 0; c < kGridColumns.size(); ++c)
        if (kGridColumns[c].name != "M19" && kGridColumns[c].name != "F/mo" &&
            kGridColumns[c].name != "S")
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 4; ++l)
                    (s.get()->*kGridColumns[c].values)[k][l] = 100 * double(c) + 10 * k + l;
    std::vector<FigureLimit> limits;
    for (const char* text : GetParam().limits)
        limits.push_back(limit(text));
    const std::optional<BestGridNode> best =
        bestGridNode(*s, StudyMode::Both, limits, parseFigureObjective(GetParam().objective));
    ASSERT_EQ(best.has_value(), GetParam().best.has_value());
    if (!best)
        return;
    const GridNode n = *GetParam().best;
    EXPECT_EQ(best->node, n);
    EXPECT_EQ(best->machNumber, s->moaxis[n.l]);
    EXPECT_EQ(best->bypassRatio, s->alphaaxis[n.k]);
    for (std::size_t c = 0; c < kGridColumns.size(); ++c)
        EXPECT_EQ(best->figures[c], (s.get()->*kGridColumns[c].values)[n.k][n.l])
            << kGridColumns[c].name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestNode,
    testing::Values(
        // Mo <= 0.5 and F/mo >= 22 keep (Mo, alpha) = (0.3, 2) with S 3.7, (0.3, 3) with 4.7 and
        // (0, 3) with 5; (0.3, 1) and (0, 2) give F/mo 20 and 18.
        BestCase{"LowestKeepingBoth", {"M19<=1", "F/mo>=22"}, "min S", GridNode{1, 1}},
        // The highest S of those is at (0, 3): 5.
        BestCase{"HighestKeepingBoth", {"M19<=1", "F/mo>=22"}, "max S", GridNode{2, 0}},
        // Without limits the lowest S is 2 - 0.9 + 1 at (0.9, 1).
        BestCase{"NoLimits", {}, "min S", GridNode{0, 3}},
        // Mo <= 0.6 and F/mo >= 30 leave the nodes (0.6, 2), S 3.4, and (0.6, 3), S 4.4; the
        // first has no F/mo, so it keeps no limit on it, and the second wins.
        BestCase{"NodeWithoutANumberKeepsNone", {"F/mo>=30", "M19<=1.2"}, "min S", GridNode{2, 2}},
        // Three nodes have the highest M19, 1.8: the first of them in order of k.
        BestCase{"FirstOfEqualValues", {}, "max M19", GridNode{0, 3}},
        BestCase{"NoneKeepsThemAll", {"M19<=1", "M19>=1.5"}, "min S", std::nullopt}),
    ByCaseName());

TEST(BoundaryTable, ListsEachLimitsPointsLineByLine) {
    const auto s = gridRecord({0, 1}, {0, 1}, [](double mo, double alpha) {
        return onPlane(mo == alpha ? 1 : 0, mo, alpha);
    });
    std::vector<LimitBoundary> boundaries{limitBoundary(*s, StudyMode::Both, limit("M19<=0.5")),
                                          limitBoundary(*s, StudyMode::Both, limit("M19 >= 2"))};
    boundaries[1].lines.push_back({{{0.25, 0.5, 31, 0.75}}, {}, false}); // a made-up point
    const std::vector<CsvRecord> records =
        readCsv(numberTableCsv(limitBoundaryTable(boundaries, true)));
    const std::vector<CsvRecord> expected{
        {"Limit", "Line", "Mo", "Alpha", "F/mo (N/kg.s)", "S   (mg/N.s)"},
        {"M19 ≤ 0.5", "1", "0.5", "0", "0.5", "0"},
        {"M19 ≤ 0.5", "1", "0", "0.5", "0", "0.5"},
        {"M19 ≤ 0.5", "2", "0.5", "1", "0.5", "1"},
        {"M19 ≤ 0.5", "2", "1", "0.5", "1", "0.5"},
        {"M19 ≥ 2", "1", "0.25", "0.5", "31", "0.75"},
    };
    EXPECT_EQ(records, expected);
}

} // namespace
