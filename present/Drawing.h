#pragma once

#include "engine/AnalysisState.h"
#include "present/Quantities.h"
#include "study/ReferenceStudy.h"

#include <QString>

#include <array>
#include <memory>

class CarpetChart;
class LineChart;
class QLineSeries;
class SurfacePlot;

// The curve references of one line chart, null where no curve exists.
using CurveSlots = std::array<QLineSeries*, kAxisCapacity>;

// Draws the family of curves of one line chart for a study in mode "Mo" or "Alpha": sets the
// quantity's title and adds one curve per loop-1 point, recording each in `curves`. A mode or a
// quantity that names nothing sets the title and draws no curve. A reference of the same mode
// and unit system (see referenceDrawn) is drawn beneath, each of its curves in the colour of the
// curve of the same parameter, and the read-out of a point adds the reference's value there.
// Pictures of the chart name the bottom axis's variable and carry the study's caption.
void drawChart(LineChart& chart, CurveSlots& curves, const QString& quantity,
               ChartPosition position, const QString& mode, bool metric, const AnalysisState& state,
               const std::shared_ptr<const ReferenceStudy>& reference = nullptr);

// The chart's curves take the points of `state` when they are the curves that drawChart would
// draw of it (the same title, family and parameter values) and the reference beneath is still
// the one to draw: what clearChart and drawChart would show, without making the curves again.
// False, with nothing changed, when they are other curves.
bool redrawChart(LineChart& chart, const QString& quantity, ChartPosition position,
                 const QString& mode, bool metric, const AnalysisState& state);

// Whether a chart of a study in `mode` and that unit system draws the reference: one chart never
// mixes unit systems or study modes. When it does not, `why` says so for the user.
bool referenceDrawn(const ReferenceStudy& reference, const QString& mode, bool metric,
                    QString* why = nullptr);

// Takes every curve recorded in `curves` off the chart and frees it, and the reference's curves.
void clearChart(LineChart& chart, CurveSlots& curves);

// Lays the grid of a study over both variables onto the surface and shows it; a reference of the
// same mode and unit system shows as a mesh of its values at the same grid points, evaluated with
// its inputs. Where the model faults at one of them, the surface shows without the mesh.
void drawSurface(SurfacePlot& plot, const QString& quantity, const AnalysisState& state,
                 const std::shared_ptr<const ReferenceStudy>& reference = nullptr);

// Draws the carpet of a study over both variables (see carpetLines), with the carpet of a
// reference of the same mode and unit system dashed beneath; the read-out of a node adds the
// reference's F/mo and S at that very operating point.
void drawCarpet(CarpetChart& chart, const AnalysisState& state,
                const std::shared_ptr<const ReferenceStudy>& reference = nullptr);
