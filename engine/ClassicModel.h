#pragma once

#include "engine/AnalysisState.h"
#include "engine/CycleModel.h"
#include "engine/InputSource.h"
#include "engine/StationChecks.h"
#include "engine/StudyAxes.h"

#include <span>

// The classic model: the program's original equations, exactly. What each stage computes is told
// where the stage is declared for every model (the functions of the same names in
// engine/InputStage.h, ComponentFigures.h, StationChecks.h, OperatingPoint.h and StudyKernel.h);
// the definitions live beside those, in the .cpp files of the same names.
//
// A cycle model is a policy of this shape, chosen by engine/CycleModels.h: static functions only,
// called directly within a calculation so that its loops over points know their equations at
// compile time.
struct ClassicModel {
    static constexpr CycleModel kModel = CycleModel::Classic;

    static void runInputStage(AnalysisState& s, const InputSource& source);
    static void runComponentStage(AnalysisState& s);
    static void runGasStage(AnalysisState& s);
    static StationVerdict checkStations(const StationValues& values,
                                        const ComponentConstants& constants,
                                        AnalysisState& scratch);

    static void evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l);
    static void evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m);
    static void evaluateDesignPoint(AnalysisState& s, double m0);

    static void evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l);
    static void evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l);
    // After the generic checks of evaluateGridPoints: m0 and alpha of one size, at most 100 x 100.
    static void evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                                   std::span<const double> alpha);
};
