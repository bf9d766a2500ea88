/*
 * Splits CSV text into rows of string fields in a single pass, and converts single fields to
 * double on request, either returning nothing or throwing when a field is no number.
 */
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A plain RFC 4180 reader for the tests: records of fields, quotes undone, LF line ends.
using CsvRecord = std::vector<std::string>;

inline std::vector<CsvRecord> readCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == '"') {
            // Until the closing quote, commas and line feeds belong to the field; a doubled quote
            // stands for one, so "a""b" gives a"b.
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            // A moved-from string has unspecified content, so it is cleared before the next field.
            field.clear();
        } else if (c == '\n') {
            // The line feed ends the last field too: an empty line becomes a record with one empty
            // field.
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !record.empty())
        throw std::runtime_error("the last record has no line end");
    return records;
}

// A number field read back with std::from_chars, which must take the whole field.
inline std::optional<double> tryCsvDouble(const std::string& field) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character that doesn't fit: "1.5x" parses as 1.5, and
    // only the end check rejects it.
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

inline double csvDouble(const std::string& field) {
    if (const auto value = tryCsvDouble(field))
        return *value;
    throw std::runtime_error("'" + field + "' is not a number");
}
