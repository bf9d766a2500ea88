/*
 * Writes a number table as text, the header line first and then one line per row, with tabs
 * between fields and a newline after the last.
 */
#include "io/TabSeparated.h"

#include "io/CsvWriter.h"

#include <vector>

std::string numberTableTabText(const NumberTable& table) {
    std::string text;
    // Runs once per field, so a table without columns yields empty text, whatever its row count.
    auto endField = [&text](std::size_t index, std::size_t count) {
        text += index + 1 < count ? '\t' : '\n';
    };
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        text += table.header[c];
        endField(c, table.header.size());
    }
    std::vector<double> cells(table.header.size());
    for (std::size_t index = 0; index < table.rowCount; ++index) {
        table.row(index, cells);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += csvNumber(cells[c]);
            endField(c, cells.size());
        }
    }
    return text;
}
