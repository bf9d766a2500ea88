#pragma once

#include "present/NearestPoint.h"

#include <QList>
#include <QPointF>

#include <optional>

// Where the keys move the read-out of a line chart: along a curve, to its ends, or to a
// neighbouring curve. Only points the frame shows count, as only they can be pointed at.
enum class ReadoutStep { Previous, Next, First, Last, NextCurve, PreviousCurve };

// The point `step` leads to from `from` among `curves`. Without a point to start from, a step
// starts at the first point shown of the first curve that has one, Last at that curve's last. A
// step that finds nothing (Previous at the first point, NextCurve on the last curve) stays at
// `from`. A curve change keeps the abscissa as near as the new curve allows, so that the
// read-out compares the curves at one operating point. None only when no curve has a point shown.
std::optional<CurvePointIndex> stepReadout(const QList<QList<QPointF>>& curves,
                                           const PlotFrame& frame,
                                           std::optional<CurvePointIndex> from, ReadoutStep step);
