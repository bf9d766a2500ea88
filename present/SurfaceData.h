#pragma once

#include <QString>

#include <vector>

// The block of cells the surface draws: neighbouring columns and rows from the first given,
// addressed from 1 like the cells; none with no column or no row.
struct CellBlock {
    int firstColumn = 1;
    int firstRow = 1;
    int columns = 0;
    int rows = 0;
    bool operator==(const CellBlock&) const = default;
};

// The data of the 3D surface: a matrix of columns (X, Mach numbers) by rows (Y, bypass ratios)
// addressed from 1, the study's value of each column and row, the axis ranges, the Z range and
// the colour scale, and what the value axis is titled. Testable without OpenGL.
class SurfaceData {
public:
    void resize(int columns, int rows); // every cell of the new size is 0
    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    void setValue(int column, int row, double value); // both from 1
    double value(int column, int row) const;
    void clear(); // every cell 0; size, ranges, title and the columns' and rows' values kept

    // Whether the grid has two columns and two rows at least, the least a surface takes.
    bool hasTwoPointsEachWay() const { return columnCount >= 2 && rowCount >= 2; }
    // The largest block of cells that all hold a finite value (the first such found where two
    // are as large) of two columns and two rows at least: the part of the grid the view draws,
    // since Qt's surface draws nothing where a point has no value. None without such a block.
    CellBlock finiteBlock() const;
    // Whether the cells make a surface the view can draw: such a block exists.
    bool spansASurface() const { return finiteBlock().columns > 0; }

    // The Mach number of each column and the bypass ratio of each row, from 1 like the cells.
    double columnValue(int column) const { return columnValues[column - 1]; }
    double rowValue(int row) const { return rowValues[row - 1]; }
    std::vector<double> columnValues;
    std::vector<double> rowValues;

    double rangeXLow = -1, rangeXHigh = 1;
    double rangeYLow = -1, rangeYHigh = 1;
    double rangeZLow = -1, rangeZHigh = 1;
    double colorScaleLow = 0, colorScaleHigh = 100;
    // The title of the value axis: the quantity shown, with its unit ("F/mo (lbf.s/lbm)").
    QString valueTitle;

private:
    int columnCount = 0;
    int rowCount = 0;
    std::vector<double> cells;
};
