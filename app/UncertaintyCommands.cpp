/*
 * Runs a Monte Carlo uncertainty study of the last calculated inputs on a background task, shows
 * its figures in a view of its own and hands bands to the line charts. Opening the view starts a
 * run unless a current one exists; the finished run passes through showResults, which keeps it,
 * fills the view and, if curves are already on show, calls giveBands. The kept run and the input
 * texts it was made from are the shared state. results() compares both with the window, so the
 * charts get bands only from a run that still matches the study.
 */
#include "app/UncertaintyCommands.h"

#include "analysis/LinearUncertainty.h"
#include "analysis/Sensitivity.h"
#include "analysis/UncertaintyOutput.h"
#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "engine/AnalysisState.h"
#include "present/ChartDialogs.h"
#include "present/LineChart.h"
#include "present/SaveFile.h"
#include "present/UncertaintyView.h"
#include "study/StudyCaption.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"
#include "widgets/BackgroundTask.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"
#include "widgets/ToolPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <sstream>

namespace {

QString captionOf(const AnalysisState& results, StudyMode mode) {
    return QObject::tr("The study as last calculated: %1")
        .arg(QString::fromStdString(studyCaption(results, mode, decimalSeparator())));
}

// The sensitivities the linear estimate needs, with the window's checks where the study passes
// them (as the sensitivity view takes them), else the model's.
SensitivityFigures linearEstimate(const Study& study) {
    // The check is called only to learn whether it throws. A StudyFileError selects the model's
    // checks alone, while other exceptions go on to the caller.
    StudyCheck check = StudyCheck::Window;
    try {
        checkStudyInputs(study, {}, StudyCheck::Window);
    } catch (const StudyFileError&) {
        check = StudyCheck::ModelOnly;
    }
    return linearHalfWidths(studySensitivity(study, check), study);
}

// The bands of one quantity for the curves Draw makes of the run's grid: curve k's point l is
// the grid's point (k, l), along the Mach number in mode "Mo", the bypass ratio in "Alpha".
QList<CurveBand> bandsOf(const UncertaintyResults& run, const QuantityBands& quantity) {
    // giveBands lets only the Mach and bypass ratio modes through, so anything that is not Mach
    // here is bypass ratio.
    const bool overMach = run.mode == StudyMode::Mach;
    QList<CurveBand> bands;
    for (std::size_t k = 0; k < run.gridRows; ++k) {
        CurveBand band;
        for (std::size_t l = 0; l < run.gridColumns; ++l) {
            // The grid is stored row by row: with 5 columns, curve 2's point 3 is at 2 * 5 + 3 =
            // 13. The coordinates, bands and missing-value flags all share this index.
            const std::size_t point = k * run.gridColumns + l;
            const PointCoordinates& at = run.gridPoints[point];
            const double x = overMach ? at.machNumber : at.bypassRatio;
            band.lower.push_back({x, quantity.bands[point].low});
            band.upper.push_back({x, quantity.bands[point].high});
            band.withoutValue.push_back(quantity.withoutValue[point]);
        }
        bands.push_back(band);
    }
    return bands;
}

} // namespace

UncertaintyCommands::UncertaintyCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window),
      task(new BackgroundTask(window.widget(), tr("Drawing the samples of the study..."), this)) {
    openAction = new QAction(QIcon(QStringLiteral(":/assets/uncertainty.svg")),
                             tr("Uncertainty...: how sure each figure is, given the uncertainty "
                                "of the measured engine data (Monte Carlo)"),
                             window.widget());
    openAction->setObjectName(QStringLiteral("Uncertainty"));
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    // Beside the upper chart's glyphs, and on the "Result" page's context menu with the design
    // point's other commands.
    makeActionButton(window.lineCharts().first(), "UncertaintyButton", openAction, {104, 8})
        ->setAccessibleName(tr("Uncertainty"));
    window.resultsPage()->addAction(openAction);
    // Sets the starting state, before any change of the window's commands is signalled. The view
    // does not exist yet, so only the action is touched.
    updateCommands();
}

void UncertaintyCommands::updateCommands() {
    // A showResult state that holds no value counts as not offered.
    openAction->setEnabled(window.commands().showResult.value_or(false));
    if (uncertainty && lastRun && !results())
        uncertainty->showOutOfDate();
}

