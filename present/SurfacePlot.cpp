#include "present/SurfacePlot.h"

#include "present/SurfaceView.h"

#include <Q3DSurface>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How often the preparation looks whether the OpenGL driver has loaded.
constexpr int kDriverPollMs = 10;

} // namespace

SurfacePlot::SurfacePlot(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

SurfacePlot::~SurfacePlot() {
    // The thread that loads the OpenGL driver uses the application: it must not outlive it.
    if (preparation == Preparation::LoadDriver)
        SurfaceView::openGLAvailable();
}

QString SurfacePlot::missingOpenGLText() {
    return QStringLiteral("The 3D view needs OpenGL, which is not available on this display.");
}

QString SurfacePlot::needsTwoPointsText() {
    return QStringLiteral("A surface needs at least two points on each axis, and this study has "
                          "a single Mach number or bypass ratio. The line charts (Study For "
                          "\"Mo\" or \"Alpha\") show it.");
}

void SurfacePlot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureView();
}

QLabel* SurfacePlot::addSentence(const QString& text, const char* name) {
    auto* sentence = new QLabel(text, this);
    sentence->setObjectName(QLatin1String(name));
    sentence->setAlignment(Qt::AlignCenter);
    sentence->setWordWrap(true);
    layout()->addWidget(sentence);
    return sentence;
}

void SurfacePlot::ensureView() {
    if (viewTried)
        return;
    viewTried = true;
    view = SurfaceView::create();
    if (!view) {
        addSentence(missingOpenGLText(), "missingOpenGL");
        return;
    }
    connect(view.get(), &SurfaceView::picked, this, &SurfacePlot::showPick);
    viewWidget = view->widget(this);
    layout()->addWidget(viewWidget);
    needsTwoPoints = addSentence(needsTwoPointsText(), "needsTwoPoints");
    refresh();
    // However the view came to be made, it renders once off screen when the event loop is next
    // idle: that compiles its shaders and, measured on the software renderer, takes every later
    // Draw from about 55 to about 25 ms.
    preparation = Preparation::CompileShaders;
    QTimer::singleShot(0, this, &SurfacePlot::prepareStep);
}

// Loading the OpenGL driver, making the graph and compiling its shaders each take a good part
// of a second on a software renderer; the driver loads on a thread of its own where the platform
// allows, and the rest goes one step per idle turn, so that the window answers between them. A
// Draw in between makes the view at once.
void SurfacePlot::prepare() {
    if (preparation != Preparation::None || viewTried)
        return;
    preparation = Preparation::LoadDriver;
    SurfaceView::probeOpenGLAhead();
    QTimer::singleShot(0, this, &SurfacePlot::prepareStep);
}

void SurfacePlot::prepareStep() {
    switch (preparation) {
    case Preparation::LoadDriver:
        // The driver loads on a thread of its own; the event loop runs on until it is there.
        if (!SurfaceView::openGLKnown()) {
            QTimer::singleShot(kDriverPollMs, this, &SurfacePlot::prepareStep);
            return;
        }
        preparation = Preparation::MakeView;
        QTimer::singleShot(0, this, &SurfacePlot::prepareStep);
        return;
    case Preparation::MakeView:
        ensureView(); // goes on with the shaders
        return;
    case Preparation::CompileShaders:
        preparation = Preparation::Done;
        if (view)
            view->renderOnce(surfaceData, colorLow, colorHigh);
        return;
    case Preparation::None:
    case Preparation::Done:
        return;
    }
}

bool SurfacePlot::hasOpenGL() {
    ensureView();
    return view != nullptr;
}

void SurfacePlot::clear() {
    surfaceData.clear();
    refresh();
}

void SurfacePlot::refresh() {
    ensureView();
    showPick(std::nullopt);
    if (!view)
        return;
    const bool surface = surfaceData.spansASurface();
    viewWidget->setVisible(surface);
    needsTwoPoints->setVisible(!surface);
    view->show(surfaceData, colorLow, colorHigh);
}

void SurfacePlot::showPick(std::optional<QPoint> cell) {
    picked = cell;
    if (view && picked)
        view->setPickLabel(pickedText());
}

QString SurfacePlot::pickedText() const {
    if (!picked)
        return {};
    const int column = picked->x(), row = picked->y();
    return surfacePointText(readoutFormat, surfaceData.columnValue(column),
                            surfaceData.rowValue(row), surfaceData.value(column, row));
}

QImage SurfacePlot::renderToImage(QSize size) {
    ensureView();
    if (!view)
        return {};
    return view->renderToImage(size);
}
