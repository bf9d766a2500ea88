/*
 * Finds the curve point under the pointer by scanning all points in pixel space, so that closeness
 * is judged as seen on screen, whatever the axes' scales.
 */
#include "present/NearestPoint.h"

#include <cmath>

QPointF PlotFrame::toPixels(QPointF value) const {
    // Needs xLow != xHigh and yLow != yHigh. With bottom 200, height 100 and a y range of 0 to 4,
    // the value 1 lands at 200 - 25 = 175.
    return {area.left() + (value.x() - xLow) / (xHigh - xLow) * area.width(),
            area.bottom() - (value.y() - yLow) / (yHigh - yLow) * area.height()};
}

bool PlotFrame::shows(QPointF value) const {
    return value.x() >= xLow && value.x() <= xHigh && value.y() >= yLow && value.y() <= yHigh;
}

std::optional<CurvePointIndex> nearestPoint(const QList<QList<QPointF>>& curves,
                                            const PlotFrame& frame, QPointF pointer,
                                            double radius) {
    std::optional<CurvePointIndex> nearest;
    // Squared distances: the comparison needs no square root.
    double nearestDistance = radius * radius;
    for (int c = 0; c < curves.size(); ++c) {
        const QList<QPointF>& points = curves[c];
        for (int p = 0; p < points.size(); ++p) {
            const QPointF value = points[p];
            if (!std::isfinite(value.x()) || !std::isfinite(value.y()) || !frame.shows(value))
                continue;
            const QPointF offset = frame.toPixels(value) - pointer;
            const double distance = QPointF::dotProduct(offset, offset);
            // "<=" admits a point exactly at the radius and lets the later of equally near points
            // win, on the same curve too.
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = CurvePointIndex{c, p};
            }
        }
    }
    return nearest;
}
