#pragma once

#include "cli/ExitCodes.h"
#include "cli/StudyCommand.h"
#include "study/Study.h"
#include "study/StudyChecks.h"

#include <iosfwd>
#include <string>
#include <string_view>

// --output sensitivity: the effect of each input on the design point's figures
// (io/SensitivityOutput.h), for the study alone.
inline constexpr std::string_view kSensitivityOutput = "sensitivity";

bool asksForSensitivity(const StudyOptions& options);

// Why the command line cannot give the sensitivity; empty when it can or does not ask for it.
std::string sensitivityRefusal(const StudyOptions& options);

// Writes the sensitivity of the study, each changed input checked as `check` checks the study.
// Throws EngineError where Calculate refuses the study.
ExitCode writeStudySensitivity(const Study& study, StudyCheck check, ResultFormat format,
                               std::ostream& out, std::ostream& err);
