/*
 * Reads the two typed ends of a range independently, each with its own fallback.
 */
#include "present/TypedRange.h"

#include "engine/NumberText.h"
#include "study/NumberInputs.h"
#include "widgets/LocaleText.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

double endOf(const QString& text, double fallback, std::string_view key) {
    // Blanks alone count as an empty end.
    if (text.trimmed().isEmpty())
        return fallback;
    const std::optional<double> value = tryParseFloatText(text.toStdString(), decimalSeparator());
    if (!value)
        throw std::invalid_argument("The bound '" + text.toStdString() + "' of " +
                                    captionedKey(key) + " is not a number.");
    return *value;
}

} // namespace

InputRange typedRange(const QString& low, const QString& high, const InputRange& fallback,
                      std::string_view key) {
    // Braces evaluate from left to right, so with two bad ends the low one is reported.
    return {endOf(low, fallback.low, key), endOf(high, fallback.high, key)};
}
