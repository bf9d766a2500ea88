#pragma once

#include "present/NearestPoint.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <optional>
#include <utility>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsRectItem;

// The 95 % band of one curve: the 2.5 % and 97.5 % percentiles of the figure, point i of each at
// point i of the curve (x ascending, as the curve's). A point whose y is no number has no band.
// The band at point i is over the samples that give the figure a value there, withoutValue[i]
// the share of those that do not, 0 to 1 (none given: 0).
struct CurveBand {
    QList<QPointF> lower, upper;
    QList<double> withoutValue;
};

// The band's area in pixels of `frame`: one closed polygon per run of points where both ends are
// finite, along the upper end and back along the lower. All turn the same way on screen, whatever
// the order of the points, so that overlapping bands of one path fill as one under the non-zero
// rule instead of cutting holes in each other. A point without a value ends a run rather than
// being drawn to; a run of one point has no area and no polygon.
QList<QPolygonF> bandPolygons(const CurveBand& band, const PlotFrame& frame);

// The curves' bands beneath a chart's curves and beneath a reference's: each filled, without an
// outline, in its curve's colour made translucent, clipped to the plot area. As the reference's
// curves, they are painted as one path per colour rather than one item per band, so that a
// hundred bands cost the chart a handful of items.
class CurveBands {
public:
    // Items of the chart item `chart`, beneath its curves and the reference's.
    explicit CurveBands(QGraphicsItem* chart);

    // The bands, drawn once they have colours.
    void set(const QList<CurveBand>& bands);
    // Band i in colours[i] at the bands' alpha; bands beyond the colours are not drawn.
    void colour(const QList<QColor>& colours);
    void clear();

    int count() const { return int(curveBands.size()); }
    const QList<CurveBand>& bands() const { return curveBands; }
    // The band's ends at a point of its curve, lower first; none where the curve has no band or
    // either end is no number.
    std::optional<std::pair<double, double>> endsAt(int curve, int point) const;
    // The share of the samples without a value at a point of its curve; 0 where none is given.
    double withoutValueAt(int curve, int point) const;
    // Opaque enough to tell the colours of neighbouring bands apart, faint enough that the grid
    // and the reference's curves show through two overlapping bands.
    static constexpr int alpha() { return 60; }

    // Lays the bands out for the plot area and axis ranges of `frame` (chart item coordinates).
    void place(const PlotFrame& frame);

private:
    QGraphicsRectItem* plotArea; // clips the paths to itself
    QList<QGraphicsPathItem*> paths;
    QList<CurveBand> curveBands;
    QList<QColor> bandColours;
};
