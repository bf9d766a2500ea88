#include "present/LineChart.h"

#include "present/NumberAxis.h"
#include "present/PrintLayout.h"

#include <QChart>
#include <QFile>
#include <QFocusFrame>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// The bottom axis never labels closer than 0.1 apart.
constexpr double kLeastBottomStep = 0.1;
// About as many labels as fit the charts of the page without crowding.
constexpr int kBottomLabels = 10;
constexpr int kLeftLabels = 8;
// The legend keeps one width, so that the plot area, and with it every curve's layout, stays as
// it is when curves come and go.
constexpr int kLegendWidth = 120;
// Until the legend has laid out an entry to measure, an entry is taken as its text line with the
// 4 pixels the legend leaves above and below it.
constexpr double kLegendEntryMargins = 8;
// The read-out follows the point nearest to the pointer within this distance (pixels).
constexpr double kReadoutRadius = 8;

struct Bounds {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void include(double value) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    bool empty() const { return low > high; }
    // A range around a single value, so that its curve still shows.
    std::pair<double, double> range() const {
        if (high > low)
            return {low, high};
        const double half = low == 0 ? 1 : std::fabs(low) * 0.1;
        return {low - half, high + half};
    }
};

std::runtime_error fileError(const QString& what, const QString& fileName, const QString& reason) {
    return std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(what, fileName, reason).toStdString());
}

} // namespace

LineChart::LineChart(ValueFormat leftAxisFormat, QWidget* parent)
    : QChartView(new QChart, parent),
      axisX(new NumberAxis(kGroupedThreeDecimals, kLeastBottomStep, kBottomLabels, this)),
      axisY(new NumberAxis(leftAxisFormat == ValueFormat::GroupedSevenDecimals
                               ? kGroupedSevenDecimals
                               : kGroupedThreeDecimals,
                           0, kLeftLabels, this)),
      reference(chart()), bands(chart()), limitLines(chart()) {
    chart()->setTitle(QStringLiteral("TChart"));
    QFont titleFont = chart()->titleFont();
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
    chart()->setTitleFont(titleFont);
    chart()->addAxis(axisX, Qt::AlignBottom);
    chart()->addAxis(axisY, Qt::AlignLeft);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->legend()->setMinimumWidth(kLegendWidth);
    chart()->legend()->setMaximumWidth(kLegendWidth);
    // The legend's layout gets sizes of its own, so that laying the legend out never measures the
    // text of every entry (a hundred per drawing, shown or not) for size hints it does not use.
    if (QGraphicsLayout* entries = chart()->legend()->layout()) {
        entries->setMinimumSize(0, 0);
        entries->setPreferredSize(kLegendWidth, 0);
        entries->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Building curves is never animated: a picture taken during an animation shows an empty
    // plot. Zooming turns animation on for itself.
    chart()->setAnimationOptions(QChart::NoAnimation);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    for (NumberAxis* axis : {axisX, axisY})
        connect(axis, &QValueAxis::rangeChanged, this, &LineChart::rangeChanged);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        placeBeneathCurves();
        sceneChanged();
    });
    // The view paints the scene through render() into its picture, which leaves the scene no
    // record of where its items stand in this view: left to itself, the scene would ask the view
    // to repaint nothing when an item changes or goes. Its change notices, in scene coordinates,
    // say what to take afresh instead.
    connect(scene(), &QGraphicsScene::changed, this, &LineChart::sceneAreasChanged);
    // The keys read the curves (QGraphicsView takes the focus this way too; said here because
    // the read-out relies on it).
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(readoutHint());
}

LineChart::~LineChart() {
    delete focusFrame;
}

QString LineChart::readoutHint() {
    return tr("Use the arrow keys to read the values of the curves");
}

void LineChart::setTitle(const QString& title) {
    chart()->setTitle(title);
    sceneChanged();
}

QString LineChart::title() const {
    return chart()->title();
}

