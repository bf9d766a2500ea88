/*
 * Finds the value of an input at which a chosen design-point figure meets a typed target, and
 * writes it back on request. open() makes the view once and ties its two requests to seek() and
 * apply(). seek() works on the study as last calculated and leaves its answer in solvedKey and
 * solvedValue, from which apply() takes what it writes.
 */
#include "app/GoalSeekCommands.h"

#include "analysis/GoalSeek.h"
#include "analysis/Sensitivity.h"
#include "app/DesignPointChoices.h"
#include "app/StudyWindow.h"
#include "engine/NumberText.h"
#include "present/GoalSeekView.h"
#include "present/TypedRange.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>

#include <exception>

GoalSeekCommands::GoalSeekCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    openAction =
        resultPageCommand(window.resultsPage(), "GoalSeek", ":/assets/goal-seek.svg",
                          tr("Goal seek...: the value of an input at which a figure of the "
                             "design point reaches a target"),
                          {314, 298}, tr("Goal seek"));
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    updateCommands();
}

void GoalSeekCommands::updateCommands() {
    // A showResult state that is not set counts as not offered.
    openAction->setEnabled(window.commands().showResult.value_or(false));
}

void GoalSeekCommands::open() {
    if (!goalSeek) {
        goalSeek = new GoalSeekView(window.widget(), designPointFigureNames(),
                                    designPointInputCaptions(), bypassRatioInputIndex());
        connect(goalSeek, &GoalSeekView::seekRequested, this,
                [this] { runHandler([this] { seek(); }); });
        connect(goalSeek, &GoalSeekView::applyRequested, this,
                [this] { runHandler([this] { apply(); }); });
    }
    goalSeek->show();
    goalSeek->raise();
    goalSeek->activateWindow();
}

void GoalSeekCommands::seek() {
    // Cleared before anything can fail: after a refused target, an exception or a search without a
    // solution, apply() finds an empty key and writes nothing.
    solvedKey.clear();
    const std::optional<double> target =
        tryParseFloatText(goalSeek->targetText().toStdString(), decimalSeparator());
    if (!target) {
        goalSeek->showAnswer({tr("The target '%1' is not a number.").arg(goalSeek->targetText())},
                             false);
        return;
    }
    // The view answers with a position, so the captions given to it in open() must stand in the
    // order of kSensitivityInputs.
    const std::string key(kSensitivityInputs[std::size_t(goalSeek->input())]);
    const Study study = window.calculatedStudy();
    try {
        const InputRange range = typedRange(goalSeek->lowText(), goalSeek->highText(),
                                            defaultInputRange(study, key), key);
        const GoalSeekRequest request{{std::size_t(goalSeek->figure()), *target}, {key, range}};
        // The leading :: is needed because the member goalSeek, the view, hides the free function
        // of that name.
        const GoalSeekResult result = ::goalSeek(study, request);
        QStringList lines;
        for (const std::string& line : goalSeekReport(result))
            lines << QString::fromStdString(line);
        // The report is shown either way, but only a solution gives apply() something to write.
        if (result.solution) {
            solvedKey = qtText(key);
            solvedValue = result.solution->value;
        }
        goalSeek->showAnswer(lines, result.solution.has_value());
    } catch (const std::exception& refusal) {
        goalSeek->showAnswer({QString::fromUtf8(refusal.what())}, false);
    }
}

// The value found, written as a user types it: the input's own check runs, and the results of the
// inputs before are withdrawn (a station's caption says no change of its own).
void GoalSeekCommands::apply() {
    if (solvedKey.isEmpty())
        return;
    window.writeInput(
        solvedKey, QString::fromStdString(formatRoundTrip(solvedValue, decimalSeparator())), false);
    window.checkInput(solvedKey);
    window.withdrawResults();
}
