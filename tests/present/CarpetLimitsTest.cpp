// The hatched band along a carpet limit's boundary, in pixels: beside each segment on its
// breaking side, bevelled at the bends, every polygon turning the same way.

#include "present/CarpetLimits.h"

#include "support/CaseNames.h"
#include "support/PolygonArea.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Values 0 to 10 on a plot of 100 x 100 pixels: pixel (10 x, 100 - 10 y), which mirrors the plane
// as screens do.
const PlotFrame kFrame{QRectF(0, 0, 100, 100), 0, 10, 0, 10};
constexpr double kWidth = 10;

LimitLine lineThrough(std::vector<QPointF> points, std::vector<BreakingSide> sides,
                      bool closed = false) {
    LimitLine line;
    for (QPointF point : points)
        line.points.push_back({0, 0, point.x(), point.y()});
    line.breakingSides = std::move(sides);
    line.closed = closed;
    return line;
}

QPointF centroid(const QPolygonF& polygon) {
    QPointF sum;
    for (QPointF point : polygon)
        sum += point;
    return sum / double(polygon.size());
}

bool sameCorners(QPolygonF a, QPolygonF b) {
    auto byPlace = [](QPointF p, QPointF q) {
        return std::pair(p.x(), p.y()) < std::pair(q.x(), q.y());
    };
    std::sort(a.begin(), a.end(), byPlace);
    std::sort(b.begin(), b.end(), byPlace);
    return a == b;
}

constexpr auto L = BreakingSide::Left;
constexpr auto R = BreakingSide::Right;

struct BandCase {
    const char* name;
    LimitLine line;
    int polygons;
    // The centre of the first polygon, beside the first segment on its breaking side.
    QPointF firstCentre;
    // The last polygon, a bend's wedge, where there is one.
    QPolygonF wedge;
};

class BreakingBand : public testing::TestWithParam<BandCase> {};

TEST_P(BreakingBand, LiesOnTheBreakingSideTurningOneWay) {
    const BandCase& c = GetParam();
    const QList<QPolygonF> polygons = breakingBandPolygons(c.line, kFrame, kWidth);
    ASSERT_EQ(polygons.size(), c.polygons);
    for (const QPolygonF& polygon : polygons)
        EXPECT_GT(doubleArea(polygon), 0);
    EXPECT_EQ(centroid(polygons.front()), c.firstCentre);
    if (!c.wedge.isEmpty())
        EXPECT_TRUE(sameCorners(polygons.back(), c.wedge));
}

// The segment from (2, 2) to (8, 2) runs at pixel y 80 from x 20 to 80; left of it, looking along
// it with y up, lies above: pixel y 80 - 5 at the band's middle. The bend at (8, 2) is pixel
// (80, 80).
INSTANTIATE_TEST_SUITE_P(
    Table, BreakingBand,
    testing::Values(
        BandCase{"StraightLeft", lineThrough({{2, 2}, {8, 2}}, {L}), 1, {50, 75}, {}},
        BandCase{"StraightRight", lineThrough({{2, 2}, {8, 2}}, {R}), 1, {50, 85}, {}},
        // East, then north, breaking right: outside the bend, south and east of it.
        BandCase{"BendBreakingOutside",
                 lineThrough({{2, 2}, {8, 2}, {8, 8}}, {R, R}),
                 3,
                 {50, 85},
                 QPolygonF({{80, 80}, {80, 90}, {90, 80}})},
        BandCase{"BendBreakingInside",
                 lineThrough({{2, 2}, {8, 2}, {8, 8}}, {L, L}),
                 3,
                 {50, 75},
                 QPolygonF({{80, 80}, {80, 70}, {70, 80}})},
        // Where the carpet folds the side changes: no wedge reaches across the line.
        BandCase{
            "SideChangesAtTheBend", lineThrough({{2, 2}, {8, 2}, {8, 8}}, {L, R}), 2, {50, 75}, {}},
        // Anticlockwise with y up, breaking outside: a wedge at every corner, the closing one too.
        BandCase{"ClosedSquare",
                 lineThrough({{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}}, {R, R, R, R}, true),
                 8,
                 {50, 85},
                 QPolygonF({{20, 80}, {10, 80}, {20, 90}})},
        // A node at the limit repeats a point: the segment of no length has no band.
        BandCase{
            "SegmentOfNoLength", lineThrough({{2, 2}, {2, 2}, {8, 2}}, {L, L}), 1, {50, 75}, {}}),
    ByCaseName());

} // namespace
