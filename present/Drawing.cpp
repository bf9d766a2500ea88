#include "present/Drawing.h"

#include "engine/StudyAxes.h"
#include "present/CurveFamilies.h"
#include "present/LineChart.h"
#include "present/SurfaceFill.h"
#include "present/SurfacePlot.h"
#include "widgets/LocaleText.h"

#include <algorithm>

void drawChart(LineChart& chart, CurveSlots& curves, const QString& quantity,
               ChartPosition position, const QString& mode, bool metric,
               const AnalysisState& state) {
    chart.setTitle(chartTitle(quantity, metric, position));
    const QList<ChartCurve> built =
        buildCurves(state, mode, quantityMatrix(state, quantity), decimalSeparator());
    if (built.isEmpty())
        return;
    chart.setReadoutFormat({quantity, metric, decimalSeparator()},
                           QLatin1String(curveFamily(mode, state)->abscissaName));
    const QList<QLineSeries*> added = chart.addCurves(built);
    std::copy(added.begin(), added.end(), curves.begin());
}

void clearChart(LineChart& chart, CurveSlots& curves) {
    for (QLineSeries*& curve : curves) {
        chart.freeCurve(curve);
        curve = nullptr;
    }
}

void drawSurface(SurfacePlot& plot, const QString& quantity, const AnalysisState& state) {
    fillSurface(plot.data(), state, quantityMatrix(state, quantity), pointCount(state.loop1count),
                pointCount(state.loop2count));
    // The units of the last Calculate, which the "Metric" box cannot differ from while Draw is
    // offered.
    plot.setReadoutFormat({quantity, state.metric, decimalSeparator()});
    plot.refresh();
}
