#include "present/ChartReadout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The curves are drawn one pixel wide; the picked one a little heavier, so that it stands out of a
// family of a hundred without hiding its neighbours.
constexpr double kHeavierCurveWidth = 2.5;
constexpr double kMarkerRadius = 4.5;
constexpr double kMarkerPenWidth = 2;
// The box keeps this distance from the point, so that it never covers it.
constexpr double kBoxGap = 10;
constexpr double kBoxPaddingX = 5;
constexpr double kBoxPaddingY = 2;

// The box beside the point: above and to the right, or wherever it fits inside the bounds; a
// box wider than the bounds starts at their left.
QRectF placeBox(QSizeF size, QPointF point, const QRectF& bounds) {
    QPointF topLeft(point.x() + kBoxGap, point.y() - kBoxGap - size.height());
    if (topLeft.x() + size.width() > bounds.right())
        topLeft.setX(point.x() - kBoxGap - size.width());
    if (topLeft.y() < bounds.top())
        topLeft.setY(point.y() + kBoxGap);
    topLeft.setX(std::clamp(topLeft.x(), bounds.left(),
                            std::max(bounds.left(), bounds.right() - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), bounds.top(),
                            std::max(bounds.top(), bounds.bottom() - size.height())));
    return {topLeft, size};
}

// A rectangle as whole pixels, grown by `margin` for the pen and the antialiasing around it.
QRect covering(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace

QRegion ChartReadout::show(Content newContent, const QFont& textFont, const QPalette& colours) {
    const QRegion before = area();
    font = textFont;
    palette = colours;
    // A text of several lines (a point with its reference's value) makes a box of several.
    const QSizeF text =
        QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignLeft, newContent.text).size();
    const QSizeF boxSize(std::ceil(text.width()) + 2 * kBoxPaddingX,
                         std::ceil(text.height()) + 2 * kBoxPaddingY);
    boxRect = placeBox(boxSize, newContent.point, newContent.bounds);
    content = std::move(newContent);
    return before + area();
}

QRegion ChartReadout::hide() {
    const QRegion before = area();
    content.reset();
    boxRect = QRectF();
    return before;
}

QRegion ChartReadout::area() const {
    if (!content)
        return {};
    const QRectF curve = content->curve.boundingRect().intersected(content->plotArea);
    const QRectF marker(content->point - QPointF(kMarkerRadius, kMarkerRadius),
                        QSizeF(2 * kMarkerRadius, 2 * kMarkerRadius));
    return QRegion(covering(curve, kHeavierCurveWidth)) + covering(marker, kMarkerPenWidth + 1) +
           covering(boxRect, 1);
}

void ChartReadout::paint(QPainter& painter) const {
    if (!content)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(content->plotArea);
    // Round caps would close the gaps of a dashed line.
    const Qt::PenCapStyle cap = content->curveStyle == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap;
    painter.setPen(
        QPen(content->curveColour, kHeavierCurveWidth, content->curveStyle, cap, Qt::RoundJoin));
    painter.drawPolyline(content->curve);
    painter.setPen(QPen(content->curveColour, kMarkerPenWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(content->point, kMarkerRadius, kMarkerRadius);

    painter.setClipping(false);
    painter.setPen(QPen(palette.color(QPalette::ToolTipText), 1));
    painter.setBrush(palette.color(QPalette::ToolTipBase));
    painter.drawRect(boxRect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(font);
    painter.drawText(boxRect.adjusted(kBoxPaddingX, kBoxPaddingY, -kBoxPaddingX, -kBoxPaddingY),
                     Qt::AlignLeft | Qt::AlignVCenter, content->text);
    painter.restore();
}
