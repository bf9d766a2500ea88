#include "present/ChartLimitLine.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

namespace {

// The chart's curves stand at height 4 among its items: a limit is what the reader looks for.
constexpr double kOverCurves = 4.5;
constexpr int kLabelPixelSize = 10;
// Between the label and the line, and the label and the plot's edge.
constexpr double kLabelGap = 3;

} // namespace

QColor limitColour() {
    return QColor(0x20, 0x20, 0x20);
}

// Two pixels: a limit is told from the curves, one pixel wide, by its weight as well as its
// colour.
QPen limitPen() {
    QPen pen(limitColour(), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

QFont limitLabelFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kLabelPixelSize);
    return font;
}

ChartLimitLine::ChartLimitLine(QGraphicsItem* chart)
    : plotArea(new QGraphicsRectItem(chart)), line(new QGraphicsLineItem(plotArea)),
      label(new QGraphicsSimpleTextItem(plotArea)) {
    plotArea->setPen(Qt::NoPen);
    plotArea->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    plotArea->setZValue(kOverCurves);
    plotArea->hide();
    line->setPen(limitPen());
    label->setBrush(limitColour());
}

void ChartLimitLine::set(double value, const QString& text) {
    level = value;
    label->setText(text);
    label->setFont(limitLabelFont(label->font()));
    plotArea->show();
}

void ChartLimitLine::clear() {
    level.reset();
    plotArea->hide();
}

void ChartLimitLine::place(const PlotFrame& frame) {
    plotArea->setRect(frame.area);
    if (!level)
        return;
    const double y = frame.toPixels({frame.xLow, *level}).y();
    line->setLine(frame.area.left(), y, frame.area.right(), y);
    // Above the line, unless that leaves the plot: a limit at the top of the axis has its label
    // beneath.
    const QSizeF size = label->boundingRect().size();
    const double above = y - kLabelGap - size.height();
    label->setPos(frame.area.right() - kLabelGap - size.width(),
                  above >= frame.area.top() ? above : y + kLabelGap);
}
