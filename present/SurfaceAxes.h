#pragma once

#include <QString>

class SurfaceData;

// What one axis of the surface shows, as the view hands it to the graph: its title, its range
// from end to end, how many intervals its labels divide it into, and their decimals.
struct SurfaceAxis {
    QString title;
    double low;
    double high;
    int intervals;
    int decimals;
};

struct SurfaceAxes {
    SurfaceAxis mach;        // across: the plot's X
    SurfaceAxis bypassRatio; // into the depth: the plot's Y
    SurfaceAxis value;       // upwards: the plot's Z
};

// The axes of `data`, with the reference's values (none for no reference) on the value axis:
// - "Mo" over the X range and "Alpha" over the Y range as the data hold them (an empty range
//   widened by one upwards, which Qt's axis needs), labelled with one decimal, divided into the
//   count of intervals from 3 to 10 whose labels all read their values exactly, a round step
//   (1, 2 or 5 times a power of ten) first, then the count nearest to 5; 5 where none does;
// - the value axis titled with data.valueTitle, labelled with two decimals, over the Z ranges of
//   the data and of the reference (where it has a surface), widened to multiples of a round step
//   of at least 0.01 for about 5 intervals, so that every label reads a round value. The colour
//   scale stays where the data set it.
SurfaceAxes surfaceAxes(const SurfaceData& data, const SurfaceData* reference = nullptr);
