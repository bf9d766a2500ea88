#include "inputs/WhatIfPanel.h"

#include "engine/NumberText.h"
#include "widgets/LocaleText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Where the list keeps an input's name beside its key.
constexpr int kNameRole = Qt::UserRole + 1;

// Uses the same decimal separator as numberOf(), because rangeEdited() reads both ends back from
// their texts, including the end the user left alone.
QString numberText(double value) {
    return QString::fromStdString(formatRoundTrip(value, decimalSeparator()));
}

// Spaces around the number are dropped first; text that is no number gives an empty result, which
// rangeEdited() takes as a reason to restore the old ends.
std::optional<double> numberOf(const QString& text) {
    return tryParseFloatText(text.trimmed().toStdString(), decimalSeparator());
}

QLineEdit* rangeEnd(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* end = new QLineEdit(parent);
    end->setObjectName(QLatin1String(name));
    end->setAccessibleName(accessibleName);
    end->setToolTip(accessibleName +
                    QObject::tr(" the slider sweeps; type another and press Enter"));
    end->setMaximumWidth(90);
    return end;
}

} // namespace

WhatIfPanel::WhatIfPanel(QWidget* parent, const QList<Input>& choices, ValueReader read,
                         BoundsReader accepted)
    : QWidget(parent, Qt::Tool), readValue(std::move(read)), readBounds(std::move(accepted)),
      inputs(new QComboBox(this)), lowEnd(rangeEnd(this, "whatIfLow", tr("Low end of the range"))),
      highEnd(rangeEnd(this, "whatIfHigh", tr("High end of the range"))),
      positions(new QSlider(Qt::Horizontal, this)), shownValue(new QLabel(this)),
      faultLine(new QLabel(this)) {
    setObjectName(QStringLiteral("WhatIfPanel"));
    setWindowTitle(tr("What if"));
    inputs->setObjectName(QStringLiteral("whatIfInput"));
    inputs->setAccessibleName(tr("Input"));
    inputs->setToolTip(tr("The input the slider changes: a constant, the flight condition or a "
                          "station value"));
    // Narrow enough to open over the inputs; the list that drops down shows each caption whole.
    inputs->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    inputs->setMinimumContentsLength(16);
    for (const Input& choice : choices) {
        inputs->addItem(choice.caption, choice.key);
        // The item's default data role already holds the key, which input() and findData() rely
        // on, so the name goes under a role of its own. The item just added is the one at count()
        // - 1.
        inputs->setItemData(inputs->count() - 1, choice.name, kNameRole);
    }
    inputs->view()->setMinimumWidth(inputs->view()->sizeHintForColumn(0));
    positions->setObjectName(QStringLiteral("whatIfSlider"));
    positions->setAccessibleName(tr("Value"));
    positions->setRange(0, kWhatIfPositions);
    // Page keys and clicks beside the handle move it by about a twentieth of its travel.
    positions->setPageStep(kWhatIfPositions / 20);
    positions->setToolTip(tr("Drag to recalculate and redraw as you go; release to keep the "
                             "value, Escape while dragging to go back"));
    shownValue->setObjectName(QStringLiteral("whatIfValue"));
    faultLine->setObjectName(QStringLiteral("whatIfFault"));
    faultLine->setWordWrap(true);
    faultLine->setStyleSheet(QStringLiteral("color: #b00020"));

    auto* ends = new QHBoxLayout;
    ends->addWidget(lowEnd);
    ends->addWidget(positions, 1);
    ends->addWidget(highEnd);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Input"), inputs);
    layout->addLayout(form);
    layout->addLayout(ends);
    layout->addWidget(shownValue);
    layout->addWidget(faultLine);
    resize(480, sizeHint().height());

    // activated() is sent for the user's choices only, not for setCurrentIndex(), so the index set
    // inside pickInput() does not call it again.
    connect(inputs, &QComboBox::activated, this,
            [this] { pickInput(inputs->currentData().toString()); });
    connect(positions, &QSlider::valueChanged, this, &WhatIfPanel::positionChanged);
    connect(positions, &QSlider::sliderPressed, this, [this] {
        dragCancelled = false;
        // Taken at the press, before the handle moves, so that Escape has the value from before
        // the drag to go back to.
        valueBefore = value();
    });
    connect(positions, &QSlider::sliderReleased, this, &WhatIfPanel::released);
    for (QLineEdit* end : {lowEnd, highEnd})
        connect(end, &QLineEdit::editingFinished, this, &WhatIfPanel::rangeEdited);
    // Comes last because it calls both readers and writes into the widgets built above; the
    // readers must therefore work while the panel is being constructed. With no choices nothing is
    // read and the range stays 0 to 1.
    if (!choices.isEmpty())
        pickInput(choices.first().key);
}

