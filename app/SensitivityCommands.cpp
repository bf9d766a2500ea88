/*
 * Shows how much each input moves the design-point figures of the study last calculated, and saves
 * that table as CSV. Opening the view always computes the table afresh, while updateCommands()
 * does so only for a visible view whose inputs or units differ from those last calculated.
 * shownTexts and shownMetric carry that comparison from one call to the next.
 */
#include "app/SensitivityCommands.h"

#include "analysis/Sensitivity.h"
#include "analysis/SensitivityOutput.h"
#include "app/DesignPointChoices.h"
#include "app/StudyWindow.h"
#include "engine/AnalysisState.h"
#include "present/ChartDialogs.h"
#include "present/SaveFile.h"
#include "present/SensitivityView.h"
#include "study/StudyChecks.h"
#include "study/StudyFileError.h"
#include "widgets/HandlerGuard.h"

#include <QAction>
#include <QToolButton>

#include <sstream>

namespace {

// The checks the changed inputs pass: the window's where the study passes them, else only the
// model's (a value typed past a range and calculated before the focus left its edit).
StudyCheck checkOf(const Study& study) {
    // The exception is the answer here: a StudyFileError selects the model's checks, and any other
    // exception passes on to the caller.
    try {
        checkStudyInputs(study, {}, StudyCheck::Window);
        return StudyCheck::Window;
    } catch (const StudyFileError&) {
        return StudyCheck::ModelOnly;
    }
}

// A missing key gives an empty text, so the line built from it shows a gap instead of failing.
QString textOf(const StudyTexts& texts, std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? QString() : QString::fromStdString(found->second);
}

// With texts "0.8", "11" and "2" and metric set, the line ends "Mo = 0.8, altitude 11 km, alpha =
// 2, metric units".
QString designPointLine(const StudyTexts& texts, bool metric) {
    return QObject::tr("The study as last calculated, at its design point: Mo = %1, altitude %2 "
                       "%3, alpha = %4, %5 units")
        .arg(textOf(texts, "emo"), textOf(texts, "eto"),
             metric ? QObject::tr("km") : QObject::tr("kft"), textOf(texts, "ealpha"),
             metric ? QObject::tr("metric") : QObject::tr("British"));
}

} // namespace

SensitivityCommands::SensitivityCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    // Right of the tables' tabs, beside the design-point figures beneath them.
    openAction = resultPageCommand(
        window.resultsPage(), "Sensitivity", ":/assets/sensitivity.svg",
        tr("Sensitivity...: how much each input moves each figure of the design point"), {338, 298},
        tr("Sensitivity"));
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    updateCommands();
}

void SensitivityCommands::updateCommands() {
    const bool results = window.commands().showResult.value_or(false);
    openAction->setEnabled(results);
    // The order matters: the pointer is null until the first open(), and the calculated inputs are
    // read only when results exist. A hidden view is skipped, since open() fills it again anyway.
    if (results && sensitivity && sensitivity->isVisible() &&
        (window.calculatedInputs() != shownTexts || window.results().metric != shownMetric))
        showCalculatedStudy();
}

void SensitivityCommands::open() {
    if (!sensitivity)
        sensitivity =
            new SensitivityView(window.widget(), [this] { runHandler([this] { saveCsv(); }); });
    showCalculatedStudy();
    sensitivity->show();
    sensitivity->raise();
    sensitivity->activateWindow();
}

// Needs the view to exist, which both callers see to. The units come from the results, not from
// the window's present setting.
void SensitivityCommands::showCalculatedStudy() {
    shownTexts = window.calculatedInputs();
    shownMetric = window.results().metric;
    const Study study = window.calculatedStudy();
    sensitivity->setTable(studySensitivity(study, checkOf(study)),
                          designPointLine(shownTexts, shownMetric));
}

// The table as orvan-study writes it for the same study.
void SensitivityCommands::saveCsv() {
    const SaveChoice choice = chartDialogs().askSaveFile(
        sensitivity, {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")});
    if (choice.fileName.isEmpty())
        return;
    std::ostringstream csv;
    // Writes the table the view holds, without computing it again. The text is complete in memory
    // before the file is written.
    writeSensitivity(sensitivity->table(), ResultFormat::Csv, csv);
    const std::string text = csv.str();
    saveTextAtomically(choice.fileName, text);
}
