#pragma once

#include "engine/EngineError.h"

// What the exit status of orvan-study tells.
enum class ExitCode : int {
    Success = 0,
    Usage = 1,              // the command line is wrong, or asks what its studies cannot give
    BadStudyFile = 2,       // a study file cannot be read, or the study fails its checks
    InvalidNumber = 3,      // an input text is no number ('x' is not a valid floating point value)
    FloatingPointFault = 4, // division by zero, overflow or an invalid operation while calculating
    RangeRefused = 5,       // a range with a step of 0 or more than the 100 points an axis holds
    WriteFailed = 6,        // the output could not be written (a full disk, a closed output)
    NoSolution = 7,         // a goal seek without a solution, limits no point keeps
};

// The exit status of a failure of Calculate.
ExitCode exitCodeOf(const EngineError& error);

// The list above as --help shows it.
extern const char* const kExitStatusHelp;