const QList<QColor>& LineChart::curvePalette() {
    static const QList<QColor> palette = {
        QColor(0xe6, 0x19, 0x4b), QColor(0x3c, 0xb4, 0x4b), QColor(0x43, 0x63, 0xd8),
        QColor(0xf5, 0x82, 0x31), QColor(0x91, 0x1e, 0xb4), QColor(0x42, 0xd4, 0xf4),
        QColor(0xf0, 0x32, 0xe6), QColor(0x9a, 0x63, 0x24), QColor(0x80, 0x80, 0x00),
        QColor(0x00, 0x00, 0x75), QColor(0x46, 0x99, 0x90), QColor(0x80, 0x00, 0x00),
        QColor(0x80, 0x80, 0x80), QColor(0x00, 0x00, 0x00),
    };
    return palette;
}

// The axes fitted to the curves to come, and the chart laid out for them before they come, which
// costs nothing while it has none: each curve is then laid out once, and the legend's area is
// known.
void LineChart::prepareFor(const QList<ChartCurve>& curves) {
    hideReadout();
    sceneChanged();
    chart()->setAnimationOptions(QChart::NoAnimation);
    fitAxes(curves);
    if (chart()->layout())
        chart()->layout()->activate();
}

QList<QLineSeries*> LineChart::addCurves(const QList<ChartCurve>& curves,
                                         const QList<QColor>& colours) {
    prepareFor(curves);
    QList<QLineSeries*> added;
    added.reserve(curves.size());
    for (qsizetype i = 0; i < curves.size(); ++i) {
        // The next free colour: after the curves of a drawing are freed, the next drawing
        // starts again with the first.
        const QColor colour =
            i < colours.size() ? colours[i] : curvePalette()[curveCount() % curvePalette().size()];
        added << attachCurve(curves[i], colour, Qt::SolidLine);
    }
    if (bandLegend)
        showBandLegend(); // after the curves' entries, where the curves' indices leave it
    holdFittedRanges();
    if (bands.count() > 0) {
        colourBands();
        placeBeneathCurves();
    }
    limitLegendToWhatFits();
    return added;
}

bool LineChart::replaceCurves(const QList<ChartCurve>& curves) {
    if (curveCount() != curves.size())
        return false;
    for (int i = 0; i < curveCount(); ++i)
        if (curve(i)->name() != curves[i].title)
            return false;
    hideReadout();
    sceneChanged();
    clearBands();
    chart()->setAnimationOptions(QChart::NoAnimation);
    fitAxes(curves, CurvesShown::Replaced);
    for (int i = 0; i < curveCount(); ++i)
        curve(i)->replace(curves[i].points);
    holdFittedRanges();
    return true;
}

void LineChart::addReferenceCurves(const QList<ChartCurve>& curves, const QList<QColor>& colours,
                                   const QString& legendTitle) {
    clearReference();
    prepareFor(curves);
    reference.set(curves, colours);
    // The legend's entry goes ahead of the curves' entries, so that it shows however many they
    // are; it takes the pen of the reference's first curve.
    const QColor entryColour = reference.count() > 0 ? reference.colour(0) : QColor(Qt::gray);
    const QList<QAbstractSeries*> curvesShown = chart()->series();
    for (QAbstractSeries* shown : curvesShown)
        chart()->removeSeries(shown);
    referenceLegend = attachCurve({legendTitle, {}}, entryColour, ReferenceCurves::penStyle());
    // Its entry is a stroke of that pen, dashed as the curves it stands for; the study's entries
    // keep the legend's squares.
    for (QLegendMarker* marker : chart()->legend()->markers(referenceLegend)) {
        marker->setShape(QLegend::MarkerShapeFromSeries);
        marker->setPen(referenceLegend->pen());
    }
    for (QAbstractSeries* shown : curvesShown) {
        chart()->addSeries(shown);
        shown->attachAxis(axisX);
        shown->attachAxis(axisY);
    }
    holdFittedRanges();
    placeBeneathCurves();
    limitLegendToWhatFits();
}

