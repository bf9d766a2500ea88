#pragma once

#include "present/ReadoutText.h"
#include "present/SurfaceData.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class SurfaceView;

// Plot3D1: shows SurfaceData as a shaded surface with its mesh, coloured from ColorLow
// (fuchsia) to ColorHigh (yellow) over the colour scale, rotated by dragging; a click picks the
// nearest grid point and names its Mach number, bypass ratio and value. A reference study's
// values at the same grid points show as a mesh over the surface, and a picked point gives both
// values. Without an OpenGL
// context it shows a sentence instead, and the data side works all the same; a study with a
// single Mach number or bypass ratio, which makes no surface, gets a note instead of an empty
// box, and so does a quantity without values enough for one. Of cells without a value the view
// draws the largest block of cells that have values (SurfaceData::finiteBlock). While the view has
// the keyboard focus, the arrow keys, Home and End move the pick from cell to cell (see
// ReadoutSteps) and Escape clears it; the picked text is the plot's accessible description.
class SurfacePlot : public QWidget {
    Q_OBJECT

public:
    explicit SurfacePlot(QWidget* parent = nullptr);
    ~SurfacePlot() override;

    SurfaceData& data() { return surfaceData; }
    const SurfaceData& data() const { return surfaceData; }

    // Hands the data to the view; call after changing it (the view repaints once).
    void refresh();
    // Every cell 0, size and ranges kept, no reference, and the view repainted; nothing stays
    // picked.
    void clear();
    // The reference's values at the grid points of data(), or none; shown at the next refresh().
    void setReference(std::optional<SurfaceData> values) { referenceData = std::move(values); }
    const SurfaceData* reference() const { return referenceData ? &*referenceData : nullptr; }
    // Another picture shown in the surface's place (the carpet plot, say), which the plot takes
    // into its layout; null for the surface.
    void showInstead(QWidget* picture);
    QWidget* shownInstead() const { return instead; }

    // Whether the view draws the surface; without OpenGL the page shows a sentence instead.
    // The view is made by prepare() or on first need, so that a session that never studies both
    // variables never creates an OpenGL context.
    bool hasOpenGL();
    // Makes the view ready ahead of its first Draw, one step each time the event loop is idle
    // (the OpenGL driver, the graph, its shaders), so that the first Draw does not wait for it
    // and no step keeps the user waiting for long.
    void prepare();
    // Whether the view is made and has rendered once (or OpenGL is known to be missing).
    bool isPrepared() const { return preparation == Preparation::Done || (viewTried && !view); }
    // The plot rendered off-screen, for looking at it (grab() of an OpenGL view is blank); a
    // null image without OpenGL.
    QImage renderToImage(QSize size);
    // The sentence shown where OpenGL is missing.
    static QString missingOpenGLText();
    // The note shown for a study that makes no surface.
    static QString needsTwoPointsText();
    // The sentence shown where the quantity has no value at enough points for a surface.
    static QString noValuesText();

    // How the picked point reads: the drawing's quantity and units.
    void setReadoutFormat(const ReadoutFormat& format) { readoutFormat = format; }
    // The grid point picked (column and row from 1), whether on the reference's mesh, and its
    // text; none and empty when nothing is picked.
    std::optional<QPoint> pickedCell() const { return picked; }
    bool pickedOnReference() const { return picked && pickOnReference; }
    QString pickedText() const;
    // Picks a grid point as a click on it does.
    void pick(std::optional<QPoint> cell, bool onReference = false);
    // The accessible description while nothing is picked.
    static QString pickHint();

    QColor colorLow = QColor(255, 0, 255);  // fuchsia
    QColor colorHigh = QColor(255, 255, 0); // yellow

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureView();
    void prepareStep();
    // Shows the one part the plot's state calls for: the other picture, the surface, the note
    // for a study without one, or the sentence for a display without OpenGL.
    void showTheRightPart();
    QLabel* addSentence(const QString& text, const char* name);
    // Whether the key moved or cleared the pick.
    bool readKey(const QKeyEvent& key);
    // The cells that can be picked: those drawn of the surface or of the reference's mesh.
    CellBlock pickableCells(bool onReference) const;

    SurfaceData surfaceData;
    std::optional<SurfaceData> referenceData;
    ReadoutFormat readoutFormat;
    std::optional<QPoint> picked;
    bool pickOnReference = false;
    bool viewTried = false;
    enum class Preparation { None, LoadDriver, MakeView, CompileShaders, Done };
    Preparation preparation = Preparation::None;
    std::unique_ptr<SurfaceView> view;
    QWidget* viewWidget = nullptr;
    QLabel* needsTwoPoints = nullptr;
    QLabel* noValues = nullptr;
    QLabel* missingOpenGL = nullptr;
    QWidget* instead = nullptr;
};
