#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

// Figures under one header per column, produced row by row as they are written: a 100 x 100
// grid is 2 MB of text and a million figures that need never be held at once. A table made from
// a record reads that record while it is written, so the record must outlive it.
struct NumberTable {
    std::vector<std::string> header;
    std::size_t rowCount = 0;
    // Puts the figures of row `index` into `cells`, which has header.size() places.
    std::function<void(std::size_t index, std::span<double> cells)> row;
};

// The header line, then one record per row, written to `out` in blocks of about 64 KB.
void writeNumberTableCsv(const NumberTable& table, std::ostream& out);

// The same as one text.
std::string numberTableCsv(const NumberTable& table);