void LineChart::clearReference() {
    if (reference.count() == 0 && !referenceLegend)
        return;
    hideReadout();
    reference.clear();
    freeCurve(referenceLegend); // the legend's entry, not a curve of the study: the bands stay
    sceneChanged();
}

void LineChart::setCurveBands(const QList<CurveBand>& curveBands) {
    hideReadout();
    sceneChanged();
    // The axes are fitted to the ends before the bands join the chart, so that the range change
    // lays out the curves and the reference and the bands are laid out once, below.
    bands.clear();
    QList<ChartCurve> ends;
    ends.reserve(2 * curveBands.size());
    for (const CurveBand& band : curveBands)
        ends << ChartCurve{{}, band.lower} << ChartCurve{{}, band.upper};
    chart()->setAnimationOptions(QChart::NoAnimation);
    fitAxes(ends);
    bands.set(curveBands);
    colourBands();
    placeBeneathCurves();
    if (bands.count() > 0)
        showBandLegend();
    else
        clearBands();
}

QString LineChart::bandLegendTitle() {
    return tr("95 % band");
}

void LineChart::showBandLegend() {
    if (bandLegend) {
        chart()->removeSeries(bandLegend);
        chart()->addSeries(bandLegend);
        bandLegend->attachAxis(axisX);
        bandLegend->attachAxis(axisY);
    } else {
        bandLegend = attachCurve({bandLegendTitle(), {}}, Qt::gray, Qt::SolidLine);
    }
    // A square of the bands' translucent fill, without an outline, as the bands are drawn.
    QColor fill(Qt::gray);
    fill.setAlpha(CurveBands::alpha());
    for (QLegendMarker* marker : chart()->legend()->markers(bandLegend)) {
        marker->setBrush(fill);
        marker->setPen(Qt::NoPen);
    }
    limitLegendToWhatFits();
}

void LineChart::clearBands() {
    bands.clear();
    if (!bandLegend)
        return;
    chart()->removeSeries(bandLegend);
    delete std::exchange(bandLegend, nullptr);
    limitLegendToWhatFits();
}

void LineChart::colourBands() {
    const int coloured = std::min(bands.count(), curveCount());
    QList<QColor> colours;
    colours.reserve(coloured);
    for (int i = 0; i < coloured; ++i)
        colours << curve(i)->color();
    bands.colour(colours);
}

// The axes stay as they are, as they do when the reference goes: the next drawing fits them.
void LineChart::clearCurveBands() {
    if (bands.count() == 0)
        return;
    hideReadout();
    clearBands();
    sceneChanged();
}

void LineChart::setLimitLines(const QList<ChartLimit>& limits) {
    hideReadout();
    sceneChanged();
    limitLines.set(limits);
    chart()->setAnimationOptions(QChart::NoAnimation);
    fitAxes({});
    placeBeneathCurves();
}

void LineChart::clearLimitLines() {
    if (limitLines.isEmpty())
        return;
    hideReadout();
    limitLines.clear();
    sceneChanged();
}

void LineChart::placeBeneathCurves() {
    const PlotFrame frame{chart()->plotArea(), axisX->min(), axisX->max(), axisY->min(),
                          axisY->max()};
    if (reference.count() > 0)
        reference.place(frame);
    if (bands.count() > 0)
        bands.place(frame);
    if (!limitLines.isEmpty())
        limitLines.place(frame);
}

QLineSeries* LineChart::attachCurve(const ChartCurve& curve, const QColor& colour,
                                    Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(curve.title);
    // One screen pixel wide, as the chart component draws a line by default; it is also the
    // width the painter strokes fastest, at any pixel density. The pen is set before the curve
    // joins the chart, so that the chart's theme leaves it alone.
    QPen pen(colour, 1, style);
    pen.setCosmetic(true);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    // The points come last: the chart lays a curve out afresh at every step above, which costs
    // nothing while the curve is empty.
    series->replace(curve.points);
    return series;
}

