#pragma once

#include "engine/AnalysisState.h"

class SurfaceData;

// Lays a grid matrix of a study over both variables onto the surface: L columns of Mach numbers
// by K rows of bypass ratios, cell [k][l] in column l + 1, row k + 1, each column and row with
// its Mach number and bypass ratio; the X axis labelled over the Mach range as typed, Y over the
// bypass-ratio range; the Z range and the colour scale from the least value to the greater of the
// greatest value and the first value + 0.00001, so that equal values still span a range. The
// values that decide the ranges are the finite ones: the first value is the first finite one in
// the order of the cells (k, then l), and where no value is finite, as where there is no cell at
// all, the Z range and the colour scale stay as they were. A null matrix (a text that names no
// quantity) gives a flat surface of zeros.
void fillSurface(SurfaceData& surface, const AnalysisState& state, const GridMatrix* matrix,
                 int bypassRatioCount, int machCount);
