#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "results/DesignPointFigures.h"
#include "results/NumberTable.h"
#include "results/StudyFigures.h"
#include "study/ReferenceStudy.h"

#include <string>
#include <string_view>

// A study compared with a reference, as tables of figures: the study's captions, the rows or
// columns of each named, differences current − reference.

inline constexpr std::string_view kStudyCaption = "Study";
inline constexpr std::string_view kCurrentStudy = "current";
inline constexpr std::string_view kDifference = "difference";

// What decides whether two studies compare figure by figure.
struct ComparedStudy {
    std::string_view name; // a file name, as messages show it
    bool metric;
    std::string_view mode; // the study-mode text: "Mo", "Alpha", "Both"
};

// Why the figures of two studies cannot be set against each other: they are in different unit
// systems, or in different study modes, whose grids run over other variables. Empty when they
// can; a study is never converted into the other's units.
std::string comparisonRefusal(const ComparedStudy& current, const ComparedStudy& reference);

// The curves of a line chart with a reference (see curveTable): the study's rows, then the
// reference's own, under the study's captions, after a first column naming the study ("current"
// or the reference's name).
NumberTable curveComparisonTable(const AnalysisState& current, StudyMode mode,
                                 std::string_view quantity, const ReferenceStudy& reference);

// The carpet of a study over both variables with a reference's own carpet (see carpetTable): the
// study's rows, then the reference's, after a first column naming the study.
NumberTable carpetComparisonTable(const AnalysisState& current, const ReferenceStudy& reference);

// The sweep table of the study with the reference's figures of it (F/mo ... S) after its own, at
// each row's operating point, evaluated with the reference's inputs and
// captioned "<reference name>: <caption>". Throws EngineError where the reference's model faults
// at one of the study's points.
NumberTable sweepComparisonTable(const AnalysisState& current, StudyMode mode,
                                 const ReferenceStudy& reference);

// Figure by figure, current − reference.
DesignPointValues designPointDifference(const DesignPointValues& current,
                                        const DesignPointValues& reference);

// A difference in per cent of the reference's figure; not a number where that figure is 0.
double percentOfReference(double difference, double reference);

// The figures of a calculated study's design point, in the order of kSensitivityFigures: the
// sixteen it stores, then the grid quantities at its Mach number and bypass ratio, evaluated there
// whether or not its axes hold that point.
SensitivityFigures calculatedFigures(const AnalysisState& results);

// The design point's figures as the sensitivity lists them (kSensitivityFigures: the sixteen
// under the result tables, then F/mo, the fuel figures, the efficiencies ...), a row each with
// the symbol and unit ("Symbol", "Unit"), then the study's figure ("current"), the reference's
// (its name), the difference ("difference") and the difference in per cent of the reference's
// figure ("difference (%)").
NumberTable designComparisonTable(const AnalysisState& current, const ReferenceStudy& reference);
