#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

// Where the values of a line chart lie on screen: the axis ranges mapped linearly onto the plot
// area (pixels, y downwards). After a zoom the ranges are the zoomed ones.
struct PlotFrame {
    QRectF area;
    double xLow = 0, xHigh = 1;
    double yLow = 0, yHigh = 1;

    QPointF toPixels(QPointF value) const;
    // Whether the value lies within both ranges, ends included, so that the chart shows it.
    bool shows(QPointF value) const;
};

// A point of a chart: its curve and its index on that curve.
struct CurvePointIndex {
    int curve = 0;
    int point = 0;
    bool operator==(const CurvePointIndex&) const = default;
};

// The shown point nearest to `pointer`, if one lies within `radius` pixels of it. Points outside
// the axis ranges (zoomed away) and points without a finite value are not candidates. Of points
// at the same distance the one of the later curve wins: it is drawn over the earlier ones.
std::optional<CurvePointIndex> nearestPoint(const QList<QList<QPointF>>& curves,
                                            const PlotFrame& frame, QPointF pointer, double radius);
