#include "present/CarpetLabelLayout.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The directions a label is tried in from its end, in degrees from the line's own direction
// there: straight on first, then turned farther and farther either way, in steps fine enough to
// find the wedge between two lines that meet at the end.
constexpr double kTurnStep = 15;
constexpr int kTurnSteps = 12; // either way: all round
// How far beyond the end a label is tried, in pixels beyond the gap: at the end, then a little
// farther out, past lines that pass near the end.
constexpr std::array kDistances{0.0, 8.0};
// How near a line may pass a label, in pixels: clear of the line's pen and its antialiasing.
constexpr double kLineClearance = 2;
// A segment shorter than this (pixels) gives no direction to an end.
constexpr double kLeastDirectionLength = 0.5;

QPointF turned(QPointF direction, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    return {direction.x() * c - direction.y() * s, direction.x() * s + direction.y() * c};
}

// The rectangle of `size` off `end` in the unit `direction`: it lies wholly on the far side of
// the line across `direction` at kEndLabelGap (and `farther`) beyond the end, centred on the
// ray.
QRectF placedOff(QPointF end, QPointF direction, QSizeF size, double farther = 0) {
    const double halfExtent =
        std::abs(direction.x()) * size.width() / 2 + std::abs(direction.y()) * size.height() / 2;
    const QPointF centre = end + direction * (halfExtent + kEndLabelGap + farther);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

struct LineEnd {
    QPointF at;
    QPointF outward; // unit, the way the line runs out at this end
};

LineEnd endOf(const QPolygonF& points, bool first) {
    const qsizetype last = points.size() - 1;
    const QPointF at = first ? points.front() : points.back();
    for (qsizetype step = 1; step <= last; ++step) {
        const QPointF away = at - points[first ? step : last - step];
        const double length = std::hypot(away.x(), away.y());
        if (length >= kLeastDirectionLength)
            return {at, away / length};
    }
    return {at, QPointF(1, 0)};
}

// Whether any part of the segment from `a` to `b` lies within `rect` (a point where a == b).
bool segmentMeetsRect(QPointF a, QPointF b, const QRectF& rect) {
    // Liang-Barsky: the part of the segment a + t (b - a), 0 <= t <= 1, within each of the four
    // half-planes of the rectangle's sides; none is left where the bounds cross.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const std::array<double, 4> towards{-dx, dx, -dy, dy};
    const std::array<double, 4> room{a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                                     rect.bottom() - a.y()};
    double from = 0, to = 1;
    for (std::size_t side = 0; side < 4; ++side) {
        if (towards[side] == 0) {
            if (room[side] < 0)
                return false;
            continue;
        }
        const double t = room[side] / towards[side];
        if (towards[side] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    return true;
}

struct Segment {
    QPointF a, b;
};

// What a label keeps clear of: the bounds of the room, the title, the labels placed so far and
// every segment of every line.
class Obstacles {
public:
    Obstacles(const std::vector<EndLabelLine>& lines, const EndLabelFrame& frame) : frame(frame) {
        for (const EndLabelLine& line : lines)
            addLine(line.points);
        for (const QPolygonF& line : frame.otherLines)
            addLine(line);
    }

    bool leaveRoomFor(const QRectF& label) const {
        if (!frame.room.contains(label))
            return false;
        const QRectF spaced =
            label.adjusted(-kEndLabelGap, -kEndLabelGap, kEndLabelGap, kEndLabelGap);
        if (spaced.intersects(frame.title))
            return false;
        if (std::any_of(placed.begin(), placed.end(),
                        [&spaced](const QRectF& other) { return spaced.intersects(other); }))
            return false;
        const QRectF cleared =
            label.adjusted(-kLineClearance, -kLineClearance, kLineClearance, kLineClearance);
        return std::none_of(segments.begin(), segments.end(), [&cleared](const Segment& s) {
            return segmentMeetsRect(s.a, s.b, cleared);
        });
    }

    void place(const QRectF& label) { placed.push_back(label); }

private:
    void addLine(const QPolygonF& points) {
        if (points.size() == 1)
            segments.push_back({points.front(), points.front()});
        for (qsizetype i = 1; i < points.size(); ++i)
            segments.push_back({points[i - 1], points[i]});
    }

    const EndLabelFrame& frame;
    std::vector<Segment> segments;
    std::vector<QRectF> placed;
};

// The first place off the end that the obstacles leave room for: straight on, then turned either
// way, each at the end and then a little farther out.
std::optional<QRectF> placeBeside(const LineEnd& end, QSizeF size, Obstacles& obstacles) {
    for (int step = 0; step <= kTurnSteps; ++step)
        for (double side : {1.0, -1.0}) {
            if (side < 0 && (step == 0 || step == kTurnSteps))
                continue; // the same direction either way
            const QPointF direction = turned(end.outward, side * step * kTurnStep);
            for (double farther : kDistances) {
                const QRectF label = placedOff(end.at, direction, size, farther);
                if (obstacles.leaveRoomFor(label)) {
                    obstacles.place(label);
                    return label;
                }
            }
        }
    return std::nullopt;
}

// The least distance between the same ends of neighbouring lines of a family.
double leastSpacing(const std::vector<QPointF>& ends) {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < ends.size(); ++i)
        least = std::min(least, QLineF(ends[i - 1], ends[i]).length());
    return least;
}

// Whether the family's labels are better at the first ends of its lines than at the last.
bool labelAtFirstEnds(const std::vector<EndLabelLine>& lines,
                      const std::vector<std::size_t>& family, const EndLabelFrame& frame) {
    std::array<int, 2> fitting{};
    std::array<std::vector<QPointF>, 2> anchors;
    for (std::size_t member : family)
        for (int side = 0; side < 2; ++side) {
            const LineEnd end = endOf(lines[member].points, side == 0);
            anchors[side].push_back(end.at);
            fitting[side] +=
                frame.room.contains(placedOff(end.at, end.outward, lines[member].size));
        }
    if (fitting[0] != fitting[1])
        return fitting[0] > fitting[1];
    return leastSpacing(anchors[0]) > leastSpacing(anchors[1]);
}

// The first and the last member of each family, then every other member in the order of the
// lines.
std::vector<std::size_t> placingOrder(const std::vector<std::vector<std::size_t>>& families,
                                      std::size_t lineCount) {
    std::vector<std::size_t> order;
    std::vector<bool> taken(lineCount, false);
    for (const std::vector<std::size_t>& family : families)
        for (std::size_t member : {family.front(), family.back()})
            if (!taken[member]) {
                taken[member] = true;
                order.push_back(member);
            }
    for (std::size_t line = 0; line < lineCount; ++line)
        if (!taken[line])
            order.push_back(line);
    return order;
}

} // namespace

std::vector<std::optional<QRectF>> layOutEndLabels(const std::vector<EndLabelLine>& lines,
                                                   const EndLabelFrame& frame) {
    std::vector<std::optional<QRectF>> places(lines.size());
    std::vector<std::vector<std::size_t>> families;
    for (CarpetFamily family : {CarpetFamily::ConstantMach, CarpetFamily::ConstantBypassRatio}) {
        std::vector<std::size_t> members;
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (lines[line].family == family && !lines[line].points.isEmpty())
                members.push_back(line);
        if (!members.empty())
            families.push_back(std::move(members));
    }
    std::vector<bool> atFirst(lines.size(), false);
    for (const std::vector<std::size_t>& family : families) {
        const bool first = labelAtFirstEnds(lines, family, frame);
        for (std::size_t member : family)
            atFirst[member] = first;
    }

    Obstacles obstacles(lines, frame);
    for (std::size_t line : placingOrder(families, lines.size())) {
        if (lines[line].points.isEmpty())
            continue;
        for (const bool first : {bool(atFirst[line]), !atFirst[line]}) {
            const LineEnd end = endOf(lines[line].points, first);
            if (!frame.shown.contains(end.at))
                continue;
            places[line] = placeBeside(end, lines[line].size, obstacles);
            if (places[line])
                break;
        }
    }
    return places;
}
