#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text as one line of a message on a terminal: every control character, and every byte that
// starts no UTF-8 character, written as a visible escape, so that a typed or stored text can
// neither break the line nor drive the terminal. "\n", "\t" and "\r" keep their names, other
// control bytes read "\x1b", the controls U+0080 to U+009F "\u009b", stray bytes "\xff".
// Printable characters, non-ASCII ones among them, stay as they are.
std::string visibleText(std::string_view text);

// A typed text as a message quotes it: in single quotes, cut after its first `characters`
// characters (UTF-8 ones) with "…" in place of the rest, so that a message about a text pasted
// or typed by the thousand characters still fits a window's line ("Pt2 must be a number, not
// 'xxxxxxxx…'."). A text that short stays whole.
inline constexpr std::size_t kQuotedCharacters = 40;
std::string quotedTyped(std::string_view text, std::size_t characters = kQuotedCharacters);
