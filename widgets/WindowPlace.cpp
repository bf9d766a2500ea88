/*
 * Keeps a window and its frame inside the available area of a screen while working on client
 * rectangles. clientInside() does the fitting, and both clientOfFrameAt() and placeWithinScreen()
 * end in it. The frame's widths are read as the difference between a window's client and frame
 * geometry, which is zero on all sides where no frame is known.
 */
#include "widgets/WindowPlace.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A caption bar and thin borders, as common window managers draw them (pixels).
constexpr QMargins kUsualFrame(4, 30, 4, 4);

} // namespace

QRect clientInside(const QRect& client, const QMargins& frame, const QRect& available) {
    const QRect room = available.marginsRemoved(frame);
    // Shrunk before it is moved, so that the clamps below get a lower bound no greater than the
    // upper: a client 1200 wide in a room of 1000 becomes 1000 wide, and its left edge can only be
    // the room's.
    QRect placed(client.topLeft(), client.size().boundedTo(room.size()));
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() - placed.height() + 1));
    return placed;
}

QRect clientOfFrameAt(QPoint frameTopLeft, QSize outer, const QMargins& frame,
                      const QRect& available) {
    const QRect client = QRect(frameTopLeft, outer).marginsRemoved(frame);
    return clientInside(client, frame, available);
}

namespace {

QMargins knownFrame(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect outer = window.frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

} // namespace

QMargins frameMarginsOf(const QWidget& window) {
    const QMargins own = knownFrame(window);
    if (!own.isNull() || !window.parentWidget())
        return own;
    // The parent may be a control deep inside its window; window() climbs to the top-level widget,
    // which is the one that carries a frame.
    return knownFrame(*window.parentWidget()->window());
}

void placeWithinScreen(QWidget& window, const QWidget* over) {
    const QScreen* screen = over ? over->screen() : window.screen();
    const QRect centreOf = over ? over->frameGeometry() : screen->availableGeometry();
    const QMargins known = knownFrame(window);
    const QMargins frame = known.isNull() ? kUsualFrame : known;
    QRect wanted(QPoint(), window.size());
    wanted.moveCenter(centreOf.center());
    window.setGeometry(clientInside(wanted, frame, screen->availableGeometry()));
}
