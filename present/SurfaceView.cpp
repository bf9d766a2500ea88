#include "present/SurfaceView.h"

#include "present/SurfaceAxes.h"
#include "present/SurfaceData.h"

#include <Q3DCamera>
#include <Q3DInputHandler>
#include <Q3DSurface>
#include <Q3DTheme>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QStyleHints>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QValue3DAxis>
#include <QWidget>
#include <QtDataVisualization/qutils.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace {

// The plot's design colours: background clGray; the box's faces shaded from clSilver, where
// they turn from the light, to ColorCubeFaceHigh (16707310: blue FE, green EE, red EE), where
// they face it; its grid lines ColorCubeFrame (hex 40 40 40).
const QColor kBackground(0x80, 0x80, 0x80);
const QColor kFaceLow(0xC0, 0xC0, 0xC0);
const QColor kFaceHigh(0xEE, 0xEE, 0xFE);
const QColor kGridLines(0x40, 0x40, 0x40);
// The reference's mesh: white, which stands out from the surface's black mesh over the whole colour
// scale and from the grey box.
const QColor kReferenceMesh(Qt::white);

// Looking at the surface from the front, turned a little and raised, so that the Mach axis runs
// across and the bypass-ratio axis into the depth.
constexpr float kCameraHorizontalDegrees = -15;
constexpr float kCameraVerticalDegrees = 30;
constexpr float kCameraZoomPercent = 115;
// How far the axes' labels turn towards the viewer as the view turns, in degrees: enough that
// those along the depth and the upright axis no longer lie edge-on from the usual angles, where
// turning them all the way skews the depth axis's labels across each other.
constexpr float kLabelTurnDegrees = 30;
// The labels' font against the theme's (Arial, 12 points), which reads too small at the plot's
// size for labels that stand at a slant.
constexpr double kLabelFontScale = 1.5;
// Mostly ambient light, so that the colours of the scale read true on every slope.
constexpr float kAmbientLight = 0.8f;
constexpr float kDirectedLight = 2.0f;
// The graph lights a face with twice the ambient strength (measured: at 0.5 a face shows its
// colour unchanged) and adds the directed light on top.
constexpr double kAmbientGain = 2 * kAmbientLight;

// The colour the graph is given for the box's faces: under ambient light alone it comes out
// silver, tinted with the high face colour's hue; the directed light brightens the faces that
// turn to it towards the high colour.
QColor boxFaceColour() {
    auto channel = [](int low, int high) {
        return std::clamp(int(low * double(high) / kFaceHigh.red() / kAmbientGain), 0, 255);
    };
    return QColor(channel(kFaceLow.red(), kFaceHigh.red()),
                  channel(kFaceLow.green(), kFaceHigh.green()),
                  channel(kFaceLow.blue(), kFaceHigh.blue()));
}

// Dragging with the left button rotates the view, as with the right one; a left click that does
// not move farther than a drag starts picks the point under it.
class RotateOrPick : public Q3DInputHandler {
public:
    void mousePressEvent(QMouseEvent* event, const QPoint& mousePos) override {
        if (event->button() != Qt::LeftButton) {
            Q3DInputHandler::mousePressEvent(event, mousePos);
            return;
        }
        pressPosition = mousePos;
        QMouseEvent asRightButton(event->type(), event->position(), event->globalPosition(),
                                  Qt::RightButton, Qt::RightButton, event->modifiers());
        Q3DInputHandler::mousePressEvent(&asRightButton, mousePos);
    }

    void mouseReleaseEvent(QMouseEvent* event, const QPoint& mousePos) override {
        Q3DInputHandler::mouseReleaseEvent(event, mousePos);
        const int dragStart = QGuiApplication::styleHints()->startDragDistance();
        if (event->button() == Qt::LeftButton &&
            (mousePos - pressPosition).manhattanLength() < dragStart)
            scene()->setSelectionQueryPosition(mousePos);
    }

private:
    QPoint pressPosition;
};

// The position of `value` along the value axis, 0 at its low end and 1 at its high end.
double gradientPosition(double value, const SurfaceAxis& axis) {
    return std::clamp((value - axis.low) / (axis.high - axis.low), 0.0, 1.0);
}

// Evenly spaced positions of `count` indices between the ends of an axis range.
double spacedPosition(int index, int count, const SurfaceAxis& axis) {
    return count > 1 ? axis.low + (axis.high - axis.low) * index / (count - 1) : axis.low;
}

