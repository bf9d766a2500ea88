#pragma once

#include "results/CarpetLines.h"

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// Where the labels that name the carpet's lines stand, all in pixels of one view. Each label
// stands at an end of its line: beyond it, along the line's direction there, or turned from that
// direction as far as it takes to clear everything else. No label touches a line of the carpet
// (its own included), another label or the title, and each lies within the room given; a label
// with no such place is left out. Each family is labelled at one end where it can (see
// layOutEndLabels), so that where the carpet folds and its lines cross, the labels that would
// pile up are the ones left out.

// A line to label: its points in their order, its family and the size of its text.
struct EndLabelLine {
    QPolygonF points;
    CarpetFamily family;
    QSizeF size;
};

struct EndLabelFrame {
    QRectF room;  // where a label may stand: the plot area and the margin right of it
    QRectF shown; // an end outside it (zoomed past) has no label
    QRectF title; // kept clear, with the gap
    // Lines drawn besides those labelled, which no label may cross either: the reference's.
    QList<QPolygonF> otherLines;
};

// Between a label and any line, another label or the title, in pixels.
inline constexpr double kEndLabelGap = 3;

// The rectangle of each label in the order of `lines`, none for a label left out. A family is
// labelled at the end of its lines where more of the labels fit the room beyond them, and at a
// tie where those ends stand farther apart, which keeps the labels from crowding where the
// carpet's edge is short; a line whose label finds no place there tries its other end. The
// first and the last line of each family, which name the carpet's range, are placed first, then
// the others in their order.
std::vector<std::optional<QRectF>> layOutEndLabels(const std::vector<EndLabelLine>& lines,
                                                   const EndLabelFrame& frame);