void LineChart::freeCurve(QLineSeries* curve) {
    if (!curve)
        return;
    hideReadout();
    sceneChanged();
    // The chart aborts when a series still attached to it is destroyed.
    chart()->removeSeries(curve);
    if (curve == referenceLegend)
        referenceLegend = nullptr;
    else
        clearBands();
    delete curve;
}

int LineChart::curveCount() const {
    return int(chart()->series().size()) - (referenceLegend ? 1 : 0) - (bandLegend ? 1 : 0);
}

QLineSeries* LineChart::curve(int index) const {
    return static_cast<QLineSeries*>(chart()->series().at(index + (referenceLegend ? 1 : 0)));
}

// The axes span all curves exactly: the reference's, the new ones and those shown unless the new
// ones replace them, the bands of the curves shown, and the limit's value.
void LineChart::fitAxes(const QList<ChartCurve>& newCurves, CurvesShown shown) {
    Bounds x, y;
    auto include = [&x, &y](const QList<QPointF>& points) {
        for (const QPointF& point : points) {
            x.include(point.x());
            y.include(point.y());
        }
    };
    if (shown == CurvesShown::Kept)
        for (QAbstractSeries* series : chart()->series())
            include(static_cast<QLineSeries*>(series)->points());
    for (const QList<QPointF>& points : reference.points())
        include(points);
    for (const CurveBand& band : bands.bands()) {
        include(band.lower);
        include(band.upper);
    }
    for (const ChartCurve& curve : newCurves)
        include(curve.points);
    for (double level : limitLines.values())
        y.include(level);
    if (x.empty() || y.empty())
        return;
    chart()->zoomReset();
    fittedX = x.range();
    fittedY = y.range();
    holdFittedRanges();
}

// A curve attached to the chart hands the axes its domain's ends, which the domain too keeps
// within a relative 1E-12 of the old ones: the fitted ends are set again once curves are on.
void LineChart::holdFittedRanges() {
    axisX->setExactRange(fittedX.first, fittedX.second);
    axisY->setExactRange(fittedY.first, fittedY.second);
}

// The legend lists the first curves, as many entries as its own area holds; a family of a
// hundred curves would otherwise be laid out in full for the few entries seen.
void LineChart::limitLegendToWhatFits() {
    QLegend* legend = chart()->legend();
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (legend->layout())
        legend->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const double room = legend->geometry().height() - top - bottom;
    // The bands' entry, the last, shows whatever the number of curves: the room of one is kept.
    const int entries = std::max(0, int(room / legendEntryHeight()) - (bandLegend ? 1 : 0));
    int shown = 0;
    for (QLegendMarker* marker : legend->markers()) {
        const bool show = shown < entries || marker->series() == bandLegend;
        marker->setVisible(show);
        shown += show;
    }
}

// The height of an entry as the legend lays it out, measured on one it has laid out before.
double LineChart::legendEntryHeight() const {
    const QLegend* legend = chart()->legend();
    for (const QGraphicsItem* entries : legend->childItems())
        for (const QGraphicsItem* entry : entries->childItems())
            if (entry->isVisible() && entry->boundingRect().height() > 0)
                return entry->boundingRect().height();
    return std::ceil(QFontMetricsF(legend->font()).height()) + kLegendEntryMargins;
}

void LineChart::restoreFullView() {
    chart()->setAnimationOptions(QChart::SeriesAnimations);
    chart()->zoomReset();
}

void LineChart::mousePressEvent(QMouseEvent* event) {
    hideReadout();
    pressPosition = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        chart()->setAnimationOptions(QChart::SeriesAnimations);
    QChartView::mousePressEvent(event);
}

