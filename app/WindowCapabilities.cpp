// The window's capabilities: made, subscribed to what happens in the window, and asked for what
// the window serves of theirs. The one file of the window that knows them; its handlers say what
// happened and call none.

#include "app/CarpetCommands.h"
#include "app/EngineDataCommands.h"
#include "app/ExportCommands.h"
#include "app/GoalSeekCommands.h"
#include "app/HelpCommands.h"
#include "app/LimitsCommands.h"
#include "app/OptimiseCommands.h"
#include "app/ReferenceCommands.h"
#include "app/SensitivityCommands.h"
#include "app/StudyFileCommands.h"
#include "app/TForm1.h"
#include "app/UncertaintyCommands.h"
#include "app/WhatIfCommands.h"
#include "app/WindowEvents.h"
#include "present/CarpetChart.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"

// Made in the order their glyphs take in the keyboard's tab chain; each is made after what it
// is handed. Subscribers of one event run in the order they are connected here.
void TForm1::buildCapabilities() {
    exports = new ExportCommands(
        *this, [this] { return carpet && carpet->shown() ? carpet->chart() : nullptr; }, this);
    carpet = new CarpetCommands(*this, this);
    connect(carpet, &CarpetCommands::shownChanged, this, [this] {
        exports->showSurfaceTools();
        exports->updateCommands();
    });
    whatIf = new WhatIfCommands(*this, this);
    engineData = new EngineDataCommands(*this, this);
    studyFiles = new StudyFileCommands(*this, this);
    connect(engineData, &EngineDataCommands::engineShown, this, &TForm1::showEngine);
    connect(engineData, &EngineDataCommands::engineShown, studyFiles,
            &StudyFileCommands::showTitle);
    showEngine();
    reference = new ReferenceCommands(*this, {Chart1, Chart2, carpet->chart()}, this);
    connect(reference, &ReferenceCommands::changed, exports, &ExportCommands::updateCommands);
    connect(whatIf, &WhatIfCommands::dragShown, reference, &ReferenceCommands::showCaption);
    help = new HelpCommands(*this,
                            {{carpet->chart(), QStringLiteral("carpet")},
                             {Chart1, QStringLiteral("charts")},
                             {Chart2, QStringLiteral("charts")},
                             {Plot3D1, QStringLiteral("surface")}},
                            this);
    connect(help, &HelpCommands::controlHelpShown, exports, &ExportCommands::showSurfaceTools);
    sensitivity = new SensitivityCommands(*this, this);
    uncertainty = new UncertaintyCommands(*this, this);
    goalSeek = new GoalSeekCommands(*this, this);
    optimum = new OptimiseCommands(*this, this);
    limits = new LimitsCommands(*this, carpet->chart(), this);
    connect(optimum, &OptimiseCommands::optimumFound, limits, &LimitsCommands::takeOptimum);
    connect(carpet, &CarpetCommands::shownChanged, limits, &LimitsCommands::drawOnCarpet);

    const WindowEvents* happened = windowEvents;
    // The inputs: the title and the reference's caption follow the study on screen; the engine's
    // name follows its stations and the study shown.
    connect(happened, &WindowEvents::studyTextsChanged, studyFiles, &StudyFileCommands::showTitle);
    connect(happened, &WindowEvents::studyTextsChanged, reference, &ReferenceCommands::showCaption);
    connect(happened, &WindowEvents::inputsChanged, reference, &ReferenceCommands::showCaption);
    connect(happened, &WindowEvents::inputWritten, engineData, &EngineDataCommands::followStation);
    connect(happened, &WindowEvents::studyShown, engineData, &EngineDataCommands::showStudyEngine);
    // The help texts are in the unit system shown, and wait for the window's first paint.
    connect(happened, &WindowEvents::unitsSwitched, help, &HelpCommands::showControlHelp);
    connect(happened, &WindowEvents::firstPainted, help, &HelpCommands::showControlHelp);
    // The capabilities' commands follow the window's.
    connect(happened, &WindowEvents::commandsChanged, exports, &ExportCommands::updateCommands);
    connect(happened, &WindowEvents::commandsChanged, reference,
            &ReferenceCommands::updateCommands);
    connect(happened, &WindowEvents::commandsChanged, sensitivity,
            &SensitivityCommands::updateCommands);
    connect(happened, &WindowEvents::commandsChanged, uncertainty,
            &UncertaintyCommands::updateCommands);
    connect(happened, &WindowEvents::commandsChanged, goalSeek, &GoalSeekCommands::updateCommands);
    connect(happened, &WindowEvents::commandsChanged, optimum, &OptimiseCommands::updateCommands);
    // Draw: the bands ahead of the curves; the carpet with the surface, before the commands that
    // export it follow; the limits on what is drawn, then the reference's caption.
    connect(happened, &WindowEvents::aboutToDrawCurves, uncertainty,
            &UncertaintyCommands::giveBands);
    connect(happened, &WindowEvents::surfaceDrawn, carpet, &CarpetCommands::drawShown);
    connect(happened, &WindowEvents::studyDrawn, limits, &LimitsCommands::drawOnCarpet);
    connect(happened, &WindowEvents::studyDrawn, limits, &LimitsCommands::drawOnCharts);
    connect(happened, &WindowEvents::studyDrawn, reference, &ReferenceCommands::showCaption);
    connect(happened, &WindowEvents::surfaceCleared, carpet, &CarpetCommands::clear);
    // Closing asks first about changes not saved; a chart's save dialog offers its curve data.
    connect(happened, &WindowEvents::closeRequested, studyFiles, &StudyFileCommands::answerClose);
    connect(happened, &WindowEvents::curveDataRequested, exports, &ExportCommands::giveCurveData);
}

QString TForm1::engineName() const {
    return engineData->engineName();
}

std::map<std::string, double, std::less<>> TForm1::uncertainties() const {
    return engineData->uncertainties();
}

// The study before a What if drag stands in for the user's references for as long as the drag
// lasts.
StudyReferences TForm1::references() const {
    if (whatIf && whatIf->studyBeforeDrag())
        return {whatIf->studyBeforeDrag()};
    return reference ? reference->references() : StudyReferences();
}
