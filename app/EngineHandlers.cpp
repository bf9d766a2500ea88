#include "app/TForm1.h"
#include "extras/AboutShowing.h"
#include "extras/TZantor.h"

#include <QCheckBox>

void TForm1::FanMouseMove() {
    uncoverOnly(engineSections(), Fan);
}

void TForm1::FrontMouseMove() {
    uncoverOnly(engineSections(), Front);
}

void TForm1::RearMouseMove() {
    uncoverOnly(engineSections(), Rear);
}

void TForm1::DefuserMouseMove() {
    uncoverOnly(engineSections(), Defuser);
}

void TForm1::CombusionMouseMove() {
    uncoverOnly(engineSections(), Combusion);
}

void TForm1::TurbineMouseMove() {
    uncoverOnly(engineSections(), Turbine);
}

void TForm1::Notebook1MouseMove() {
    // While every section is shown on request, the bare page leaves them so.
    if (CheckBox1->isChecked())
        return;
    uncoverAll(engineSections(), false);
}

void TForm1::CheckBox1Click() {
    uncoverAll(engineSections(), CheckBox1->isChecked());
}

void TForm1::FormShow() {
    showSplashAfterFirstPaint(this, Zantor);
}

void TForm1::Button5Click() {
    showAbout(Zantor);
}

EngineSections TForm1::engineSections() const {
    return {{{Fan, FanText},
             {Front, FrontText},
             {Rear, RearText},
             {Defuser, DifText},
             {Combusion, CombText},
             {Turbine, TurbineText}}};
}
