#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

// Evaluates the grid (k < K, l < L) and the sweep (m < L) of a study from the filled axes.
//
// evaluateStudyPointByPoint calls evaluateGridPoint and evaluateSweepPoint for every point in
// order: the reference. evaluateStudy stores the very same doubles much faster: the figures that
// depend only on the Mach number (eight powers, three roots) are computed once per Mach number,
// and rows are built in a buffer. Should any floating-point fault flag rise, it hands over to the
// point-by-point evaluation from the row concerned, so that the fault is reported at the same
// point with the same figures stored before it, the scratch figures of the operating point
// included.
void evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l);
void evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l);
