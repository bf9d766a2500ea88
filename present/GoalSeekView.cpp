/*
 * Collects the choices and texts of a goal seek and shows the outcome, without solving or checking
 * anything itself. The Seek and Apply buttons only emit signals; the receiver reads the inputs
 * through the getters and reports back through showAnswer, which also decides whether Apply can be
 * pressed.
 */
#include "present/GoalSeekView.h"

#include "widgets/ControlDescription.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GoalSeekView::GoalSeekView(QWidget* parent, const QStringList& figures, const QStringList& inputs,
                           int defaultInput)
    : QDialog(parent), figureChoice(new QComboBox(this)), target(new QLineEdit(this)),
      inputChoice(new QComboBox(this)), low(new QLineEdit(this)), high(new QLineEdit(this)),
      seek(new QPushButton(tr("&Seek"), this)), answer(new QLabel(this)),
      apply(new QPushButton(tr("&Apply"), this)) {
    setObjectName(QStringLiteral("GoalSeekView"));
    setWindowTitle(tr("Goal seek"));
    describeControl(figureChoice, "GoalSeekFigure", tr("Figure"),
                    tr("The figure of the design point that is to reach the target"));
    figureChoice->addItems(figures);
    // Must follow addItems: the box is not editable, so a text missing from its list changes
    // nothing and the first figure stays chosen.
    figureChoice->setCurrentText(QStringLiteral("F/mo"));
    describeControl(target, "GoalSeekTarget", tr("Target"),
                    tr("The value the figure is to reach, in its unit"));
    describeControl(inputChoice, "GoalSeekInput", tr("Vary"),
                    tr("The input varied, within the values its check accepts"));
    inputChoice->addItems(inputs);
    inputChoice->setCurrentIndex(defaultInput);
    describeControl(low, "GoalSeekLow", tr("Vary from"),
                    tr("The low end of the input's range; empty: the values its check accepts"));
    describeControl(high, "GoalSeekHigh", tr("Vary to"),
                    tr("The high end of the input's range; empty: the values its check accepts"));
    // A placeholder is not part of the field's text, so an end left alone still reads as empty.
    for (QLineEdit* end : {low, high})
        end->setPlaceholderText(tr("as checked"));
    describeControl(seek, "GoalSeekRun", tr("Seek"),
                    tr("Finds the input's value at which the figure reaches the target"));
    // Enter in one of the fields presses Seek; the dialog stays open, as the click only emits a
    // signal.
    seek->setDefault(true);
    describeControl(answer, "GoalSeekAnswer", tr("Answer"), tr("What the solver found"));
    answer->setWordWrap(true);
    answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answer->setMinimumHeight(80);
    answer->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    describeControl(apply, "GoalSeekApply", tr("Apply"),
                    tr("Writes the value found into the input, as if typed"));
    // There is nothing to apply until showAnswer says so.
    apply->setEnabled(false);
    connect(seek, &QPushButton::clicked, this, &GoalSeekView::seekRequested);
    connect(apply, &QPushButton::clicked, this, &GoalSeekView::applyRequested);

    auto* form = new QFormLayout;
    form->addRow(tr("&Figure:"), figureChoice);
    form->addRow(tr("&Target:"), target);
    form->addRow(tr("&Vary:"), inputChoice);
    auto* range = new QHBoxLayout;
    range->addWidget(low, 1);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(high, 1);
    // The row's field is a layout, for which the form sets no buddy, so the label is made by hand
    // and its shortcut leads to the low end.
    auto* rangeLabel = new QLabel(tr("F&rom:"), this);
    rangeLabel->setBuddy(low);
    form->addRow(rangeLabel, range);
    auto* buttons = new QDialogButtonBox(this);
    // Neither of these two roles accepts or rejects the dialog, so it stays open for further
    // seeks; Close alone arrives at the rejected signal below.
    buttons->addButton(seek, QDialogButtonBox::ActionRole);
    buttons->addButton(apply, QDialogButtonBox::ApplyRole);
    describeControl(buttons->addButton(QDialogButtonBox::Close), "GoalSeekClose", tr("Close"),
                    tr("Closes goal seek"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Takes the spare height when the dialog grows.
    layout->addWidget(answer, 1);
    layout->addWidget(buttons);
    resize(420, 300);
}

// The position in the `figures` given to the constructor, or -1 if that list was empty; the order
// of the list is therefore part of the contract with the caller. The same holds for input() and
// `inputs`.
int GoalSeekView::figure() const {
    return figureChoice->currentIndex();
}

int GoalSeekView::input() const {
    return inputChoice->currentIndex();
}

// As typed, neither trimmed nor converted: reading the number is left to the caller.
QString GoalSeekView::targetText() const {
    return target->text();
}

QString GoalSeekView::lowText() const {
    return low->text();
}

QString GoalSeekView::highText() const {
    return high->text();
}

void GoalSeekView::showAnswer(const QStringList& lines, bool applicable) {
    answer->setText(lines.join(QLatin1Char('\n')));
    // Set on each answer, so a seek that fails after a successful one withdraws Apply.
    apply->setEnabled(applicable);
}