// A rectangle dragged down and to the right zooms in; one dragged up and to the left, or a click
// of the right button, restores the full view.
void LineChart::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint release = event->position().toPoint();
    const bool upLeft = release.x() < pressPosition.x() && release.y() < pressPosition.y();
    if (event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && upLeft)) {
        if (auto* band = findChild<QRubberBand*>())
            band->hide();
        restoreFullView();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void LineChart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && readoutIndex) {
        hideReadout();
        event->accept();
        return;
    }
    const std::optional<ReadoutStep> step = readoutStepOf(*event);
    const std::optional<CurvePointIndex> target = step ? readoutAfter(*step) : std::nullopt;
    if (!target) {
        QChartView::keyPressEvent(event);
        return;
    }
    showReadoutOf(*target);
    event->accept();
}

void LineChart::focusInEvent(QFocusEvent* event) {
    if (!focusFrame)
        focusFrame = new QFocusFrame;
    focusFrame->setWidget(this);
    QChartView::focusInEvent(event);
}

void LineChart::focusOutEvent(QFocusEvent* event) {
    if (focusFrame)
        focusFrame->setWidget(nullptr);
    QChartView::focusOutEvent(event);
}

void LineChart::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) {
        QChartView::mouseMoveEvent(event); // a zoom rectangle being dragged
        return;
    }
    // A resting pointer only reads values: the chart's items have no use for hover events, and
    // passing them on would test the pointer against the outline of every curve.
    showReadoutAt(event->position());
}

// The read-out is the chart's answer to a resting pointer, and its box stands beside the pointer,
// where the tool tip would pop up over it: the tool tip waits until the read-out has gone. (The
// viewport has no tool tip of its own: a resting pointer's help event comes here from it, after
// the scene, having no item's tip to show, has taken down a tip shown before.)
bool LineChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && readout.isShown()) {
        event->accept();
        return true;
    }
    return QChartView::event(event);
}

bool LineChart::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        hideReadout();
    return QChartView::viewportEvent(event);
}

void LineChart::hideEvent(QHideEvent* event) {
    hideReadout();
    QChartView::hideEvent(event);
}

void LineChart::resizeEvent(QResizeEvent* event) {
    hideReadout();
    sceneChanged();
    QChartView::resizeEvent(event);
}

// Zooming and restoring move every curve: the read-out goes, and while the curves glide to their
// new places (the zoom is animated) no read-out is offered and every frame is painted afresh.
void LineChart::rangeChanged() {
    hideReadout();
    placeBeneathCurves();
    sceneChanged();
    if (chart()->animationOptions().testFlag(QChart::SeriesAnimations))
        zoomAnimation.start();
}

bool LineChart::zoomAnimating() const {
    return zoomAnimation.isValid() && zoomAnimation.elapsed() <= chart()->animationDuration();
}

void LineChart::setReadoutFormat(const ReadoutFormat& format, const QString& abscissa) {
    readoutFormat = format;
    abscissaName = abscissa;
}

PlotFrame LineChart::plotFrame() const {
    const QRectF area = viewportTransform().mapRect(chart()->mapRectToScene(chart()->plotArea()));
    return {area, axisX->min(), axisX->max(), axisY->min(), axisY->max()};
}

QList<QList<QPointF>> LineChart::readoutCurves() const {
    // The reference's beneath: of points at the same distance, the study's wins.
    QList<QList<QPointF>> curves = reference.points();
    const int study = curveCount();
    curves.reserve(curves.size() + study);
    for (int i = 0; i < study; ++i)
        curves << curve(i)->points();
    return curves;
}

void LineChart::showReadoutAt(QPointF position) {
    const std::optional<CurvePointIndex> hit =
        zoomAnimating() ? std::nullopt
                        : nearestPoint(readoutCurves(), plotFrame(), position, kReadoutRadius);
    if (hit)
        showReadoutOf(*hit);
    else
        hideReadout();
}

