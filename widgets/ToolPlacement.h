#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where a tool window opens so that it hides none of what it acts on: beside its main window
// where the screen has room (right of it, below, left, above, in that order), else over a part
// of the window it may cover, narrowed to that part's width and set at its foot. All rectangles
// are frames in global coordinates.
QRect placeClearOf(const QSize& tool, const QRect& screen, const QRect& window,
                   const QList<QRect>& keepClear, const QRect& mayCover);

// The same for a tool window of `window`, placed by the widgets on screen: clear of each of
// `keepClear`, else over `mayCover`. The tool's frame, unknown until it is first shown, is taken
// to be as deep as the window's.
void placeToolWindow(QWidget& tool, const QWidget& window, const QList<const QWidget*>& keepClear,
                     const QWidget& mayCover);
