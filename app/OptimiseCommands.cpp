/*
 * Finds the free inputs that make a figure of the design point lowest or highest within limits,
 * and writes them back into the study. A command on the results page opens the view; a run turns
 * the view's rows and limit lines into a request, shows the report and emits the result. The
 * solution stays in two parallel lists, solvedKeys and solvedValues, until the user applies it.
 * Opening, running and applying all go through runHandler, and updateCommands has to be called
 * again when the window's commands change.
 */
#include "app/OptimiseCommands.h"

#include "analysis/Optimise.h"
#include "app/DesignPointChoices.h"
#include "app/StudyWindow.h"
#include "engine/NumberText.h"
#include "present/OptimiseView.h"
#include "present/TypedRange.h"
#include "study/NumberInputs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>

#include <stdexcept>

namespace {

// The grid quantities at the optimum's design point, at a glance.
QString figuresLine(const SensitivityFigures& figures) {
    QStringList parts;
    // `figures` and both tables are read with one index, so they must keep the same order; figures
    // not marked as grid quantities are left out.
    for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
        if (kSolverFigures[q]->grid)
            parts << QStringLiteral("%1 = %2").arg(
                qtText(kSensitivityFigures[q]),
                QString::fromStdString(formatSignificant(figures[q], 6, decimalSeparator())));
    return QObject::tr("There: %1").arg(parts.join(QStringLiteral(", ")));
}

// A limit as typed, read with '.' as the command line reads it.
FigureLimit limitOf(QString line) {
    // With a decimal comma, "0,8" becomes "0.8". Every comma in the line is replaced, so it cannot
    // serve as a separator there.
    if (decimalSeparator() != ".")
        line.replace(QString::fromStdString(decimalSeparator()), QStringLiteral("."));
    return parseFigureLimit(line.toStdString());
}

} // namespace

OptimiseCommands::OptimiseCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    openAction =
        resultPageCommand(window.resultsPage(), "Optimise", ":/assets/optimise.svg",
                          tr("Optimise...: the free inputs that make a figure of the design "
                             "point lowest or highest within limits"),
                          {290, 298}, tr("Optimise"));
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    updateCommands();
}

void OptimiseCommands::updateCommands() {
    // A state that is not set counts as no results, which keeps the command disabled.
    openAction->setEnabled(window.commands().showResult.value_or(false));
}

void OptimiseCommands::open() {
    // The view is made once and then reused, so its entries survive closing and its signals are
    // connected a single time.
    if (!optimiseView) {
        optimiseView = new OptimiseView(window.widget(), designPointFigureNames(),
                                        designPointInputCaptions(), bypassRatioInputIndex());
        connect(optimiseView, &OptimiseView::optimiseRequested, this,
                [this] { runHandler([this] { optimise(); }); });
        connect(optimiseView, &OptimiseView::applyRequested, this,
                [this] { runHandler([this] { apply(); }); });
    }
    optimiseView->show();
    optimiseView->raise();
    optimiseView->activateWindow();
}

void OptimiseCommands::optimise() {
    // Cleared before anything can fail, so that after a refused or infeasible run apply() has no
    // values of an earlier run to write.
    solvedKeys.clear();
    solvedValues.clear();
    const Study study = window.calculatedStudy();
    OptimumRequest request;
    request.objective = {std::size_t(optimiseView->objectiveFigure()), optimiseView->highest()};
    try {
        for (const OptimiseView::FreeRow& row : optimiseView->freeRows()) {
            // A negative index marks a row with no input chosen.
            if (row.input < 0)
                continue;
            const std::string key(kSensitivityInputs[std::size_t(row.input)]);
            request.free.push_back(
                {key, typedRange(row.low, row.high, defaultInputRange(study, key), key)});
        }
        for (const QString& line : optimiseView->limitLines())
            request.limits.push_back(limitOf(line));
        // The leading :: is needed because the member function of the same name hides the free
        // one.
        const OptimumResult result = ::optimise(study, request);
        QStringList lines;
        for (const std::string& line : optimumReport(result))
            lines << QString::fromStdString(line);
        const bool found = result.status == OptimumStatus::Found;
        if (found)
            lines << figuresLine(result.figures);
        if (found)
            for (std::size_t i = 0; i < result.keys.size(); ++i) {
                solvedKeys.push_back(QString::fromStdString(result.keys[i]));
                solvedValues.push_back(result.inputs[i]);
            }
        const QString objective = qtText(kSensitivityFigures[request.objective.figure]);
        optimiseView->showAnswer(lines, found,
                                 result.status == OptimumStatus::Infeasible
                                     ? tr("The limits' violation over the search")
                                     : tr("%1 over the search").arg(objective),
                                 {result.history, result.historyKeepsLimits});
        // Sent for an infeasible result too, so receivers must look at its status.
        emit optimumFound(result);
    } catch (const std::exception& refusal) {
        // Bad ranges or limits that throw end here: the message takes the place of the report, and
        // the answer counts as not found.
        optimiseView->showAnswer({QString::fromUtf8(refusal.what())}, false, {}, {});
    }
}

// The free inputs' values, written as a user types them: each input's check runs, and the results
// of the inputs before are withdrawn.
void OptimiseCommands::apply() {
    for (std::size_t i = 0; i < solvedKeys.size(); ++i) {
        window.writeInput(
            solvedKeys[i],
            QString::fromStdString(formatRoundTrip(solvedValues[i], decimalSeparator())), false);
        window.checkInput(solvedKeys[i]);
    }
    window.withdrawResults();
}
