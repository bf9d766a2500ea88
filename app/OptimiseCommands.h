#pragma once

#include <QObject>
#include <QString>

#include <vector>

class OptimiseView;
struct OptimumResult;
class QAction;
class StudyWindow;

// The optimum within limits: one to three free inputs of the study as last calculated that make a
// figure of its design point lowest or highest while every limit holds, found by a
// derivative-free search with constraints from several starts; Apply writes the free inputs'
// values as if typed. From a glyph beside the design-point figures and the "Result" page's context
// menu while results exist.
class OptimiseCommands : public QObject {
    Q_OBJECT

public:
    OptimiseCommands(StudyWindow& window, QObject* parent);

    void updateCommands();
    // Made on first use.
    OptimiseView* view() const { return optimiseView; }

signals:
    // A search ran over the study as calculated, with its limits.
    void optimumFound(const OptimumResult& result);

private:
    void open();
    void optimise();
    void apply();

    StudyWindow& window;
    QAction* openAction = nullptr;
    OptimiseView* optimiseView = nullptr;
    // The free inputs and their values at the last optimum found.
    std::vector<QString> solvedKeys;
    std::vector<double> solvedValues;
};
