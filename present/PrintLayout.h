#pragma once

#include <QRectF>
#include <QSizeF>

// Where a printed picture stands on its page: its proportions kept, as large as fits within
// margins of 15 % of the page, centred.
inline QRectF printedPlace(const QRectF& page, QSizeF picture) {
    constexpr double kMargin = 0.15;
    const QRectF area = page.adjusted(page.width() * kMargin, page.height() * kMargin,
                                      -page.width() * kMargin, -page.height() * kMargin);
    picture.scale(area.size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(), picture);
    place.moveCenter(area.center());
    return place;
}
