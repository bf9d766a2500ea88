#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "inputs/WhatIfPanel.h"
#include "io/NumberInputs.h"
#include "io/WhatIfRange.h"
#include "present/Drawing.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "widgets/LocaleText.h"
#include "widgets/ToolPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTime>
#include <QToolButton>

// What if: an input dragged across a range recalculates and redraws the study as the slider
// moves, the study as it was before the drag drawn as the reference; releasing keeps the value
// as Calculate and Draw would with it typed in.

namespace {

// Beside the window where the screen has room, else over the inputs: never over the charts, whose
// pictures follow the slider.
void placeWhatIfPanel(WhatIfPanel& panel, const TForm1& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // The panel's frame is unknown until it is shown: taken to be as deep as the window's.
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    const QRect inputs(window.PageControl1->mapToGlobal(QPoint(0, 0)), window.PageControl1->size());
    QList<QRect> charts;
    for (const QWidget* chart :
         {static_cast<const QWidget*>(window.Chart1), static_cast<const QWidget*>(window.Chart2),
          static_cast<const QWidget*>(window.Plot3D1)})
        charts.push_back(QRect(chart->mapToGlobal(QPoint(0, 0)), chart->size()));
    const QRect place = placeClearOf(panel.size().grownBy(margins),
                                     window.screen()->availableGeometry(), frame, charts, inputs);
    panel.setGeometry(place.marginsRemoved(margins));
}

// Calculate, then the line charts on show take the new points in place: during a drag the
// curves stay the same family (the ranges are no what-if inputs) and the reference stays the
// study before the drag, so this shows what Clear Charts and Draw would, without making every
// curve again. False when the charts are not so (another page, the surface, other curves).
bool calculateAndRedrawInPlace(TForm1& window) {
    const QString mode = window.cmbCond->currentText();
    // Checked before calculating, so that a step that is drawn afresh calculates once.
    if (mode == QLatin1String("Both") || !window.Button3->isEnabled() ||
        window.Notebook1->currentIndex() != int(NotebookPage::Default))
        return false;
    window.Button1Click();
    const bool metric = window.units->isChecked();
    const bool redrawn = redrawChart(*window.Chart1, window.chart1y->currentText(),
                                     ChartPosition::Upper, mode, metric, window.state()) &&
                         redrawChart(*window.Chart2, window.chart2y->currentText(),
                                     ChartPosition::Lower, mode, metric, window.state());
    if (redrawn)
        window.setCommands({.calculate = false, .clearCharts = true, .draw = false});
    return redrawn;
}

} // namespace

void TForm1::buildWhatIfCommands() {
    WhatIf = windowAction(this, "WhatIf",
                          tr("What if...: drag any input's value and watch the study follow"),
                          QKeySequence(), ":/assets/what-if.svg");
    // Beside the glyphs of the upper chart and of the surface.
    makeActionButton(Chart1, "WhatIfButton", WhatIf, {80, 8})->setAccessibleName(tr("What if"));
    makeActionButton(Plot3D1, "WhatIfSurfaceButton", WhatIf, {104, 4})
        ->setAccessibleName(tr("What if"));
}

// Every number input but the ranges, which shape the study rather than the engine or its flight.
QList<WhatIfPanel::Input> TForm1::whatIfInputs() const {
    QList<WhatIfPanel::Input> inputs;
    for (const NumberInput& input : numberInputs()) {
        const QString key = QString::fromUtf8(input.key.data(), qsizetype(input.key.size()));
        if (inputControls.contains(key) && !key.startsWith(QLatin1String("eloop")))
            inputs.push_back({key, QString::fromStdString(captionedKey(input.key)),
                              key + QStringLiteral(": ") + QString::fromStdString(input.meaning)});
    }
    return inputs;
}

