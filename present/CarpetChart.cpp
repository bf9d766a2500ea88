#include "present/CarpetChart.h"

#include "present/NumberAxis.h"
#include "present/Quantities.h"
#include "widgets/LocaleText.h"

#include <QChart>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineF>
#include <QLineSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Room right of the plot for the labels of the lines that end there.
constexpr int kLabelMargin = 64;
// A label starts this far right of its line's end, centred on it in height.
constexpr double kLabelGap = 4;
constexpr int kLabelPixelSize = 10;
// A marked point's dot, in pixels across: larger than a line's width by far, smaller than a label.
constexpr double kMarkSize = 9;

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The quantities along the carpet's axes.
const QString kCarpetAbscissa = QStringLiteral("F/mo");
const QString kCarpetOrdinate = QStringLiteral("S");

QString carpetAxisTitle(const QString& quantity, bool metric) {
    return chartTitle(quantity, metric, ChartPosition::Lower).simplified();
}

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
    bottomAxis()->setTitleText(carpetAxisTitle(kCarpetAbscissa, metric));
    leftAxis()->setTitleText(carpetAxisTitle(kCarpetOrdinate, metric));
    auto lineSet = std::make_shared<ShownLines>(
        ShownLines{std::move(lines), std::move(referenceLines), metric, decimalSeparator()});
    drawn = lineSet;
    if (!lineSet->referenceLines.empty())
        addReferenceCurves(curvesOf(lineSet->referenceLines), coloursOf(lineSet->referenceLines),
                           referenceTitle);
    shown = addCurves(curvesOf(lineSet->lines), coloursOf(lineSet->lines));

    QFont font = this->font();
    font.setPixelSize(kLabelPixelSize);
    for (const CarpetLine& line : lineSet->lines) {
        auto* label = new QGraphicsSimpleTextItem(qtText(line.label), chart());
        label->setFont(font);
        label->setBrush(familyColour(line.family));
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
    qDeleteAll(std::exchange(labels, {}));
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
    for (QLineSeries* mark : markSeries) {
        mark->setPointsVisible(true);
        mark->setMarkerSize(kMarkSize);
    }
    marks = newMarks;
}

void CarpetChart::clearMarks() {
    for (QLineSeries* mark : std::exchange(markSeries, {}))
        freeCurve(mark);
    marks.clear();
}

namespace {

// Where a label stands beside the end of its line: beyond the end, on the side the line runs
// out to, so that it never lies across its own line; a line running out nearly level or nearly
// upright has its label centred on it across.
QPointF labelPlace(QPointF end, QPointF outward, QSizeF label) {
    const bool level = std::abs(outward.y()) < std::abs(outward.x()) / 3;
    const bool upright = std::abs(outward.x()) < std::abs(outward.y()) / 3;
    const double x = upright            ? end.x() - label.width() / 2
                     : outward.x() >= 0 ? end.x() + kLabelGap
                                        : end.x() - kLabelGap - label.width();
    const double y = level              ? end.y() - label.height() / 2
                     : outward.y() >= 0 ? end.y() + kLabelGap / 2
                                        : end.y() - kLabelGap / 2 - label.height();
    return {x, y};
}

// The least distance between the same ends of neighbouring lines of one family.
double leastSpacing(const QList<QPointF>& ends) {
    double least = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < ends.size(); ++i)
        least = std::min(least, QLineF(ends[i - 1], ends[i]).length());
    return least;
}

} // namespace

// A line has two ends: each family is labelled at the end where its labels stay clear of the
// axes (within the plot and the margin right of it), and where both ends do, at the end where
// its lines stand farther apart in the view, which keeps the labels from piling up where the
// carpet's edge is short.
void CarpetChart::placeEndLabels() {
    if (!drawn)
        return;
    const QRectF plot = chart()->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    const QRectF room(plot.topLeft(), QPointF(chart()->size().width(), plot.bottom()));
    auto position = [this](const CarpetNode& node, qsizetype line) {
        return chart()->mapToPosition(QPointF(node.specificThrust, node.consumption), shown[line]);
    };
    struct Ends {
        QList<QPointF> anchors;
        QList<QPointF> places;
        int outside = 0;
    };
    for (CarpetFamily family : {CarpetFamily::ConstantMach, CarpetFamily::ConstantBypassRatio}) {
        QList<qsizetype> members;
        Ends first, last;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const std::vector<CarpetNode>& nodes = drawn->lines[std::size_t(i)].nodes;
            if (drawn->lines[std::size_t(i)].family != family)
                continue;
            labels[i]->hide();
            if (nodes.empty())
                continue;
            members << i;
            const QSizeF size = labels[i]->boundingRect().size();
            for (Ends* ends : {&first, &last}) {
                const bool atFirst = ends == &first;
                const QPointF end = position(atFirst ? nodes.front() : nodes.back(), i);
                const QPointF outward =
                    nodes.size() < 2
                        ? QPointF(1, 0)
                        : end - position(atFirst ? nodes[1] : nodes[nodes.size() - 2], i);
                const QPointF place = labelPlace(end, outward, size);
                ends->anchors << end;
                ends->places << place;
                ends->outside += !room.contains(QRectF(place, size));
            }
        }
        const bool atFirst = first.outside != last.outside
                                 ? first.outside < last.outside
                                 : leastSpacing(first.anchors) > leastSpacing(last.anchors);
        const Ends& chosen = atFirst ? first : last;
        // Where the lines crowd, a label that would overlap the one before it stays hidden, but
        // the family's last line always has its label.
        QGraphicsSimpleTextItem* previous = nullptr;
        for (qsizetype m = 0; m < members.size(); ++m) {
            QGraphicsSimpleTextItem* label = labels[members[m]];
            label->setPos(chosen.places[m]);
            if (!plot.contains(chosen.anchors[m]))
                continue;
            const bool overlaps =
                previous && previous->sceneBoundingRect().intersects(label->sceneBoundingRect());
            if (overlaps && m + 1 < members.size())
                continue;
            if (overlaps)
                previous->hide();
            label->show();
            previous = label;
        }
    }
}

QStringList CarpetChart::endLabels() const {
    QStringList texts;
    for (const QGraphicsSimpleTextItem* label : labels)
        texts << label->text();
    return texts;
}

QList<QPointF> CarpetChart::endLabelPlaces() const {
    QList<QPointF> places;
    for (const QGraphicsSimpleTextItem* label : labels)
        places << mapFromScene(label->scenePos());
    return places;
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
