/*
 * Keeps the user's limits on figures, an objective and the last optimum, and draws them over the
 * carpet and the line charts. take() and takeOptimum() replace the kept limits and then call both
 * drawing methods. These return at once when their drawing is not on show, so they may be called
 * at any time, and the limits wait for the next call. saveLines() writes the boundaries of the
 * same limits to a file.
 */
#include "app/LimitsCommands.h"

#include "analysis/LimitContours.h"
#include "analysis/Optimise.h"
#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "engine/AnalysisState.h"
#include "present/CarpetChart.h"
#include "present/CarpetLimits.h"
#include "present/ChartDialogs.h"
#include "present/LimitsView.h"
#include "present/LineChart.h"
#include "present/SaveFile.h"
#include "present/SurfacePlot.h"
#include "results/ResultColumns.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

// A text as typed, read with '.' as the command line reads it.
std::string withPoint(QString text) {
    // With ',' as the separator, "S <= 1,25" becomes "S <= 1.25"; each occurrence in the text is
    // replaced.
    if (decimalSeparator() != ".")
        text.replace(QString::fromStdString(decimalSeparator()), QStringLiteral("."));
    return text.toStdString();
}

// open() puts this text into the view and take() parses what comes back, so it must stay in a form
// parseFigureObjective() reads, such as "min S".
QString objectiveText(const FigureObjective& objective) {
    return (objective.highest ? QStringLiteral("max ") : QStringLiteral("min ")) +
           qtText(kSensitivityFigures[objective.figure]);
}

// The figure's value in a result's figures, by its name.
double figureOf(const SensitivityFigures& figures, std::string_view name) {
    return figures[figureIndexOf(name)];
}

// The quantity's value among a grid node's figures, by its name.
double gridFigureOf(const BestGridNode& node, std::string_view name) {
    // A column's position in kGridColumns is also its index in node.figures. The name must be one
    // of those columns, since an unknown one would give the index past the last.
    const auto column = std::find_if(kGridColumns.begin(), kGridColumns.end(),
                                     [name](const GridColumn& each) { return each.name == name; });
    return node.figures[std::size_t(column - kGridColumns.begin())];
}

} // namespace

LimitsCommands::LimitsCommands(StudyWindow& window, CarpetChart* carpet, QObject* parent)
    : QObject(parent), window(window), carpet(carpet) {
    openAction = windowAction(window.widget(), "CarpetLimits",
                              tr("Limits...: bounds on the figures, drawn on the carpet and the "
                                 "line charts"),
                              QKeySequence(), ":/assets/limits.svg");
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    makeActionButton(window.surface(), "CarpetLimitsButton", openAction, {128, 4})
        ->setAccessibleName(tr("Limits"));
}

void LimitsCommands::open() {
    // take() hands its refusal back as text for the view to use, while saveLines() throws, so only
    // the latter is wrapped in runHandler.
    if (!limitsView)
        limitsView = new LimitsView(
            window.widget(),
            [this](const QStringList& lines, const QString& objectiveText) {
                return take(lines, objectiveText);
            },
            [this] { runHandler([this] { saveLines(); }); });
    // Filled from the limits kept, not from those last typed, so a refused entry does not come
    // back on the next open(). The signs are spelled out: "S ≤ 1.25" is given as "S <= 1.25".
    QStringList lines;
    for (const FigureLimit& limit : set)
        lines << QString::fromStdString(limitText(limit))
                     .replace(QStringLiteral("≥"), QStringLiteral(">="))
                     .replace(QStringLiteral("≤"), QStringLiteral("<="));
    limitsView->setTexts(lines, best ? objectiveText(*best) : QString());
    limitsView->show();
    limitsView->raise();
    limitsView->activateWindow();
}

// The limits typed, all or none: the refusal of the first that does not read, else nothing.
QString LimitsCommands::take(const QStringList& lines, const QString& objectiveText) {
    // Parsed into locals first, so a refusal at the third line, say, leaves the kept limits, the
    // objective and the drawings as they were.
    std::vector<FigureLimit> limits;
    std::optional<FigureObjective> objective;
    try {
        for (const QString& line : lines)
            limits.push_back(parseFigureLimit(withPoint(line)));
        if (!objectiveText.isEmpty())
            objective = parseFigureObjective(withPoint(objectiveText));
    } catch (const std::invalid_argument& refusal) {
        return QString::fromUtf8(refusal.what());
    }
    set = std::move(limits);
    // An empty objective text clears the earlier objective. The optimum is not touched here and
    // can still be marked beside the new limits.
    best = objective;
    drawOnCarpet();
    drawOnCharts();
    return {};
}