void TForm1::WhatIfClick() {
    if (!whatIf) {
        whatIf = new WhatIfPanel(
            this, whatIfInputs(),
            [this](const QString& key) {
                return tryParseFloatText(inputText(key).toStdString(), decimalSeparator());
            },
            [this](const QString& key) {
                return acceptedValues(key.toStdString(), units->isChecked());
            });
        connect(whatIf, &WhatIfPanel::preview, this, &TForm1::whatIfPreview);
        connect(whatIf, &WhatIfPanel::committed, this, &TForm1::whatIfCommitted);
        connect(whatIf, &WhatIfPanel::cancelled, this, &TForm1::whatIfCancelled);
        placeWhatIfPanel(*whatIf, *this);
    }
    whatIf->show();
    whatIf->raise();
    whatIf->activateWindow();
}

QString TForm1::valueText(double value) {
    return QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
}

// A text written into an input. While dragging, the input's own reaction to a change
// (withdrawing the results) is held back: the picture of the last good value stays until the new
// one is drawn.
void TForm1::writeInput(const QString& key, const QString& text, bool quietly) {
    QWidget* control = inputControls.value(key);
    const QSignalBlocker quiet(quietly ? control : nullptr);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* caption = qobject_cast<QLabel*>(control))
        caption->setText(text);
}

// Calculate and Draw as the user clicks them, a drawing on show cleared in between.
void TForm1::calculateAndDraw() {
    Button1Click();
    if (Button3->isEnabled())
        Button3Click();
    Button4Click();
}

void TForm1::whatIfPreview(const QString& key, double value) {
    const bool laterStep = whatIfDrag.has_value();
    if (!laterStep) {
        whatIfDrag = WhatIfDrag{reference,
                                Button2->isEnabled(),
                                Button3->isEnabled(),
                                Button1->isEnabled(),
                                Button4->isEnabled(),
                                inputText(key),
                                {}};
        // The study before the drag beneath the live one, when its results are the inputs'.
        if (Button2->isEnabled())
            reference = std::make_shared<const ReferenceStudy>(
                tr("Before the drag").toStdString(), calculatedTexts, decimalSeparator(), state());
    }
    ++whatIfCalculations;
    writeInput(key, valueText(value), true);
    try {
        if (!laterStep || !calculateAndRedrawInPlace(*this))
            calculateAndDraw();
        whatIf->showFault({});
        whatIfDrag->lastGood = inputText(key);
    } catch (const std::exception& fault) {
        whatIf->showFault(tr("At %1 = %2: %3")
                              .arg(QString::fromStdString(captionedKey(key.toStdString())),
                                   inputText(key), QString::fromUtf8(fault.what())));
        // The record goes back to the values the picture on show was drawn with.
        if (!whatIfDrag->lastGood.isEmpty()) {
            writeInput(key, whatIfDrag->lastGood, true);
            Button1Click();
            setCommands({.calculate = false, .clearCharts = true, .draw = false});
        }
    }
    showReferenceCaption();
}

// The value kept: written into its input as if typed, its exit check run, then Calculate and
// Draw, the user's own reference back in place. Should the check replace the value (the
// altitude's bounds change with the unit system), the panel turns to the value kept.
void TForm1::whatIfCommitted(const QString& key, double value) {
    if (whatIfDrag) {
        reference = whatIfDrag->reference;
        whatIfDrag.reset();
    }
    writeInput(key, valueText(value), false);
    if (auto check = exitHandlers.value(inputControls.value(key)))
        (this->*check)();
    if (tryParseFloatText(inputText(key).toStdString(), decimalSeparator()) != value)
        whatIf->pickInput(key);
    ++whatIfCalculations;
    calculateAndDraw();
    whatIf->showFault({});
    showReferenceCaption();
}

// Escape during a drag: the value, the reference and the picture as they were before it.
void TForm1::whatIfCancelled(const QString& key, double) {
    if (!whatIfDrag)
        return;
    const WhatIfDrag before = *std::exchange(whatIfDrag, std::nullopt);
    reference = before.reference;
    writeInput(key, before.text, true);
    whatIf->showFault({});
    if (Button3->isEnabled())
        Button3Click();
    if (before.drawn) {
        calculateAndDraw();
    } else if (before.calculated) {
        Button1Click();
    }
    setCommands({.calculate = before.calculateOffered,
                 .showResult = before.calculated,
                 .clearCharts = before.drawn,
                 .draw = before.drawOffered});
    showReferenceCaption();
}
