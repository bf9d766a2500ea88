#pragma once

#include "analysis/UncertaintyStudy.h"
#include "study/Study.h"

#include <QObject>

#include <memory>

class BackgroundTask;
class QAction;
class StudyWindow;
class UncertaintyView;

// How sure each figure is: a Monte Carlo run of the study as last calculated, every measured
// input drawn from its uncertainty, off the GUI thread with a progress bar and Escape to cancel;
// the design point's figures with their 95 % intervals beside the linear estimate and a
// histogram, in a view of its own, and each curve of the line charts with its 95 % band.
class UncertaintyCommands : public QObject {
    Q_OBJECT

public:
    UncertaintyCommands(StudyWindow& window, QObject* parent);

    // Offered while Show Result is.
    void updateCommands();
    // The bands of the last run for the line charts, when the run is of the study calculated;
    // Draw gives them ahead of the curves (aboutToDrawCurves), which they wait for, so that the
    // axes are fitted once.
    void giveBands();
    // Made on first use.
    UncertaintyView* view() const { return uncertainty; }
    // The last run's results; null before the first, or once the study calculated is another.
    const UncertaintyResults* results() const;
    bool running() const;

private:
    void open();
    void run();
    void showResults(std::shared_ptr<const UncertaintyResults> results, const Study& study);
    void saveCsv();

    StudyWindow& window;
    QAction* openAction = nullptr;
    UncertaintyView* uncertainty = nullptr;
    BackgroundTask* task = nullptr;
    std::shared_ptr<const UncertaintyResults> lastRun;
    // The inputs Calculate read for the study the last run is of.
    StudyTexts runTexts;
};
