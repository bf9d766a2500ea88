#pragma once

#include <QHash>
#include <QString>

class QLabel;
class QWidget;

// The controls that show the unit system: the unit captions, and the inputs' controls by key,
// among them the edits of the inputs whose unit differs between British and metric units.
struct UnitControls {
    QLabel* altitudeUnit;
    QLabel* cpcUnit;
    QLabel* cptUnit;
    QLabel* hprUnit;
    QLabel* speedOfSoundUnit;
    QLabel* flightSpeedUnit;
    QHash<QString, QWidget*> inputs;
};

// Writes the unit captions of the unit system.
void showUnitCaptions(const UnitControls& controls, bool metric);

// Writes the unit system's defaults into the edits of the inputs whose unit differs between the
// systems (StudyKey::unitSwitchWrites: the specific heats, the heating value and the altitude), in
// the order of the input catalogue: the altitude last, so that its change withdraws the results
// once the others are written.
void writeUnitDefaults(const UnitControls& controls, bool metric);
