#pragma once

#include "analysis/FigureExpression.h"
#include "present/NearestPoint.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QString>

#include <string_view>
#include <vector>

class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

// How every chart draws a limit: a solid dark line, over the curves, labelled in small text of the
// same colour.
QColor limitColour();
QPen limitPen();
QFont limitLabelFont(const QFont& base);

// A level a line chart draws across its plot, with the text of the limits that stand there.
struct ChartLimit {
    double value;
    QString label; // "F/mo ≥ 26"; "F/mo ≥ 30, F/mo ≤ 30" where two limits share the value
    bool operator==(const ChartLimit&) const = default;
};

// The levels that the limits on `quantity` (a name as kSensitivityFigures gives it) draw on its
// chart, in the order of the first limit at each value: every limit on the quantity, limits of
// one value on one level (a line drawn twice would print its labels over each other), each
// distinct text once.
QList<ChartLimit> chartLimitsOn(const std::vector<FigureLimit>& limits, std::string_view quantity);

// Limits on a line chart's quantity: each a line level across the plot at its value, its label
// above the line at the plot's right end, or left of a label it would cover; clipped to the plot
// area, so a value zoomed past shows nothing.
class ChartLimitLines {
public:
    // Items of the chart item `chart`, over its curves.
    explicit ChartLimitLines(QGraphicsItem* chart);
    ChartLimitLines(const ChartLimitLines&) = delete;
    ChartLimitLines& operator=(const ChartLimitLines&) = delete;

    void set(const QList<ChartLimit>& limits);
    void clear();
    bool isEmpty() const { return shown.isEmpty(); }
    QList<double> values() const;

    // Lays the lines out for the plot area and axis ranges of `frame` (chart item coordinates).
    void place(const PlotFrame& frame);

private:
    struct Level {
        double value;
        QGraphicsLineItem* line;
        QGraphicsSimpleTextItem* label;
    };

    QGraphicsRectItem* plotArea; // clips the lines and their labels to itself
    QList<Level> shown;
};
