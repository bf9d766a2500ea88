#pragma once

#include "cli/ExitCodes.h"
#include "engine/InputSource.h"
#include "io/InputSweep.h"
#include "io/ResultOutput.h"

#include <iosfwd>

// Calculates the study of `source` at each value of the sweep, the value given to its input as
// --set would give it, and writes the design points or the sweeps (see writeSweptResults). The
// first value Calculate refuses ends the run with its failure, named by that value
// ("emo=1.5: ..."), and nothing is written.
ExitCode runInputSweep(const InputSweep& sweep, TableInputSource source, ResultSelection selection,
                       ResultFormat format, std::ostream& out, std::ostream& err);
