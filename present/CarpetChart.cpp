#include "present/CarpetChart.h"

#include "present/CarpetLabelLayout.h"
#include "present/NumberAxis.h"
#include "present/Quantities.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QChart>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>

#include <array>
#include <optional>
#include <utility>

namespace {

// Room right of the plot for the labels of the lines that end there.
constexpr int kLabelMargin = 64;
// Room inside the plot for the labels at the carpet's outer ends: each axis reaches this share
// of its span beyond the lines at either end.
constexpr double kLabelRoom = 0.06;
constexpr int kLabelPixelSize = 10;
// The labels' grounds reach this far round their text (pixels), less than the layout keeps clear
// of the lines; they lie over the chart's grid (height 1 to 3) and beneath the curves (from 3.25)
// and the limits.
constexpr double kGroundMargin = 1;
constexpr double kLabelLayer = 3.1;
// A marked point's dot, in pixels across: larger than a line's width by far, smaller than a label.
constexpr double kMarkSize = 9;

// The quantities along the carpet's axes.
const QString kCarpetAbscissa = QStringLiteral("F/mo");
const QString kCarpetOrdinate = QStringLiteral("S");

QColor familyColour(CarpetFamily family) {
    return family == CarpetFamily::ConstantMach ? CarpetChart::machLineColour()
                                                : CarpetChart::bypassRatioLineColour();
}

QList<ChartCurve> curvesOf(const std::vector<CarpetLine>& lines) {
    QList<ChartCurve> curves;
    curves.reserve(qsizetype(lines.size()));
    for (const CarpetLine& line : lines) {
        ChartCurve& curve = curves.emplace_back();
        curve.title = qtText(line.label);
        curve.points.reserve(qsizetype(line.nodes.size()));
        for (const CarpetNode& node : line.nodes)
            curve.points << QPointF(node.specificThrust, node.consumption);
    }
    return curves;
}

QList<QColor> coloursOf(const std::vector<CarpetLine>& lines) {
    QList<QColor> colours;
    for (const CarpetLine& line : lines)
        colours << familyColour(line.family);
    return colours;
}

} // namespace

QColor CarpetChart::machLineColour() {
    return LineChart::curvePalette()[2]; // blue
}

QColor CarpetChart::bypassRatioLineColour() {
    return LineChart::curvePalette()[0]; // red
}

QColor CarpetChart::markColour(int mark) {
    // Green and purple: apart from the lines' blue and red, and from each other.
    const std::array colours{LineChart::curvePalette()[1], LineChart::curvePalette()[4]};
    return colours[std::size_t(mark) % colours.size()];
}

CarpetChart::CarpetChart(QWidget* parent)
    : LineChart(LineChart::ValueFormat::GroupedThreeDecimals, parent), limitDrawing(chart()) {
    // The labels at the lines' ends name them: a legend of two dozen lines would say it again.
    chart()->legend()->hide();
    QMargins margins = chart()->margins();
    margins.setRight(margins.right() + kLabelMargin);
    chart()->setMargins(margins);
    setTitle(tr("Carpet: fuel consumption against specific thrust"));
    setPointText([this](const CurvePointIndex& point, bool reference) {
        return nodeText(point, reference);
    });
    for (auto place : {&CarpetChart::placeEndLabels, &CarpetChart::placeLimits}) {
        connect(chart(), &QChart::plotAreaChanged, this, place);
        for (NumberAxis* axis : {bottomAxis(), leftAxis()})
            connect(axis, &QValueAxis::rangeChanged, this, place);
    }
}

void CarpetChart::draw(std::vector<CarpetLine> lines, std::vector<CarpetLine> referenceLines,
                       bool metric, const QString& referenceTitle) {
    clear();
    // The units spelled as the line charts and the read-out spell them.
    bottomAxis()->setTitleText(axisTitle(kCarpetAbscissa, metric));
    leftAxis()->setTitleText(axisTitle(kCarpetOrdinate, metric));
    auto lineSet = std::make_shared<ShownLines>(
        ShownLines{std::move(lines), std::move(referenceLines), metric, decimalSeparator()});
    drawn = lineSet;
    if (!lineSet->referenceLines.empty())
        addReferenceCurves(curvesOf(lineSet->referenceLines), coloursOf(lineSet->referenceLines),
                           referenceTitle);
    shown = addCurves(curvesOf(lineSet->lines), coloursOf(lineSet->lines));
    widenAxesForLabels();

    QFont font = this->font();
    font.setPixelSize(kLabelPixelSize);
    for (const CarpetLine& line : lineSet->lines) {
        // On a ground of the chart's background, which hides the grid beneath the text; the
        // ground stays within the room the layout keeps clear of the lines.
        auto* ground = new QGraphicsRectItem(chart());
        ground->setPen(Qt::NoPen);
        ground->setBrush(chart()->backgroundBrush());
        ground->setZValue(kLabelLayer);
        auto* label = new QGraphicsSimpleTextItem(qtText(line.label), ground);
        label->setFont(font);
        label->setBrush(familyColour(line.family));
        ground->setRect(label->boundingRect().adjusted(-kGroundMargin, -kGroundMargin,
                                                       kGroundMargin, kGroundMargin));
        labels << label;
    }
    placeEndLabels();
}

