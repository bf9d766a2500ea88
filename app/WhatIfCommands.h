#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class ReferenceStudy;
class StudyWindow;
class WhatIfPanel;

// What if: an input dragged across a range recalculates and redraws the study as the slider
// moves, the study as it was before the drag drawn as the reference; releasing keeps the value
// as Calculate and Draw would with it typed in, and Escape during a drag goes back to the study
// before it.
class WhatIfCommands : public QObject {
    Q_OBJECT

public:
    WhatIfCommands(StudyWindow& window, QObject* parent);

    // Made on first use.
    WhatIfPanel* panel() const { return whatIf; }
    // The calculations the panel asked for: positions dropped while one ran are not among them.
    int calculations() const { return calculationCount; }
    // The study as it was before the drag, while one lasts and the study was calculated then:
    // the window draws it beneath the live study in place of the user's references. Null
    // otherwise.
    std::shared_ptr<const ReferenceStudy> studyBeforeDrag() const { return beforeDrag; }

signals:
    // A step of a drag, the value kept or the study before the drag is on screen: the study
    // drawn beneath it, and what it differs in, follow.
    void dragShown();

private:
    void open();
    void preview(const QString& key, double value);
    void commit(const QString& key, double value);
    void cancel(const QString& key);
    void calculateAndDraw();
    bool calculateAndRedrawInPlace();

    StudyWindow& window;
    QAction* openAction = nullptr;
    WhatIfPanel* whatIf = nullptr;
    int calculationCount = 0;
    std::shared_ptr<const ReferenceStudy> beforeDrag;
    // What the window was before a drag, for Escape to go back to.
    struct Drag {
        bool calculated;
        bool drawn;
        bool calculateOffered;
        bool drawOffered;
        QString text;     // the input's text
        QString lastGood; // the text of the last value the model calculated
    };
    std::optional<Drag> drag;
};
