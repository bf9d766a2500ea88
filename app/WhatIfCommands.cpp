#include "app/WhatIfCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "engine/AnalysisState.h"
#include "engine/InputCatalogue.h"
#include "engine/NumberText.h"
#include "inputs/WhatIfPanel.h"
#include "present/Drawing.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "study/NumberInputs.h"
#include "study/ReferenceStudy.h"
#include "study/WhatIfRange.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"
#include "widgets/ToolPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

QString valueText(double value) {
    return QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
}

// Every number input the input stage of Calculate reads: not the ranges, which shape the study
// rather than the engine or its flight.
QList<WhatIfPanel::Input> whatIfInputs() {
    QList<WhatIfPanel::Input> inputs;
    for (const NumberInput& input : numberInputs()) {
        const CalculateRead read = studyKey(input.key).read;
        if (read != CalculateRead::Stations && read != CalculateRead::Constants)
            continue;
        const QString key = qtText(input.key);
        inputs.push_back({key, QString::fromStdString(captionedKey(input.key)),
                          key + QStringLiteral(": ") + QString::fromStdString(input.meaning)});
    }
    return inputs;
}

} // namespace

WhatIfCommands::WhatIfCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    openAction = windowAction(window.widget(), "WhatIf",
                              tr("What if...: drag any input's value and watch the study follow"),
                              QKeySequence(), ":/assets/what-if.svg");
    connect(openAction, &QAction::triggered, this, [this] { runHandler([this] { open(); }); });
    // Beside the glyphs of the upper chart and of the surface.
    makeActionButton(window.lineCharts().first(), "WhatIfButton", openAction, {80, 8})
        ->setAccessibleName(tr("What if"));
    makeActionButton(window.surface(), "WhatIfSurfaceButton", openAction, {104, 4})
        ->setAccessibleName(tr("What if"));
}

void WhatIfCommands::open() {
    if (!whatIf) {
        whatIf = new WhatIfPanel(
            window.widget(), whatIfInputs(),
            [this](const QString& key) {
                return tryParseFloatText(window.inputText(key).toStdString(), decimalSeparator());
            },
            [this](const QString& key) {
                return acceptedValues(key.toStdString(), window.metricUnits());
            });
        connect(whatIf, &WhatIfPanel::preview, this, &WhatIfCommands::preview);
        connect(whatIf, &WhatIfPanel::committed, this, &WhatIfCommands::commit);
        connect(whatIf, &WhatIfPanel::cancelled, this,
                [this](const QString& key, double) { cancel(key); });
        // Beside the window where the screen has room, else over the inputs: never over the
        // charts, whose pictures follow the slider.
        placeToolWindow(*whatIf, *window.widget(), window.drawingAreas(), *window.mainPages());
    } else {
        whatIf->readInputAgain();
    }
    whatIf->show();
    whatIf->raise();
    whatIf->activateWindow();
}

// Calculate and Draw as the user clicks them, a drawing on show cleared in between.
void WhatIfCommands::calculateAndDraw() {
    window.calculate();
    if (window.drawn())
        window.clearCharts();
    window.draw();
}

// Calculate, then the line charts on show take the new points in place: during a drag the
// curves stay the same family (the ranges are no what-if inputs) and the reference stays the
// study before the drag, so this shows what Clear Charts and Draw would, without making every
// curve again. False when the charts are not so (another page, the surface, other curves).
bool WhatIfCommands::calculateAndRedrawInPlace() {
    const QString mode = window.inputText(qtText(kModeKey));
    // Checked before calculating, so that a step that is drawn afresh calculates once.
    if (mode == QLatin1String("Both") || !window.drawn() ||
        window.drawingPage() != NotebookPage::Default)
        return false;
    window.calculate();
    const bool metric = window.metricUnits();
    const QList<LineChart*> charts = window.lineCharts();
    const QList<QComboBox*> quantities = window.quantityBoxes();
    const bool redrawn = redrawChart(*charts[0], quantities[0]->currentText(), ChartPosition::Upper,
                                     mode, metric, window.results()) &&
                         redrawChart(*charts[1], quantities[1]->currentText(), ChartPosition::Lower,
                                     mode, metric, window.results());
    if (redrawn)
        window.setCommands({.calculate = false, .clearCharts = true, .draw = false});
    return redrawn;
}

void WhatIfCommands::preview(const QString& key, double value) {
    const bool laterStep = drag.has_value();
    if (!laterStep) {
        const StudyWindow::CommandStates commands = window.commands();
        drag = Drag{.calculated = *commands.showResult,
                    .drawn = *commands.clearCharts,
                    .calculateOffered = *commands.calculate,
                    .drawOffered = *commands.draw,
                    .text = window.inputText(key),
                    .lastGood = {}};
        // The study before the drag beneath the live one, when its results are the inputs'.
        if (drag->calculated)
            beforeDrag = std::make_shared<const ReferenceStudy>(
                tr("Before the drag").toStdString(), window.calculatedInputs(), decimalSeparator(),
                window.results());
    }
    ++calculationCount;
    window.writeInput(key, valueText(value), true);
    try {
        if (!laterStep || !calculateAndRedrawInPlace())
            calculateAndDraw();
        whatIf->showFault({});
        drag->lastGood = window.inputText(key);
    } catch (const std::exception& fault) {
        whatIf->showFault(tr("At %1 = %2: %3")
                              .arg(QString::fromStdString(captionedKey(key.toStdString())),
                                   window.inputText(key), QString::fromUtf8(fault.what())));
        // The record goes back to the values the picture on show was drawn with.
        if (!drag->lastGood.isEmpty()) {
            window.writeInput(key, drag->lastGood, true);
            window.calculate();
            window.setCommands({.calculate = false, .clearCharts = true, .draw = false});
        }
    }
    emit dragShown();
}

// The value kept: written into its input as if typed, its exit check run, then Calculate and
// Draw, the user's own references back in place. Should the check replace the value (the
// altitude's bounds change with the unit system), the panel turns to the value kept.
void WhatIfCommands::commit(const QString& key, double value) {
    beforeDrag.reset();
    drag.reset();
    window.writeInput(key, valueText(value), false);
    window.checkInput(key);
    if (tryParseFloatText(window.inputText(key).toStdString(), decimalSeparator()) != value)
        whatIf->pickInput(key);
    ++calculationCount;
    calculateAndDraw();
    whatIf->showFault({});
    emit dragShown();
}

// Escape during a drag: the value, the references and the picture as they were before it.
void WhatIfCommands::cancel(const QString& key) {
    if (!drag)
        return;
    const Drag before = *std::exchange(drag, std::nullopt);
    beforeDrag.reset();
    window.writeInput(key, before.text, true);
    whatIf->showFault({});
    if (window.drawn())
        window.clearCharts();
    if (before.drawn) {
        calculateAndDraw();
    } else if (before.calculated) {
        window.calculate();
    }
    window.setCommands({.calculate = before.calculateOffered,
                        .showResult = before.calculated,
                        .clearCharts = before.drawn,
                        .draw = before.drawOffered});
    emit dragShown();
}
