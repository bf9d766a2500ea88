#pragma once

#include "present/ReadoutText.h"
#include "present/SurfaceData.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class SurfaceView;

// Plot3D1: shows SurfaceData as a shaded surface with its mesh, coloured from ColorLow
// (fuchsia) to ColorHigh (yellow) over the colour scale, rotated by dragging; a click picks the
// nearest grid point and names its Mach number, bypass ratio and value. Without an OpenGL
// context it shows a sentence instead, and the data side works all the same; a study with a
// single Mach number or bypass ratio, which makes no surface, gets a note instead of an empty
// box.
class SurfacePlot : public QWidget {
    Q_OBJECT

public:
    explicit SurfacePlot(QWidget* parent = nullptr);
    ~SurfacePlot() override;

    SurfaceData& data() { return surfaceData; }
    const SurfaceData& data() const { return surfaceData; }

    // Hands the data to the view; call after changing it (the view repaints once).
    void refresh();
    // Every cell 0, size and ranges kept, and the view repainted; nothing stays picked.
    void clear();
    // Whether the view draws the surface; without OpenGL the page shows a sentence instead.
    // The view is made by prepare() or on first need, so that a session that never studies both
    // variables never creates an OpenGL context.
    bool hasOpenGL();
    // Makes the view ready ahead of its first Draw, one step each time the event loop is idle
    // (the OpenGL driver, the graph, its shaders), so that the first Draw does not wait for it
    // and no step keeps the user waiting for long.
    void prepare();
    // The plot rendered off-screen, for looking at it (grab() of an OpenGL view is blank); a
    // null image without OpenGL.
    QImage renderToImage(QSize size);
    // The sentence shown where OpenGL is missing.
    static QString missingOpenGLText();
    // The note shown for a study that makes no surface.
    static QString needsTwoPointsText();

    // How the picked point reads: the drawing's quantity and units.
    void setReadoutFormat(const ReadoutFormat& format) { readoutFormat = format; }
    // The grid point picked (column and row from 1) and its text; none and empty when nothing
    // is picked.
    std::optional<QPoint> pickedCell() const { return picked; }
    QString pickedText() const;

    QColor colorLow = QColor(255, 0, 255);  // fuchsia
    QColor colorHigh = QColor(255, 255, 0); // yellow

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureView();
    void prepareStep();
    void showPick(std::optional<QPoint> cell);
    QLabel* addSentence(const QString& text, const char* name);

    SurfaceData surfaceData;
    ReadoutFormat readoutFormat;
    std::optional<QPoint> picked;
    bool viewTried = false;
    enum class Preparation { None, LoadDriver, MakeView, CompileShaders, Done };
    Preparation preparation = Preparation::None;
    std::unique_ptr<SurfaceView> view;
    QWidget* viewWidget = nullptr;
    QLabel* needsTwoPoints = nullptr;
};
