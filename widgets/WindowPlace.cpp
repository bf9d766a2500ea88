/*
 * Centres a window over another or on its screen, then shifts and shrinks its client area until
 * the frame fits too. Sizes are settled before positions.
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
    // Shrinking first keeps each upper bound below from falling under its lower one, which
    // std::clamp requires.
    QRect placed(client.topLeft(), client.size().boundedTo(room.size()));
    // QRect's right() is inclusive: with room from 0 to 999 and a width of 300, left is at most
    // 700.
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() - placed.height() + 1));
    return placed;
}

void placeWithinScreen(QWidget& window, const QWidget* over) {
    const QScreen* screen = over ? over->screen() : window.screen();
    const QRect centreOf = over ? over->frameGeometry() : screen->availableGeometry();
    const QMargins known(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    // Without a frame both geometries coincide, so all four margins are zero.
    const QMargins frame = known.isNull() ? kUsualFrame : known;
    QRect wanted(QPoint(), window.size());
    wanted.moveCenter(centreOf.center());
    window.setGeometry(clientInside(wanted, frame, screen->availableGeometry()));
}
