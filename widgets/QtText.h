#pragma once

#include <QString>

#include <string_view>

// A text of the program's tables (keys, captions, units: UTF-8 views, not terminated) as Qt
// shows it.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
