#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "engine/NumberText.h"
#include "engine/StationChecks.h"
#include "inputs/EngineDataDialog.h"
#include "widgets/LocaleText.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The engine's station data, edited in a dialog: after OK the captions show the new values, the
// engine's name stands above them, and the results are withdrawn as after a change of a main
// input; Calculate reads the captions.

void TForm1::buildEngineDataCommands() {
    EngineDataCommand =
        windowAction(this, "EngineData",
                     tr("Engine data...: the engine's name and its station pressures and "
                        "temperatures, as another engine's or a test cell's"),
                     QKeySequence(), ":/assets/engine-data.svg");
    makeActionButton(TabSheet1, "EngineDataButton", EngineDataCommand, {346, 0})
        ->setAccessibleName(tr("Engine data"));
    EngineName = new QLabel(TabSheet1);
    EngineName->setObjectName(QStringLiteral("EngineName"));
    EngineName->setGeometry(12, 1, 330, 15);
    EngineName->setToolTip(tr("The engine whose station data the captions show; the glyph at the "
                              "right edits them"));
    showEngineName(QString::fromUtf8(kMeasuredEngineName.data(), kMeasuredEngineName.size()));
}

// The engine's name above its stations, and the duct's repeat of station 2 for the eye. Name and
// stations are part of the study: the title marks their change.
void TForm1::showEngineName(const QString& name) {
    ductPt2->setText(lpt2->text());
    ductTt2->setText(ltt2->text());
    engineName = name;
    EngineName->setText(tr("Engine: %1").arg(name));
    EngineName->setAccessibleName(EngineName->text());
    showStudyTitle();
}

QLabel* TForm1::stationCaption(std::string_view key) const {
    return TabSheet1->findChild<QLabel*>(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

EngineData TForm1::shownEngine() const {
    EngineData engine;
    engine.name = engineName.toStdString();
    for (std::size_t i = 0; i < kStations.size(); ++i)
        engine.values[i] = tryParseFloatText(stationCaption(kStations[i].key)->text().toStdString(),
                                             decimalSeparator())
                               .value_or(kStations[i].measured);
    return engine;
}

void TForm1::EngineDataClick() {
    // The checks take the constants as typed; one that is no number yet checks with its default.
    const auto constant = [](const QLineEdit* edit, double fallback) {
        return tryParseFloatText(edit->text().toStdString(), decimalSeparator()).value_or(fallback);
    };
    const ComponentConstants defaults;
    const ComponentConstants constants{units->isChecked(), constant(egamac, defaults.gamac),
                                       constant(egamat, defaults.gamat),
                                       constant(epn, defaults.pn)};
    const std::optional<EngineData> edited = EngineDataDialog::edit(this, shownEngine(), constants);
    if (!edited)
        return;
    for (std::size_t i = 0; i < kStations.size(); ++i)
        stationCaption(kStations[i].key)
            ->setText(
                QString::fromStdString(formatRoundTrip(edited->values[i], decimalSeparator())));
    showEngineName(QString::fromStdString(edited->name));
    ResetOnInputChange();
}
