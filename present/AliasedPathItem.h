#pragma once

#include <QGraphicsPathItem>
#include <QPainter>

// A path filled without antialiasing, for fills whose edges need no smoothing: a translucent band
// (a stair step along its edge is a step of a quarter tone, which the eye hardly tells from a
// smooth edge) or a hatch. Antialiasing a hundred paths that span the plot costs the raster
// painter five times as much as filling them (about 15 ms a chart), more than the chart's whole
// drawing takes. Vector pictures (SVG, PDF) keep the exact outline either way.
class AliasedPathItem : public QGraphicsPathItem {
public:
    using QGraphicsPathItem::QGraphicsPathItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override {
        const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing, false);
        QGraphicsPathItem::paint(painter, option, widget);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
    }
};
