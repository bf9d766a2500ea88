#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"

#include <span>

// Evaluates the grid (k < K, l < L) and the sweep (m < L) of a study from the filled axes, by the
// record's model; each function dispatches on the model once. What is said of the way below is
// the classic model's; every model's two ways store the same doubles.
//
// evaluateStudyPointByPoint calls evaluateGridPoint and evaluateSweepPoint for every point in
// order: the reference. evaluateStudy stores the very same doubles much faster: the figures that
// depend only on the Mach number (eight powers, three roots) are computed once per Mach number
// and kept one array per figure, so that a row's cells run two at a time in the vector lanes
// (the same IEEE operations in the same order), and rows are built in a buffer. Should any
// floating-point fault flag rise, it hands over to the point-by-point evaluation from the row
// concerned, so that the fault is reported at the same point with the same figures stored before
// it, the scratch figures of the operating point included.
void evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l);
void evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l);

// Evaluates operating points given one by one, (m0[i], alpha[i]) for i < m0.size() <= 100 x 100,
// into the grid matrices: point i in cell [i / 100][i % 100], each the very double Calculate
// stores for a grid point at the same Mach number and bypass ratio, efficiencies included. The
// figures that depend on the Mach number alone are computed about once per Mach number, as
// Calculate computes them, whatever the order of the points. A floating-point fault is reported as
// evaluateGridPoint reports it at the first point concerned. Needs the figures of prepareStudy.
// Throws std::length_error for more than 100 x 100 points and std::invalid_argument where alpha
// and m0 differ in size, before any cell is written.
void evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                        std::span<const double> alpha);
