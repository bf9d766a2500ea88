/*
 * Turns one result matrix into titled point lists ready for a line chart, after the mode text has
 * settled which axis tells the curves apart and which one they run along.
 */
#include "present/CurveFamilies.h"

#include "engine/NumberText.h"
#include "engine/StudyAxes.h"

// The family refers to the axes inside `s` and copies nothing, so it must not outlive that state.
std::optional<CurveFamily> curveFamily(const QString& mode, const AnalysisState& s) {
    if (mode == QLatin1String("Mo"))
        return CurveFamily{s.alphaaxis, s.moaxis, "alpha=", "Mo"};
    if (mode == QLatin1String("Alpha"))
        return CurveFamily{s.moaxis, s.alphaaxis, "Mo=", "alpha"};
    return std::nullopt;
}

QList<ChartCurve> buildCurves(const AnalysisState& s, const QString& mode, const GridMatrix* matrix,
                              std::string_view decimalSeparator) {
    const std::optional<CurveFamily> family = curveFamily(mode, s);
    if (!matrix || !family)
        return {};
    const int curveCount = pointCount(s.loop1count);
    const int pointsPerCurve = pointCount(s.loop2count);
    QList<ChartCurve> curves(curveCount);
    for (int i = 0; i < curveCount; ++i) {
        curves[i].title =
            QLatin1String(family->titlePrefix) +
            QString::fromStdString(formatGeneral(family->parameter[i], decimalSeparator));
        curves[i].points.resize(pointsPerCurve);
        // Row i of the matrix is a curve and column j a point on it, so `parameter` has to be the
        // loop-1 axis and `abscissa` the loop-2 axis.
        for (int j = 0; j < pointsPerCurve; ++j)
            curves[i].points[j] = QPointF(family->abscissa[j], (*matrix)[i][j]);
    }
    return curves;
}
