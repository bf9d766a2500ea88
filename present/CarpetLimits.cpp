#include "present/CarpetLimits.h"

#include "present/AliasedPathItem.h"
#include "present/ChartLimitLine.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The chart's grid and axes stand at heights 1 to 3 among its items, the curves' bands at 3.25,
// the reference's curves at 3.5 and the chart's curves at 4: the hatch lies beneath all curves,
// the lines over them.
constexpr double kBeneathCurves = 3.3;
constexpr double kOverCurves = 4.5;
// Between a label and its line, and a label and the plot's edge.
constexpr double kLabelGap = 3;

double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// +1 where the frame keeps the turn of the F/mo-S plane (F/mo across, S up), -1 where it mirrors
// it, as pixels running down do.
double frameTurn(const PlotFrame& frame) {
    const QPointF origin = frame.toPixels({frame.xLow, frame.yLow});
    const QPointF across = frame.toPixels({frame.xHigh, frame.yLow}) - origin;
    const QPointF up = frame.toPixels({frame.xLow, frame.yHigh}) - origin;
    return cross(across, up) >= 0 ? 1 : -1;
}

// The unit normal of the segment toward its breaking side in pixels; none for a segment of no
// length on screen.
std::optional<QPointF> breakingNormal(QPointF from, QPointF to, BreakingSide side, double turn) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (!(length > 0))
        return std::nullopt;
    // (-y, x) lies left of `along` as the pixels turn; the plane's left is that side where the
    // frame keeps its turn.
    const double toLeft = side == BreakingSide::Left ? turn : -turn;
    return QPointF(-along.y(), along.x()) * (toLeft / length);
}

QPolygonF turnedPositive(QPolygonF polygon, double doubleArea) {
    if (doubleArea < 0)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

QPointF pointOf(const LimitPoint& point) {
    return {point.specificThrust, point.consumption};
}

// Of the limit's lines, the one of most points, which the reader follows to its label.
const LimitLine* longestLine(const CarpetLimit& limit) {
    const auto longest =
        std::max_element(limit.lines.begin(), limit.lines.end(), [](const auto& a, const auto& b) {
            return a.points.size() < b.points.size();
        });
    return longest == limit.lines.end() ? nullptr : &*longest;
}

// Where the label stands: beside the first point of the line within the plot, a little along the
// line and off it on the side that keeps the limit, within the plot; none where the line lies
// wholly outside it.
std::optional<QPointF> labelPlace(const LimitLine& line, const PlotFrame& frame, QSizeF label) {
    const double turn = frameTurn(frame);
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        if (!frame.shows(pointOf(line.points[i])))
            continue;
        const QPointF start = frame.toPixels(pointOf(line.points[i]));
        const QPointF next = frame.toPixels(pointOf(line.points[i + 1]));
        const std::optional<QPointF> breaking =
            breakingNormal(start, next, line.breakingSides[i], turn);
        if (!breaking)
            continue;
        const QPointF along =
            (next - start) / std::hypot(next.x() - start.x(), next.y() - start.y());
        const QPointF keeping = -*breaking;
        // Half the label's extent in a direction, so that its box clears the line there.
        auto reach = [label](QPointF direction) {
            return std::abs(direction.x()) * label.width() / 2 +
                   std::abs(direction.y()) * label.height() / 2 + kLabelGap;
        };
        const QPointF centre = start + along * reach(along) + keeping * reach(keeping);
        const QRectF room = frame.area.adjusted(kLabelGap, kLabelGap, -kLabelGap - label.width(),
                                                -kLabelGap - label.height());
        const QPointF corner = centre - QPointF(label.width() / 2, label.height() / 2);
        return QPointF(std::clamp(corner.x(), room.left(), std::max(room.left(), room.right())),
                       std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom())));
    }
    return std::nullopt;
}

} // namespace

CarpetLimit carpetLimit(const LimitBoundary& boundary) {
    return {QString::fromStdString(limitText(boundary.limit)), boundary.lines};
}

