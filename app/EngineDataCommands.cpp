/*
 * Keeps an engine's name and uncertainties beside the station values, which live only in the
 * window's inputs. shownEngine gathers them by parsing those inputs; edit passes them through a
 * dialog and writes them back. Changes of the name pass through showEngineName, which also emits
 * engineShown, so whatever listeners read should be in place before it is called.
 */
#include "app/EngineDataCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "engine/EngineName.h"
#include "engine/NumberText.h"
#include "engine/StationChecks.h"
#include "inputs/EngineDataDialog.h"
#include "widgets/HandlerGuard.h"
#include "widgets/LocaleText.h"
#include "widgets/QtText.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

EngineDataCommands::EngineDataCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    QWidget* page = window.constantsPage();
    editAction = windowAction(window.widget(), "EngineData",
                              tr("Engine data...: the engine's name and its station pressures and "
                                 "temperatures, as another engine's or a test cell's"),
                              QKeySequence(), ":/assets/engine-data.svg");
    connect(editAction, &QAction::triggered, this, [this] { runHandler([this] { edit(); }); });
    makeActionButton(page, "EngineDataButton", editAction, {346, 0})
        ->setAccessibleName(tr("Engine data"));
    nameCaption = new QLabel(page);
    nameCaption->setObjectName(QStringLiteral("EngineName"));
    nameCaption->setGeometry(12, 1, 330, 15);
    nameCaption->setToolTip(tr("The engine whose station data the captions show; the glyph at the "
                               "right edits them"));
    // Gives the caption a text from the start; a study shown later replaces it through
    // showStudyEngine.
    showEngineName(qtText(kMeasuredEngineName));
}

void EngineDataCommands::showEngineName(const QString& engine) {
    name = engine;
    nameCaption->setText(tr("Engine: %1").arg(engine));
    nameCaption->setAccessibleName(nameCaption->text());
    emit engineShown();
}

void EngineDataCommands::setUncertainties(
    std::map<std::string, double, std::less<>> uncertainties) {
    set = std::move(uncertainties);
    emit engineShown();
}

// Emits engineShown twice: at the first, uncertainties() still gives the former set.
void EngineDataCommands::showStudyEngine(const Study& study) {
    showEngineName(QString::fromStdString(study.engine));
    setUncertainties(study.uncertainties);
}

// Keys of other inputs leave the name alone. For a station the input must already hold its new
// text, since shownEngine reads the values back from the window and engineNameFor judges the name
// by them.
void EngineDataCommands::followStation(const QString& key) {
    if (std::none_of(kStations.begin(), kStations.end(),
                     [&key](const Station& station) { return qtText(station.key) == key; }))
        return;
    const EngineData engine = shownEngine();
    showEngineName(QString::fromStdString(engineNameFor(engine.name, engine.values)));
}

// A station whose text does not parse as a number counts with its measured value, so all values
// are filled even while the user is halfway through typing one.
EngineData EngineDataCommands::shownEngine() const {
    EngineData engine;
    engine.name = name.toStdString();
    for (std::size_t i = 0; i < kStations.size(); ++i)
        engine.values[i] =
            tryParseFloatText(window.inputText(qtText(kStations[i].key)).toStdString(),
                              decimalSeparator())
                .value_or(kStations[i].measured);
    return engine;
}

void EngineDataCommands::edit() {
    // The checks take the constants as typed; one that is no number yet checks with its default.
    const auto constant = [this](const char* key, double fallback) {
        return tryParseFloatText(window.inputText(QLatin1String(key)).toStdString(),
                                 decimalSeparator())
            .value_or(fallback);
    };
    const ComponentConstants defaults;
    const ComponentConstants constants{window.metricUnits(), constant("egamac", defaults.gamac),
                                       constant("egamat", defaults.gamat),
                                       constant("epn", defaults.pn)};
    // Empty when the dialog is left without accepting; the inputs, the name and the uncertainties
    // then stay as they were and the results are kept.
    const std::optional<EditedEngine> edited =
        EngineDataDialog::edit(window.widget(), shownEngine(), set, constants);
    // The values are written in the round-trip form, so that parsing the input again gives the
    // same number the dialog returned, with the decimal separator that shownEngine reads with.
    if (!edited)
        return;
    // Written quietly: the name is the dialog's.
    for (std::size_t i = 0; i < kStations.size(); ++i)
        window.writeInput(
            qtText(kStations[i].key),
            QString::fromStdString(formatRoundTrip(edited->engine.values[i], decimalSeparator())),
            true);
    // The dialog gives back the constants' uncertainties it was given, beside the stations'.
    set = edited->uncertainties;
    // After the values and the uncertainties, because it emits engineShown: a listener then finds
    // the whole new engine.
    showEngineName(QString::fromStdString(edited->engine.name));
    window.withdrawResults();
}
