#pragma once

#include <QImage>
#include <QRegion>

#include <functional>

class QPainter;

// A chart view's picture as its scene last painted it. What is drawn over the view (the
// read-out) then comes and goes by copying the picture back, instead of painting a hundred curves
// anew on every move of the pointer.
class ScenePicture {
public:
    // Draws the part of the scene that `area` (view pixels) covers onto the painter.
    using PaintScene = std::function<void(QPainter& painter, const QRect& area)>;

    // Makes the next paint take the whole picture from the scene again: to be called whenever
    // the scene changes by the program's doing (curves, axes, title, size).
    void invalidate() { current = false; }

    // Paints `exposed` of a view of `size` (logical pixels at `pixelRatio`) onto `target`. The
    // parts of `exposed` that `overlayChanges` does not account for were asked for by the scene,
    // so they are taken from the scene into the picture first.
    void paint(QPainter& target, const QRegion& exposed, const QRegion& overlayChanges, QSize size,
               qreal pixelRatio, const PaintScene& paintScene);

private:
    QImage image;
    bool current = false;
};
