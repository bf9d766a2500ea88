#pragma once

#include "engine/AnalysisState.h"

class SurfaceData;

// Lays a grid matrix of a study over both variables onto the surface: L columns of Mach numbers
// by K rows of bypass ratios, cell [k][l] in column l + 1, row k + 1, each column and row with
// its Mach number and bypass ratio; the X axis labelled over the Mach range as typed, Y over the
// bypass-ratio range; the Z range and the colour scale from the least value to the greater of the
// greatest value and the first value + 0.00001, so that equal values still span a range. A null
// matrix (a text that names no quantity) gives a flat surface of zeros; with no cell at all the Z
// range and the colour scale stay as they were.
void fillSurface(SurfaceData& surface, const AnalysisState& state, const GridMatrix* matrix,
                 int bypassRatioCount, int machCount);
