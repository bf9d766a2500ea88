/*
 * Turns a failure of the engine into an exit status, and holds the text that explains the statuses
 * to the user.
 */
#include "cli/ExitCodes.h"

ExitCode exitCodeOf(const EngineError& error) {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // left out here. RangeRefused leaves the switch, and the return below it also gives a status
    // to a value that matches no case.
    switch (error.kind()) {
    case EngineFailure::InvalidNumber:
        return ExitCode::InvalidNumber;
    case EngineFailure::FloatingPointFault:
        return ExitCode::FloatingPointFault;
    case EngineFailure::RangeRefused:
        break;
    }
    return ExitCode::RangeRefused;
}

// The raw string keeps its line breaks and indents as typed. Its numbers repeat the values of
// ExitCode by hand, so the two must change together.
const char* const kExitStatusHelp = R"(Exit status:
  0  the results were written
  1  the command line is wrong (an unknown option, a --set without NAME=VALUE, --compare with
     a study of other units or another mode, --output carpet of a study not in mode Both, a
     --sweep of more than 1000 values or with a step of 0 or leading away from its end)
  2  a study file cannot be read, or the study (with --set and --sweep) fails the window's
     checks (not with --unchecked) or the Engine data checks of its station data
  3  an input is not a number ('x' is not a valid floating point value)
  4  a floating-point fault while calculating (division by zero, overflow, invalid operation)
  5  a range is refused: a step of 0, or more points than the 100 an axis holds
  6  the output cannot be written (a full disk, a closed standard output)
  7  --goal finds no value in the range of --vary that reaches the target, or --optimise no
     point within the ranges of --free that keeps every --limit, or none with a value (the
     checks refuse the study or the model has no answer at every point tried); nothing is
     written
Messages go to standard error, in the words the window uses.)";