// The graph's rows of points for the cells of `block` of `data`, the grid's columns and rows
// evenly spaced over the ranges shown, so that a block short of the whole grid stands where its
// cells belong.
QSurfaceDataArray* surfaceRows(const SurfaceData& data, const CellBlock& block,
                               const SurfaceAxes& axes) {
    auto* rows = new QSurfaceDataArray;
    rows->reserve(block.rows);
    for (int row = block.firstRow; row < block.firstRow + block.rows; ++row) {
        auto* items = new QSurfaceDataRow(block.columns);
        const double depth = spacedPosition(row - 1, data.rows(), axes.bypassRatio);
        for (int column = block.firstColumn; column < block.firstColumn + block.columns; ++column) {
            const double across = spacedPosition(column - 1, data.columns(), axes.mach);
            (*items)[column - block.firstColumn].setPosition(
                QVector3D(float(across), float(data.value(column, row)), float(depth)));
        }
        rows->append(items);
    }
    return rows;
}

void showAxis(QValue3DAxis& shown, const SurfaceAxis& axis) {
    shown.setRange(float(axis.low), float(axis.high));
    shown.setSegmentCount(axis.intervals);
    shown.setLabelFormat(QStringLiteral("%.%1f").arg(axis.decimals));
    shown.setTitle(axis.title);
}

} // namespace

namespace {

bool canMakeContext() {
    QOpenGLContext context;
    return context.create();
}

std::shared_future<bool>& openGLProbe() {
    static std::shared_future<bool> probe;
    return probe;
}

} // namespace

void SurfaceView::probeOpenGLAhead() {
    if (!openGLProbe().valid())
        openGLProbe() = std::async(QOpenGLContext::supportsThreadedOpenGL() ? std::launch::async
                                                                            : std::launch::deferred,
                                   canMakeContext)
                            .share();
}

bool SurfaceView::openGLKnown() {
    probeOpenGLAhead();
    return openGLProbe().wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

bool SurfaceView::openGLAvailable() {
    probeOpenGLAhead();
    return openGLProbe().get();
}

std::unique_ptr<SurfaceView> SurfaceView::create() {
    if (!openGLAvailable())
        return nullptr;
    // No multisampling: the plot's lines are drawn plain, and a software renderer pays four
    // times the pixels for it.
    const QSurfaceFormat format = qDefaultSurfaceFormat(false);
    auto* graph = new Q3DSurface(&format);
    if (!graph->hasContext()) {
        delete graph;
        return nullptr;
    }
    return std::unique_ptr<SurfaceView>(new SurfaceView(graph));
}

SurfaceView::SurfaceView(Q3DSurface* graph)
    : surface(graph), series(new QSurface3DSeries(new QSurfaceDataProxy)),
      referenceSeries(new QSurface3DSeries(new QSurfaceDataProxy)) {
    graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    graph->setSelectionMode(QAbstract3DGraph::SelectionItem);
    graph->setActiveInputHandler(new RotateOrPick);
    QLocale labels = QLocale::system();
    labels.setNumberOptions(QLocale::OmitGroupSeparator);
    graph->setLocale(labels);
    Q3DTheme* theme = graph->activeTheme();
    theme->setWindowColor(kBackground);
    theme->setBackgroundColor(boxFaceColour());
    theme->setGridLineColor(kGridLines);
    theme->setLabelTextColor(Qt::black);
    // The picked point's text reads over the mesh on a ground of the box's light face colour;
    // the axes' labels take it too, which the graph gives all its labels alike.
    theme->setLabelBackgroundEnabled(true);
    theme->setLabelBackgroundColor(kFaceHigh);
    theme->setLabelBorderEnabled(false);
    QFont labelFont = theme->font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * kLabelFontScale);
    theme->setFont(labelFont);
    theme->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    theme->setAmbientLightStrength(kAmbientLight);
    theme->setLightStrength(kDirectedLight);
    // The titles stand beside the labels and turn with them.
    for (QValue3DAxis* axis : {graph->axisX(), graph->axisY(), graph->axisZ()}) {
        axis->setLabelAutoRotation(kLabelTurnDegrees);
        axis->setTitleVisible(true);
        axis->setTitleFixed(false);
    }
    graph->scene()->activeCamera()->setCameraPosition(kCameraHorizontalDegrees,
                                                      kCameraVerticalDegrees, kCameraZoomPercent);

    series->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
    series->setWireframeColor(Qt::black);
    series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    graph->addSeries(series);
    reportPicks(series, false);

    referenceSeries->setDrawMode(QSurface3DSeries::DrawWireframe);
    referenceSeries->setWireframeColor(kReferenceMesh);
    referenceSeries->setVisible(false);
    graph->addSeries(referenceSeries);
    reportPicks(referenceSeries, true);
}

