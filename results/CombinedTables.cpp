/*
 * Builds new tables out of finished ones by wrapping their row functions, so no figure is read
 * until a row is asked for. A stack turns its row index into a part and a row of that part; a
 * difference asks both sources for the same index and subtracts.
 */
#include "results/CombinedTables.h"

#include <memory>
#include <utility>

namespace {

using NamedTables = std::vector<NamedTable>;

// The part that row `index` of the stack falls in, and the row's index within it.
std::pair<const NamedTable*, std::size_t> locate(const NamedTables& parts, std::size_t index) {
    // With parts of 3 and 2 rows, index 4 fails 4 < 3, becomes 1 and lands in row 1 of the second
    // part. A part without rows is passed over. The index must be below the total, as the callers
    // use the pointer unchecked.
    for (const NamedTable& part : parts) {
        if (index < part.table.rowCount)
            return {&part, index};
        index -= part.table.rowCount;
    }
    return {nullptr, 0};
}

} // namespace

NumberTable stackedTable(std::string caption, std::vector<NamedTable> parts) {
    // Both row functions hold this pointer, so copies of the table share the parts, and the name
    // put into words[0] stays valid with them.
    auto shared = std::make_shared<const NamedTables>(std::move(parts));
    NumberTable table;
    table.labelHeader = {std::move(caption)};
    if (!shared->empty()) {
        const NumberTable& first = shared->front().table;
        table.labelHeader.insert(table.labelHeader.end(), first.labelHeader.begin(),
                                 first.labelHeader.end());
        table.header = first.header;
    }
    for (const NamedTable& part : *shared)
        table.rowCount += part.table.rowCount;
    table.labels = [shared](std::size_t index, std::span<std::string_view> words) {
        const auto [part, row] = locate(*shared, index);
        words[0] = part->name;
        // Without label captions in the first part there is one word, and the part's labels
        // function, which may be empty, is not called.
        if (words.size() > 1)
            part->table.labels(row, words.subspan(1));
    };
    table.row = [shared](std::size_t index, std::span<double> cells) {
        const auto [part, row] = locate(*shared, index);
        part->table.row(row, cells);
    };
    return table;
}

NumberTable differenceTable(NumberTable current, NumberTable reference,
                            std::size_t coordinateColumns) {
    NumberTable table = std::move(current);
    // The old row function is moved into the closure before the new one takes its place, so own()
    // calls the original and not itself.
    table.row = [own = std::move(table.row), other = std::move(reference.row),
                 coordinateColumns](std::size_t index, std::span<double> cells) {
        own(index, cells);
        std::vector<double> referenceCells(cells.size());
        other(index, referenceCells);
        for (std::size_t c = coordinateColumns; c < cells.size(); ++c)
            cells[c] -= referenceCells[c];
    };
    return table;
}
