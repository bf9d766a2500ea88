#pragma once

#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "study/Study.h"

#include <memory>
#include <string>
#include <vector>

// A study kept beside the one on screen for comparison: its name, its inputs as calculated (the
// texts Calculate read, by control name, and the unit system) and every result of that Calculate.
// It evaluates any operating point anew with its own inputs, so that a comparison at a point the
// reference's axes never held is exact, not interpolated.
class ReferenceStudy {
public:
    // Takes the record of a Calculate that has run on `texts`, numbers written with
    // `decimalSeparator`.
    ReferenceStudy(std::string name, StudyTexts texts, std::string_view decimalSeparator,
                   const AnalysisState& results);

    const std::string& name() const { return studyName; }
    const StudyTexts& texts() const { return inputTexts; }
    const std::string& decimalSeparator() const { return separator; }
    bool metric() const { return results->metric; }
    StudyMode mode() const;
    const AnalysisState& state() const { return *results; }

    // A grid quantity at flight Mach number m0 and bypass ratio alpha, evaluated with the
    // reference's inputs. Throws EngineError where the model faults there.
    double valueAt(GridMatrix AnalysisState::*quantity, double m0, double alpha) const;

    // The reference at every point of a study calculated in `mode`: a record of the reference's
    // results with that study's axes, point counts, flight Mach number and bypass ratio, every
    // grid cell and sweep entry evaluated there with the reference's inputs, so that its tables
    // pair row by row with the study's; its design point stays the reference's own. Throws
    // EngineError where the model faults at one of those points.
    std::unique_ptr<AnalysisState> atPointsOf(const AnalysisState& study, StudyMode mode) const;

private:
    std::string studyName;
    StudyTexts inputTexts;
    std::string separator;
    std::unique_ptr<const AnalysisState> results;
    // Where valueAt evaluates: a copy of the results, cell [0][0] of its grid the scratch cell.
    std::unique_ptr<AnalysisState> scratch;
};

// Calculates a study as the window does for the same file and keeps it as a reference named
// `name`, its texts written as the window shows them with `decimalSeparator`. Throws EngineError
// as Calculate does.
ReferenceStudy calculateReference(const Study& study, std::string name,
                                  std::string_view decimalSeparator);

// The inputs in which a study on screen (texts with the reference's decimal separator) differs
// from the reference, in the order of a study file, each named by its caption and key as
// "caption (key) reference → current" ("Pn (epn) 0.99 → 0.97", a choice by its key alone);
// numbers differ when their values do, not their spelling. The unit system reads "units British
// → metric".
std::vector<std::string> studyDifferences(const ReferenceStudy& reference,
                                          const StudyTexts& current, bool currentMetric);
