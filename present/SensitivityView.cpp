/*
 * Shows how strongly each input moves each figure, as a table beside a tornado chart, both ordered
 * by one chosen figure. The combo box holds that choice, and its index is the figure's index in
 * kSensitivityFigures. A new table or a new choice leads to fill(), which rebuilds the cells and
 * the chart together from the stored table, so the two agree on the figure.
 */
#include "present/SensitivityView.h"

#include "analysis/SensitivityRanking.h"
#include "engine/NumberText.h"
#include "present/TableCopy.h"
#include "present/TornadoChart.h"
#include "present/TornadoPanels.h"
#include "study/NumberInputs.h"
#include "widgets/ControlDescription.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kSignificantDigits = 6;
constexpr int kLeadingColumns = 2; // the input and its measure

QString effectText(double effect) {
    return QString::fromStdString(
        formatSignificant(effect, kSignificantDigits, decimalSeparator()));
}

// The flags leave out editing but keep selection, which copying from the table needs.
QTableWidgetItem* cell(const QString& text, const QString& toolTip = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(toolTip);
    return item;
}

// The kink is tested first: such a cell shows its two one-sided slopes, and `value` is not looked
// at. Slopes of 0.5 below and 0.8 above read "0.5 | 0.8". Otherwise NaN marks an effect that has
// no number and reads as a dash, with the reason in the tool tip.
QTableWidgetItem* effectCell(const SensitivityCell& effect) {
    if (effect.kink)
        return cell(effectText(effect.below) + QStringLiteral(" | ") + effectText(effect.above),
                    QObject::tr("A nozzle chokes within the input's step: the figure changes by "
                                "%1 below the input and by %2 above it")
                        .arg(effectText(effect.below), effectText(effect.above)));
    if (std::isnan(effect.value))
        return cell(QStringLiteral("–"),
                    QObject::tr("No relative change: the figure is 0, or the input cannot change"));
    return cell(effectText(effect.value));
}

// The figure sorted by stands beside the inputs, the others after it in their order.
std::vector<std::size_t> figureColumns(std::size_t sortedBy) {
    // Maps a column of effects to a figure index: with four figures sorted by number 2, the
    // columns hold 2, 0, 1, 3.
    std::vector<std::size_t> figures{sortedBy};
    for (std::size_t q = 0; q < kSensitivityFigures.size(); ++q)
        if (q != sortedBy)
            figures.push_back(q);
    return figures;
}

} // namespace

SensitivityView::SensitivityView(QWidget* parent, const std::function<void()>& saveCsv)
    : QDialog(parent), studyLine(new QLabel(this)), figureChoice(new QComboBox(this)),
      view(new QTableWidget(this)), chart(new TornadoChart(this)) {
    setObjectName(QStringLiteral("SensitivityView"));
    setWindowTitle(tr("Sensitivity of the design point"));
    studyLine->setObjectName(QStringLiteral("SensitivityStudy"));
    auto* note = new QLabel(
        tr("Change of each figure in per cent per one per cent change of the input, by central "
           "differences at the design point. Rows measured \"per unit\": per cent per unit of "
           "the input, whose value is 0; the tornado draws them apart, on a scale of their "
           "own. \"below | above\": the slopes either side of the input where a nozzle chokes "
           "within its step."),
        this);
    note->setObjectName(QStringLiteral("SensitivityNote"));
    note->setWordWrap(true);

    describeControl(figureChoice, "SensitivityFigure", tr("Figure sorted by"),
                    tr("The figure whose effects order the rows and the tornado chart"));
    // Added in the order of kSensitivityFigures, because sortFigure() and sortBy() use the combo's
    // index as the figure's index.
    for (std::string_view figure : kSensitivityFigures)
        figureChoice->addItem(qtText(figure));
    figureChoice->setCurrentText(QStringLiteral("F/mo"));
    auto* choiceLabel = new QLabel(tr("&Sorted by the effect on:"), this);
    choiceLabel->setBuddy(figureChoice);
    // Connected only after the items and the first choice are in, since both change the current
    // index and would otherwise run fill() during construction. The table therefore stays empty
    // until setTable() or a change of choice.
    connect(figureChoice, &QComboBox::currentIndexChanged, this, [this] { fill(); });

    describeControl(view, "SensitivityCells",
                    tr("Effects of each input on each figure of the design point"),
                    tr("Per cent of each figure per one per cent of each input; Ctrl+C copies "
                       "the selection, the context menu saves the table"));
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* saveAction = new QAction(tr("Save as CSV..."), this);
    saveAction->setObjectName(QStringLiteral("SaveSensitivityCsv"));
    // The connection keeps its own copy of the callback, so the caller's need not outlive the
    // constructor.
    connect(saveAction, &QAction::triggered, this, saveCsv);
    offerTableCommands(view, saveAction);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(figureChoice);
    choiceRow->addStretch();
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(view);
    split->addWidget(chart);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(studyLine);
    layout->addWidget(note);
    layout->addLayout(choiceRow);
    // The splitter alone has a stretch factor here, so it takes the spare height while the lines
    // above keep to theirs.
    layout->addWidget(split, 1);
    resize(1000, 600);
}

