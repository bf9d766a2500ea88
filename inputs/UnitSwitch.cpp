#include "app/TForm1.h"
#include "inputs/Captions.h"
#include "inputs/NumberEdits.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TForm1::unitsClick() {
    const bool metric = units->isChecked();
    struct UnitCaption {
        QLabel* label;
        const char* british;
        const char* metric;
    };
    for (const UnitCaption& caption : {
             UnitCaption{Label93, "(Kft)", "(Km)"},
             UnitCaption{Label61, "(Btu/Lbm.R)", "(KJ/Kg.K)"},
             UnitCaption{Label60, "(Btu/Lbm.R)", "(KJ/Kg.K)"},
             UnitCaption{Label63, "(Btu/Lbm)", "(KJ/Kg)"},
             UnitCaption{Label29, "(ft/sec)", "(m/sec)"},
             UnitCaption{Label55, "(ft/sec)", "(m/sec)"},
         })
        setCaption(caption.label, QString::fromLatin1(metric ? caption.metric : caption.british));

    // The altitude goes last: its change event withdraws the results once the switch is done.
    struct UnitDefault {
        QLineEdit* edit;
        double british;
        double metric;
    };
    for (const UnitDefault& value : {
             UnitDefault{ecpc, 0.24, 1.004},
             UnitDefault{ecpt, 0.276, 1.24},
             UnitDefault{ehpr, 18400, 42800},
             UnitDefault{eto, 30, 20},
         })
        writeNumber(value.edit, metric ? value.metric : value.british);
    ResetOnInputChange();
}

void TForm1::eloop1minChange() {
    ResetOnInputChange();
}

// Draw and Show Result are offered only for the inputs Calculate has seen.
void TForm1::ResetOnInputChange() {
    if (Button3->isEnabled())
        Button3Click();
    Button4->setEnabled(false);
    Button2->setEnabled(false);
}
