#pragma once

#include "engine/EngineStations.h"
#include "engine/StationChecks.h"

#include <QDialog>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// The uncertainties set for station values (io/Uncertainties.h) by station key ("lpt25"): the
// half-width of the 95 % interval, in psia or °F as the values. A station not here has its
// default, which follows its value.
using StationUncertainties = std::map<std::string, double, std::less<>>;

// What OK took.
struct EditedEngine {
    EngineData engine;
    StationUncertainties uncertainties;
};

// Edits an engine: its name, its station values and their uncertainties, in the units the
// station captions give them (psia and °F in either unit system). OK takes only data the model
// can calculate: a refusal is shown in the message line and keeps the dialog open; odd but
// calculable data are taken at the second OK, once their warnings have been shown. Ctrl+V takes
// station values and uncertainties copied from a spreadsheet, also while a cell is being edited,
// Ctrl+C copies the station table. Data changed from the measured engine's are offered under
// another name than its.
class EngineDataDialog : public QDialog {
    Q_OBJECT

public:
    explicit EngineDataDialog(QWidget* parent = nullptr);

    // Shows the engine for editing; engine() gives it until OK takes the data shown.
    void setEngine(const EngineData& engine);
    // Shows these uncertainties set, and every other station's default, for editing;
    // uncertainties() gives them until OK takes those shown. A key of another input (a
    // constant's) is not the dialog's: it is given back as it is.
    void setUncertainties(const StationUncertainties& uncertainties);
    // What OK checks the station values with.
    void setConstants(const ComponentConstants& constants);

    // The engine given, or the one OK took.
    EngineData engine() const { return taken; }
    // The uncertainties given, or those set when OK took the data: never a default.
    StationUncertainties uncertainties() const { return takenUncertainties; }
    // The message line: a refusal, warnings, or what was wrong with a paste; empty when none.
    QString message() const;

    // Edits `current` and the uncertainties set for it in a modal dialog; what OK took, or none
    // when the user cancelled.
    static std::optional<EditedEngine> edit(QWidget* parent, const EngineData& current,
                                            const StationUncertainties& uncertainties,
                                            const ComponentConstants& constants);

    void accept() override;

private:
    void showStationValues(const StationValues& values);
    void showUncertainties(const StationUncertainties& set);
    void showUncertainty(std::size_t row);
    void stationCellChanged(const QTableWidgetItem* cell);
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
    StationUncertainties takenUncertainties;
    // Whether a station's uncertainty cell holds one set, not its default.
    std::array<bool, kStations.size()> uncertaintySet{};
    ComponentConstants constants;
    std::vector<std::string> warningsShown; // the warnings the message line shows
};
