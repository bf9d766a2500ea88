#pragma once

#include <string>
#include <string_view>

// A text as one line of a message on a terminal: every control character, and every byte that
// starts no UTF-8 character, written as a visible escape, so that a typed or stored text can
// neither break the line nor drive the terminal. "\n", "\t" and "\r" keep their names, other
// control bytes read "\x1b", the controls U+0080 to U+009F "\u009b", stray bytes "\xff".
// Printable characters, non-ASCII ones among them, stay as they are.
std::string visibleText(std::string_view text);
