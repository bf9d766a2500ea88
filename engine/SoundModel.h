#pragma once

#include "engine/AnalysisState.h"
#include "engine/CycleModel.h"
#include "engine/InputSource.h"
#include "engine/StationChecks.h"
#include "engine/StudyAxes.h"

#include <span>

// A sound cycle model (the textbook cycle, the real-gas cycle) as a policy of the shape
// ClassicModel has, over the cycle's own steps: Cycle gives its held engine, its flight condition
// and its point (engine/CpgModel.h, engine/TpgModel.h).
//
// The held engine is not kept in the record: the record is plain doubles, value-initialised and
// copied byte by byte (RecordParts.h: a record given the point figures of another evaluates as
// that one), which a held engine with its gases and optional parts is not. Each evaluation builds
// it from the inputs the record holds, once per call (per point for evaluateGridPoint), so that
// every way of evaluating a point starts from the very same held engine and stores the very same
// doubles. A figure without an answer is stored as not a number; no floating-point fault is
// raised or reported. The scratch figures of the classic model's last point are not written.
// The design point's figures of a sound cycle, in the study's unit system: V0 flight speed, ft/s
// or m/s; Tt0/T0, Pt0/P0 ram ratios; tau_lambda = cpt Tt4/(cpc T0), where the cycle has one;
// the exit pressure ratios P0/P9, P0/P19.
struct DesignFigures {
    double V0, Tt0_T0, Pt0_P0, tau_lambda, P0_P9, P0_P19;
};

template <class Cycle> struct SoundModel {
    static constexpr CycleModel kModel = Cycle::kModel;

    // The classic model's inputs, the gases' four only where the cycle takes them, and the
    // mechanical efficiency and the fan-exit temperature; station temperatures as measured (F);
    // T0 of the standard atmosphere (not a number above its layers).
    static void runInputStage(AnalysisState& s, const InputSource& source);
    // The held components from the measured stations, in the classic's members where it has them
    // (pcl, pch, pb, pt, pf, ecl, ef, et); the classic's temperature ratios not a number.
    static void runComponentStage(AnalysisState& s);
    // The ambient speed of sound a0, ft/s or m/s.
    static void runGasStage(AnalysisState& s);
    // The measured data are checked as the classic model checks them.
    static StationVerdict checkStations(const StationValues& values,
                                        const ComponentConstants& constants,
                                        AnalysisState& scratch);

    static void evaluateGridPoint(AnalysisState& s, double m0, double alpha, int k, int l);
    static void evaluateSweepPoint(AnalysisState& s, double m0, double alpha, int m);
    // vor V0; tawrr Tt0/T0; prr Pt0/P0; tawlmr tau_lambda (cpg); po9r, po19r P0/P9, P0/P19 at
    // the design bypass ratio.
    static void evaluateDesignPoint(AnalysisState& s, double m0);

    static void evaluateStudyPointByPoint(AnalysisState& s, StudyMode mode, int k, int l);
    // The flight condition's steps once per Mach number, the point's per cell.
    static void evaluateStudy(AnalysisState& s, StudyMode mode, int k, int l);
    static void evaluateGridPoints(AnalysisState& s, std::span<const double> m0,
                                   std::span<const double> alpha);
};
