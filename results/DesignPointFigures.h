#pragma once

#include "engine/AnalysisState.h"
#include "engine/FigureCatalogue.h"
#include "engine/UnitText.h"

#include <array>
#include <string_view>

// The sixteen figures under the result tables: the component figures, the speed of sound and the
// design point, in the order the window writes them, as the figure catalogue gives them. Shared
// by the window's labels, its copy command and the exports.
struct DesignPointFigure {
    std::string_view label;  // the window's label
    std::string_view symbol; // as the result page shows it, UTF-8
    double AnalysisState::*value;
    UnitText unit; // empty for a ratio
    int decimals;  // of the label's text
};

inline constexpr auto kDesignPointFigures = [] {
    constexpr auto figures = figuresWhere<isOnResultPage>();
    std::array<DesignPointFigure, figures.size()> shown{};
    for (std::size_t i = 0; i < figures.size(); ++i)
        shown[i] = {figures[i]->label, figures[i]->key, figures[i]->designPoint, figures[i]->unit,
                    figures[i]->decimals};
    return shown;
}();

// The figures of one design point, in the order of kDesignPointFigures.
using DesignPointValues = std::array<double, kDesignPointFigures.size()>;

inline DesignPointValues designPointValues(const AnalysisState& s) {
    DesignPointValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = s.*kDesignPointFigures[i].value;
    return values;
}
