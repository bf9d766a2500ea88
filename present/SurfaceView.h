#pragma once

#include "present/SurfaceData.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>

class Q3DSurface;
class QSurface3DSeries;
class QWidget;

// The OpenGL side of the surface plot: Qt's Q3DSurface with the plot's look (grey background, a
// box with silver faces and dark grid lines, black mesh, the user's decimal separator in the
// labels), fed from SurfaceData with the axes of surfaceAxes, and a reference study's values on
// the same grid as a mesh over it, each the block of its cells that have values (finiteBlock).
// Dragging rotates the view; a click without a drag picks the grid point nearest to it, on
// the surface or on the reference's mesh, which the view then marks with a label.
class SurfaceView : public QObject {
    Q_OBJECT

public:
    // Whether this display can make an OpenGL context; the first answer loads the OpenGL driver,
    // later ones come at once. Without a context every call of a graph crashes.
    static bool openGLAvailable();
    // Finds the answer on a thread of its own where the platform allows, so that the window
    // goes on answering while the driver loads; openGLKnown() tells when it is there.
    static void probeOpenGLAhead();
    static bool openGLKnown();
    // A view, or none without OpenGL.
    static std::unique_ptr<SurfaceView> create();
    ~SurfaceView() override;

    // The widget that shows the view, made once as a child of `parent`, which then owns it.
    QWidget* widget(QWidget* parent);

    // Hands the data to the graph, its values coloured from `low` to `high` over the colour
    // scale, and the reference's values at the same grid points as a mesh, or none; the value
    // axis spans both. A pick does not outlive it.
    void show(const SurfaceData& data, QColor low, QColor high,
              const SurfaceData* reference = nullptr);
    // Renders the view once off screen, so that the renderer's shaders are compiled before a
    // Draw needs them; the view shows `data` afterwards as before.
    void renderOnce(const SurfaceData& data, QColor low, QColor high);
    QImage renderToImage(QSize size);

    void clearPick();
    // Picks a grid point (column and row from 1) of the surface or of the reference's mesh as a
    // click on it does, and reports it the same way.
    void select(QPoint cell, bool onReference);
    // What the label at the picked point reads.
    void setPickLabel(const QString& text);

    Q3DSurface* graph() const { return surface; }

signals:
    // The grid point picked: column and row from 1, and whether on the reference's mesh; none
    // when a click met no point or the pick was cleared.
    void picked(std::optional<QPoint> cell, bool onReference);

private:
    explicit SurfaceView(Q3DSurface* graph);

    void reportPicks(QSurface3DSeries* picks, bool onReference);

    Q3DSurface* surface; // owned by its window container once widget() made it
    QSurface3DSeries* series;
    QSurface3DSeries* referenceSeries;
    // The cells each series holds, of which its points count from 0.
    CellBlock drawnBlock;
    CellBlock referenceBlock;
    QWidget* container = nullptr;
};
