/*
 * Paints from a cached pixmap, rendering the SVG again only when the widget's size in device
 * pixels changes.
 */
#include "widgets/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), source(resource), renderer(new QSvgRenderer(resource, this)) {}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (cache.size() != pixels) {
        cache = QPixmap(pixels);
        cache.fill(Qt::transparent);
        QPainter painter(&cache);
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        // Set after rendering: set earlier, it would make the painter scale coordinates that are
        // already device pixels.
        cache.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, cache);
}
