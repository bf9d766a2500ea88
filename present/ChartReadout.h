#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <optional>

class QPainter;

// The read-out of a line chart, drawn over the chart: the point under the pointer marked, its
// curve drawn a little heavier in the curve's own line style, and beside the point a box with the
// read-out's text. Positions are
// the chart view's pixels.
class ChartReadout {
public:
    struct Content {
        QString text;
        QColor curveColour;
        Qt::PenStyle curveStyle = Qt::SolidLine; // a reference's curve stays dashed
        QPolygonF curve;                         // the whole curve; painted within `plotArea` only
        QPointF point;                           // the marked point
        QRectF plotArea;                         // where the curves are drawn
        QRectF bounds;                           // the box stays inside these, where it can
    };

    // Each returns the area to repaint: where the read-out was and where it is now.
    QRegion show(Content content, const QFont& font, const QPalette& palette);
    QRegion hide();

    bool isShown() const { return content.has_value(); }
    QString text() const { return content ? content->text : QString(); }
    QRectF box() const { return boxRect; }
    Qt::PenStyle curveStyle() const { return content ? content->curveStyle : Qt::NoPen; }

    void paint(QPainter& painter) const;

private:
    QRegion area() const;

    std::optional<Content> content;
    QRectF boxRect;
    QFont font;
    QPalette palette;
};
