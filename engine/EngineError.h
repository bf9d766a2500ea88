#pragma once

#include <stdexcept>
#include <string>

// A failure of an engine command, carrying the message the user is shown.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};
