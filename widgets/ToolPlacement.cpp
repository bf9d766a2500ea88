#include "widgets/ToolPlacement.h"

#include <algorithm>

namespace {

// Between the window's frame and the tool's, so that their edges read apart.
constexpr int kGap = 8;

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
    const int left = std::clamp(window.left(), screen.left(), screen.right() + 1 - w);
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
    return {mayCover.left(), mayCover.bottom() + 1 - height, std::min(w, mayCover.width()), height};
}
