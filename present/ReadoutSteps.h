#pragma once

#include "present/NearestPoint.h"

#include <QList>
#include <QPoint>
#include <QPointF>

#include <optional>

class QKeyEvent;

// Where the keys move the read-out of a drawing: along a curve (a row of the surface), to its
// ends, or to a neighbouring curve (row).
enum class ReadoutStep { Previous, Next, First, Last, NextCurve, PreviousCurve };

// The step of a key: Left and Right, Home and End along the curve, Up to the next curve and Down
// to the previous one; none for other keys and for any key with a modifier held.
std::optional<ReadoutStep> readoutStepOf(const QKeyEvent& key);

// The point `step` leads to from `from` among the curves of a line chart; only points the frame
// shows count, as only they can be pointed at. Without a point to start from, a step
// starts at the first point shown of the first curve that has one, Last at that curve's last. A
// step that finds nothing (Previous at the first point, NextCurve on the last curve) stays at
// `from`. A curve change keeps the abscissa as near as the new curve allows, so that the
// read-out compares the curves at one operating point. None only when no curve has a point shown.
std::optional<CurvePointIndex> stepReadout(const QList<QList<QPointF>>& curves,
                                           const PlotFrame& frame,
                                           std::optional<CurvePointIndex> from, ReadoutStep step);

// The cell (column, row from 1) a step leads to in a grid of `columns` × `rows` (both at least 1):
// Previous, Next, First and Last along the row, NextCurve to the next row and PreviousCurve to
// the one before; a step stays at the grid's edge. Without a cell to start from, a step starts
// at the first, Last at the first row's last.
QPoint stepCell(std::optional<QPoint> from, int columns, int rows, ReadoutStep step);