void CarpetChart::clear() {
    clearMarks();
    clearLimits();
    for (QLineSeries* line : std::exchange(shown, {}))
        freeCurve(line);
    clearReference();
    for (QGraphicsSimpleTextItem* label : std::exchange(labels, {}))
        delete label->parentItem();
    drawn.reset();
    setPictureContext({}, {});
}

void CarpetChart::setLimits(const QList<CarpetLimit>& limits) {
    clearLimits();
    if (!drawn)
        return;
    limitDrawing.set(limits);
    placeLimits();
}

void CarpetChart::clearLimits() {
    limitDrawing.clear();
}

void CarpetChart::placeLimits() {
    if (limitDrawing.count() > 0)
        limitDrawing.place({chart()->plotArea(), bottomAxis()->min(), bottomAxis()->max(),
                            leftAxis()->min(), leftAxis()->max()});
}

void CarpetChart::setMarks(const QList<CarpetMark>& newMarks) {
    clearMarks();
    if (!drawn)
        return;
    QList<ChartCurve> curves;
    QList<QColor> colours;
    for (qsizetype i = 0; i < newMarks.size(); ++i) {
        curves << ChartCurve{newMarks[i].name,
                             {QPointF(newMarks[i].specificThrust, newMarks[i].consumption)}};
        colours << markColour(int(i));
    }
    markSeries = addCurves(curves, colours);
    widenAxesForLabels();
    for (QLineSeries* mark : markSeries) {
        mark->setPointsVisible(true);
        mark->setMarkerSize(kMarkSize);
    }
    marks = newMarks;
}

// The chart fits its axes to the curves exactly, which would leave the labels at the carpet's top
// and left no room within the plot but under the title or over the axis.
void CarpetChart::widenAxesForLabels() {
    for (NumberAxis* axis : {bottomAxis(), leftAxis()}) {
        const double room = (axis->max() - axis->min()) * kLabelRoom;
        axis->setExactRange(axis->min() - room, axis->max() + room);
    }
}

void CarpetChart::clearMarks() {
    for (QLineSeries* mark : std::exchange(markSeries, {}))
        freeCurve(mark);
    marks.clear();
}

// The labels' places for the plot area and the axes as they stand (see layOutEndLabels): within
// the plot and the margin right of it, below the title, clear of the lines of the study and of
// the reference.
void CarpetChart::placeEndLabels() {
    if (!drawn || shown.isEmpty())
        return;
    const QRectF plot = chart()->plotArea();
    // The study's lines and the reference's share the axes.
    auto pixels = [this](const std::vector<CarpetNode>& nodes) {
        QPolygonF points;
        points.reserve(qsizetype(nodes.size()));
        for (const CarpetNode& node : nodes)
            points << chart()->mapToPosition(QPointF(node.specificThrust, node.consumption),
                                             shown.front());
        return points;
    };
    std::vector<EndLabelLine> lines;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const CarpetLine& line = drawn->lines[std::size_t(i)];
        lines.push_back({pixels(line.nodes), line.family, labels[i]->boundingRect().size()});
    }
    EndLabelFrame frame;
    frame.room = QRectF(plot.topLeft(), QPointF(chart()->size().width(), plot.bottom()));
    frame.shown = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    frame.title = QRectF(0, 0, chart()->size().width(), plot.top());
    for (const CarpetLine& line : drawn->referenceLines)
        frame.otherLines << pixels(line.nodes);
    const std::vector<std::optional<QRectF>> places = layOutEndLabels(lines, frame);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const std::optional<QRectF>& place = places[std::size_t(i)];
        QGraphicsItem* ground = labels[i]->parentItem();
        ground->setVisible(place.has_value());
        if (place)
            ground->setPos(place->topLeft());
    }
}

QStringList CarpetChart::endLabels() const {
    QStringList texts;
    for (const QGraphicsSimpleTextItem* label : labels)
        texts << label->text();
    return texts;
}

QList<QRectF> CarpetChart::endLabelAreas() const {
    QList<QRectF> areas;
    for (const QGraphicsSimpleTextItem* label : labels)
        areas << (label->isVisible() ? label->mapRectToItem(chart(), label->boundingRect())
                                     : QRectF());
    return areas;
}

QString CarpetChart::nodeText(const CurvePointIndex& point, bool reference) const {
    if (const qsizetype mark = point.curve - shown.size(); !reference && mark >= 0) {
        const CarpetMark& marked = marks[mark];
        return marked.name + QStringLiteral(":   ") +
               carpetNodeText(drawn->metric, drawn->separator, marked.machNumber,
                              marked.bypassRatio, marked.specificThrust, marked.consumption);
    }
    const CarpetNode& node =
        reference ? drawn->referenceLines[std::size_t(point.curve)].nodes[std::size_t(point.point)]
                  : nodeAt(point);
    return carpetNodeText(drawn->metric, drawn->separator, node.machNumber, node.bypassRatio,
                          node.specificThrust, node.consumption);
}

const CarpetNode& CarpetChart::nodeAt(const CurvePointIndex& point) const {
    return drawn->lines[std::size_t(point.curve)].nodes[std::size_t(point.point)];
}
