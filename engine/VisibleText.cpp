/*
 * Prepares text for messages: visibleText escapes what would disturb a line, while quotedTyped
 * quotes and shortens without escaping. Both step through the bytes by characterLength, whose 0
 * they treat as a single stray byte, so malformed input still moves them forward.
 */
#include "engine/VisibleText.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr unsigned char kDelete = 0x7f;

// Bytes of the UTF-8 character that starts `text`; 0 when none starts there.
std::size_t characterLength(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty; both callers' loops ensure
    // that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    // A character cut off by the end counts as none: 0xe2 0x80 alone needs 3 bytes but has 2, and
    // visibleText then shows "\xe2\x80".
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80)
            return 0;
    return length;
}

std::string escaped(const char* form, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

// The escape of a single byte: an ASCII control, or a byte that starts no character.
std::string byteEscape(unsigned char byte) {
    switch (byte) {
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    default:
        return escaped("\\x%02x", byte);
    }
}

} // namespace

std::string visibleText(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto second = static_cast<unsigned char>(length == 2 ? text[1] : 0);
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == kDelete))) {
            shown += byteEscape(lead);
            // Dropping only one byte keeps a good character after a broken lead: 0xe2 followed by
            // "A" gives "\xe2A".
            text.remove_prefix(1);
            continue;
        }
        // U+0080 to U+009F, the C1 controls, are 0xc2 0x80 to 0xc2 0x9f.
        if (lead == 0xc2 && second < 0xa0)
            shown += escaped("\\u%04x", second);
        else
            shown.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return shown;
}

std::string quotedTyped(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    // Without the minimum of 1, a stray byte would use up the count without advancing the cut.
    for (std::size_t count = 0; end < text.size() && count < characters; ++count)
        end += std::max<std::size_t>(characterLength(text.substr(end)), 1);
    const bool cut = end < text.size();
    return "'" + std::string(text.substr(0, end)) + (cut ? "…'" : "'");
}
