#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Figures under one header per column, produced row by row as they are written: a 100 x 100
// grid is 2 MB of text and a million figures that need never be held at once. A table made from
// a record reads that record while it is written, so the record must outlive it.
//
// A row may begin with words that name what it belongs to ("current", "Mo = 0.8"), under the
// captions of labelHeader, before its figures.
struct NumberTable {
    std::vector<std::string> header;
    std::size_t rowCount = 0;
    // Puts the figures of row `index` into `cells`, which has header.size() places.
    std::function<void(std::size_t index, std::span<double> cells)> row;
    std::vector<std::string> labelHeader; // empty: rows of figures only
    // Puts the words of row `index` into `words`, which has labelHeader.size() places; they stay
    // valid while the table lives.
    std::function<void(std::size_t index, std::span<std::string_view> words)> labels;
};

// Every caption: the words' first, then the figures'.
std::vector<std::string> columnCaptions(const NumberTable& table);

// Calls `visit` with the words and the figures of each row in turn.
void forEachRow(const NumberTable& table,
                const std::function<void(std::span<const std::string_view> words,
                                         std::span<const double> cells)>& visit);

// The header line, then one record per row, written to `out` in blocks of about 64 KB.
void writeNumberTableCsv(const NumberTable& table, std::ostream& out);

// The same as one text.
std::string numberTableCsv(const NumberTable& table);
