#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// One curve of a line chart as it is built from the analysis: its legend title and its points
// (x ascending).
struct ChartCurve {
    QString title;
    QList<QPointF> points;
};