void SurfaceView::reportPicks(QSurface3DSeries* picks, bool onReference) {
    connect(picks, &QSurface3DSeries::selectedPointChanged, this,
            [this, picks, onReference](const QPoint& point) {
                // The graph keeps one pick: the series that loses it reports no point, and that
                // report must not undo the other's.
                if (point == QSurface3DSeries::invalidSelectionPosition()) {
                    if (surface->selectedSeries() == nullptr || surface->selectedSeries() == picks)
                        emit picked(std::nullopt, onReference);
                    return;
                }
                // The series counts rows (bypass ratios) and columns (Mach numbers) of its block
                // from 0.
                const CellBlock& block = onReference ? referenceBlock : drawnBlock;
                emit picked(QPoint(block.firstColumn + point.y(), block.firstRow + point.x()),
                            onReference);
            });
}

SurfaceView::~SurfaceView() {
    if (!container)
        delete surface;
}

QWidget* SurfaceView::widget(QWidget* parent) {
    if (!container)
        container = QWidget::createWindowContainer(surface, parent);
    return container;
}

void SurfaceView::show(const SurfaceData& data, QColor low, QColor high,
                       const SurfaceData* reference) {
    clearPick();
    // The plot's X (Mach columns) and Y (bypass-ratio rows) lie in the graph's horizontal
    // plane, which it calls X and Z; the value stands upwards, along the graph's Y.
    const SurfaceAxes axes = surfaceAxes(data, reference);
    showAxis(*surface->axisX(), axes.mach);
    showAxis(*surface->axisZ(), axes.bypassRatio);
    showAxis(*surface->axisY(), axes.value);

    // The range gradient spans the value axis; the colour scale may be narrower, and values
    // beyond it take the end colours.
    QLinearGradient gradient;
    gradient.setColorAt(0, low);
    gradient.setColorAt(gradientPosition(data.colorScaleLow, axes.value), low);
    gradient.setColorAt(gradientPosition(data.colorScaleHigh, axes.value), high);
    gradient.setColorAt(1, high);
    series->setBaseGradient(gradient);
    drawnBlock = data.finiteBlock();
    series->dataProxy()->resetArray(surfaceRows(data, drawnBlock, axes));

    referenceBlock = reference ? reference->finiteBlock() : CellBlock();
    referenceSeries->setVisible(referenceBlock.columns > 0);
    referenceSeries->dataProxy()->resetArray(
        reference ? surfaceRows(*reference, referenceBlock, axes) : new QSurfaceDataArray);
}

void SurfaceView::renderOnce(const SurfaceData& data, QColor low, QColor high) {
    if (data.spansASurface()) {
        surface->renderToImage(0, QSize(64, 64));
        return;
    }
    // The surface's shaders compile only for a surface with cells: a view without one is given
    // a small one for the while.
    auto* rows = new QSurfaceDataArray;
    for (int row = 0; row < 2; ++row) {
        auto* items = new QSurfaceDataRow(2);
        for (int column = 0; column < 2; ++column)
            (*items)[column].setPosition(QVector3D(column, row + column, row));
        rows->append(items);
    }
    series->dataProxy()->resetArray(rows);
    surface->renderToImage(0, QSize(64, 64));
    show(data, low, high);
}

QImage SurfaceView::renderToImage(QSize size) {
    return surface->renderToImage(0, size);
}

void SurfaceView::clearPick() {
    for (QSurface3DSeries* picks : {series, referenceSeries})
        picks->setSelectedPoint(QSurface3DSeries::invalidSelectionPosition());
}

void SurfaceView::select(QPoint cell, bool onReference) {
    // The series counts rows (bypass ratios) and columns (Mach numbers) of its block from 0.
    const CellBlock& block = onReference ? referenceBlock : drawnBlock;
    (onReference ? referenceSeries : series)
        ->setSelectedPoint(QPoint(cell.y() - block.firstRow, cell.x() - block.firstColumn));
}

void SurfaceView::setPickLabel(const QString& text) {
    // The label format is taken as it is: the text carries no '@' placeholder.
    for (QSurface3DSeries* picks : {series, referenceSeries})
        picks->setItemLabelFormat(text);
}
