#include "present/SurfacePlot.h"

#include "present/ReadoutSteps.h"
#include "present/SurfaceView.h"

#include <Q3DSurface>
#include <QKeyEvent>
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
    setAccessibleDescription(pickHint());
}

SurfacePlot::~SurfacePlot() {
    // The thread that loads the OpenGL driver uses the application: it must not outlive it.
    if (preparation == Preparation::LoadDriver)
        SurfaceView::openGLAvailable();
}

QString SurfacePlot::missingOpenGLText() {
    return QStringLiteral("The 3D view needs OpenGL, which is not available on this display.");
}

QString SurfacePlot::pickHint() {
    return tr("Use the arrow keys to read the values of the surface");
}

QString SurfacePlot::noValuesText() {
    return QStringLiteral("The study gives this quantity no value at two neighbouring Mach numbers "
                          "and bypass ratios, which a surface needs: there is no surface to show.");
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
        missingOpenGL = addSentence(missingOpenGLText(), "missingOpenGL");
        showTheRightPart();
        return;
    }
    connect(view.get(), &SurfaceView::picked, this, &SurfacePlot::pick);
    // The keys reach the graph's own window, which has the focus inside its container, not a
    // widget; the graph has no use for them.
    view->graph()->installEventFilter(this);
    viewWidget = view->widget(this);
    layout()->addWidget(viewWidget);
    needsTwoPoints = addSentence(needsTwoPointsText(), "needsTwoPoints");
    noValues = addSentence(noValuesText(), "noValues");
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
    referenceData.reset();
    refresh();
}

void SurfacePlot::refresh() {
    ensureView();
    pick(std::nullopt);
    if (!view)
        return;
    showTheRightPart();
    view->show(surfaceData, colorLow, colorHigh, reference());
}

void SurfacePlot::showInstead(QWidget* picture) {
    if (instead && instead != picture)
        instead->hide();
    instead = picture;
    if (instead && instead->parentWidget() != this) {
        instead->setParent(this);
        layout()->addWidget(instead);
    }
    showTheRightPart();
}

void SurfacePlot::showTheRightPart() {
    const bool twoPoints = surfaceData.hasTwoPointsEachWay();
    const bool surface = surfaceData.spansASurface();
    if (instead)
        instead->show();
    if (missingOpenGL)
        missingOpenGL->setVisible(!instead);
    if (viewWidget) {
        viewWidget->setVisible(!instead && surface);
        needsTwoPoints->setVisible(!instead && !twoPoints);
        noValues->setVisible(!instead && twoPoints && !surface);
    }
}

namespace {

bool inBlock(QPoint cell, const CellBlock& block) {
    return cell.x() >= block.firstColumn && cell.x() < block.firstColumn + block.columns &&
           cell.y() >= block.firstRow && cell.y() < block.firstRow + block.rows;
}

} // namespace

CellBlock SurfacePlot::pickableCells(bool onReference) const {
    return (onReference && referenceData ? *referenceData : surfaceData).finiteBlock();
}

void SurfacePlot::pick(std::optional<QPoint> cell, bool onReference) {
    pickOnReference = onReference && referenceData;
    picked = cell && inBlock(*cell, pickableCells(pickOnReference)) ? cell : std::nullopt;
    if (view && picked)
        view->setPickLabel(pickedText());
    setAccessibleDescription(picked ? pickedText() : pickHint());
}

bool SurfacePlot::eventFilter(QObject* watched, QEvent* event) {
    if (view && watched == view->graph() && event->type() == QEvent::KeyPress &&
        readKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The keys move the pick over the mesh it is on: the surface's, or the reference's where a click
// picked a point of that.
bool SurfacePlot::readKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier && picked) {
        view->clearPick();
        return true;
    }
    const std::optional<ReadoutStep> step = readoutStepOf(key);
    const CellBlock cells = pickableCells(pickedOnReference());
    if (!step || cells.columns == 0)
        return false;
    // Steps within the cells drawn, counted from the block's first.
    const QPoint first(cells.firstColumn, cells.firstRow), one(1, 1);
    const std::optional<QPoint> from =
        picked ? std::optional<QPoint>(*picked - first + one) : std::nullopt;
    view->select(stepCell(from, cells.columns, cells.rows, *step) + first - one,
                 pickedOnReference());
    return true;
}

// A point of the surface adds the reference's value there; a point of the reference's mesh says
// whose it is.
QString SurfacePlot::pickedText() const {
    if (!picked)
        return {};
    const int column = picked->x(), row = picked->y();
    const double mach = surfaceData.columnValue(column), bypassRatio = surfaceData.rowValue(row);
    if (pickOnReference)
        return QStringLiteral("Reference:   ") +
               surfacePointText(readoutFormat, mach, bypassRatio,
                                referenceData->value(column, row));
    const double value = surfaceData.value(column, row);
    QString text = surfacePointText(readoutFormat, mach, bypassRatio, value);
    if (referenceData)
        text += QLatin1Char('\n') +
                referenceComparisonText(readoutFormat, value, referenceData->value(column, row));
    return text;
}

QImage SurfacePlot::renderToImage(QSize size) {
    ensureView();
    if (!view)
        return {};
    return view->renderToImage(size);
}
