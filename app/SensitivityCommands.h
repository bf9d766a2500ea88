#pragma once

#include "study/Study.h"

#include <QObject>

class QAction;
class SensitivityView;
class StudyWindow;

// The effects of small changes: for the study as last calculated, how much each input moves each
// figure of its design point, in a view of its own, opened from a glyph beside the design-point
// figures and from the "Result" page's context menu while results of the inputs shown exist.
class SensitivityCommands : public QObject {
    Q_OBJECT

public:
    SensitivityCommands(StudyWindow& window, QObject* parent);

    // Offered while Show Result is. A view on show follows each new Calculate.
    void updateCommands();
    // Made on first use.
    SensitivityView* view() const { return sensitivity; }

private:
    void open();
    // The view shows the study Calculate last ran on.
    void showCalculatedStudy();
    void saveCsv();

    StudyWindow& window;
    QAction* openAction = nullptr;
    SensitivityView* sensitivity = nullptr;
    // The inputs of the study the view shows.
    StudyTexts shownTexts;
    bool shownMetric = false;
};
