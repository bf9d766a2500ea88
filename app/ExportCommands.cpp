/*
 * Carries a study's charts, surface, tables and design point out of the window by printing, saving
 * and copying, and compares the design point with a reference. The constructor ties each button or
 * action to a method through runHandler; updateCommands then enables them by what the window
 * holds, and showSurfaceTools words the surface's glyphs for what they act on. The methods read
 * the window's results at the moment of use and keep no copy. Where a reference can be set beside
 * the study, the table builders switch to a comparison table. The three surface commands serve the
 * carpet instead whenever `carpet` returns one.
 */
#include "app/ExportCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "engine/AnalysisState.h"
#include "engine/StudyAxes.h"
#include "present/CarpetChart.h"
#include "present/ChartDialogs.h"
#include "present/ChartTools.h"
#include "present/ComparisonTable.h"
#include "present/Drawing.h"
#include "present/LineChart.h"
#include "present/SaveFile.h"
#include "present/SurfacePlot.h"
#include "present/TableCopy.h"
#include "results/CarpetLines.h"
#include "results/Comparison.h"
#include "results/CurveTable.h"
#include "results/DesignPointFigures.h"
#include "results/ResultExport.h"
#include "results/TabSeparated.h"
#include "study/ReferenceStudy.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int kSurfaceToolStrip = 30; // pixels above the 3D view

} // namespace

