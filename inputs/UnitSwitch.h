#pragma once

class QLabel;
class QLineEdit;

// The controls that show the unit system: the unit captions and the edits whose defaults
// differ between British and metric units.
struct UnitControls {
    QLabel* altitudeUnit;
    QLabel* cpcUnit;
    QLabel* cptUnit;
    QLabel* hprUnit;
    QLabel* speedOfSoundUnit;
    QLabel* flightSpeedUnit;
    QLineEdit* ecpc;
    QLineEdit* ecpt;
    QLineEdit* ehpr;
    QLineEdit* eto;
};

// Writes the unit captions of the unit system.
void showUnitCaptions(const UnitControls& controls, bool metric);

// Writes the unit system's defaults of the specific heats, the heating value and the altitude;
// the altitude last, so that its change withdraws the results once the others are written.
void writeUnitDefaults(const UnitControls& controls, bool metric);
