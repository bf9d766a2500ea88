#pragma once

#include "engine/AnalysisState.h"
#include "engine/InputSource.h"
#include "engine/StudyAxes.h"

// The Calculate command, by the source's cycle model, which the record takes: reads every input,
// sets up the two study axes from the range rows and the study mode, derives the component and
// gas figures, fills the axes, evaluates every grid point, every sweep point and the design
// point.
//
// Throws EngineError with the user's message when a text is not a number, on a floating-point
// fault, or when a range has a step of 0 or asks for more points than the 100 an axis holds; what
// was stored before the failure stays, and a refused range changes neither the counts nor any
// result.
void calculate(AnalysisState& s, const InputSource& source);

// What Calculate evaluates once the inputs are read and the axes filled.
struct StudyPlan {
    StudyMode mode;
    int loop1Points; // K
    int loop2Points; // L
};

// Calculate up to the evaluation of the points: inputs, ranges, counts, component and gas
// figures, axes. Throws as Calculate does.
StudyPlan prepareStudy(AnalysisState& s, const InputSource& source);

// Calculate's inputs, component and gas figures without the ranges: what the evaluation of single
// operating points needs (evaluateGridPoint, evaluateGridPoints). Throws as Calculate does on a
// text that is no number and on a floating-point fault.
void prepareOperatingPoints(AnalysisState& s, const InputSource& source);
