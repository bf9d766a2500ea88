#pragma once

#include <QPolygonF>

// Twice the signed area a polygon encloses (the shoelace sum), positive for the turn the charts
// give the polygons they fill together.
inline double doubleArea(const QPolygonF& polygon) {
    double sum = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}
