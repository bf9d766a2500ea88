#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the about window and its picture stand (logical pixels).

// The window's place on the screen at creation: the top left corner of its frame, where it has
// one.
inline constexpr QPoint kAboutPlace(223, 133);
// The splash, frameless: its client area is the whole window.
inline constexpr QSize kSplashClientSize(593, 448);
// The framed dialog of every later showing: its size with the frame.
inline constexpr QSize kDialogOuterSize(607, 506);
// Image1 at its own size, 600 x 450, slightly left of the client area's edge.
inline constexpr QRect kPicturePlace(-6, 0, 600, 450);

// Image1 over a client area of `client`: at its place and size where those cover the client
// area, as they cover the splash's; else scaled up about its top left, in its own proportions,
// until it covers the client area to its right and bottom edges (what it then overhangs is cut
// off), as over the framed dialog's taller client area.
QRect aboutPictureGeometry(QSize client);
