#include "cli/ExitCodes.h"

#include <string_view>

namespace {

// The engine reports its failures by message only; these are its fixed texts.
constexpr std::string_view kFloatingPointFaults[] = {
    "Floating point division by zero",
    "Floating point overflow",
    "Invalid floating point operation",
};
constexpr std::string_view kInvalidNumberEnd = "' is not a valid floating point value";

} // namespace

ExitCode exitCodeOf(const EngineError& error) {
    const std::string_view message = error.what();
    for (std::string_view fault : kFloatingPointFaults)
        if (message == fault)
            return ExitCode::FloatingPointFault;
    if (message.ends_with(kInvalidNumberEnd))
        return ExitCode::InvalidNumber;
    // The one other failure of Calculate: a range beyond the capacity of an axis.
    return ExitCode::CapacityRefusal;
}

const char* const kExitStatusHelp = R"(Exit status:
  0  the results were written
  1  the command line is wrong (an unknown option, a --set without NAME=VALUE)
  2  the study file cannot be read or fails the window's checks
  3  an input is not a number ('x' is not a valid floating point value)
  4  a floating-point fault while calculating (division by zero, overflow, invalid operation)
  5  a range asks for more points than the 100 an axis holds
Messages go to standard error, in the words the window uses.)";