QPolygonF limitLinePixels(const LimitLine& line, const PlotFrame& frame) {
    QPolygonF pixels;
    pixels.reserve(qsizetype(line.points.size()));
    for (const LimitPoint& point : line.points)
        pixels << frame.toPixels(pointOf(point));
    return pixels;
}

QList<QPolygonF> breakingBandPolygons(const LimitLine& line, const PlotFrame& frame, double width) {
    const QPolygonF pixels = limitLinePixels(line, frame);
    const double turn = frameTurn(frame);
    QList<QPolygonF> polygons;
    std::vector<std::optional<QPointF>> normals;
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        const QPointF from = pixels[qsizetype(i)], to = pixels[qsizetype(i) + 1];
        const std::optional<QPointF> normal = breakingNormal(from, to, line.breakingSides[i], turn);
        normals.push_back(normal);
        if (!normal)
            continue;
        const QPointF offset = *normal * width;
        polygons << turnedPositive({from, to, to + offset, from + offset},
                                   cross(to - from, offset));
    }
    // Where the breaking side changes from one segment to the next (the carpet folds there) the
    // two quadrilaterals lie on opposite sides, and no wedge joins them.
    auto addWedge = [&](std::size_t at, std::size_t before, std::size_t after) {
        if (!normals[before] || !normals[after] ||
            line.breakingSides[before] != line.breakingSides[after])
            return;
        const double turning = cross(*normals[before], *normals[after]);
        const QPointF corner = pixels[qsizetype(at)];
        if (turning != 0)
            polygons << turnedPositive(
                {corner, corner + *normals[before] * width, corner + *normals[after] * width},
                turning);
    };
    for (std::size_t i = 1; i < normals.size(); ++i)
        addWedge(i, i - 1, i);
    if (line.closed && normals.size() > 1)
        addWedge(0, normals.size() - 1, 0);
    return polygons;
}

CarpetLimitDrawing::CarpetLimitDrawing(QGraphicsItem* chart)
    : beneathCurves(new QGraphicsRectItem(chart)), overCurves(new QGraphicsRectItem(chart)) {
    for (auto [area, height] :
         {std::pair{beneathCurves, kBeneathCurves}, {overCurves, kOverCurves}}) {
        area->setPen(Qt::NoPen);
        area->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        area->setZValue(height);
    }
}

void CarpetLimitDrawing::set(const QList<CarpetLimit>& limits) {
    clear();
    shown = limits;
    for (const CarpetLimit& limit : limits) {
        auto* hatch = new AliasedPathItem(beneathCurves);
        hatch->setPen(Qt::NoPen);
        hatch->setBrush(QBrush(limitColour(), Qt::BDiagPattern));
        hatches << hatch;
        auto* line = new QGraphicsPathItem(overCurves);
        line->setPen(limitPen());
        lines << line;
        auto* label = new QGraphicsSimpleTextItem(limit.label, overCurves);
        label->setFont(limitLabelFont(label->font()));
        label->setBrush(limitColour());
        labels << label;
    }
}

void CarpetLimitDrawing::clear() {
    qDeleteAll(std::exchange(hatches, {}));
    qDeleteAll(std::exchange(lines, {}));
    qDeleteAll(std::exchange(labels, {}));
    shown.clear();
}

void CarpetLimitDrawing::place(const PlotFrame& frame) {
    beneathCurves->setRect(frame.area);
    overCurves->setRect(frame.area);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QPainterPath band, boundary;
        band.setFillRule(Qt::WindingFill);
        for (const LimitLine& line : shown[i].lines) {
            for (const QPolygonF& polygon : breakingBandPolygons(line, frame, bandWidth())) {
                band.addPolygon(polygon);
                band.closeSubpath();
            }
            boundary.addPolygon(limitLinePixels(line, frame));
            if (line.closed)
                boundary.closeSubpath();
        }
        hatches[i]->setPath(band);
        lines[i]->setPath(boundary);
        const LimitLine* longest = longestLine(shown[i]);
        const std::optional<QPointF> place =
            longest ? labelPlace(*longest, frame, labels[i]->boundingRect().size()) : std::nullopt;
        labels[i]->setVisible(place.has_value());
        if (place)
            labels[i]->setPos(*place);
    }
}
