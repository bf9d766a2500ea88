/*
 * Looks up help entries and number inputs by name and builds the short strings that help texts are
 * made of. The join functions share one helper and differ only in the separator they pass. Numbers
 * are written with a point as decimal separator, passed in here rather than taken from the locale.
 */
#include "help/HelpCatalog.h"

#include "engine/NumberText.h"

#include <cctype>
#include <stdexcept>

namespace {

std::string joined(std::initializer_list<std::string_view> parts, std::string_view separator) {
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty())
            continue;
        // Put before a part, not after it, so skipped parts leave no stray separator: "a", "", "b"
        // joined with ", " give "a, b".
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace

// The first entry of that name wins; null means there is none.
const ControlHelp* findHelp(const HelpCatalog& catalog, std::string_view name) {
    for (const NamedHelp& entry : catalog)
        if (entry.name == name)
            return &entry.help;
    return nullptr;
}

std::string plainNumber(double value) {
    return formatGeneral(value, ".");
}

std::string boundsText(ValueBounds bounds, std::string_view unit) {
    std::string text = plainNumber(bounds.lower) + " to " + plainNumber(bounds.upper);
    if (!unit.empty())
        text += " " + std::string(unit);
    return text;
}

std::string unitLine(std::string_view unit) {
    return unit.empty() ? std::string("No unit") : "In " + std::string(unit);
}

std::string capitalised(std::string_view text) {
    std::string result(text);
    // toupper is undefined for a negative char, hence the cast.
    if (!result.empty())
        result[0] = char(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

// Empty parts are left out, so that an optional sentence can stand in the list.
std::string joinLines(std::initializer_list<std::string_view> lines) {
    return joined(lines, "\n");
}

std::string joinParagraphs(std::initializer_list<std::string_view> paragraphs) {
    return joined(paragraphs, "\n\n");
}

std::string joinItems(std::initializer_list<std::string_view> items) {
    return joined(items, ", ");
}

std::string joinSentences(std::initializer_list<std::string_view> sentences) {
    return joined(sentences, " ");
}

const NumberInput& numberInput(std::string_view key) {
    // Built at the first call and kept until the program ends, so returned references stay valid.
    static const std::vector<NumberInput> inputs = numberInputs();
    for (const NumberInput& input : inputs)
        if (input.key == key)
            return input;
    throw std::logic_error("no number input " + std::string(key));
}
