#pragma once

#include "engine/EngineStations.h"
#include "engine/StationChecks.h"

#include <QDialog>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

// Edits an engine: its name and its station values, in the units the station captions give them
// (psia and °F in either unit system). OK takes only data the model can calculate: a refusal is
// shown in the message line and keeps the dialog open; odd but calculable data are taken at the
// second OK, once their warnings have been shown. Ctrl+V takes station values copied from a
// spreadsheet, also while a cell is being edited, Ctrl+C copies the station table. Data changed
// from the measured engine's are offered under another name than its.
class EngineDataDialog : public QDialog {
    Q_OBJECT

public:
    explicit EngineDataDialog(QWidget* parent = nullptr);

    // Shows the engine for editing; engine() gives it until OK takes the data shown.
    void setEngine(const EngineData& engine);
    // What OK checks the station values with.
    void setConstants(const ComponentConstants& constants);

    // The engine given, or the one OK took.
    EngineData engine() const { return taken; }
    // The message line: a refusal, warnings, or what was wrong with a paste; empty when none.
    QString message() const;

    // Edits `current` in a modal dialog; the engine OK took, or none when the user cancelled.
    static std::optional<EngineData> edit(QWidget* parent, const EngineData& current,
                                          const ComponentConstants& constants);

    void accept() override;

private:
    void showStationValues(const StationValues& values);
    void proposeName();
    void restoreMeasuredEngine();
    void copyStations() const;
    void pasteStations();
    void showMessage(const QString& text);
    std::map<std::string, std::string, std::less<>> stationTexts() const;

    QLineEdit* nameEdit;
    QTableWidget* stations;
    QLabel* messageLine;
    EngineData taken;
    ComponentConstants constants;
    std::vector<std::string> warningsShown; // the warnings the message line shows
};