// In the body `carpet` names the parameter, already moved from; the member is reached through the
// methods called at the end, updateCommands and showSurfaceTools.
ExportCommands::ExportCommands(StudyWindow& window, ShownCarpet carpet, QObject* parent)
    : QObject(parent), window(window), carpet(std::move(carpet)) {
    const QList<LineChart*> charts = window.lineCharts();
    for (int chart = 0; chart < charts.size(); ++chart) {
        // Object names count from 1 while the handlers count from 0: chart 0 has the button
        // "CopyChart1".
        const QByteArray name = "CopyChart" + QByteArray::number(chart + 1);
        QToolButton* copy = makeGlyphButton(charts[chart], name.constData(), ":/assets/copy.svg",
                                            {56, 8}, tr("Copy the chart and its curve data"));
        // The index is captured by value, as the loop variable is gone by the time of a click. The
        // same index picks the chart in lineCharts and its quantity in quantityBoxes, so those two
        // lists must keep the same order.
        connect(copy, &QToolButton::clicked, this,
                [this, chart] { runHandler([this, chart] { copyChart(chart); }); });
        chartCopies.push_back(copy);
    }
    // The surface's glyphs stand in a strip above the 3D view, in its upper left corner: the
    // view is a native window of its own, which would hide any widget laid over it.
    SurfacePlot* surface = window.surface();
    // The top margin keeps the strip free for the glyphs, which are placed at y = 4 within its 30
    // pixels.
    surface->layout()->setContentsMargins(0, kSurfaceToolStrip, 0, 0);
    printSurfaceButton = makeGlyphButton(surface, "PrintSurface", ":/assets/printer.svg", {8, 4},
                                         tr("Print the surface"));
    saveSurfaceButton =
        makeGlyphButton(surface, "SaveSurface", ":/assets/floppy.svg", {32, 4},
                        tr("Save the surface as a PNG picture or as its grid data"));
    copySurfaceButton = makeGlyphButton(surface, "CopySurface", ":/assets/copy.svg", {56, 4},
                                        tr("Copy the surface and its grid data"));
    // Pairs each glyph with its method, so that one loop connects them all; a further surface
    // command needs a row here and a place in the button lists of updateCommands and
    // showSurfaceTools.
    const std::pair<QToolButton*, void (ExportCommands::*)()> surfaceCommands[] = {
        {printSurfaceButton, &ExportCommands::printSurface},
        {saveSurfaceButton, &ExportCommands::saveSurface},
        {copySurfaceButton, &ExportCommands::copySurface},
    };
    // The method pointer is captured by value, because the array ends with the constructor.
    for (const auto& [button, command] : surfaceCommands)
        connect(button, &QToolButton::clicked, this,
                [this, command] { runHandler([this, command] { (this->*command)(); }); });

    saveResultsCsvAction = new QAction(tr("Save as CSV..."), window.widget());
    saveResultsCsvAction->setObjectName(QStringLiteral("SaveResultsCsv"));
    connect(saveResultsCsvAction, &QAction::triggered, this,
            [this] { runHandler([this] { saveResultsCsv(); }); });
    // The three tables share one action, so enabling or disabling it in updateCommands holds for
    // all of them, and it saves the same file from whichever table it is chosen.
    const ResultPage results = window.resultControls();
    for (QTableWidget* table : {results.thrustTable, results.exitMachTable, results.fuelTable})
        offerTableCommands(table, saveResultsCsvAction);

    QWidget* page = window.resultsPage();
    copyDesignPointAction = new QAction(tr("Copy Design Point"), page);
    copyDesignPointAction->setObjectName(QStringLiteral("CopyDesignPoint"));
    copyDesignPointAction->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the times when the focus is on the page or a widget within it, so the
    // shortcut does not take the key from the rest of the window.
    copyDesignPointAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyDesignPointAction, &QAction::triggered, this,
            [this] { runHandler([this] { copyDesignPoint(); }); });
    page->addAction(copyDesignPointAction);
    compareDesignPointAction = new QAction(QIcon(QStringLiteral(":/assets/compare-design.svg")),
                                           tr("Compare the design point with the reference"), page);
    compareDesignPointAction->setObjectName(QStringLiteral("CompareDesignPoint"));
    connect(compareDesignPointAction, &QAction::triggered, this,
            [this] { runHandler([this] { compareDesignPoint(); }); });
    page->addAction(compareDesignPointAction);
    // In the tables' tab row left of the other commands of the design point, while a reference
    // is kept.
    compareDesignPointButton =
        makeActionButton(page, "CompareDesignPointButton", compareDesignPointAction, {266, 298});
    compareDesignPointButton->setAccessibleName(tr("Compare the design point with the reference"));
    compareDesignPointButton->hide();
    // Makes the page's context menu out of the actions added to it, in the order they were added.
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The symbol sheet takes the focus on a click, so that Ctrl+C over it copies the figures.
    QWidget* sheet = window.designPointSheet();
    sheet->setFocusPolicy(Qt::ClickFocus);
    sheet->setToolTip(tr("Right-click or Ctrl+C to copy the design point"));
    // Last, since both calls reach through the buttons and actions made above.
    updateCommands();
    showSurfaceTools();
}

// Has to run again after a change of the results, the drawing, the page on show, the carpet or the
// reference, as it takes the state afresh and nothing here watches for changes.
void ExportCommands::updateCommands() {
    // A showResult that holds no value counts as no results.
    const bool results = window.commands().showResult.value_or(false);
    saveResultsCsvAction->setEnabled(results);
    copyDesignPointAction->setEnabled(results);
    const auto reference = window.drawnReference();
    // Figures in different units cannot be subtracted, so a reference in other units leaves the
    // action disabled. The button still shows, as its visibility hangs on the reference alone.
    compareDesignPointAction->setEnabled(results && reference &&
                                         reference->metric() == window.results().metric);
    compareDesignPointButton->setVisible(bool(reference));
    // A study with a single Mach number or bypass ratio shows a note, not a surface to export.
    CarpetChart* carpetOnShow = carpet();
    // Asks for what is on show: a carpet needs at least one line, the 3D view data that span a
    // surface. With one Mach number and five bypass ratios, for instance, there is no surface and
    // the three glyphs are disabled.
    const bool surface =
        window.drawn() && window.drawingPage() == NotebookPage::Surface &&
        (carpetOnShow ? carpetOnShow->lineCount() > 0 : window.surface()->data().spansASurface());
    for (QToolButton* button : chartCopies)
        button->setEnabled(curvesShown());
    for (QToolButton* button : {printSurfaceButton, saveSurfaceButton, copySurfaceButton})
        button->setEnabled(surface);
}

