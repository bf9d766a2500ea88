#pragma once

#include <QObject>
#include <QString>

#include <functional>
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
    // What the reference's commands lend a drag: the study drawn beneath is the study before
    // the drag for as long as it lasts, then the user's own again.
    struct ReferenceHold {
        std::function<void(std::shared_ptr<const ReferenceStudy>)> put;
        std::function<void()> showCaption;
    };
    WhatIfCommands(StudyWindow& window, ReferenceHold reference, QObject* parent);

    // Made on first use.
    WhatIfPanel* panel() const { return whatIf; }
    // The calculations the panel asked for: positions dropped while one ran are not among them.
    int calculations() const { return calculationCount; }

private:
    void open();
    void preview(const QString& key, double value);
    void commit(const QString& key, double value);
    void cancel(const QString& key);
    void calculateAndDraw();
    bool calculateAndRedrawInPlace();

    StudyWindow& window;
    const ReferenceHold reference;
    QAction* openAction = nullptr;
    WhatIfPanel* whatIf = nullptr;
    int calculationCount = 0;
    // What the window was before a drag, for Escape to go back to and release to restore the
    // reference of.
    struct Drag {
        std::shared_ptr<const ReferenceStudy> reference;
        bool calculated;
        bool drawn;
        bool calculateOffered;
        bool drawOffered;
        QString text;     // the input's text
        QString lastGood; // the text of the last value the model calculated
    };
    std::optional<Drag> drag;
};