void LineChart::showReadoutOf(const CurvePointIndex& hit) {
    if (hit == readoutIndex)
        return;
    readoutIndex = hit;
    const bool onReference = hit.curve < reference.count();
    const CurvePointIndex inGroup{onReference ? hit.curve : hit.curve - reference.count(),
                                  hit.point};
    const PlotFrame frame = plotFrame();
    const QList<QPointF> points =
        onReference ? reference.points()[hit.curve] : curve(inGroup.curve)->points();
    QPolygonF line;
    line.reserve(points.size());
    for (const QPointF& point : points)
        if (std::isfinite(point.x()) && std::isfinite(point.y()))
            line << frame.toPixels(point);
    const QPointF point = points[hit.point];
    const QString title =
        onReference ? reference.title(inGroup.curve) : curve(inGroup.curve)->name();
    QString text = pointText ? pointText(inGroup, onReference)
                             : curvePointText(readoutFormat, title, abscissaName, point);
    if (onReference) {
        text = referenceLegend->name() + QStringLiteral(":   ") + text;
    } else {
        // The point's text ends with its value, which the band follows.
        if (const auto ends = bands.endsAt(inGroup.curve, inGroup.point))
            text += QLatin1Char(' ') + bandText(ends->first, ends->second, readoutFormat,
                                                bands.withoutValueAt(inGroup.curve, inGroup.point));
        if (readoutAddition)
            text += readoutAddition(inGroup);
    }
    const QColor colour =
        onReference ? reference.colour(inGroup.curve) : curve(inGroup.curve)->color();
    const Qt::PenStyle style = onReference ? ReferenceCurves::penStyle() : Qt::SolidLine;
    repaintOverlay(
        readout.show({text, colour, style, line, frame.toPixels(point), frame.area, frame.area},
                     font(), palette()));
    describeReadout();
}

// The keys move within the curves the read-out is on: the study on screen's, or the reference's
// where the pointer left it on one of those.
std::optional<CurvePointIndex> LineChart::readoutAfter(ReadoutStep step) const {
    if (curveCount() == 0)
        return std::nullopt;
    const bool onReference = readoutIndex && readoutIndex->curve < reference.count();
    const int first = onReference ? 0 : reference.count();
    std::optional<CurvePointIndex> from = readoutIndex;
    if (from)
        from->curve -= first;
    std::optional<CurvePointIndex> to =
        stepReadout(readoutCurves().mid(first, onReference ? reference.count() : curveCount()),
                    plotFrame(), from, step);
    if (to)
        to->curve += first;
    return to;
}

void LineChart::hideReadout() {
    readoutIndex.reset();
    repaintOverlay(readout.hide());
    describeReadout();
}

void LineChart::describeReadout() {
    const QString description = readout.isShown() ? readout.text() : readoutHint();
    if (description == accessibleDescription())
        return;
    // Qt tells assistive technologies that the description changed (DescriptionChanged), which
    // a screen reader announces.
    setAccessibleDescription(description);
}

void LineChart::repaintOverlay(const QRegion& area) {
    if (area.isEmpty())
        return;
    readoutChanges += area;
    viewport()->update(area);
}

void LineChart::sceneChanged() {
    picture.invalidate();
    viewport()->update();
}

void LineChart::sceneAreasChanged(const QList<QRectF>& areas) {
    QRegion changed;
    for (const QRectF& area : areas)
        changed += mapFromScene(area).boundingRect().adjusted(-1, -1, 1, 1);
    // What the scene changed is taken from the scene, even where the read-out changed too.
    readoutChanges -= changed;
    viewport()->update(changed);
}

void LineChart::paintEvent(QPaintEvent* event) {
    if (zoomAnimating())
        sceneChanged();
    QPainter painter(viewport());
    picture.paint(painter, event->region(), std::exchange(readoutChanges, QRegion()),
                  viewport()->size(), viewport()->devicePixelRatioF(),
                  [this](QPainter& scenePainter, const QRect& area) {
                      scenePainter.fillRect(area, viewport()->palette().base());
                      scenePainter.setRenderHints(renderHints());
                      render(&scenePainter, area, area, Qt::IgnoreAspectRatio);
                  });
    readout.paint(painter);
}

