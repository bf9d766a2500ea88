#pragma once

#include "cli/ExitCodes.h"
#include "results/ResultOutput.h"
#include "study/InputSweep.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <iosfwd>
#include <string>

// The study a sweep starts from, the name its messages give it, and how far each value is checked.
struct SweptStudy {
    Study study;
    std::string name;
    StudyCheck check = StudyCheck::Window;
};

// Calculates the study at each value of the sweep, the value given to its input as --set would
// give it, and writes the design points or the sweeps (see writeSweptResults). Every value passes
// the rule of checkStudyInputs before the first is calculated; the first value refused, by that
// rule or by Calculate, ends the run with its failure, named by that value ("emo=1.5: ..."), and
// nothing is written.
ExitCode runInputSweep(const InputSweep& sweep, SweptStudy swept, ResultSelection selection,
                       ResultFormat format, std::ostream& out, std::ostream& err);
