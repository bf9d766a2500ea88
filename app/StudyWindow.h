#pragma once

#include "app/WindowPages.h"
#include "engine/StudyAxes.h"
#include "present/ResultTables.h"
#include "study/Study.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class AnalysisState;
class LineChart;
class QComboBox;
class QTabWidget;
class QWidget;
class ReferenceStudy;
class SurfacePlot;
class WindowEvents;

// The studies compared with the study on screen, in the order kept.
using StudyReferences = QList<std::shared_ptr<const ReferenceStudy>>;

// What a capability of the window (study files, the reference, What if, exports, the guide, ...)
// may ask of the window that hosts it. A capability sees the window through this alone: whatever
// it touches beyond its own actions and controls is listed here, and what happens in the window
// reaches it through events().
class StudyWindow {
public:
    // The enabled states of the four command buttons, which record where the user stands; a
    // command left empty keeps its state.
    struct CommandStates {
        std::optional<bool> calculate{};   // Button1
        std::optional<bool> showResult{};  // Button2
        std::optional<bool> clearCharts{}; // Button3
        std::optional<bool> draw{};        // Button4
    };

    // The window itself: the parent of a capability's dialogs and of the actions whose shortcuts
    // work anywhere in it.
    virtual QWidget* widget() = 0;
    // What happens in the window, for the capabilities to follow.
    virtual WindowEvents& events() = 0;

    // --- The study's inputs as they stand ---
    virtual bool metricUnits() const = 0;
    virtual StudyMode studyMode() const = 0;
    // The text of an input of the study, by its key ("egamac", "cmbCond", "lpt7"), as shown.
    virtual QString inputText(const QString& key) const = 0;
    // The texts of every input a study holds, by key, as shown (the "Metric" box is
    // metricUnits()).
    virtual StudyTexts shownStudy() const = 0;
    // Writes an input's text as if typed; `quietly` holds back the input's own reaction to a
    // change (withdrawing the results, the title, the reference caption, for a station's caption
    // the engine's name: WindowEvents::inputWritten).
    virtual void writeInput(const QString& key, const QString& text, bool quietly) = 0;
    // Runs the check the window runs as the focus leaves the input, where it has one.
    virtual void checkInput(const QString& key) = 0;
    // Shows a whole study in the inputs (units, mode, every number and box, the engine's name),
    // withdrawing the results of the inputs before.
    virtual void showStudy(const Study& study) = 0;
    // The name of the engine whose station data the captions show, and the uncertainties the
    // study sets (Study::uncertainties).
    virtual QString engineName() const = 0;
    virtual std::map<std::string, double, std::less<>> uncertainties() const = 0;

    // --- Results ---
    // The figures of the last Calculate, and the inputs it read.
    virtual const AnalysisState& results() = 0;
    virtual const StudyTexts& calculatedInputs() const = 0;
    // The study the last Calculate ran on, with the engine's name and uncertainties as they
    // stand (they enter no figure of Calculate's).
    virtual Study calculatedStudy() const = 0;
    // The studies compared with the study on screen, those the user keeps or, during a What if
    // drag, the study before the drag alone; empty while none.
    virtual StudyReferences references() const = 0;
    // The first of them, which the drawings draw beneath the study on screen and the exports
    // and the comparisons take; null while none.
    std::shared_ptr<const ReferenceStudy> drawnReference() const {
        const StudyReferences all = references();
        return all.isEmpty() ? nullptr : all.first();
    }

    // --- The commands of the analysis, run as by their buttons, and their states ---
    virtual void calculate() = 0;
    virtual void draw() = 0;
    virtual void clearCharts() = 0;
    virtual CommandStates commands() const = 0;
    virtual void setCommands(const CommandStates& states) = 0;
    // Whether a drawing of the inputs shown is on screen (Clear Charts is offered).
    virtual bool drawn() const = 0;
    // An input changed by a command: the results of the inputs before are withdrawn.
    virtual void withdrawResults() = 0;

    // --- The pages and controls a capability places its glyphs on, draws on or explains ---
    virtual QTabWidget* mainPages() = 0;
    virtual QTabWidget* resultTablePages() = 0;
    virtual QWidget* constantsPage() = 0;
    // The group of the main inputs, whose top row holds the study file and reference glyphs.
    virtual QWidget* mainInputsGroup() = 0;
    // The "Result" page: its tables and design-point labels, and the symbol sheet beneath them.
    virtual QWidget* resultsPage() = 0;
    virtual ResultPage resultControls() const = 0;
    virtual QWidget* designPointSheet() = 0;
    virtual QList<QComboBox*> quantityBoxes() = 0;
    // The drawing pages: the two line charts (upper, lower) on theirs, the surface on its own.
    virtual QWidget* chartsPage() = 0;
    virtual QList<LineChart*> lineCharts() = 0;
    virtual SurfacePlot* surface() = 0;
    virtual NotebookPage drawingPage() const = 0;
    // Where the drawings stand: the two line charts and the surface, which a tool window keeps
    // clear of.
    virtual QList<const QWidget*> drawingAreas() const = 0;

protected:
    ~StudyWindow() = default;
};
