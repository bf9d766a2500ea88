#pragma once

#include "cli/ExitCodes.h"

#include <iosfwd>
#include <string_view>

// How orvan-study tells of a failure: one line "orvan-study: <message>" on standard error, and
// the exit status of its kind. The message shows its control characters as escapes (see
// visibleText): it quotes texts from the command line and the study file as they came.

// Writes the line to `err`; returns `code`.
ExitCode reportFailure(std::ostream& err, ExitCode code, std::string_view message);

// Flushes `out` and checks that everything written to it arrived: a full disk or a closed
// standard output is reported on `err` as a WriteFailed; otherwise `status` stands.
ExitCode finishOutput(std::ostream& out, std::ostream& err, ExitCode status);
