#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window of its own stands on the screen.

// The client area of a window that wants `client` (screen coordinates) with a frame of `frame`
// around it, moved and, where it is larger, shrunk so that the window with its frame lies wholly
// within `available`.
QRect clientInside(const QRect& client, const QMargins& frame, const QRect& available);

// Places a window of its own, not yet shown, at its size centred over `over` (or its screen
// when none), its frame within the available area of that screen. Before the window has been
// framed once its frame is not known: a caption bar and borders as window managers draw them are
// allowed for.
void placeWithinScreen(QWidget& window, const QWidget* over);
