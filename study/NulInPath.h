#pragma once

#include <stdexcept>
#include <string_view>

// The system's calls end a path at its first NUL byte: what they opened or wrote for a path that
// holds one would be another file. Throws std::invalid_argument for such a path, with Python's
// own words for it, "embedded null byte".
inline void refuseNulInPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos)
        throw std::invalid_argument("embedded null byte");
}
