#pragma once

#include "engine/AnalysisState.h"
#include "present/Quantities.h"

#include <QString>

#include <array>

class LineChart;
class QLineSeries;
class SurfacePlot;

// The curve references of one line chart, null where no curve exists.
using CurveSlots = std::array<QLineSeries*, kAxisCapacity>;

// Draws the family of curves of one line chart for a study in mode "Mo" or "Alpha": sets the
// quantity's title and adds one curve per loop-1 point, recording each in `curves`. A mode or a
// quantity that names nothing sets the title and draws no curve.
void drawChart(LineChart& chart, CurveSlots& curves, const QString& quantity,
               ChartPosition position, const QString& mode, bool metric,
               const AnalysisState& state);

// Takes every curve recorded in `curves` off the chart and frees it.
void clearChart(LineChart& chart, CurveSlots& curves);

// Lays the grid of a study over both variables onto the surface and shows it.
void drawSurface(SurfacePlot& plot, const QString& quantity, const AnalysisState& state);
