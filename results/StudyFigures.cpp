#include "results/StudyFigures.h"

#include "engine/OperatingPoint.h"

#include <algorithm>

FigureEvaluation evaluateFigures(AnalysisState& s) {
    evaluateDesignPoint(s, s.mo);
    evaluateGridPoint(s, s.mo, s.alpha, 0, 0);
    FigureEvaluation evaluation{};
    const DesignPointValues design = designPointValues(s);
    std::copy(design.begin(), design.end(), evaluation.figures.begin());
    for (std::size_t q = 0; q < kGridColumns.size(); ++q)
        evaluation.figures[design.size() + q] = (s.*kGridColumns[q].values)[0][0];
    evaluation.choked = {s.po9r < 1, s.po19r < 1, s.po9 < 1, s.po19 < 1};
    return evaluation;
}
