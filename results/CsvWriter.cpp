/*
 * Builds CSV text in a string the caller owns. Each field first asks separate() for its comma, and
 * endRecord() ends the line and resets that state, so calls can be chained without marking the
 * last field.
 */
#include "results/CsvWriter.h"

#include <charconv>
#include <cmath>

namespace {

// The longest shortest-form double: sign, 17 digits, point, exponent "e-308".
constexpr std::size_t kNumberCapacity = 32;

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void appendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        // Without the sign std::to_chars would give a negative not-a-number.
        out += "nan";
        return;
    }
    char buffer[kNumberCapacity];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // std::to_chars adds no terminating zero; result.ptr marks where the digits end.
    out.append(buffer, result.ptr);
}

} // namespace

CsvWriter& CsvWriter::text(std::string_view field) {
    separate();
    if (!needsQuotes(field)) {
        out += field;
        return *this;
    }
    // The field a"b becomes "a""b".
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return *this;
}

CsvWriter& CsvWriter::number(double value) {
    separate();
    appendNumber(out, value);
    return *this;
}

void CsvWriter::endRecord() {
    out += '\n';
    recordStarted = false;
}

void CsvWriter::separate() {
    // A flag is needed because an empty first field appends nothing, yet the second still needs
    // its comma.
    if (recordStarted)
        out += ',';
    recordStarted = true;
}

std::string csvNumber(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}
