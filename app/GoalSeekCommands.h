#pragma once

#include <QObject>

class GoalSeekView;
class QAction;
class StudyWindow;

// Goal seek: the value of one input at which a figure of the design point of the study as last
// calculated reaches a target, found with a bracketing root finder over the range typed (by
// default the values the input's check accepts); Apply writes the value into the input as if
// typed. From a glyph beside the design-point figures and the "Result" page's context menu while
// results exist.
class GoalSeekCommands : public QObject {
    Q_OBJECT

public:
    GoalSeekCommands(StudyWindow& window, QObject* parent);

    void updateCommands();
    // Made on first use.
    GoalSeekView* view() const { return goalSeek; }

private:
    void open();
    void seek();
    void apply();

    StudyWindow& window;
    QAction* openAction = nullptr;
    GoalSeekView* goalSeek = nullptr;
    // The input and value of the last solution found; empty key while none.
    QString solvedKey;
    double solvedValue = 0;
};
