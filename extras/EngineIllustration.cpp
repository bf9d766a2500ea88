#include "extras/EngineIllustration.h"

#include "app/SvgPicture.h"
#include "app/TForm1.h"

#include <QCheckBox>

namespace {

// A section of the engine: the cover that hides its internals on the photograph and the balloon
// that names and explains it.
struct Section {
    SvgPicture* TForm1::*cover;
    SvgPicture* TForm1::*balloon;
};

// From the intake rearwards.
constexpr Section kSections[] = {
    {&TForm1::Fan, &TForm1::FanText},        {&TForm1::Front, &TForm1::FrontText},
    {&TForm1::Rear, &TForm1::RearText},      {&TForm1::Defuser, &TForm1::DifText},
    {&TForm1::Combusion, &TForm1::CombText}, {&TForm1::Turbine, &TForm1::TurbineText},
};

// Uncovers the section whose cover is `uncovered` and explains it alone; every other section is
// covered and unexplained.
void uncoverOnly(TForm1& form, SvgPicture* TForm1::*uncovered) {
    for (const Section& section : kSections) {
        const bool chosen = section.cover == uncovered;
        (form.*section.cover)->setVisible(!chosen);
        (form.*section.balloon)->setVisible(chosen);
    }
}

void uncoverAll(TForm1& form, bool uncovered) {
    for (const Section& section : kSections) {
        (form.*section.cover)->setVisible(!uncovered);
        (form.*section.balloon)->setVisible(uncovered);
    }
}

} // namespace

void keepPictureMovesOffPageBackground(TForm1& form) {
    // A move over a picture or a control of the page belongs to that widget alone. Without this,
    // Qt hands a move that a child leaves unaccepted (a cover, a check box or a button with
    // mouse tracking) on to the page, which would cover every section again.
    for (QWidget* child : form.OtherPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_NoMousePropagation);
}

void TForm1::FanMouseMove() {
    uncoverOnly(*this, &TForm1::Fan);
}

void TForm1::FrontMouseMove() {
    uncoverOnly(*this, &TForm1::Front);
}

void TForm1::RearMouseMove() {
    uncoverOnly(*this, &TForm1::Rear);
}

void TForm1::DefuserMouseMove() {
    uncoverOnly(*this, &TForm1::Defuser);
}

void TForm1::CombusionMouseMove() {
    uncoverOnly(*this, &TForm1::Combusion);
}

void TForm1::TurbineMouseMove() {
    uncoverOnly(*this, &TForm1::Turbine);
}

void TForm1::Notebook1MouseMove() {
    // While every section is shown on request, the bare page leaves them so.
    if (CheckBox1->isChecked())
        return;
    uncoverAll(*this, false);
}

void TForm1::CheckBox1Click() {
    uncoverAll(*this, CheckBox1->isChecked());
}
