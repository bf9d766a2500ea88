#include "present/Quantities.h"

namespace {

struct QuantityEntry {
    const char* text;
    GridMatrix AnalysisState::*matrix;
};

constexpr QuantityEntry kQuantities[] = {
    {"F/mo", &AnalysisState::gridfmo},     {"Ff/mf", &AnalysisState::gridffmf},
    {"Fc/mc", &AnalysisState::gridfcmc},   {"S", &AnalysisState::grids},
    {"f", &AnalysisState::gridf},          {"Etta_p", &AnalysisState::gridettap},
    {"Etta_t", &AnalysisState::gridettat}, {"Etta_o", &AnalysisState::gridettao},
};

bool isSpecificThrust(const QString& quantity) {
    return quantity == QLatin1String("F/mo") || quantity == QLatin1String("Ff/mf") ||
           quantity == QLatin1String("Fc/mc");
}

} // namespace

GridMatrix AnalysisState::*quantityMember(const QString& quantity) {
    for (const QuantityEntry& entry : kQuantities)
        if (quantity == QLatin1String(entry.text))
            return entry.matrix;
    return nullptr;
}

const GridMatrix* quantityMatrix(const AnalysisState& state, const QString& quantity) {
    GridMatrix AnalysisState::*member = quantityMember(quantity);
    return member ? &(state.*member) : nullptr;
}

QString chartTitle(const QString& quantity, bool metric, ChartPosition position) {
    // Two blanks stand between the quantity and its unit.
    if (isSpecificThrust(quantity)) {
        if (!metric)
            return quantity + QStringLiteral("  (lbf.s/lbm)");
        return quantity + (position == ChartPosition::Upper ? QStringLiteral("  (N.S/Kg)")
                                                            : QStringLiteral("  (N.s/Kg)"));
    }
    if (quantity == QLatin1String("S"))
        return metric ? QStringLiteral("S  (mg/N.s)") : QStringLiteral("S  (lbm/lbf.h)");
    return quantity;
}

QString axisTitle(const QString& quantity, bool metric) {
    return chartTitle(quantity, metric, ChartPosition::Lower).simplified();
}
