#include "app/TForm1.h"
#include "app/WindowEvents.h"
#include "extras/AboutShowing.h"
#include "extras/TZantor.h"
#include "present/ChartWarmUp.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "widgets/AfterFirstPaint.h"

#include <QCheckBox>
#include <QTimer>

namespace {

// The fade ends 2.45 s into the seven seconds of the splash.
constexpr int kPrepareAfterFadeMs = 1000;

} // namespace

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
    // The help texts are not needed before the window is on the screen; start-up does not wait
    // for them.
    afterFirstPaint(this, [this] { emit windowEvents->firstPainted(); });
    showSplashAfterFirstPaint(this, Zantor);
    // Once the splash stands opaque, nothing on screen moves and the main window takes no input
    // until it closes itself: the work that would otherwise keep the window from answering when
    // the user first needs it is done then, a moment after the fade so that its last step shows.
    if (Zantor)
        connect(
            Zantor, &TZantor::fadeEnded, this,
            [this] { QTimer::singleShot(kPrepareAfterFadeMs, this, &TForm1::prepareAhead); },
            Qt::SingleShotConnection);
}

void TForm1::prepareAhead() {
    Plot3D1->prepare();
    // The largest drawing a study makes: both charts full.
    warmUpLineCharts(2 * kAxisCapacity, kAxisCapacity, Chart1->size());
    // The charts themselves painted once, off screen: their first showing lays them out and
    // makes the picture they paint from.
    for (LineChart* chart : {Chart1, Chart2})
        chart->grab();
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
