#include "present/ReadoutSteps.h"

#include <cmath>

namespace {

// The shown point of `points` nearest to `index` in the direction `direction` (+1 or -1),
// `index` itself excluded; -1 when there is none.
int shownPointFrom(const QList<QPointF>& points, const PlotFrame& frame, int index, int direction) {
    for (int p = index + direction; p >= 0 && p < points.size(); p += direction)
        if (frame.shows(points[p]))
            return p;
    return -1;
}

// The shown point whose abscissa lies nearest to `x`; the earlier of two as near; -1 for none.
int nearestAbscissa(const QList<QPointF>& points, const PlotFrame& frame, double x) {
    int nearest = -1;
    for (int p = 0; p < points.size(); ++p)
        if (frame.shows(points[p]) &&
            (nearest < 0 || std::abs(points[p].x() - x) < std::abs(points[nearest].x() - x)))
            nearest = p;
    return nearest;
}

std::optional<CurvePointIndex> firstShown(const QList<QList<QPointF>>& curves,
                                          const PlotFrame& frame) {
    for (int c = 0; c < curves.size(); ++c)
        if (const int p = shownPointFrom(curves[c], frame, -1, 1); p >= 0)
            return CurvePointIndex{c, p};
    return std::nullopt;
}

} // namespace

std::optional<CurvePointIndex> stepReadout(const QList<QList<QPointF>>& curves,
                                           const PlotFrame& frame,
                                           std::optional<CurvePointIndex> from, ReadoutStep step) {
    if (!from) {
        const std::optional<CurvePointIndex> start = firstShown(curves, frame);
        return start && step == ReadoutStep::Last ? stepReadout(curves, frame, start, step) : start;
    }
    const QList<QPointF>& points = curves[from->curve];
    int point = -1;
    switch (step) {
    case ReadoutStep::Previous:
    case ReadoutStep::Next:
        point = shownPointFrom(points, frame, from->point, step == ReadoutStep::Next ? 1 : -1);
        break;
    case ReadoutStep::First:
        point = shownPointFrom(points, frame, -1, 1);
        break;
    case ReadoutStep::Last:
        point = shownPointFrom(points, frame, int(points.size()), -1);
        break;
    case ReadoutStep::NextCurve:
    case ReadoutStep::PreviousCurve: {
        const int direction = step == ReadoutStep::NextCurve ? 1 : -1;
        const double x = points[from->point].x();
        for (int c = from->curve + direction; c >= 0 && c < curves.size(); c += direction)
            if (const int p = nearestAbscissa(curves[c], frame, x); p >= 0)
                return CurvePointIndex{c, p};
        return from;
    }
    }
    return point >= 0 ? CurvePointIndex{from->curve, point} : *from;
}
