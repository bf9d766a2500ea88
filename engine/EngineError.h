#pragma once

#include <stdexcept>
#include <string>

// What kind of failure stopped an engine command: callers that report it by more than its
// message (the command line's exit status) tell them apart by this, never by the text.
enum class EngineFailure {
    InvalidNumber,      // a text that is no number
    FloatingPointFault, // division by zero, overflow, invalid operation
    RangeRefused,       // a range with a step of 0 or more points than an axis holds
};

// A failure of an engine command, carrying the message the user is shown.
class EngineError : public std::runtime_error {
public:
    EngineError(EngineFailure kind, const std::string& message)
        : std::runtime_error(message), failure(kind) {}

    EngineFailure kind() const { return failure; }

private:
    EngineFailure failure;
};