void LimitsCommands::takeOptimum(const OptimumResult& result) {
    set = result.limits;
    // Dropped before the test, so a result that does not belong on the carpet also removes the
    // mark of the one before.
    optimum.reset();
    // On the carpet of this study only where the optimum moved no input but the flight Mach
    // number and the bypass ratio, the carpet's own axes.
    const bool onTheCarpet =
        result.status == OptimumStatus::Found &&
        std::all_of(result.keys.begin(), result.keys.end(),
                    [](const std::string& key) { return key == "emo" || key == "ealpha"; });
    if (onTheCarpet) {
        const Study study = window.calculatedStudy();
        // An input the optimiser moved takes its value from result.inputs at the same position as
        // its key, any other from the study. With the single key "ealpha" and the input 6.5, the
        // bypass ratio is 6.5 and the Mach number is the study's.
        const auto valueOf = [&](const char* key) {
            const auto free = std::find(result.keys.begin(), result.keys.end(), key);
            return free == result.keys.end()
                       ? study.numbers.at(key)
                       : result.inputs[std::size_t(free - result.keys.begin())];
        };
        // The calculated inputs are kept with the optimum so that drawOnCarpet() can tell whether
        // the carpet still belongs to the same study.
        optimum = Optimum{window.calculatedInputs(), valueOf("emo"), valueOf("ealpha"),
                          figureOf(result.figures, "F/mo"), figureOf(result.figures, "S")};
    }
    drawOnCarpet();
    drawOnCharts();
}

// The boundary lines of the limits on grid figures over the study calculated over both variables.
void LimitsCommands::saveLines() {
    // Thrown rather than returned: the view reaches this method through runHandler. The test
    // precedes the dialog, so no file name is asked for in vain.
    if (window.studyMode() != StudyMode::Both || !window.commands().showResult.value_or(false))
        throw std::runtime_error("The boundary lines are those of a study over both variables, "
                                 "calculated: choose \"Both\" and Calculat first.");
    const SaveChoice choice = chartDialogs().askSaveFile(
        limitsView, {QStringLiteral("CSV file (*.csv)"), QStringLiteral("All files (*)")});
    // An empty name means that no file was chosen, and nothing is written.
    if (choice.fileName.isEmpty())
        return;
    std::vector<LimitBoundary> boundaries;
    for (const FigureLimit& limit : set)
        if (isGridFigure(limit.figure))
            boundaries.push_back(limitBoundary(window.results(), StudyMode::Both, limit));
    saveTextAtomically(choice.fileName, numberTableCsv(limitBoundaryTable(
                                            std::move(boundaries), window.results().metric)));
}

void LimitsCommands::drawOnCarpet() {
    // The carpet has to be what stands in the surface's place, with a drawing of a study over both
    // variables behind it.
    if (window.surface()->shownInstead() != carpet || !window.drawn() ||
        window.studyMode() != StudyMode::Both)
        return;
    const AnalysisState& results = window.results();
    QList<CarpetLimit> drawn;
    std::vector<FigureLimit> onGrid;
    for (const FigureLimit& limit : set)
        if (isGridFigure(limit.figure)) {
            // The same limits are drawn and collected for the search below, so the best node is
            // judged by the lines on the carpet; limits on figures outside the grid play no part
            // in either.
            drawn.push_back(carpetLimit(limitBoundary(results, StudyMode::Both, limit)));
            onGrid.push_back(limit);
        }
    // Set even when the list is empty, so that limits taken away disappear from the carpet.
    carpet->setLimits(drawn);
    QList<CarpetMark> marks;
    if (best && isGridFigure(best->figure))
        if (const auto node = bestGridNode(results, StudyMode::Both, onGrid, *best))
            marks.push_back({tr("Best grid point"), node->machNumber, node->bypassRatio,
                             gridFigureOf(*node, "F/mo"), gridFigureOf(*node, "S")});
    // The optimum is hidden, not forgotten, when other inputs are calculated: go from Mach 0.8 to
    // 0.9 and the mark goes, return to the same 0.8 study and it is back.
    if (optimum && optimum->texts == window.calculatedInputs())
        marks.push_back({tr("Optimum"), optimum->machNumber, optimum->bypassRatio,
                         optimum->specificThrust, optimum->consumption});
    // Marks are curves of the chart: setting none where none stand would lay the carpet out again
    // for nothing on every Draw.
    if (!marks.isEmpty() || carpet->markCount() > 0)
        carpet->setMarks(marks);
}

void LimitsCommands::drawOnCharts() {
    if (!window.drawn() || window.drawingPage() != NotebookPage::Default)
        return;
    const QList<LineChart*> charts = window.lineCharts();
    const QList<QComboBox*> quantities = window.quantityBoxes();
    // Charts and quantity boxes are matched by position, so there must be a box for each chart.
    for (int chart = 0; chart < charts.size(); ++chart) {
        const QList<ChartLimit> levels =
            chartLimitsOn(set, quantities[chart]->currentText().toStdString());
        // A chart whose quantity has no limit is cleared, or lines from an earlier quantity or an
        // earlier set would stay on it.
        if (levels.isEmpty())
            charts[chart]->clearLimitLines();
        else
            charts[chart]->setLimitLines(levels);
    }
}