// The charts' curves count as shown only on the notebook's Default page, and only once they are
// drawn.
bool ExportCommands::curvesShown() const {
    return window.drawn() && window.drawingPage() == NotebookPage::Default;
}

// A kept reference is not enough: referenceDrawn also weighs the mode and the units now in the
// inputs. The curve, carpet and CSV exports ask this before they put the reference's values beside
// the study's.
bool ExportCommands::referenceShown() const {
    const auto reference = window.drawnReference();
    return reference &&
           referenceDrawn(*reference, window.inputText(qtText(kModeKey)), window.metricUnits());
}

// The curves of a chart as data: with a reference drawn, its curves follow, each row led by the
// name of its study; with bands drawn, each row of the study's has its band's edges beside.
NumberTable ExportCommands::shownCurves(int chart) {
    const std::string quantity = window.quantityBoxes().at(chart)->currentText().toStdString();
    NumberTable curves = referenceShown()
                             ? curveComparisonTable(window.results(), window.studyMode(), quantity,
                                                    *window.drawnReference())
                             : curveTable(window.results(), window.studyMode(), quantity);
    // Taken from the chart itself, so the table gets the percentile columns exactly when the chart
    // has bands.
    const QList<CurveBand>& bands = window.lineCharts().at(chart)->curveBands();
    if (bands.isEmpty())
        return curves;
    // The edges of all bands are strung together, band after band and point after point, and must
    // follow the order of the study's rows in the table. Two bands of three points give six values
    // in each list, the fourth being the first point of the second band.
    std::vector<double> low, high;
    for (const CurveBand& band : bands)
        for (qsizetype point = 0; point < band.lower.size(); ++point) {
            low.push_back(band.lower[point].y());
            high.push_back(band.upper[point].y());
        }
    return withPercentileColumns(std::move(curves), std::move(low), std::move(high));
}

// Gives a function rather than the text: the table is built only when the function is called, from
// the curves shown then. An empty function says that there are no curves to save.
DataText ExportCommands::curveCsv(int chart) {
    if (!curvesShown())
        return {};
    return [this, chart] { return numberTableCsv(shownCurves(chart)); };
}

// Answers through the reference parameter, overwriting whatever it held, with an empty function
// while no curves are shown.
void ExportCommands::giveCurveData(int chart, DataText& data) {
    data = curveCsv(chart);
}

// The leading :: in this and the surface methods picks the free function; without it the name
// would find the member of the same name.
void ExportCommands::copyChart(int chart) {
    ::copyChart(*window.lineCharts().at(chart), numberTableTabText(shownCurves(chart)));
}

void ExportCommands::printSurface() {
    if (CarpetChart* carpetOnShow = carpet())
        printChart(*carpetOnShow, window.widget());
    else
        ::printSurface(*window.surface(), window.widget());
}

void ExportCommands::saveSurface() {
    // The table is handed over as a function, so its text is made only if it is asked for.
    if (CarpetChart* carpetOnShow = carpet())
        saveChart(*carpetOnShow, window.widget(), [this] { return numberTableCsv(shownCarpet()); });
    else
        ::saveSurface(*window.surface(), window.widget(),
                      [this] { return numberTableCsv(shownSurface()); });
}

void ExportCommands::copySurface() {
    if (CarpetChart* carpetOnShow = carpet())
        ::copyChart(*carpetOnShow, numberTableTabText(shownCarpet()));
    else
        ::copySurface(*window.surface(), numberTableTabText(shownSurface()));
}

