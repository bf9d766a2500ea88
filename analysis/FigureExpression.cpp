/*
 * Turns short texts such as "F/mo>=30" into an index into kSensitivityFigures with a number, a
 * side or a direction, and writes a limit back as text. Each parser first finds its operator or
 * leading word, then hands the parts to shared helpers that trim blanks, look up the name and read
 * the number. A part that does not parse ends in std::invalid_argument.
 */
#include "analysis/FigureExpression.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must return here: substr from npos would throw std::out_of_range.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

double numberOf(std::string_view text, std::string_view whole) {
    const std::optional<double> value = tryParseFloatText(trimmed(text), ".");
    if (!value)
        throw std::invalid_argument(quoted(whole) + ": " + quoted(trimmed(text)) +
                                    " is not a number");
    return *value;
}

// The figure and the number either side of the operator at `at`, `width` characters long.
std::pair<std::size_t, double> sides(std::string_view text, std::size_t at, std::size_t width) {
    // Braces evaluate left to right, so an unknown figure is reported before a bad number. In "M19
    // <= 1" the operator is at 4 and 2 wide, leaving "M19 " and " 1" to trim.
    return {figureIndexOf(trimmed(text.substr(0, at))), numberOf(text.substr(at + width), text)};
}

} // namespace

std::size_t figureIndexOf(std::string_view name) {
    const auto found = std::find(kSensitivityFigures.begin(), kSensitivityFigures.end(), name);
    if (found != kSensitivityFigures.end())
        return std::size_t(found - kSensitivityFigures.begin());
    std::string names;
    for (std::string_view figure : kSensitivityFigures)
        names += (names.empty() ? "" : ", ") + std::string(figure);
    throw std::invalid_argument(quoted(name) + " names no figure of the design point (" + names +
                                ")");
}

FigureTarget parseFigureTarget(std::string_view text) {
    const std::size_t at = text.find('=');
    // In "F/mo>=30" the first '=' is at 5 with '>' before it, so a limit is refused here instead
    // of being looked up as "F/mo>". Testing at > 0 first keeps the index in range.
    if (at == std::string_view::npos || (at > 0 && (text[at - 1] == '<' || text[at - 1] == '>')))
        throw std::invalid_argument(quoted(text) + " is no target: FIGURE=VALUE, as F/mo=40");
    const auto [figure, value] = sides(text, at, 1);
    return {figure, value};
}

FigureLimit parseFigureLimit(std::string_view text) {
    for (const auto& [op, side] :
         {std::pair{std::string_view(">="), LimitSide::AtLeast}, {"<=", LimitSide::AtMost}})
        if (const std::size_t at = text.find(op); at != std::string_view::npos) {
            const auto [figure, value] = sides(text, at, op.size());
            return {figure, side, value};
        }
    throw std::invalid_argument(quoted(text) +
                                " is no limit: FIGURE>=VALUE or FIGURE<=VALUE, as F/mo>=30");
}

FigureObjective parseFigureObjective(std::string_view text) {
    const std::string_view words = trimmed(text);
    // A blank must follow the word, so "minS" is refused, and so is a bare "max", where the size
    // test stops the index running past the end.
    for (const auto& [word, highest] : {std::pair{std::string_view("min"), false}, {"max", true}})
        if (words.starts_with(word) && words.size() > word.size() &&
            (words[word.size()] == ' ' || words[word.size()] == '\t'))
            return {figureIndexOf(trimmed(words.substr(word.size()))), highest};
    throw std::invalid_argument(quoted(text) +
                                " is no objective: min FIGURE or max FIGURE, as min S");
}

std::string limitText(const FigureLimit& limit) {
    return std::string(kSensitivityFigures[limit.figure]) +
           (limit.side == LimitSide::AtLeast ? " ≥ " : " ≤ ") + formatRoundTrip(limit.value, ".");
}

bool keepsLimit(const FigureLimit& limit, double value) {
    // Both bounds are inclusive: a figure of exactly 30 keeps F/mo>=30.
    return limit.side == LimitSide::AtLeast ? value >= limit.value : value <= limit.value;
}
