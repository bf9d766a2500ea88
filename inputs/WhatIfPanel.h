#pragma once

#include "study/WhatIfRange.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// "What if": a small tool window in which the user picks a number input and drags a slider
// across a range around its value (±20 % at first, within the values the input accepts; both
// ends editable, held within them too). It knows nothing of the window: it reads an input's value
// and the values it accepts through functions and reports what the user does.
//  - While the slider is dragged, preview() reports the latest position at most once per turn of
//    the event loop: positions the receiver cannot keep up with are dropped, never queued.
//  - Releasing the slider, or moving it with the keyboard, reports committed().
//  - Escape during a drag reports cancelled() with the value before the drag and puts the slider
//    back; the rest of that drag, up to the release, reports nothing. Escape otherwise closes
//    the panel.
// The value shown is the input's own until the slider moves: a position stands for a rounded
// value, which is written only once the slider takes it.
class WhatIfPanel : public QWidget {
    Q_OBJECT

public:
    struct Input {
        QString key;     // the control's name ("epn")
        QString name;    // how the value line names it: the window's caption and the key
        QString caption; // what the list shows
    };
    using ValueReader = std::function<std::optional<double>(const QString& key)>;
    using BoundsReader = std::function<std::optional<AcceptedValues>(const QString& key)>;

    WhatIfPanel(QWidget* parent, const QList<Input>& inputs, ValueReader read,
                BoundsReader accepted);

    // Picks an input by key and sets the slider around its value, within what it accepts.
    void pickInput(const QString& key);
    // Reads the input's value again, as the panel is shown anew: the range stays where it holds
    // the value, else the input is picked afresh.
    void readInputAgain();
    QString input() const;
    WhatIfRange range() const { return sweep; }
    void setRange(const WhatIfRange& range);
    // The input's value as the panel last read or wrote it.
    double value() const { return shown; }
    QSlider* slider() const { return positions; }

    // The model's fault at the value shown, or none.
    void showFault(const QString& message);
    QString fault() const;

signals:
    void preview(const QString& key, double value);
    void committed(const QString& key, double value);
    void cancelled(const QString& key, double valueBefore);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void positionChanged();
    void reportLatest();
    void released();
    void rangeEdited();
    std::optional<WhatIfRange> heldWithinAccepted(const WhatIfRange& range) const;
    void showValue(double value);

    ValueReader readValue;
    BoundsReader readBounds;
    QComboBox* inputs;
    QLineEdit* lowEnd;
    QLineEdit* highEnd;
    QSlider* positions;
    QLabel* shownValue;
    QLabel* faultLine;
    WhatIfRange sweep{0, 1};
    double shown = 0;
    double valueBefore = 0;
    bool reportPending = false;
    bool dragCancelled = false;
};
