#pragma once

#include "results/NumberTable.h"

#include <string>
#include <vector>

// Tables made of others, which they keep and read row by row as they are written.

// A table and the name its rows take in a stack.
struct NamedTable {
    std::string name;
    NumberTable table;
};

// The rows of each part in turn under a first column `caption` holding the part's name; the
// parts share one header and one set of label captions, the first part's.
NumberTable stackedTable(std::string caption, std::vector<NamedTable> parts);

// Row by row: the first `coordinateColumns` figures of `current` as they are, every further
// figure current − reference; the labels of `current`. The reference holds the same columns
// with a row for each of the current's.
NumberTable differenceTable(NumberTable current, NumberTable reference,
                            std::size_t coordinateColumns);
