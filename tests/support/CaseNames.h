#pragma once

// Names for the rows of parameterised GoogleTest tables, so that ctest lists
// `Table/CalculateFault.ReportsTheFault/eloop2min_abc` rather than the bytes of a row. A name may
// hold letters, digits and underscores only; GoogleTest stops the run on an invalid or a repeated
// name, so every generator here is checked each time the tests are listed.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>

namespace case_names {

inline bool isNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline std::string spelt(char c) {
    switch (c) {
    case ' ':
        return "blank";
    case '.':
        return "dot";
    case ',':
        return "comma";
    case '-':
        return "minus";
    case '+':
        return "plus";
    default:
        break;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("x") + kHex[byte >> 4] + kHex[byte & 0xF];
}

} // namespace case_names

// The text with every character that cannot stand in a name spelt out as a word between
// underscores: "2.5e-2" gives "2_dot_5e_minus_2", "  7" gives "blank_blank_7", "" gives "empty".
inline std::string nameOfText(std::string_view text) {
    std::string name;
    bool afterWord = false;
    for (char c : text) {
        if (case_names::isNameCharacter(c)) {
            if (afterWord)
                name += '_';
            name += c;
            afterWord = false;
        } else {
            if (!name.empty())
                name += '_';
            name += case_names::spelt(c);
            afterWord = true;
        }
    }
    return name.empty() ? "empty" : name;
}

// The shortest text that reads back as the value, as a name: 0.9 gives "0_dot_9", 1e-05 gives
// "1e_minus_05".
inline std::string nameOfNumber(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return nameOfText(std::string_view(text, end - text));
}

// A control with the text typed into it: "eloop2min_abc".
inline std::string nameOfInput(std::string_view control, std::string_view text) {
    return std::string(control) + "_" + nameOfText(text);
}

// Name generator for tables whose rows carry a `name`.
struct ByCaseName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

// Name generator for tables whose rows set one `control` to a `text`.
struct ByInput {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return nameOfInput(info.param.control, info.param.text);
    }
};