QString WhatIfPanel::input() const {
    return inputs->currentData().toString();
}

void WhatIfPanel::pickInput(const QString& key) {
    inputs->setCurrentIndex(inputs->findData(key));
    const double current = readValue(key).value_or(0);
    valueBefore = current;
    showFault({});
    // A value beyond what the input accepts keeps the plain range: its check tells on release.
    setRange(heldWithinAccepted(rangeAround(current)).value_or(rangeAround(current)));
    const QSignalBlocker quiet(positions);
    positions->setValue(positionOf(sweep, current));
    showValue(current);
}

// The input may have been typed, applied or checked since the panel last read it; a range the
// input no longer accepts whole (the altitude's in the other unit system) is made anew.
void WhatIfPanel::readInputAgain() {
    const std::optional<double> current = readValue(input());
    const std::optional<WhatIfRange> held = heldWithinAccepted(sweep);
    const bool rangeHolds = current && held && held->low == sweep.low && held->high == sweep.high &&
                            *current >= sweep.low && *current <= sweep.high;
    if (!rangeHolds) {
        pickInput(input());
        return;
    }
    if (*current == shown)
        return;
    valueBefore = *current;
    showFault({});
    const QSignalBlocker quiet(positions);
    positions->setValue(positionOf(sweep, *current));
    showValue(*current);
}

void WhatIfPanel::setRange(const WhatIfRange& range) {
    sweep = range;
    lowEnd->setText(numberText(range.low));
    highEnd->setText(numberText(range.high));
    showValue(shown);
}

std::optional<WhatIfRange> WhatIfPanel::heldWithinAccepted(const WhatIfRange& range) const {
    // An input without known bounds leaves the range as it is; with bounds the result can be
    // empty, and the callers each have a fallback for that.
    const std::optional<AcceptedValues> accepted = readBounds(input());
    return accepted ? heldWithin(range, *accepted) : range;
}

// An end typed beyond what the input accepts is held at the bound; one that is no number, or
// that leaves no range, goes back to what it was. The slider keeps its value where the new range
// holds it.
void WhatIfPanel::rangeEdited() {
    const std::optional<double> low = numberOf(lowEnd->text());
    const std::optional<double> high = numberOf(highEnd->text());
    const std::optional<WhatIfRange> typed =
        low && high && *high > *low ? heldWithinAccepted({*low, *high}) : std::nullopt;
    if (!typed) {
        setRange(sweep);
        return;
    }
    setRange(*typed);
    const QSignalBlocker quiet(positions);
    positions->setValue(positionOf(sweep, shown));
}

void WhatIfPanel::showValue(double value) {
    shown = value;
    shownValue->setText(inputs->currentData(kNameRole).toString() + QStringLiteral(" = ") +
                        numberText(value));
}

// An empty message hides the line, so it takes no room in the layout while there is no fault.
void WhatIfPanel::showFault(const QString& message) {
    faultLine->setText(message);
    faultLine->setVisible(!message.isEmpty());
}

QString WhatIfPanel::fault() const {
    return faultLine->text();
}

void WhatIfPanel::positionChanged() {
    // What the mouse does after Escape until it lets go is no longer a drag.
    if (dragCancelled)
        return;
    showValue(valueAtPosition(sweep, positions->value()));
    if (!positions->isSliderDown()) {
        // A step from the keyboard or a click beside the handle is a finished change.
        reportPending = false;
        valueBefore = value();
        emit committed(input(), value());
        return;
    }
    if (reportPending)
        return;
    reportPending = true;
    QTimer::singleShot(0, this, &WhatIfPanel::reportLatest);
}

void WhatIfPanel::reportLatest() {
    // A release or Escape may have come since the timer was started; without this check a late
    // preview() would follow committed() or cancelled().
    if (!reportPending || dragCancelled)
        return;
    reportPending = false;
    emit preview(input(), value());
}

void WhatIfPanel::released() {
    reportPending = false;
    if (dragCancelled) {
        // The cancelled drag ends here: the slider stands at the value before it again, and
        // takes the keyboard and clicks as a finished change once more.
        dragCancelled = false;
        const QSignalBlocker quiet(positions);
        positions->setValue(positionOf(sweep, valueBefore));
        return;
    }
    valueBefore = value();
    emit committed(input(), value());
}

void WhatIfPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (positions->isSliderDown() && !dragCancelled) {
        dragCancelled = true;
        reportPending = false;
        {
            const QSignalBlocker quiet(positions);
            positions->setValue(positionOf(sweep, valueBefore));
        }
        showValue(valueBefore);
        emit cancelled(input(), valueBefore);
        return;
    }
    hide();
}