void ExportCommands::saveResultsCsv() {
    const QString csv = QStringLiteral("CSV file (*.csv)");
    const SaveChoice choice =
        chartDialogs().askSaveFile(window.widget(), {csv, QStringLiteral("All files (*)")});
    // An empty name means that no file was chosen, and nothing is written.
    if (choice.fileName.isEmpty())
        return;
    // With a reference of the same units and mode, its values at every row's point beside.
    const AnalysisState& results = window.results();
    // Saves the whole sweep from the results, not the text of the table from which the command was
    // chosen.
    const std::string text =
        numberTableCsv(referenceShown() ? sweepComparisonTable(results, window.studyMode(),
                                                               *window.drawnReference())
                                        : sweepTable(results, window.studyMode()));
    saveTextAtomically(choice.fileName, text);
}

// Symbol, value and unit of each figure, the values as the labels show them.
void ExportCommands::copyDesignPoint() {
    const AnalysisState& results = window.results();
    // Beside a reference of the same units, both studies' figures and their differences.
    const auto reference = window.drawnReference();
    // Only the units have to agree here, not the mode that referenceShown also weighs, since the
    // design point is a single point in both studies.
    if (reference && reference->metric() == results.metric) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(numberTableTabText(designComparisonTable(results, *reference))));
        return;
    }
    const ResultPage page = window.resultControls();
    QString text = QStringLiteral("Symbol\tValue\tUnit\n");
    // The index joins two lists: figureLabels must stand in the order of kDesignPointFigures, or
    // values would be copied beside the wrong symbols.
    for (std::size_t i = 0; i < kDesignPointFigures.size(); ++i) {
        const DesignPointFigure& figure = kDesignPointFigures[i];
        // The unit follows the results' own system, not the units box, which may have been changed
        // since.
        text += qtText(figure.symbol) + QLatin1Char('\t') + page.figureLabels[i]->text() +
                QLatin1Char('\t') + qtText(figure.unit.in(results.metric)) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}

// The sixteen figures of both studies and their differences.
void ExportCommands::compareDesignPoint() {
    // Made at the first comparison and used again for later ones; the window is its parent.
    if (!designComparison)
        designComparison = new ComparisonTable(window.widget());
    // Read without a check: the action must be enabled only while a reference is kept, which
    // updateCommands sees to, so it has to run whenever the reference comes or goes.
    const auto reference = window.drawnReference();
    designComparison->show(
        tr("Design point: the study and %1").arg(QString::fromStdString(reference->name())),
        designComparisonTable(window.results(), *reference), decimalSeparator());
}

// Must be called again when the carpet takes or gives back the surface's place, because the texts
// are set once for the state found now.
void ExportCommands::showSurfaceTools() {
    const bool carpetOnShow = carpet() != nullptr;
    printSurfaceButton->setToolTip(carpetOnShow ? tr("Print the carpet plot")
                                                : tr("Print the surface"));
    saveSurfaceButton->setToolTip(
        carpetOnShow ? tr("Save the carpet plot as a picture or as its line data")
                     : tr("Save the surface as a PNG picture or as its grid data"));
    copySurfaceButton->setToolTip(carpetOnShow ? tr("Copy the carpet plot and its line data")
                                               : tr("Copy the surface and its grid data"));
    // Repeats the new tooltips for screen readers, so it follows the three calls that set them.
    for (QToolButton* tool : {printSurfaceButton, saveSurfaceButton, copySurfaceButton})
        tool->setAccessibleDescription(tool->toolTip());
}

// The carpet is laid out for mode Both whatever the window's mode, so that mode is passed
// outright.
NumberTable ExportCommands::shownCarpet() {
    if (referenceShown())
        return carpetComparisonTable(window.results(), *window.drawnReference());
    return carpetTable(window.results(), StudyMode::Both);
}

// Box 2, the third, chooses the surface's quantity; the boxes before it belong to the line charts.
// The reference does not enter this table.
NumberTable ExportCommands::shownSurface() {
    return surfaceTable(window.results(),
                        window.quantityBoxes().at(2)->currentText().toStdString());
}
