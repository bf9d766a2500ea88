/*
 * Helpers the fuzz harnesses share: one cuts raw input into texts, the other tells whether an
 * error message has an accepted form.
 */
#pragma once

#include "engine/EngineError.h"

#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// Splits fuzz bytes into texts at NUL or newline bytes.
inline std::vector<std::string> splitTexts(const std::uint8_t* data, std::size_t size) {
    // Starting with one empty text keeps back() valid and the result never empty: no bytes give
    // one empty text, and "a\n\nb" gives "a", "" and "b".
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 || data[i] == '\n')
            texts.emplace_back();
        else
            texts.back().push_back(static_cast<char>(data[i]));
    }
    return texts;
}

// True for the messages the engine may show the user.
inline bool isSystemMessage(const std::string& message) {
    // The quoted text may hold line breaks, which a plain dot would not match.
    static const std::regex parser("'[\\s\\S]*' is not a valid floating point value");
    static const std::regex rangeRefusal(
        "The (bypass-ratio range|Mach range|range of the upper row|range of the lower row) "
        "(asks for [0-9E.,]+ points; at most 100 are possible\\. Choose a larger step\\."
        "|has a step of 0(; choose a step above 0| because its minimum equals its maximum; choose "
        "a maximum above the minimum)\\.)");
    // regex_match must cover the whole message, so extra words before or after an accepted form
    // fail.
    return message == "Floating point division by zero" ||
           message == "Invalid floating point operation" || message == "Floating point overflow" ||
           std::regex_match(message, parser) || std::regex_match(message, rangeRefusal);
}
