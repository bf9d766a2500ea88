#include "present/ScenePicture.h"

#include <QPainter>

void ScenePicture::paint(QPainter& target, const QRegion& exposed, const QRegion& overlayChanges,
                         QSize size, qreal pixelRatio, const PaintScene& paintScene) {
    QRegion stale = exposed - overlayChanges;
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (!current || image.size() != pixels) {
        // The chart is opaque all over, so the picture needs no alpha channel and copies back
        // as plain pixels.
        if (image.size() != pixels)
            image = QImage(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        stale = QRect(QPoint(), size);
        current = true;
    }
    if (!stale.isEmpty()) {
        QPainter painter(&image);
        painter.setClipRegion(stale);
        paintScene(painter, stale.boundingRect());
    }
    target.save();
    target.setClipRegion(exposed);
    target.drawImage(QPointF(), image);
    target.restore();
}