const UncertaintyResults* UncertaintyCommands::results() const {
    // A run counts as current only while both the input texts and the unit system match.
    // Calculating again from the same texts therefore keeps it, while lastRun itself stays set
    // even when this returns null.
    return lastRun && runTexts == window.calculatedInputs() &&
                   lastRun->metric == window.results().metric
               ? lastRun.get()
               : nullptr;
}

bool UncertaintyCommands::running() const {
    return task->running();
}

void UncertaintyCommands::open() {
    if (!uncertainty) {
        uncertainty =
            new UncertaintyView(window.widget(), [this] { runHandler([this] { saveCsv(); }); });
        connect(uncertainty, &UncertaintyView::runRequested, this,
                [this] { runHandler([this] { run(); }); });
        // Clear of the charts, whose bands it draws, where the screen has room.
        placeToolWindow(*uncertainty, *window.widget(), window.drawingAreas(), *window.mainPages());
    }
    uncertainty->show();
    uncertainty->raise();
    uncertainty->activateWindow();
    // A first opening, or one after the study has changed, calculates at once; a run that still
    // matches is shown as it stands.
    if (!results())
        run();
}

void UncertaintyCommands::run() {
    // The study and its texts are copied here, so the worker does not read the window and the
    // finish step can tell whether the inputs changed meanwhile.
    const Study study = window.calculatedStudy();
    const StudyTexts texts = window.calculatedInputs();
    UncertaintyOptions options;
    options.samples = uncertainty->samples();
    options.seed = uncertainty->seed();
    // Shared by both callbacks below: the worker fills it, and the finish step reads it and passes
    // it on to be kept.
    auto results = std::make_shared<UncertaintyResults>();
    uncertainty->runButton()->setEnabled(false);
    task->start(
        [study, options, results](const std::atomic<bool>& cancel,
                                  const BackgroundTask::Progress& progress) mutable {
            // The cancel flag and the progress callback exist only once the task calls the worker,
            // so the options are completed here; this is why the lambda is mutable.
            options.cancel = &cancel;
            options.progress = progress;
            *results = runUncertainty(study, options);
        },
        [this, results, study, texts](bool cancelled) {
            // Comes before the early return, so that a cancelled or outdated run also leaves the
            // button usable.
            uncertainty->runButton()->setEnabled(true);
            // A cancelled run, or one of a study calculated over since, changes nothing shown.
            if (cancelled || results->cancelled || texts != window.calculatedInputs())
                return;
            // Must be set before showResults, whose call to giveBands goes through results() and
            // would otherwise compare the window with the previous run's texts.
            runTexts = texts;
            showResults(results, study);
        });
}

void UncertaintyCommands::showResults(std::shared_ptr<const UncertaintyResults> results,
                                      const Study& study) {
    // The parameter is empty after this move, so the code below reads lastRun.
    lastRun = std::move(results);
    uncertainty->setResults(*lastRun, linearEstimate(study),
                            captionOf(window.results(), window.studyMode()));
    // Curves already on show get their bands now; those drawn later get them from the call made
    // ahead of drawing.
    if (window.drawn() && window.drawingPage() == NotebookPage::Default)
        giveBands();
}

void UncertaintyCommands::giveBands() {
    const UncertaintyResults* run = results();
    if (!run || (run->mode != StudyMode::Mach && run->mode != StudyMode::BypassRatio))
        return;
    const QList<LineChart*> charts = window.lineCharts();
    const QList<QComboBox*> quantities = window.quantityBoxes();
    // Charts and quantity boxes pair by index, and a band is chosen by the text its box shows. A
    // chart whose quantity is not in the run's grid is given nothing here.
    for (int chart = 0; chart < charts.size(); ++chart)
        for (const QuantityBands& quantity : run->grid)
            if (qtText(quantity.name) == quantities[chart]->currentText())
                charts[chart]->setCurveBands(bandsOf(*run, quantity));
}

// The whole run as orvan-study --uncertainty writes it for the same study and seed.
void UncertaintyCommands::saveCsv() {
    // Tests lastRun rather than results(), so a run can still be saved after the study has moved
    // on.
    if (!lastRun)
        return;
    const SaveChoice choice = chartDialogs().askSaveFile(
        uncertainty, {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")});
    if (choice.fileName.isEmpty())
        return;
    // The whole text is built in memory first, so an exception while writing the results leaves
    // the chosen file untouched.
    std::ostringstream csv;
    writeUncertaintyResults(*lastRun, ResultSelection::All, ResultFormat::Csv, csv);
    saveTextAtomically(choice.fileName, csv.str());
}
