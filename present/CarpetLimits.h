#pragma once

#include "analysis/LimitContours.h"
#include "present/NearestPoint.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <vector>

class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// A limit as the carpet draws it: its text ("F/mo ≥ 30") and its boundary lines, of which the
// carpet reads each point's F/mo and S and each segment's breaking side.
struct CarpetLimit {
    QString label;
    std::vector<LimitLine> lines;
};

// The boundary's lines under the limit's text as limitText writes it.
CarpetLimit carpetLimit(const LimitBoundary& boundary);

// The line's points in pixels of `frame`.
QPolygonF limitLinePixels(const LimitLine& line, const PlotFrame& frame);

// The band `width` pixels wide along the line on the side that breaks the limit: a quadrilateral
// beside each segment of some length on screen, and a wedge at each bend whose segments break on
// the same side, filling the gap their quadrilaterals leave outside the bend (bevelled). All turn
// the same way on screen, so that where they overlap they fill as one under the non-zero rule.
QList<QPolygonF> breakingBandPolygons(const LimitLine& line, const PlotFrame& frame, double width);

// The carpet's limits: each boundary a solid dark line over the carpet's lines, the breaking side
// of it hatched beneath them, its text near the start of its longest line, on the side that keeps
// the limit; all clipped to the plot area.
class CarpetLimitDrawing {
public:
    // Items of the chart item `chart`.
    explicit CarpetLimitDrawing(QGraphicsItem* chart);

    void set(const QList<CarpetLimit>& limits);
    void clear();
    int count() const { return int(shown.size()); }
    const QList<CarpetLimit>& limits() const { return shown; }

    // Lays the limits out for the plot area and axis ranges of `frame` (chart item coordinates).
    void place(const PlotFrame& frame);

    // How wide the hatched band is, in pixels: one period of the hatch pattern and a little more,
    // so that every stroke of it reaches across.
    static constexpr double bandWidth() { return 10; }

private:
    QGraphicsRectItem* beneathCurves; // clip the items to the plot area
    QGraphicsRectItem* overCurves;
    QList<QGraphicsPathItem*> hatches;
    QList<QGraphicsPathItem*> lines;
    QList<QGraphicsSimpleTextItem*> labels;
    QList<CarpetLimit> shown;
};
