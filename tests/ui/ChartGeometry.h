#pragma once

// Where a line chart's points and plot area stand in its viewport, as the chart itself maps them,
// and the read-out a resting pointer gets there.

#include "ResultsWindowDriver.h"

#include <QChart>

inline QPointF pointOnScreen(const LineChart& chart, int curve, int point) {
    auto* series = static_cast<QLineSeries*>(chart.chart()->series().at(curve));
    const QPointF inChart = chart.chart()->mapToPosition(series->at(point), series);
    return chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
}

// Moves the pointer there until the read-out has taken it: a zoom keeps the read-out away while
// its animation runs, and the window ignores a move to where the pointer already is.
inline QString readoutAt(LineChart& chart, QPointF position) {
    static int nudge = 0;
    nudge = 1 - nudge;
    QTest::mouseMove(chart.viewport(), position.toPoint() + QPoint(nudge, 0));
    QCoreApplication::processEvents();
    return chart.readoutText();
}

inline QRect plotArea(const LineChart& chart) {
    return chart.viewportTransform()
        .mapRect(chart.chart()->mapRectToScene(chart.chart()->plotArea()))
        .toRect();
}

// A place in the plot area farther than 20 pixels from every point of every curve.
inline QPoint emptySpot(const LineChart& chart) {
    const QRect area = plotArea(chart);
    for (int y = area.top() + 4; y < area.bottom(); y += 4)
        for (int x = area.left() + 4; x < area.right(); x += 4) {
            bool clear = true;
            for (int c = 0; clear && c < chart.curveCount(); ++c)
                for (int p = 0; clear && p < curvePoints(chart, c).size(); ++p)
                    clear = QLineF(QPointF(x, y), pointOnScreen(chart, c, p)).length() > 20;
            if (clear)
                return {x, y};
        }
    return {};
}
