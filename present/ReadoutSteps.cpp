#include "present/ReadoutSteps.h"

#include <QKeyEvent>

#include <algorithm>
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

// Up and Down follow the order of the curves, which is the legend's and that of the family's
// variable: Up takes the next curve, the next larger bypass ratio or Mach number, as Up raises the
// value of a spin box, whichever way the quantity runs on screen. Choosing the curve drawn above
// the point would jump about where curves cross, and find no order where they meet (every
// efficiency starts from 0 at Mo = 0).
std::optional<ReadoutStep> readoutStepOf(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return ReadoutStep::Previous;
    case Qt::Key_Right:
        return ReadoutStep::Next;
    case Qt::Key_Home:
        return ReadoutStep::First;
    case Qt::Key_End:
        return ReadoutStep::Last;
    case Qt::Key_Up:
        return ReadoutStep::NextCurve;
    case Qt::Key_Down:
        return ReadoutStep::PreviousCurve;
    default:
        return std::nullopt;
    }
}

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

QPoint stepCell(std::optional<QPoint> from, int columns, int rows, ReadoutStep step) {
    if (!from)
        return {step == ReadoutStep::Last ? columns : 1, 1};
    QPoint to = *from;
    switch (step) {
    case ReadoutStep::Previous:
        to.rx() -= 1;
        break;
    case ReadoutStep::Next:
        to.rx() += 1;
        break;
    case ReadoutStep::First:
        to.setX(1);
        break;
    case ReadoutStep::Last:
        to.setX(columns);
        break;
    case ReadoutStep::NextCurve:
        to.ry() += 1;
        break;
    case ReadoutStep::PreviousCurve:
        to.ry() -= 1;
        break;
    }
    return {std::clamp(to.x(), 1, columns), std::clamp(to.y(), 1, rows)};
}
