/*
 * Chooses the frame of a tool window from four places beside the main window, taking the first
 * that lies wholly on the screen and meets no rectangle to be kept clear, else a place over the
 * part it may cover. placeToolWindow() gathers the widgets' rectangles in global coordinates and
 * placeClearOf() does the arithmetic on them. The frame's margins are added to the tool's size
 * before the choice and taken off after it, because setGeometry() wants the client area.
 */
#include "widgets/ToolPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Between the window's frame and the tool's, so that their edges read apart.
constexpr int kGap = 8;

QRect onScreen(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

bool hidesNone(const QRect& place, const QList<QRect>& keepClear) {
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const QRect& kept) { return place.intersects(kept); });
}

} // namespace

QRect placeClearOf(const QSize& tool, const QRect& screen, const QRect& window,
                   const QList<QRect>& keepClear, const QRect& mayCover) {
    const int w = tool.width(), h = tool.height();
    // Level with the window's top or left edge, held on the screen along that edge.
    const int top = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - h);
    // QRect::right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919 a tool
    // 300 wide starts at 1620 at the furthest.
    const int left = std::clamp(window.left(), screen.left(), screen.right() + 1 - w);
    // In order of preference. A window whose right() is 999 puts the first place at 1008, leaving
    // pixels 1000 to 1007 free.
    const QRect beside[] = {
        {window.right() + 1 + kGap, top, w, h},
        {left, window.bottom() + 1 + kGap, w, h},
        {window.left() - kGap - w, top, w, h},
        {left, window.top() - kGap - h, w, h},
    };
    for (const QRect& place : beside)
        if (screen.contains(place) && hidesNone(place, keepClear))
            return place;
    const int height = std::min(h, mayCover.height());
    // Set at the foot: a part from 0 to 399 and a tool 150 high give a top of 250.
    return {mayCover.left(), mayCover.bottom() + 1 - height, std::min(w, mayCover.width()), height};
}

void placeToolWindow(QWidget& tool, const QWidget& window, const QList<const QWidget*>& keepClear,
                     const QWidget& mayCover) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    QList<QRect> kept;
    for (const QWidget* widget : keepClear)
        kept.push_back(onScreen(*widget));
    const QRect place =
        placeClearOf(tool.size().grownBy(margins), window.screen()->availableGeometry(), frame,
                     kept, onScreen(mayCover));
    tool.setGeometry(place.marginsRemoved(margins));
}
