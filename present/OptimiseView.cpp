/*
 * Builds the dialog in which a user sets up an optimisation and reads its result; it solves
 * nothing itself. The constructor creates and wires the widgets, and pressing the run or apply
 * button only emits a signal. A handler reads the request back through highest(),
 * objectiveFigure(), freeRows() and limitLines(), then hands the outcome to showAnswer(), which
 * also decides whether Apply can be pressed. Figures and inputs travel as positions in the lists
 * given to the constructor, so the handler must count by the same order.
 */
#include "present/OptimiseView.h"

#include "present/SearchHistory.h"
#include "widgets/ControlDescription.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Every widget has the dialog as its parent, so Qt deletes them with it and the pointers need no
// clean-up of their own.
OptimiseView::OptimiseView(QWidget* parent, const QStringList& figures, const QStringList& inputs,
                           int defaultInput)
    : QDialog(parent), direction(new QComboBox(this)), objective(new QComboBox(this)),
      limits(new QPlainTextEdit(this)), run(new QPushButton(tr("&Optimise"), this)),
      answer(new QLabel(this)), search(new SearchHistory(this)),
      apply(new QPushButton(tr("&Apply"), this)) {
    setObjectName(QStringLiteral("OptimiseView"));
    setWindowTitle(tr("Optimise within limits"));
    describeControl(direction, "OptimiseDirection", tr("Lowest or highest"),
                    tr("Whether the figure is made lowest or highest"));
    // highest() tests for index 1, so these two entries must keep their order.
    direction->addItems({tr("lowest"), tr("highest")});
    describeControl(objective, "OptimiseFigure", tr("Figure"),
                    tr("The figure of the design point made lowest or highest"));
    objective->addItems(figures);
    // Selects the entry only if `figures` contains it; otherwise the first figure stays selected.
    objective->setCurrentText(QStringLiteral("S"));
    auto* objectiveRow = new QHBoxLayout;
    objectiveRow->addWidget(direction);
    objectiveRow->addWidget(objective, 1);

    auto* freeGrid = new QGridLayout;
    freeGrid->addWidget(new QLabel(tr("Free input"), this), 0, 0);
    freeGrid->addWidget(new QLabel(tr("from"), this), 0, 1);
    freeGrid->addWidget(new QLabel(tr("to"), this), 0, 2);
    for (int row = 0; row < kFreeRows; ++row) {
        freeInputs[row] = new QComboBox(this);
        const QByteArray number = QByteArray::number(row + 1);
        // The name's pointer comes from a temporary byte array and is valid only until this call
        // ends.
        describeControl(freeInputs[row], ("OptimiseFree" + number).constData(),
                        tr("Free input %1").arg(row + 1),
                        tr("An input the optimum may change; none leaves the row out"));
        freeInputs[row]->addItem(tr("none"));
        freeInputs[row]->addItems(inputs);
        // "none" takes entry 0, so input i stands at entry i + 1: a defaultInput of 2 selects
        // entry 3, which freeRows() turns back into 2. A defaultInput of -1 leaves the first row
        // at none too.
        freeInputs[row]->setCurrentIndex(row == 0 ? defaultInput + 1 : 0);
        lows[row] = new QLineEdit(this);
        lows[row]->setObjectName(QLatin1String("OptimiseLow" + number));
        lows[row]->setAccessibleName(tr("Free input %1 from").arg(row + 1));
        highs[row] = new QLineEdit(this);
        highs[row]->setObjectName(QLatin1String("OptimiseHigh" + number));
        highs[row]->setAccessibleName(tr("Free input %1 to").arg(row + 1));
        for (QLineEdit* bound : {lows[row], highs[row]}) {
            bound->setPlaceholderText(tr("as checked"));
            bound->setToolTip(tr("Empty: the values the input's check accepts"));
        }
        freeGrid->addWidget(freeInputs[row], row + 1, 0);
        freeGrid->addWidget(lows[row], row + 1, 1);
        freeGrid->addWidget(highs[row], row + 1, 2);
    }
    freeGrid->setColumnStretch(0, 2);

    limits->setObjectName(QStringLiteral("OptimiseLimits"));
    limits->setAccessibleName(tr("Limits"));
    limits->setPlaceholderText(tr("F/mo >= 30\nM19 <= 1"));
    limits->setToolTip(tr("One limit a line: a figure, >= or <=, and its bound"));
    // Tab moves on to the next control instead of being typed into a limit.
    limits->setTabChangesFocus(true);
    limits->setFixedHeight(limits->fontMetrics().lineSpacing() * 4 + 12);

    describeControl(run, "OptimiseRun", tr("Optimise"),
                    tr("Finds the free inputs' values that make the figure lowest or highest "
                       "within the limits"));
    // Enter in one of the bound fields starts the run.
    run->setDefault(true);
    describeControl(answer, "OptimiseAnswer", tr("Answer"), tr("What the solver found"));
    answer->setWordWrap(true);
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answer->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    describeControl(apply, "OptimiseApply", tr("Apply"),
                    tr("Writes the free inputs' values into their inputs, as if typed"));
    // There is nothing to apply until showAnswer() brings an applicable result.
    apply->setEnabled(false);
    connect(run, &QPushButton::clicked, this, &OptimiseView::optimiseRequested);
    connect(apply, &QPushButton::clicked, this, &OptimiseView::applyRequested);

    auto* form = new QFormLayout;
    form->addRow(tr("Make:"), objectiveRow);
    form->addRow(tr("&Limits:"), limits);
    auto* buttons = new QDialogButtonBox(this);
    // Neither this role nor the apply role accepts or rejects the dialog, so it stays open to show
    // the answer.
    buttons->addButton(run, QDialogButtonBox::ActionRole);
    buttons->addButton(apply, QDialogButtonBox::ApplyRole);
    // The standard Close button has the reject role, so it arrives through the box's rejected
    // signal connected below.
    describeControl(buttons->addButton(QDialogButtonBox::Close), "OptimiseClose", tr("Close"),
                    tr("Closes the optimiser"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(freeGrid);
    layout->addWidget(answer);
    // Only the plot has a stretch factor, so it takes the height gained when the dialog grows.
    layout->addWidget(search, 1);
    layout->addWidget(buttons);
    resize(480, 560);
}

bool OptimiseView::highest() const {
    return direction->currentIndex() == 1;
}

// The position in the constructor's `figures`, or -1 if that list was empty.
int OptimiseView::objectiveFigure() const {
    return objective->currentIndex();
}

// Returns all the rows, unused ones included, with the bounds as raw text: parsing them and
// treating an empty one as unbounded by the user is left to the caller.
std::array<OptimiseView::FreeRow, OptimiseView::kFreeRows> OptimiseView::freeRows() const {
    std::array<FreeRow, kFreeRows> rows{};
    for (int row = 0; row < kFreeRows; ++row)
        rows[row] = {freeInputs[row]->currentIndex() - 1, lows[row]->text(), highs[row]->text()};
    return rows;
}

// Each line comes back trimmed but otherwise unchecked, so a malformed limit reaches the caller as
// typed.
QStringList OptimiseView::limitLines() const {
    QStringList lines;
    for (const QString& line : limits->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// Replaces the text, the Apply state and the plot together, so that all three belong to the same
// run.
void OptimiseView::showAnswer(const QStringList& lines, bool applicable,
                              const QString& historyTitle, SearchCourse history) {
    answer->setText(lines.join(QLatin1Char('\n')));
    apply->setEnabled(applicable);
    search->setHistory(historyTitle, std::move(history));
}
