#include "present/SurfaceData.h"

#include <cmath>

void SurfaceData::resize(int columns, int rows) {
    columnCount = columns;
    rowCount = rows;
    cells.assign(static_cast<std::size_t>(columns) * rows, 0.0);
    columnValues.assign(static_cast<std::size_t>(columns), 0.0);
    rowValues.assign(static_cast<std::size_t>(rows), 0.0);
}

void SurfaceData::setValue(int column, int row, double value) {
    // With 5 columns, column 2 of row 3 is cell 2 * 5 + 1 = 11.
    cells[(row - 1) * columnCount + (column - 1)] = value;
}

double SurfaceData::value(int column, int row) const {
    return cells[(row - 1) * columnCount + (column - 1)];
}

// Zeroes the cells but keeps the size and axis values.
void SurfaceData::clear() {
    cells.assign(cells.size(), 0.0);
}

// Row by row, the finite cells running up each column to the row form a histogram whose largest
// rectangles, found with a stack of rising bars, are the largest blocks ending at that row.
CellBlock SurfaceData::finiteBlock() const {
    CellBlock best;
    std::vector<int> heights(std::size_t(columnCount) + 1, 0); // a bar of 0 closes each row
    std::vector<int> rising;
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 1; column <= columnCount; ++column)
            heights[column - 1] = std::isfinite(value(column, row)) ? heights[column - 1] + 1 : 0;
        rising.clear();
        for (int column = 0; column <= columnCount; ++column) {
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int first = rising.empty() ? 0 : rising.back() + 1;
                const int width = column - first;
                if (height >= 2 && width >= 2 && width * height > best.columns * best.rows)
                    best = {first + 1, row - height + 1, width, height};
            }
            rising.push_back(column);
        }
    }
    return best;
}
