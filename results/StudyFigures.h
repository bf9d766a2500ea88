#pragma once

#include "engine/AnalysisState.h"
#include "results/DesignPointFigures.h"
#include "results/ResultColumns.h"

#include <array>
#include <string_view>

// The figures of a calculated study's design point, which the comparison lists and the
// sensitivity, goal seek and optimum evaluate.

// The figures the solvers take, as the figure catalogue marks them: the sixteen of the design
// point by their symbols (kDesignPointFigures), then the ten grid quantities by their names
// (kGridColumns) at the design point's Mach number and bypass ratio (emo, ealpha), which Calculate
// evaluates only where its axes hold that point.
inline constexpr auto kSolverFigures = figuresWhere<isSolverFigure>();
inline constexpr auto kSensitivityFigures = keysOf(kSolverFigures);
static_assert(
    [] {
        bool gridSeen = false;
        for (const Figure* figure : kSolverFigures) {
            if (figure->designPoint && gridSeen)
                return false;
            gridSeen = gridSeen || figure->grid;
        }
        return true;
    }(),
    "the solvers' figures list those of the design point before the grid quantities");

using SensitivityFigures = std::array<double, kSensitivityFigures.size()>;

// The figures of one evaluation, and the state of the four checks that cap an exit pressure ratio
// at 1: the design point's P0/P9 and P0/P19 and the operating point's two (whose fan exponent
// differs). Where a state changes between two evaluations, the figures that depend on it have
// a kink between them.
struct FigureEvaluation {
    SensitivityFigures figures;
    std::array<bool, 4> choked;
};

// After the inputs and component figures are in place, as Calculate ends: the design point, then
// the grid's figures at its Mach number and bypass ratio in the scratch cell [0][0].
FigureEvaluation evaluateFigures(AnalysisState& s);
