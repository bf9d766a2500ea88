/*
 * Keeps the surface's grid row by row in one flat array, addressed by columns and rows that count
 * from 1.
 */
#include "present/SurfaceData.h"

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
