#pragma once

#include "present/ChartCurve.h"
#include "present/NearestPoint.h"

#include <QColor>
#include <QList>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsRectItem;

// The curves of a reference study beneath a chart's own: dashed, fainter, each in its colour,
// clipped to the plot area. They are painted as one path per colour rather than one chart series
// per curve, so that a hundred of them cost the chart a handful of items instead of a hundred
// series with their legend entries, hit shapes and signal connections.
class ReferenceCurves {
public:
    // Items of the chart item `chart`, beneath its curves.
    explicit ReferenceCurves(QGraphicsItem* chart);

    void set(const QList<ChartCurve>& curves, const QList<QColor>& colours);
    void clear();

    int count() const { return int(curvePoints.size()); }
    const QList<QList<QPointF>>& points() const { return curvePoints; }
    const QString& title(int curve) const { return curveTitles[curve]; }
    // The colour a curve is drawn in, as its pen has it (the fainter alpha included).
    QColor colour(int curve) const { return curveColours[curve]; }
    static Qt::PenStyle penStyle() { return Qt::DashLine; }

    // Lays the curves out for the plot area and axis ranges of `frame` (chart item coordinates).
    void place(const PlotFrame& frame);

private:
    QGraphicsRectItem* plotArea; // clips the paths to itself
    QList<QGraphicsPathItem*> paths;
    QList<QList<QPointF>> curvePoints;
    QList<QString> curveTitles;
    QList<QColor> curveColours;
};
