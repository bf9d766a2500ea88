#include "present/SurfacePlot.h"

#include <Q3DCamera>
#include <Q3DInputHandler>
#include <Q3DSurface>
#include <Q3DTheme>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QSurface3DSeries>
#include <QSurfaceDataProxy>
#include <QVBoxLayout>
#include <QValue3DAxis>

#include <algorithm>

void SurfaceData::resize(int columns, int rows) {
    columnCount = columns;
    rowCount = rows;
    cells.assign(static_cast<std::size_t>(columns) * rows, 0.0);
}

void SurfaceData::setValue(int column, int row, double value) {
    cells[(row - 1) * columnCount + (column - 1)] = value;
}

double SurfaceData::value(int column, int row) const {
    return cells[(row - 1) * columnCount + (column - 1)];
}

void SurfaceData::clear() {
    cells.assign(cells.size(), 0.0);
}

namespace {

// The view's look: the plot's grey background, a light grey box with dark grey grid lines,
// black mesh lines, one and two decimals in the axis labels.
const QColor kBackground(Qt::gray);
const QColor kBoxFaces(192, 192, 192);
const QColor kGridLines(0x40, 0x40, 0x40);

// Looking at the surface from the front, turned a little and raised, so that the Mach axis runs
// across and the bypass-ratio axis into the depth.
constexpr float kCameraHorizontalDegrees = -15;
constexpr float kCameraVerticalDegrees = 30;
constexpr float kCameraZoomPercent = 115;
// Mostly ambient light, so that the colours of the scale read true on every slope.
constexpr float kAmbientLight = 0.8f;
constexpr float kDirectedLight = 2.0f;

// Dragging with the left button rotates the view, as with the right one; nothing is selected.
class DragRotation : public Q3DInputHandler {
public:
    void mousePressEvent(QMouseEvent* event, const QPoint& mousePos) override {
        if (event->button() != Qt::LeftButton) {
            Q3DInputHandler::mousePressEvent(event, mousePos);
            return;
        }
        QMouseEvent asRightButton(event->type(), event->position(), event->globalPosition(),
                                  Qt::RightButton, Qt::RightButton, event->modifiers());
        Q3DInputHandler::mousePressEvent(&asRightButton, mousePos);
    }
};

bool openGLContextAvailable() {
    QOpenGLContext context;
    return context.create();
}

// A view range that Qt's axis accepts: an empty range of the data is widened for display only.
std::pair<float, float> displayRange(double low, double high) {
    if (!(high > low))
        high = low + 1;
    return {float(low), float(high)};
}

// The position of `value` along the value axis, 0 at its low end and 1 at its high end.
double gradientPosition(double value, std::pair<float, float> axis) {
    return std::clamp((value - axis.first) / (axis.second - axis.first), 0.0, 1.0);
}

// Evenly spaced positions of `count` indices between the ends of an axis range.
double spacedPosition(int index, int count, double low, double high) {
    return count > 1 ? low + (high - low) * index / (count - 1) : low;
}

} // namespace

struct SurfacePlot::View {
    Q3DSurface* graph = nullptr; // owned by its window container
    QSurface3DSeries* series = nullptr;
};

SurfacePlot::SurfacePlot(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

SurfacePlot::~SurfacePlot() = default;

QString SurfacePlot::missingOpenGLText() {
    return QStringLiteral("The 3D view needs OpenGL, which is not available on this display.");
}

void SurfacePlot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureView();
}

void SurfacePlot::ensureView() {
    if (view)
        return;
    view = std::make_unique<View>();
    // Without a context every later call of the graph crashes, so the context is tried first.
    if (openGLContextAvailable()) {
        auto* graph = new Q3DSurface;
        if (graph->hasContext())
            view->graph = graph;
        else
            delete graph;
    }
    if (!view->graph) {
        auto* message = new QLabel(missingOpenGLText(), this);
        message->setObjectName(QStringLiteral("missingOpenGL"));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        layout()->addWidget(message);
        return;
    }

    Q3DSurface* graph = view->graph;
    graph->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    graph->setSelectionMode(QAbstract3DGraph::SelectionNone);
    graph->setActiveInputHandler(new DragRotation);
    Q3DTheme* theme = graph->activeTheme();
    theme->setWindowColor(kBackground);
    theme->setBackgroundColor(kBoxFaces);
    theme->setGridLineColor(kGridLines);
    theme->setLabelTextColor(Qt::black);
    theme->setLabelBackgroundEnabled(false);
    theme->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    graph->axisX()->setLabelFormat(QStringLiteral("%.1f"));
    graph->axisZ()->setLabelFormat(QStringLiteral("%.1f"));
    graph->axisY()->setLabelFormat(QStringLiteral("%.2f"));
    theme->setAmbientLightStrength(kAmbientLight);
    theme->setLightStrength(kDirectedLight);
    graph->scene()->activeCamera()->setCameraPosition(kCameraHorizontalDegrees,
                                                      kCameraVerticalDegrees, kCameraZoomPercent);

    view->series = new QSurface3DSeries(new QSurfaceDataProxy);
    view->series->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
    view->series->setWireframeColor(Qt::black);
    view->series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    graph->addSeries(view->series);

    layout()->addWidget(QWidget::createWindowContainer(graph, this));
    refresh();
}

bool SurfacePlot::hasOpenGL() {
    ensureView();
    return view->graph != nullptr;
}

void SurfacePlot::clear() {
    surfaceData.clear();
    refresh();
}

void SurfacePlot::refresh() {
    ensureView();
    if (!view->graph)
        return;
    const SurfaceData& data = surfaceData;
    // The plot's X (Mach columns) and Y (bypass-ratio rows) lie in the graph's horizontal
    // plane, which it calls X and Z; the value stands upwards, along the graph's Y.
    const auto columnsRange = displayRange(data.rangeXLow, data.rangeXHigh);
    const auto rowsRange = displayRange(data.rangeYLow, data.rangeYHigh);
    const auto valueRange = displayRange(data.rangeZLow, data.rangeZHigh);
    Q3DSurface* graph = view->graph;
    graph->axisX()->setRange(columnsRange.first, columnsRange.second);
    graph->axisZ()->setRange(rowsRange.first, rowsRange.second);
    graph->axisY()->setRange(valueRange.first, valueRange.second);

    // The range gradient spans the value axis; the colour scale may be narrower, and values
    // beyond it take the end colours.
    QLinearGradient gradient;
    gradient.setColorAt(0, colorLow);
    gradient.setColorAt(gradientPosition(data.colorScaleLow, valueRange), colorLow);
    gradient.setColorAt(gradientPosition(data.colorScaleHigh, valueRange), colorHigh);
    gradient.setColorAt(1, colorHigh);
    view->series->setBaseGradient(gradient);

    auto* rows = new QSurfaceDataArray;
    rows->reserve(data.rows());
    for (int row = 1; row <= data.rows(); ++row) {
        auto* items = new QSurfaceDataRow(data.columns());
        const double depth =
            spacedPosition(row - 1, data.rows(), rowsRange.first, rowsRange.second);
        for (int column = 1; column <= data.columns(); ++column) {
            const double across =
                spacedPosition(column - 1, data.columns(), columnsRange.first, columnsRange.second);
            (*items)[column - 1].setPosition(
                QVector3D(float(across), float(data.value(column, row)), float(depth)));
        }
        rows->append(items);
    }
    view->series->dataProxy()->resetArray(rows);
}

QImage SurfacePlot::renderToImage(QSize size) {
    ensureView();
    if (!view->graph)
        return {};
    return view->graph->renderToImage(0, size);
}
