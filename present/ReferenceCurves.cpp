#include "present/ReferenceCurves.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The chart's grid and axes stand at heights 1 to 3 among its items, its curves at 4.
constexpr double kBeneathCurves = 3.5;
// Fainter than the curves on screen, which are already as thin as a line can be.
constexpr int kReferenceAlpha = 160;

bool finite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

ReferenceCurves::ReferenceCurves(QGraphicsItem* chart) : plotArea(new QGraphicsRectItem(chart)) {
    plotArea->setPen(Qt::NoPen);
    plotArea->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    plotArea->setZValue(kBeneathCurves);
}

void ReferenceCurves::set(const QList<ChartCurve>& curves, const QList<QColor>& colours) {
    clear();
    for (qsizetype i = 0; i < curves.size(); ++i) {
        QColor colour = colours.value(i, Qt::gray);
        colour.setAlpha(kReferenceAlpha);
        curvePoints << curves[i].points;
        curveTitles << curves[i].title;
        curveColours << colour;
        const bool newColour = std::none_of(
            paths.begin(), paths.end(), [&](auto* path) { return path->pen().color() == colour; });
        if (!newColour)
            continue;
        // One screen pixel wide, as the chart's own curves. Width 0 draws that too, and spares
        // the item measuring its bounds on the stroked outline of every dash.
        QPen pen(colour, 0, penStyle());
        auto* path = new QGraphicsPathItem(plotArea);
        path->setPen(pen);
        paths << path;
    }
}

void ReferenceCurves::clear() {
    qDeleteAll(std::exchange(paths, {}));
    curvePoints.clear();
    curveTitles.clear();
    curveColours.clear();
}

void ReferenceCurves::place(const PlotFrame& frame) {
    plotArea->setRect(frame.area);
    for (QGraphicsPathItem* item : paths) {
        QPainterPath path;
        for (qsizetype curve = 0; curve < curvePoints.size(); ++curve) {
            if (curveColours[curve] != item->pen().color())
                continue;
            // A point without a value breaks the curve, as it does the chart's own.
            bool drawing = false;
            for (const QPointF& point : curvePoints[curve]) {
                if (!finite(point)) {
                    drawing = false;
                    continue;
                }
                const QPointF at = frame.toPixels(point);
                drawing ? path.lineTo(at) : path.moveTo(at);
                drawing = true;
            }
        }
        item->setPath(path);
    }
}