// A combo without a current item gives -1, which is read as the first figure so that the result
// can index the figures.
std::size_t SensitivityView::sortFigure() const {
    return std::size_t(std::max(figureChoice->currentIndex(), 0));
}

// Refilling is left to the combo's signal, which comes only when the index really changes;
// choosing the current figure again does nothing.
void SensitivityView::sortBy(std::size_t figure) {
    figureChoice->setCurrentIndex(int(figure));
}

// Calls fill() itself, because new data leaves the choice as it is and so no signal would come.
// The table must be stored first, as fill() reads it.
void SensitivityView::setTable(SensitivityTable table, const QString& study) {
    shown = std::move(table);
    studyLine->setText(study);
    fill();
}

void SensitivityView::fill() {
    const std::size_t figure = sortFigure();
    // `order` maps a row to an input and `figures` a column to a figure. Cells are looked up
    // through both, so the stored table itself is never reordered.
    const std::vector<std::size_t> order = inputsByEffect(shown, figure);
    const std::vector<std::size_t> figures = figureColumns(figure);
    // Deletes the old items, headers included, so no cell of an earlier and larger table is left
    // behind; the counts are set separately because clear() keeps them.
    view->clear();
    view->setRowCount(int(order.size()));
    view->setColumnCount(kLeadingColumns + int(figures.size()));
    QStringList headers{tr("Input"), tr("Measure")};
    for (std::size_t q : figures)
        headers << qtText(kSensitivityFigures[q]);
    view->setHorizontalHeaderLabels(headers);
    QFont sortFont = view->horizontalHeader()->font();
    sortFont.setBold(true);
    // The header item exists only once the labels are set, so this has to follow them. The first
    // column after the leading ones is the figure sorted by, as figureColumns() puts it first.
    view->horizontalHeaderItem(kLeadingColumns)->setFont(sortFont);

    for (int row = 0; row < int(order.size()); ++row) {
        const SensitivityInput& input = shown.inputs[order[row]];
        const QString name = QString::fromStdString(captionedKey(input.key));
        const bool perUnit = input.measure == SensitivityMeasure::PerUnit;
        view->setItem(row, 0, cell(name));
        view->setItem(row, 1,
                      cell(perUnit ? tr("% per unit") : tr("% per %"),
                           perUnit ? tr("The input is 0: per cent of the figure per unit of it")
                                   : tr("Per cent of the figure per one per cent of the input")));
        // Sorted by figure 2, column 0 here reads figure 2 into table column 2, and column 1 reads
        // figure 0 into table column 3.
        for (std::size_t column = 0; column < figures.size(); ++column)
            view->setItem(row, kLeadingColumns + int(column),
                          effectCell(shown.at(order[row], figures[column])));
    }
    // Has to wait until the cells are in, since the widths are taken from their texts.
    view->resizeColumnsToContents();
    chart->setPanels(tr("Effects on %1").arg(figureChoice->currentText()),
                     tornadoPanels(shown, figure));
}
