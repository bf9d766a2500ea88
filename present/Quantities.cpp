/*
 * Looks up quantity texts in the figure catalogue and derives matrices and titles from the figure
 * found. The other lookups and chartTitle() go through quantityFigure(), so a text it doesn't know
 * yields null or its bare self.
 */
#include "present/Quantities.h"

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

const Figure* quantityFigure(const QString& quantity) {
    for (const Figure* figure : kQuantityBoxFigures)
        if (QAnyStringView::equal(quantity, QUtf8StringView(figure->key)))
            return figure;
    return nullptr;
}

GridMatrix AnalysisState::*quantityMember(const QString& quantity) {
    const Figure* figure = quantityFigure(quantity);
    return figure ? figure->grid : nullptr;
}

// The result points into `state` and is valid only as long as that record. The null check must
// come first, as applying a null member pointer is undefined.
const GridMatrix* quantityMatrix(const AnalysisState& state, const QString& quantity) {
    GridMatrix AnalysisState::*member = quantityMember(quantity);
    return member ? &(state.*member) : nullptr;
}

QString chartTitle(const QString& quantity, bool metric, ChartPosition position) {
    const Figure* figure = quantityFigure(quantity);
    if (!figure || figure->chartUnit.in(metric).empty())
        return quantity;
    // The upper chart's own spelling applies in metric only, and only to figures that have one.
    const bool upperSpelling =
        metric && position == ChartPosition::Upper && !figure->upperChartMetricUnit.empty();
    const std::string_view unit =
        upperSpelling ? figure->upperChartMetricUnit : figure->chartUnit.in(metric);
    // Two blanks stand between the quantity and its unit.
    return quantity + QStringLiteral("  (") + qtText(unit) + QLatin1Char(')');
}

// simplified() reduces the two blanks before the unit to one.
QString axisTitle(const QString& quantity, bool metric) {
    return chartTitle(quantity, metric, ChartPosition::Lower).simplified();
}
