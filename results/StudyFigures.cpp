/*
 * Evaluates the design point and then one grid cell in the caller's record, and only then reads
 * the figures and flags from it.
 */
#include "results/StudyFigures.h"

#include "engine/OperatingPoint.h"

FigureEvaluation evaluateFigures(AnalysisState& s) {
    evaluateDesignPoint(s, s.mo);
    evaluateGridPoint(s, s.mo, s.alpha, 0, 0);
    FigureEvaluation evaluation{};
    for (std::size_t q = 0; q < kSolverFigures.size(); ++q)
        evaluation.figures[q] = designPointValue(s, *kSolverFigures[q]);
    evaluation.choked = {s.po9r < 1, s.po19r < 1, s.po9 < 1, s.po19 < 1};
    return evaluation;
}
