/*
 * Recognises --output sensitivity, refuses it together with --compare, and writes the result for
 * one study.
 */
#include "cli/SensitivityCommand.h"

#include "analysis/Sensitivity.h"
#include "analysis/SensitivityOutput.h"
#include "cli/Failures.h"

bool asksForSensitivity(const StudyOptions& options) {
    return options.selection == kSensitivityOutput;
}

std::string sensitivityRefusal(const StudyOptions& options) {
    if (asksForSensitivity(options) && !options.comparePath.empty())
        return "--output sensitivity writes the effects of the study's own inputs, not a "
               "comparison; leave out --compare.";
    return {};
}

ExitCode writeStudySensitivity(const Study& study, StudyCheck check, ResultFormat format,
                               std::ostream& out, std::ostream& err) {
    // The sensitivity is calculated before writeSensitivity starts, so an EngineError from the
    // calculation leaves `out` untouched.
    writeSensitivity(studySensitivity(study, check), format, out);
    return finishOutput(out, err, ExitCode::Success);
}
