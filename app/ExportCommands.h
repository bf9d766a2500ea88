#pragma once

#include "present/ChartTools.h"
#include "results/NumberTable.h"

#include <QList>
#include <QObject>

#include <functional>

class CarpetChart;
class ComparisonTable;
class LineChart;
class QAction;
class QComboBox;
class QToolButton;
class StudyWindow;

// Results out: the charts and the surface (or the carpet in its place) copied with their data,
// the surface printed and saved, the sweep saved as CSV from the result tables, the design point
// copied from the "Result" page; each with the reference's figures beside while one is drawn, and
// the design point beside the reference's in a window of its own.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    // The carpet plot while it stands in the surface's place, else null: the surface's glyphs
    // then act on it.
    using ShownCarpet = std::function<CarpetChart*()>;
    ExportCommands(StudyWindow& window, ShownCarpet carpet, QObject* parent);

    // The copy and save commands follow the command states: results to export exist while Show
    // Result is offered, a drawing while Clear Charts is.
    void updateCommands();
    // The surface's glyphs say whether they act on the surface or on the carpet plot.
    void showSurfaceTools();
    // The curve data of a chart (0 upper, 1 lower), while a drawing of curves is shown;
    // otherwise no data.
    DataText curveCsv(int chart);
    // The same for a chart's save dialog (WindowEvents::curveDataRequested).
    void giveCurveData(int chart, DataText& data);

    void copyChart(int chart); // 0 upper, 1 lower
    void printSurface();
    void saveSurface();
    void copySurface();
    void saveResultsCsv();
    void copyDesignPoint();
    void compareDesignPoint();

private:
    // Whether a reference is kept and drawn with the study on screen.
    bool referenceShown() const;
    bool curvesShown() const;
    NumberTable shownCurves(int chart);
    // The carpet's lines as data, the reference's beneath while one is drawn.
    NumberTable shownCarpet();
    NumberTable shownSurface();

    StudyWindow& window;
    const ShownCarpet carpet;
    QList<QToolButton*> chartCopies;
    QToolButton *printSurfaceButton = nullptr, *saveSurfaceButton = nullptr,
                *copySurfaceButton = nullptr;
    // The result tables' "Save as CSV..." and the design point's copy (Ctrl+C on the "Result"
    // page outside the tables); offered while results of the inputs shown exist.
    QAction *saveResultsCsvAction = nullptr, *copyDesignPointAction = nullptr;
    // The "Result" page's design point beside the reference's, while one is kept.
    QAction* compareDesignPointAction = nullptr;
    QToolButton* compareDesignPointButton = nullptr;
    ComparisonTable* designComparison = nullptr;
};
