/*
 * Draws shaded bands between pairs of lower and upper curves as filled paths clipped to a plot
 * rectangle. Data comes in through set, colour then creates one still empty path item per distinct
 * colour, and place gives those items their shape in pixels. That order matters: set discards
 * colours and items, and after a new call to colour nothing shows until place runs again. The
 * brush colour of an item is the only link between it and its bands.
 */
#include "present/CurveBands.h"

#include "present/AliasedPathItem.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The chart's grid and axes stand at heights 1 to 3 among its items, the reference's curves at
// 3.5 and the chart's curves at 4.
constexpr double kBeneathReference = 3.25;

bool finite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Twice the area the polygon encloses, positive for the turn bandPolygons gives them all.
double signedDoubleArea(const QPolygonF& polygon) {
    // The shoelace sum, the modulo joining the last corner to the first: (0,0), (1,0), (1,1),
    // (0,1) gives 2, and the same corners backwards give -2.
    double sum = 0;
    for (qsizetype i = 0, n = polygon.size(); i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

} // namespace

QList<QPolygonF> bandPolygons(const CurveBand& band, const PlotFrame& frame) {
    QList<QPolygonF> polygons;
    const qsizetype points = std::min(band.lower.size(), band.upper.size());
    // Takes the points from first up to but not including end; two bad points in a row produce an
    // empty run, which is dropped here too.
    auto addRun = [&](qsizetype first, qsizetype end) {
        if (end - first < 2)
            return;
        QPolygonF polygon;
        polygon.reserve(2 * (end - first));
        for (qsizetype i = first; i < end; ++i)
            polygon << frame.toPixels(band.upper[i]);
        // Tests before it decrements, so it visits end - 1 down to first and stops without passing
        // below zero.
        for (qsizetype i = end; i-- > first;)
            polygon << frame.toPixels(band.lower[i]);
        if (signedDoubleArea(polygon) < 0)
            std::reverse(polygon.begin(), polygon.end());
        polygons << polygon;
    };
    qsizetype runStart = 0;
    // With six points of which point 2 is not finite, the runs are 0 to 1 and 3 to 5, giving
    // polygons of four and six corners.
    for (qsizetype i = 0; i < points; ++i)
        if (!finite(band.lower[i]) || !finite(band.upper[i])) {
            addRun(runStart, i);
            runStart = i + 1;
        }
    // The last run has no bad point after it to end it.
    addRun(runStart, points);
    return polygons;
}

CurveBands::CurveBands(QGraphicsItem* chart) : plotArea(new QGraphicsRectItem(chart)) {
    plotArea->setPen(Qt::NoPen);
    plotArea->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    plotArea->setZValue(kBeneathReference);
}

void CurveBands::set(const QList<CurveBand>& bands) {
    clear();
    curveBands = bands;
}

void CurveBands::colour(const QList<QColor>& colours) {
    // Items are rebuilt from scratch, and the list is emptied as they are deleted so that it keeps
    // no dangling pointers.
    qDeleteAll(std::exchange(paths, {}));
    bandColours.clear();
    for (qsizetype i = 0; i < std::min(colours.size(), curveBands.size()); ++i) {
        QColor colour = colours[i];
        colour.setAlpha(alpha());
        bandColours << colour;
        // Compared with the alpha already set, as the brushes hold it. Bands in red, blue and red
        // make two items, and the red one later takes bands 0 and 2.
        const bool newColour = std::none_of(paths.begin(), paths.end(), [&](auto* path) {
            return path->brush().color() == colour;
        });
        if (!newColour)
            continue;
        // No outline: a stroke around each band would draw a second, fainter curve at either
        // percentile.
        auto* path = new AliasedPathItem(plotArea);
        path->setPen(Qt::NoPen);
        path->setBrush(colour);
        paths << path;
    }
}

void CurveBands::clear() {
    qDeleteAll(std::exchange(paths, {}));
    curveBands.clear();
    bandColours.clear();
}

std::optional<std::pair<double, double>> CurveBands::endsAt(int curve, int point) const {
    if (curve < 0 || curve >= count() || point < 0)
        return std::nullopt;
    const CurveBand& band = curveBands[curve];
    // The two ends may differ in length, so the point must lie within both.
    if (point >= band.lower.size() || point >= band.upper.size())
        return std::nullopt;
    const double low = band.lower[point].y();
    const double high = band.upper[point].y();
    if (!std::isfinite(low) || !std::isfinite(high))
        return std::nullopt;
    return std::pair{low, high};
}

double CurveBands::withoutValueAt(int curve, int point) const {
    if (curve < 0 || curve >= count() || point < 0 ||
        point >= curveBands[curve].withoutValue.size())
        return 0;
    return curveBands[curve].withoutValue[point];
}

void CurveBands::place(const PlotFrame& frame) {
    plotArea->setRect(frame.area);
    for (QGraphicsPathItem* item : paths) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        // Runs over the colours rather than the bands: there are never more colours than bands, so
        // the index is valid in both lists.
        for (qsizetype band = 0; band < bandColours.size(); ++band) {
            if (bandColours[band] != item->brush().color())
                continue;
            for (const QPolygonF& polygon : bandPolygons(curveBands[band], frame)) {
                path.addPolygon(polygon);
                path.closeSubpath();
            }
        }
        item->setPath(path);
    }
}
