#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window of its own stands on the screen.

// The client area of a window that wants `client` (screen coordinates) with a frame of `frame`
// around it, moved and, where it is larger, shrunk so that the window with its frame lies wholly
// within `available`.
QRect clientInside(const QRect& client, const QMargins& frame, const QRect& available);

// The client area of a window `outer` in size with its frame, the frame's top left corner at
// `frameTopLeft`, moved and, where it is larger, shrunk as clientInside moves it.
QRect clientOfFrameAt(QPoint frameTopLeft, QSize outer, const QMargins& frame,
                      const QRect& available);

// The frame that the window manager draws around `window`: its own, once it has been framed, else
// that of the window it belongs to (the window manager frames a program's windows alike), else
// none (no window manager, as under Xvfb alone).
QMargins frameMarginsOf(const QWidget& window);

// Places a window of its own, not yet shown, at its size centred over `over` (or its screen
// when none), its frame within the available area of that screen. Before the window has been
// framed once its frame is not known: a caption bar and borders as window managers draw them are
// allowed for.
void placeWithinScreen(QWidget& window, const QWidget* over);
