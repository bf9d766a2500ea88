#pragma once

#include "engine/AnalysisState.h"
#include "engine/FigureCatalogue.h"

#include <QString>

// The quantity boxes (chart1y, chart2y, chart3z) name one grid quantity of the figure catalogue
// each (kQuantityBoxFigures), by its key ("F/mo"), compared exactly, with case.

// The figure a quantity text names; null for any other text.
const Figure* quantityFigure(const QString& quantity);

// The matrix a quantity text names; null for any other text.
const GridMatrix* quantityMatrix(const AnalysisState& state, const QString& quantity);
// The same as a member of the record, for evaluating the quantity in another record.
GridMatrix AnalysisState::*quantityMember(const QString& quantity);

// Which of the two line charts a title is for: the upper one writes the metric thrust unit
// "N.S/Kg", the lower one "N.s/Kg".
enum class ChartPosition { Upper, Lower };

// The chart title of a quantity: the quantity with its chart unit where the catalogue gives it
// one ("F/mo  (lbf.s/lbm)"), the bare text for the rest (and for any text that names no
// quantity).
QString chartTitle(const QString& quantity, bool metric, ChartPosition position);
// The title of an axis along a quantity: its chart title with one blank before the unit, in the
// lower chart's spelling ("F/mo (N.s/Kg)").
QString axisTitle(const QString& quantity, bool metric);
