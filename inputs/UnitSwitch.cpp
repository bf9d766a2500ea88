/*
 * Puts the chosen unit system on the page: one function writes the captions, the other the default
 * numbers. Nothing is converted: the numbers standing in the edits concerned are overwritten by
 * the defaults of the system chosen.
 */
#include "inputs/UnitSwitch.h"

#include "engine/InputCatalogue.h"
#include "inputs/Captions.h"
#include "widgets/NumberEdits.h"

#include <QLabel>
#include <QLineEdit>

void showUnitCaptions(const UnitControls& controls, bool metric) {
    struct UnitCaption {
        QLabel* label;
        const char* british;
        const char* metric;
    };
    for (const UnitCaption& caption : {
             UnitCaption{controls.altitudeUnit, "(Kft)", "(Km)"},
             UnitCaption{controls.cpcUnit, "(Btu/Lbm.R)", "(KJ/Kg.K)"},
             UnitCaption{controls.cptUnit, "(Btu/Lbm.R)", "(KJ/Kg.K)"},
             UnitCaption{controls.hprUnit, "(Btu/Lbm)", "(KJ/Kg)"},
             UnitCaption{controls.speedOfSoundUnit, "(ft/sec)", "(m/sec)"},
             UnitCaption{controls.flightSpeedUnit, "(ft/sec)", "(m/sec)"},
         })
        setCaption(caption.label, QString::fromLatin1(metric ? caption.metric : caption.british));
}

void writeUnitDefaults(const UnitControls& controls, bool metric) {
    for (const StudyKey& key : kStudyKeys) {
        if (!key.isNumber() || !key.unitSwitchWrites())
            continue;
        // The size is passed along because a string view need not end in a null character.
        const QString name = QString::fromUtf8(key.name.data(), qsizetype(key.name.size()));
        // An input with no control in the map, or whose control is not a line edit, is passed
        // over.
        if (auto* edit = qobject_cast<QLineEdit*>(controls.inputs.value(name)))
            writeNumber(edit, key.defaultNumber(metric));
    }
}
