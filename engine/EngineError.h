#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// What kind of failure stopped an engine command: callers that report it by more than its
// message (the command line's exit status) tell them apart by this, never by the text.
enum class EngineFailure {
    InvalidNumber,      // a text that is no number
    FloatingPointFault, // division by zero, overflow, invalid operation
    RangeRefused,       // a range with a step of 0 or more points than an axis holds
};

// A failure of an engine command, carrying the message the user is shown and, for a text that
// is no number, the control that holds it, so that the user can be taken to it.
class EngineError : public std::runtime_error {
public:
    EngineError(EngineFailure kind, const std::string& message, std::string control = {})
        : std::runtime_error(message), failure(kind), failedControl(std::move(control)) {}

    EngineFailure kind() const { return failure; }
    // The control whose text is no number ("egamac"); empty when the failure names none.
    const std::string& control() const { return failedControl; }

private:
    EngineFailure failure;
    std::string failedControl;
};
