#pragma once

#include "engine/EngineStations.h"
#include "study/Study.h"

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class StudyWindow;

// The engine's station data, edited in a dialog: after OK the captions show the new values, the
// engine's name stands above them, and the results are withdrawn as after a change of a main
// input; Calculate reads the captions. The uncertainties of the measured values (those a study
// sets; the rest have their defaults) belong to the engine too.
class EngineDataCommands : public QObject {
    Q_OBJECT

public:
    EngineDataCommands(StudyWindow& window, QObject* parent);

    // The engine whose station values the captions show.
    EngineData shownEngine() const;
    QString engineName() const { return name; }
    // Shows the engine's name above its stations, as a study file names it.
    void showEngineName(const QString& engine);
    // The engine's name and the uncertainties of a study shown in the inputs.
    void showStudyEngine(const Study& study);
    // A command wrote the input of that key as if typed: where it is a station's caption
    // ("lpt13"), the engine's name follows the data as in the dialog (the measured engine's name
    // for its own data alone).
    void followStation(const QString& key);
    // The uncertainties the study sets, by input key (io/Uncertainties.h): those of the stations,
    // which the dialog edits, and of the constants, which a study file or a script may set.
    const std::map<std::string, double, std::less<>>& uncertainties() const { return set; }
    void setUncertainties(std::map<std::string, double, std::less<>> uncertainties);

signals:
    // The engine's name or its stations changed: they are part of the study.
    void engineShown();

private:
    void edit();

    StudyWindow& window;
    QAction* editAction = nullptr;
    QLabel* nameCaption = nullptr;
    QString name;
    std::map<std::string, double, std::less<>> set;
};
