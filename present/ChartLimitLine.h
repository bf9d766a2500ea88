#pragma once

#include "present/NearestPoint.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <optional>

class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// How every chart draws a limit: a solid dark line, over the curves, labelled in small text of the
// same colour.
QColor limitColour();
QPen limitPen();
QFont limitLabelFont(const QFont& base);

// A limit on a line chart's quantity: a line level across the plot at its value, its label above
// the line at the plot's right end; clipped to the plot area, so a value zoomed past shows nothing.
class ChartLimitLine {
public:
    // Items of the chart item `chart`, over its curves.
    explicit ChartLimitLine(QGraphicsItem* chart);

    void set(double value, const QString& label);
    void clear();
    std::optional<double> value() const { return level; }

    // Lays the line out for the plot area and axis ranges of `frame` (chart item coordinates).
    void place(const PlotFrame& frame);

private:
    QGraphicsRectItem* plotArea; // clips the line and its label to itself
    QGraphicsLineItem* line;
    QGraphicsSimpleTextItem* label;
    std::optional<double> level;
};
