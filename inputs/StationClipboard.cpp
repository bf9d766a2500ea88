/*
 * Turns the station table into tab-separated text and reads such text back. A paste is cut into
 * rows, and a single tab anywhere in it decides how they are read: readStationRows finds each
 * station by name, readColumn by the row's place. Both store values through take, which on a bad
 * number replaces the whole paste by one that holds only the problem, so values read before it are
 * dropped too. The rows and fields are views into the caller's text, which must outlive them.
 */
#include "inputs/StationClipboard.h"

#include "engine/NumberText.h"
#include "engine/VisibleText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The result is never empty: empty text gives one empty part, and a separator at the end gives an
// empty last part. "a\t" gives "a" and "", so a row always has a first field to look at.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for a negative char, which the bytes of "°" can
    // be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The lines of the text without their line ends; the blank lines a spreadsheet leaves after the
// last row are no rows.
std::vector<std::string_view> rowsOf(std::string_view text) {
    std::vector<std::string_view> lines = split(text, '\n');
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    // Since a tab counts as blank here, a last row of empty cells is dropped as well. A blank line
    // between filled rows stays and counts as a row.
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();
    return lines;
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Gives the place in kStations, which is also the index into the arrays of a StationPaste.
std::optional<std::size_t> stationNamed(std::string_view name) {
    name = trimmed(name);
    for (std::size_t i = 0; i < kStations.size(); ++i)
        if (sameWord(name, kStations[i].caption) || sameWord(name, kStations[i].key))
            return i;
    return std::nullopt;
}

// The user's separator goes first and '.' is the fallback, so where the separator is ',' a paste
// may hold "14,7" in one row and "14.7" in the next.
std::optional<double> readNumber(std::string_view text, std::string_view decimalSeparator) {
    if (std::optional<double> value = tryParseFloatText(text, decimalSeparator))
        return value;
    return tryParseFloatText(text, ".");
}

constexpr char kNoValues[] = "The clipboard holds no station values.";
constexpr std::string_view kPressureUnit = "psia";
constexpr std::string_view kTemperatureUnit = "°F";

bool isUnit(std::string_view text) {
    return sameWord(text, kPressureUnit) || sameWord(text, kTemperatureUnit);
}

StationPaste refused(std::string problem) {
    StationPaste paste;
    paste.problem = std::move(problem);
    return paste;
}

// `what` is empty for a station's value.
StationPaste notANumber(std::size_t index, std::string_view what, std::string_view text) {
    return refused(std::string(kStations[index].caption) + ": " + std::string(what) +
                   quotedTyped(trimmed(text)) + " is not a number.");
}

// Reads the value of station `index` into the paste; false when the text is no number.
bool take(StationPaste& paste, std::size_t index, std::string_view text,
          std::string_view decimalSeparator) {
    const std::optional<double> value = readNumber(text, decimalSeparator);
    if (!value) {
        paste = notANumber(index, {}, text);
        return false;
    }
    paste.values[index] = value;
    return true;
}

// Reads the third field of station `index`'s row into the paste; false when it is neither a
// number, nor empty, nor a unit.
bool takeUncertainty(StationPaste& paste, std::size_t index, std::string_view text,
                     std::string_view decimalSeparator) {
    text = trimmed(text);
    // Tested before the text is read as a number, or a unit in this place would be refused.
    // `given` stays false, which leaves the station's uncertainty as it is; either unit is
    // accepted for any station.
    if (isUnit(text))
        return true;
    PastedUncertainty& uncertainty = paste.uncertainties[index];
    // Set before the test for an empty field: given without a value is what asks for the default.
    uncertainty.given = true;
    if (text.empty())
        return true;
    uncertainty.value = readNumber(text, decimalSeparator);
    if (!uncertainty.value) {
        paste = notANumber(index, "the uncertainty ", text);
        return false;
    }
    return true;
}

StationPaste readColumn(const std::vector<std::string_view>& rows,
                        std::string_view decimalSeparator) {
    // Only its place ties a value to its station here, so one row too few or too many would shift
    // values to the wrong stations. The count is therefore checked before anything is read.
    if (rows.size() != kStations.size())
        return refused("A column of values needs one for each of the " +
                       std::to_string(kStations.size()) +
                       " stations, in the dialog's order; the pasted column has " +
                       std::to_string(rows.size()) + ".");
    StationPaste paste;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!take(paste, i, rows[i], decimalSeparator))
            break;
    return paste;
}

StationPaste readStationRows(const std::vector<std::string_view>& rows,
                             std::string_view decimalSeparator) {
    StationPaste paste;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string_view> fields = split(rows[row], '\t');
        const std::string_view valueText = fields.size() > 1 ? fields[1] : std::string_view();
        const std::optional<std::size_t> station = stationNamed(fields[0]);
        // All three conditions are needed for a header. "Station\tValue" is skipped in the first
        // row, but an unknown name beside a number there, such as "Foo\t14.7", goes on to the
        // refusal below instead of being lost silently.
        if (!station && row == 0 && !readNumber(valueText, decimalSeparator))
            continue;
        if (!station)
            return refused(quotedTyped(trimmed(fields[0])) +
                           " names no station; a row starts with a station such as Pt2.5.");
        // take fills the value of each row it accepts, so a filled one means an earlier row named
        // this station, even if one row used the caption and the other the key.
        if (paste.values[*station])
            return refused(std::string(kStations[*station].caption) + " is pasted twice.");
        // When take fails, the uncertainty is not read, so the paste returned keeps the message
        // about the value.
        if (!take(paste, *station, valueText, decimalSeparator) ||
            (fields.size() > 2 && !takeUncertainty(paste, *station, fields[2], decimalSeparator)))
            return paste;
    }
    // Reached without a value when the header was the only row.
    if (std::ranges::none_of(paste.values, [](const auto& value) { return value.has_value(); }))
        return refused(kNoValues);
    return paste;
}

} // namespace

std::string_view stationUnit(const Station& station) {
    return station.quantity == StationQuantity::Pressure ? kPressureUnit : kTemperatureUnit;
}

std::string stationCopyText(const std::array<std::string, kStations.size()>& valueTexts,
                            const std::array<std::string, kStations.size()>& uncertaintyTexts) {
    // The order of the columns is what readStationRows expects: the uncertainty third, and the
    // unit fourth, where it is ignored. "Value" is no number, so this line is skipped as a header
    // when pasted back.
    std::string text = "Station\tValue\t±\tUnit\n";
    for (std::size_t i = 0; i < kStations.size(); ++i)
        text += std::string(kStations[i].caption) + '\t' + valueTexts[i] + '\t' +
                uncertaintyTexts[i] + '\t' + std::string(stationUnit(kStations[i])) + '\n';
    return text;
}

bool fillsSeveralCells(std::string_view text) {
    // rowsOf drops the line end after a single cell, so "14.7\r\n" is one row without a tab and
    // gives false, as does text of blanks only.
    const std::vector<std::string_view> rows = rowsOf(text);
    return rows.size() > 1 ||
           (rows.size() == 1 && rows.front().find('\t') != std::string_view::npos);
}

StationPaste readStationPaste(std::string_view text, std::string_view decimalSeparator) {
    const std::vector<std::string_view> rows = rowsOf(text);
    if (rows.empty())
        return refused(kNoValues);
    const bool oneColumn = text.find('\t') == std::string_view::npos;
    return oneColumn ? readColumn(rows, decimalSeparator) : readStationRows(rows, decimalSeparator);
}
