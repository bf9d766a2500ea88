#pragma once

#include "engine/AnalysisState.h"
#include "present/ChartCurve.h"

#include <QList>
#include <QString>

#include <optional>
#include <string_view>

// What the curves of a line chart run over: one curve per entry of `parameter`, drawn against
// `abscissa`, which the read-out names `abscissaName`.
struct CurveFamily {
    const AxisArray& parameter;
    const AxisArray& abscissa;
    const char* titlePrefix;
    const char* abscissaName;
};

// In mode "Mo" the grid rows are bypass ratios and its columns Mach numbers; in mode "Alpha" the
// reverse. Any other mode text names no family.
std::optional<CurveFamily> curveFamily(const QString& mode, const AnalysisState& state);

// The curves of one chart: one per loop-1 point, each with one point per loop-2 point taken from
// `matrix`, titled with the family's prefix and the parameter in the general number form with
// the given decimal separator. None for a null matrix (a text that names no quantity) or a mode
// that names no family.
QList<ChartCurve> buildCurves(const AnalysisState& state, const QString& mode,
                              const GridMatrix* matrix, std::string_view decimalSeparator);
