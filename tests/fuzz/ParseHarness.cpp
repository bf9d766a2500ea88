// The number parser and the two number-text forms on arbitrary texts: no crash, every refusal
// the parser's message, a general text of a parsed value reads back, and its round-trip text
// reads back to the very same double.

#include "FuzzInput.h"
#include "Harnesses.h"
#include "engine/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

void fuzzNumberTexts(const std::uint8_t* data, std::size_t size) {
    // A typed text holds no NUL byte (it would also cut the message short).
    std::string text(reinterpret_cast<const char*>(data), size);
    std::replace(text.begin(), text.end(), '\0', ' ');
    for (const char* separator : {".", ","}) {
        try {
            const double value = parseFloatText(text, separator);
            if (!std::isfinite(value))
                std::abort();
            const std::string general = formatGeneral(value, separator);
            const double back = parseFloatText(general, separator);
            if (std::fabs(back - value) > std::fabs(value) * 1e-14)
                std::abort();
            const double exact = parseFloatText(formatRoundTrip(value, separator), separator);
            if (std::bit_cast<std::uint64_t>(exact) != std::bit_cast<std::uint64_t>(value))
                std::abort();
            for (int decimals : {1, 4, 6})
                if (formatFixed(value, decimals, separator).empty())
                    std::abort();
        } catch (const EngineError& e) {
            if (!isSystemMessage(e.what()))
                std::abort();
        }
    }
}
