#include "present/ChartLimitLine.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <algorithm>

namespace {

// The chart's curves stand at height 4 among its items: a limit is what the reader looks for.
constexpr double kOverCurves = 4.5;
constexpr int kLabelPixelSize = 10;
// Between the label and the line, and the label and the plot's edge.
constexpr double kLabelGap = 3;
// Between two labels side by side, so that each reads as a text of its own.
constexpr double kLabelSpacing = 10;

// A label moved left of each label placed before it that it would cover, until it covers none.
QRectF clearOf(QRectF label, const QList<QRectF>& placed) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRectF& other : placed)
            if (label.intersects(other)) {
                label.moveRight(other.left() - kLabelSpacing);
                moved = true;
            }
    }
    return label;
}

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

QList<ChartLimit> chartLimitsOn(const std::vector<FigureLimit>& limits, std::string_view quantity) {
    QList<ChartLimit> levels;
    for (const FigureLimit& limit : limits) {
        if (kSensitivityFigures[limit.figure] != quantity)
            continue;
        const QString text = QString::fromStdString(limitText(limit));
        const auto level = std::find_if(levels.begin(), levels.end(), [&](const ChartLimit& each) {
            return each.value == limit.value;
        });
        if (level == levels.end())
            levels.push_back({limit.value, text});
        else if (!level->label.split(QStringLiteral(", ")).contains(text))
            level->label += QStringLiteral(", ") + text;
    }
    return levels;
}

ChartLimitLines::ChartLimitLines(QGraphicsItem* chart) : plotArea(new QGraphicsRectItem(chart)) {
    plotArea->setPen(Qt::NoPen);
    plotArea->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    plotArea->setZValue(kOverCurves);
    plotArea->hide();
}

void ChartLimitLines::set(const QList<ChartLimit>& limits) {
    clear();
    for (const ChartLimit& limit : limits) {
        auto* line = new QGraphicsLineItem(plotArea);
        line->setPen(limitPen());
        auto* label = new QGraphicsSimpleTextItem(limit.label, plotArea);
        label->setFont(limitLabelFont(label->font()));
        label->setBrush(limitColour());
        shown.push_back({limit.value, line, label});
    }
    plotArea->setVisible(!shown.isEmpty());
}

void ChartLimitLines::clear() {
    for (const Level& level : std::as_const(shown)) {
        delete level.line;
        delete level.label;
    }
    shown.clear();
    plotArea->hide();
}

QList<double> ChartLimitLines::values() const {
    QList<double> levels;
    for (const Level& level : shown)
        levels << level.value;
    return levels;
}

void ChartLimitLines::place(const PlotFrame& frame) {
    plotArea->setRect(frame.area);
    QList<QRectF> placed;
    for (const Level& level : std::as_const(shown)) {
        const double y = frame.toPixels({frame.xLow, level.value}).y();
        level.line->setLine(frame.area.left(), y, frame.area.right(), y);
        // Above the line, unless that leaves the plot: a limit at the top of the axis has its
        // label beneath.
        const QSizeF size = level.label->boundingRect().size();
        const double above = y - kLabelGap - size.height();
        const QRectF wanted(QPointF(frame.area.right() - kLabelGap - size.width(),
                                    above >= frame.area.top() ? above : y + kLabelGap),
                            size);
        const QRectF label = clearOf(wanted, placed);
        level.label->setPos(label.topLeft());
        placed << label;
    }
}
