/*
 * Drives a table's row functions in order and hands each finished row to a visitor; the CSV output
 * is one such visitor. Text gathers in a block that is passed to the stream whenever it is full,
 * so memory use does not grow with the number of rows.
 */
#include "results/NumberTable.h"

#include "results/CsvWriter.h"

#include <ostream>
#include <sstream>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

void writeBlock(std::string& block, std::ostream& out) {
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
}

} // namespace

std::vector<std::string> columnCaptions(const NumberTable& table) {
    std::vector<std::string> captions = table.labelHeader;
    captions.insert(captions.end(), table.header.begin(), table.header.end());
    return captions;
}

void forEachRow(const NumberTable& table,
                const std::function<void(std::span<const std::string_view> words,
                                         std::span<const double> cells)>& visit) {
    // The same two buffers serve every row, so a visitor must copy whatever it wants to keep.
    std::vector<std::string_view> words(table.labelHeader.size());
    std::vector<double> cells(table.header.size());
    for (std::size_t index = 0; index < table.rowCount; ++index) {
        // A table of figures alone may leave labels empty, and calling an empty std::function
        // throws.
        if (!words.empty())
            table.labels(index, words);
        table.row(index, cells);
        visit(words, cells);
    }
}

void writeNumberTableCsv(const NumberTable& table, std::ostream& out) {
    std::string block;
    // The size is checked after a whole record, so the block can pass the limit by one record; the
    // extra room takes that up without a reallocation.
    block.reserve(kBlockSize + 1024);
    CsvWriter csv(block);
    for (const std::string& title : columnCaptions(table))
        csv.text(title);
    csv.endRecord();
    forEachRow(table, [&](std::span<const std::string_view> words, std::span<const double> cells) {
        for (std::string_view word : words)
            csv.text(word);
        for (double value : cells)
            csv.number(value);
        csv.endRecord();
        if (block.size() >= kBlockSize)
            writeBlock(block, out);
    });
    // Writes what is left below the limit, which for a small or empty table is everything, header
    // included.
    writeBlock(block, out);
}

std::string numberTableCsv(const NumberTable& table) {
    std::ostringstream out;
    writeNumberTableCsv(table, out);
    return std::move(out).str();
}
