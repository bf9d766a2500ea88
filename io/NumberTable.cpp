/*
 * Writes a table as CSV by asking for one row at a time and passing the text to the stream
 * whenever a block has filled up, so the text waiting to be written stays small however many rows
 * there are.
 */
#include "io/NumberTable.h"

#include "io/CsvWriter.h"

#include <ostream>
#include <sstream>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

void writeBlock(std::string& block, std::ostream& out) {
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
}

} // namespace

void writeNumberTableCsv(const NumberTable& table, std::ostream& out) {
    std::string block;
    block.reserve(kBlockSize + 1024);
    CsvWriter csv(block);
    for (const std::string& title : table.header)
        csv.text(title);
    csv.endRecord();
    // Reused for each row, so row() must fill every place or the previous row's figure is written
    // again.
    std::vector<double> cells(table.header.size());
    for (std::size_t index = 0; index < table.rowCount; ++index) {
        table.row(index, cells);
        for (double value : cells)
            csv.number(value);
        csv.endRecord();
        if (block.size() >= kBlockSize)
            writeBlock(block, out);
    }
    writeBlock(block, out);
}

std::string numberTableCsv(const NumberTable& table) {
    std::ostringstream out;
    writeNumberTableCsv(table, out);
    return std::move(out).str();
}
