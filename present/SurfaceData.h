#pragma once

#include <vector>

// The data of the 3D surface: a matrix of columns (X, Mach numbers) by rows (Y, bypass ratios)
// addressed from 1, the study's value of each column and row, the axis ranges, the Z range and
// the colour scale. Testable without OpenGL.
class SurfaceData {
public:
    void resize(int columns, int rows); // every cell of the new size is 0
    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    void setValue(int column, int row, double value); // both from 1
    double value(int column, int row) const;
    void clear(); // every cell 0; size, ranges and the columns' and rows' values kept

    // Whether the cells span a surface: Qt's surface needs two columns and two rows at least.
    bool spansASurface() const { return columnCount >= 2 && rowCount >= 2; }

    // The Mach number of each column and the bypass ratio of each row, from 1 like the cells.
    double columnValue(int column) const { return columnValues[column - 1]; }
    double rowValue(int row) const { return rowValues[row - 1]; }
    std::vector<double> columnValues;
    std::vector<double> rowValues;

    double rangeXLow = -1, rangeXHigh = 1;
    double rangeYLow = -1, rangeYHigh = 1;
    double rangeZLow = -1, rangeZHigh = 1;
    double colorScaleLow = 0, colorScaleHigh = 100;

private:
    int columnCount = 0;
    int rowCount = 0;
    std::vector<double> cells;
};