void LineChart::print(QPrinter& printer) {
    printer.setDocName(objectName());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer could not start the job.");
    renderPicture(painter, printedPlace(painter.viewport(), QSizeF(viewport()->size())));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw std::runtime_error("The chart could not be printed.");
}

void LineChart::setPictureContext(const QString& abscissaTitle, const QString& caption) {
    pictureAbscissa = abscissaTitle;
    pictureStudy = caption;
}

namespace {

// The picture context laid into a chart for as long as one picture is drawn: the bottom axis's
// title and the caption in a strip the chart's bottom margin leaves free beneath it. The chart
// is laid out anew on the way in and on the way out, so that the screen's chart comes back as it
// was and no paint between the two ever sees the picture's layout.
class PictureContextShown {
public:
    PictureContextShown(QChart& chart, QAbstractAxis& bottom, const QString& abscissaTitle,
                        const QString& caption)
        : chart(chart), bottom(bottom), shownTitle(bottom.titleText()),
          shownMargins(chart.margins()) {
        if (shownTitle.isEmpty() && !abscissaTitle.isEmpty())
            bottom.setTitleText(abscissaTitle);
        if (!caption.isEmpty()) {
            captionItem = new QGraphicsSimpleTextItem(caption, &chart);
            QFont font = chart.titleFont();
            font.setBold(false);
            font.setPixelSize(kCaptionPixelSize);
            captionItem->setFont(font);
            captionItem->setBrush(chart.titleBrush());
            QMargins margins = shownMargins;
            margins.setBottom(margins.bottom() + int(std::ceil(captionHeight())) + kCaptionGap);
            chart.setMargins(margins);
        }
        layOut();
        if (captionItem) {
            const QRectF plot = chart.plotArea();
            const double width = captionItem->boundingRect().width();
            const double x = std::max(double(kCaptionGap), plot.center().x() - width / 2);
            captionItem->setPos(x, chart.size().height() - shownMargins.bottom() - captionHeight());
        }
    }

    ~PictureContextShown() {
        delete captionItem;
        bottom.setTitleText(shownTitle);
        chart.setMargins(shownMargins);
        layOut();
    }

    PictureContextShown(const PictureContextShown&) = delete;
    PictureContextShown& operator=(const PictureContextShown&) = delete;

private:
    // Smaller than the axis labels' text: it is a note on the chart, not part of it.
    static constexpr int kCaptionPixelSize = 11;
    static constexpr int kCaptionGap = 4;

    double captionHeight() const { return captionItem->boundingRect().height(); }
    void layOut() {
        if (chart.layout())
            chart.layout()->activate();
    }

    QChart& chart;
    QAbstractAxis& bottom;
    QString shownTitle;
    QMargins shownMargins;
    QGraphicsSimpleTextItem* captionItem = nullptr;
};

} // namespace

void LineChart::renderPicture(QPainter& painter, const QRectF& target) {
    {
        const PictureContextShown context(*chart(), *axisX, pictureAbscissa, pictureStudy);
        limitLegendToWhatFits();
        painter.setRenderHint(QPainter::Antialiasing);
        // The view renders its scene only: the buttons are widgets on the view, not in the chart.
        render(&painter, target, viewport()->rect());
    }
    limitLegendToWhatFits();
}

QImage LineChart::pictureImage() {
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(viewport()->size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(viewport()->palette().base().color());
    {
        QPainter painter(&image);
        renderPicture(painter, QRectF(QPointF(), QSizeF(viewport()->size())));
    }
    image.setText(QStringLiteral("Title"), title());
    if (!pictureStudy.isEmpty())
        image.setText(QStringLiteral("Description"), pictureStudy);
    return image;
}

void LineChart::saveBitmap(const QString& fileName) {
    const QImage image = pictureImage();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fileError(QStringLiteral("Cannot create file"), fileName, file.errorString());
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image))
        throw fileError(QStringLiteral("Cannot write file"), fileName, writer.errorString());
}
