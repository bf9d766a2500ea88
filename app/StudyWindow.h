#pragma once

#include "app/WindowPages.h"
#include "engine/StudyAxes.h"

#include <QList>
#include <QString>

class AnalysisState;
class QComboBox;
class QTabWidget;
class QWidget;
class SurfacePlot;

// What a capability of the window (the guide, the carpet, the engine's data, ...) may ask of the
// window that hosts it. A capability sees the window through this alone: whatever it touches
// beyond its own actions and controls is listed here.
class StudyWindow {
public:
    // The window itself: the parent of a capability's dialogs and of the actions whose shortcuts
    // work anywhere in it.
    virtual QWidget* widget() = 0;

    // The study's inputs as they stand.
    virtual bool metricUnits() const = 0;
    virtual StudyMode studyMode() const = 0;
    // The text of an input Calculate reads, by its key ("egamac"), as typed.
    virtual QString inputText(const QString& key) const = 0;
    // The figures of the last Calculate.
    virtual const AnalysisState& results() = 0;
    // Whether a drawing of the inputs shown is on screen (Clear Charts is offered).
    virtual bool drawn() const = 0;
    // An input changed by a command: the results of the inputs before are withdrawn.
    virtual void withdrawResults() = 0;

    // The pages and controls a capability places its glyphs on or explains.
    virtual QTabWidget* mainPages() = 0;
    virtual QTabWidget* resultTablePages() = 0;
    virtual QWidget* constantsPage() = 0;
    virtual QList<QComboBox*> quantityBoxes() = 0;
    virtual SurfacePlot* surface() = 0;

protected:
    ~StudyWindow() = default;
};
