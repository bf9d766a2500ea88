/*
 * Shows one unit system on the page in two independent steps: one function swaps the caption
 * texts, the other overwrites edits with default figures. Both walk a small table holding a
 * British and a metric variant per row, and the `metric` flag picks the column.
 */
#include "inputs/UnitSwitch.h"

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
    // The pairs are separate defaults, not conversions of one another: the altitude goes from 30
    // (Kft) to 20 (Km), although 30 Kft is about 9.1 Km.
    struct UnitDefault {
        QLineEdit* edit;
        double british;
        double metric;
    };
    for (const UnitDefault& value : {
             UnitDefault{controls.ecpc, 0.24, 1.004},
             UnitDefault{controls.ecpt, 0.276, 1.24},
             UnitDefault{controls.ehpr, 18400, 42800},
             UnitDefault{controls.eto, 30, 20},
         })
        writeNumber(value.edit, metric ? value.metric : value.british);
}
