#pragma once

#include "analysis/FigureExpression.h"
#include "study/Study.h"

#include <QObject>

#include <optional>
#include <vector>

class CarpetChart;
class LimitsView;
class QAction;
class StudyWindow;
struct OptimumResult;

// Limits on the figures drawn where the study is drawn: on the carpet each limit on a grid
// figure is the line where the figure equals it, the breaking side hatched, with the best grid
// point that keeps every limit marked (and the optimum, when one was found for the study on
// show); on a line chart of a limited figure, a level line for each of its limits. Set in a small
// list from a glyph beside the carpet's, or by the optimiser.
class LimitsCommands : public QObject {
    Q_OBJECT

public:
    // `carpet`: the carpet plot the limits are drawn on.
    LimitsCommands(StudyWindow& window, CarpetChart* carpet, QObject* parent);

    const std::vector<FigureLimit>& limits() const { return set; }
    // The limits and optimum of an optimiser's run over the study as calculated.
    void takeOptimum(const OptimumResult& optimum);
    // Draws the limits on the carpet, while it is drawn, and on the line charts on show; Draw's
    // studyDrawn and the carpet's glyph call them after drawing.
    void drawOnCarpet();
    void drawOnCharts();
    // Made on first use.
    LimitsView* view() const { return limitsView; }

private:
    void open();
    QString take(const QStringList& lines, const QString& objectiveText);
    void saveLines();

    StudyWindow& window;
    CarpetChart* const carpet;
    QAction* openAction = nullptr;
    LimitsView* limitsView = nullptr;
    std::vector<FigureLimit> set;
    std::optional<FigureObjective> best;
    // The optimum on the carpet: its Mach number, bypass ratio, F/mo and S, for the study whose
    // inputs Calculate read.
    struct Optimum {
        StudyTexts texts;
        double machNumber, bypassRatio, specificThrust, consumption;
    };
    std::optional<Optimum> optimum;
};
