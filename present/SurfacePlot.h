#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

// The data of the 3D surface: a matrix of columns (X, Mach numbers) by rows (Y, bypass ratios)
// addressed from 1, the axis ranges, the Z range and the colour scale. Testable without OpenGL.
class SurfaceData {
public:
    void resize(int columns, int rows); // every cell of the new size is 0
    int columns() const { return columnCount; }
    int rows() const { return rowCount; }
    void setValue(int column, int row, double value); // both from 1
    double value(int column, int row) const;
    void clear(); // every cell 0; size and ranges kept

    double rangeXLow = -1, rangeXHigh = 1;
    double rangeYLow = -1, rangeYHigh = 1;
    double rangeZLow = -1, rangeZHigh = 1;
    double colorScaleLow = 0, colorScaleHigh = 100;

private:
    int columnCount = 0;
    int rowCount = 0;
    std::vector<double> cells;
};

// Plot3D1: shows SurfaceData as a shaded surface with its mesh, coloured from ColorLow
// (fuchsia) to ColorHigh (yellow) over the colour scale, rotated by dragging. Without an OpenGL
// context it shows a sentence instead, and the data side works all the same.
class SurfacePlot : public QWidget {
    Q_OBJECT

public:
    explicit SurfacePlot(QWidget* parent = nullptr);
    ~SurfacePlot() override;

    SurfaceData& data() { return surfaceData; }
    const SurfaceData& data() const { return surfaceData; }

    // Hands the data to the view; call after changing it (the view repaints once).
    void refresh();
    // Every cell 0, size and ranges kept, and the view repainted.
    void clear();
    // Whether the view draws the surface; without OpenGL the page shows a sentence instead.
    // The view is made on first need, so that a window that never shows the surface never
    // creates an OpenGL context.
    bool hasOpenGL();
    // The plot rendered off-screen, for looking at it (grab() of an OpenGL view is blank); a
    // null image without OpenGL.
    QImage renderToImage(QSize size);
    // The sentence shown where OpenGL is missing.
    static QString missingOpenGLText();

    QColor colorLow = QColor(255, 0, 255);  // fuchsia
    QColor colorHigh = QColor(255, 255, 0); // yellow

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureView();

    SurfaceData surfaceData;
    struct View;
    std::unique_ptr<View> view;
};
