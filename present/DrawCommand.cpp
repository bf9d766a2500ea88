/*
 * Carries out the draw command of the form: it reads the mode, quantities and unit system from the
 * controls and draws the current state with them. Mode "Both" fills the surface plot; other modes
 * fill the two line charts, which share one curve family and differ in quantity and position. The
 * buttons are switched at the end, whichever way was taken.
 */
#include "app/LocaleText.h"
#include "app/TForm1.h"
#include "engine/NumberText.h"
#include "engine/StudyAxes.h"
#include "present/LineChart.h"
#include "present/Quantities.h"
#include "present/SurfaceFill.h"
#include "present/SurfacePlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <optional>

namespace {

// Page indices of Notebook1, which has to hold its pages in this order.
constexpr int kChartsPage = 0;
constexpr int kSurfacePage = 1;

// What the curves of a line chart run over: one curve per entry of `parameter`, drawn against
// `abscissa`.
struct CurveFamily {
    // References into the state's own axes: a family is valid only while that state lives.
    const AxisArray& parameter;
    const AxisArray& abscissa;
    const char* titlePrefix;
};

// In mode "Mo" the grid rows are bypass ratios and its columns Mach numbers; in mode "Alpha" the
// reverse. Any other mode text names no family, and no curve is drawn.
std::optional<CurveFamily> curveFamily(const QString& mode, const AnalysisState& s) {
    if (mode == QLatin1String("Mo"))
        return CurveFamily{s.alphaaxis, s.moaxis, "alpha="};
    if (mode == QLatin1String("Alpha"))
        return CurveFamily{s.moaxis, s.alphaaxis, "Mo="};
    return std::nullopt;
}

QString generalText(double value) {
    return QString::fromStdString(formatGeneral(value, decimalSeparator()));
}

// The title is set before the check, so a quantity or mode that names nothing still gives a titled
// chart, without curves and with `curves` untouched.
void fillChart(LineChart& chart, std::array<QLineSeries*, kAxisCapacity>& curves,
               const QString& quantity, ChartPosition position, bool metric,
               const std::optional<CurveFamily>& family, const AnalysisState& s) {
    chart.setTitle(chartTitle(quantity, metric, position));
    const GridMatrix* matrix = quantityMatrix(s, quantity);
    if (!matrix || !family)
        return;
    const int curveCount = pointCount(s.loop1count);
    const int pointsPerCurve = pointCount(s.loop2count);
    QList<LineChart::Curve> built(curveCount);
    for (int i = 0; i < curveCount; ++i) {
        built[i].title = QLatin1String(family->titlePrefix) + generalText(family->parameter[i]);
        built[i].points.resize(pointsPerCurve);
        for (int j = 0; j < pointsPerCurve; ++j)
            built[i].points[j] = QPointF(family->abscissa[j], (*matrix)[i][j]);
    }
    // All curves go over in one call, so that the chart fits its axes to the whole family once.
    const QList<QLineSeries*> added = chart.addCurves(built);
    // Only the first curveCount slots are written. std::copy checks no bounds, so the count must
    // stay within kAxisCapacity.
    std::copy(added.begin(), added.end(), curves.begin());
}

} // namespace

void TForm1::Button4Click() {
    const AnalysisState& s = state();
    const QString mode = cmbCond->currentText();
    if (mode == QLatin1String("Both")) {
        Notebook1->setCurrentIndex(kSurfacePage);
        fillSurface(Plot3D1->data(), s, quantityMatrix(s, chart3z->currentText()),
                    pointCount(s.loop1count), pointCount(s.loop2count));
        Plot3D1->refresh();
    } else {
        Notebook1->setCurrentIndex(kChartsPage);
        const bool metric = units->isChecked();
        const std::optional<CurveFamily> family = curveFamily(mode, s);
        fillChart(*Chart1, series1, chart1y->currentText(), ChartPosition::Upper, metric, family,
                  s);
        fillChart(*Chart2, series2, chart2y->currentText(), ChartPosition::Lower, metric, family,
                  s);
    }
    // fillChart adds to whatever a chart holds already, so a second click would draw the curves
    // twice; disabling Button4 prevents that until other code enables it again.
    Button3->setEnabled(true);
    Button4->setEnabled(false);
    Button1->setEnabled(false);
}
