// What the window's capabilities ask of it: the study's inputs, the results, the commands and
// the controls they place their glyphs on.

#include "app/TForm1.h"
#include "app/WindowEvents.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "widgets/ControlText.h"
#include "widgets/LocaleText.h"
#include "widgets/SvgPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

bool TForm1::metricUnits() const {
    return units->isChecked();
}

StudyMode TForm1::studyMode() const {
    return studyModeFromText(cmbCond->currentText().toStdString());
}

QString TForm1::inputText(const QString& key) const {
    return controlText(studyInputs.value(key)).value_or(QString());
}

StudyTexts TForm1::shownStudy() const {
    return shownStudyTexts(studyInputs);
}

// A number written into a narrow edit shows from its first digit, as one typed and left would; a
// station's caption takes the engine's name with it as the Engine data dialog does (the engine
// data's, on inputWritten).
void TForm1::writeInput(const QString& key, const QString& text, bool quietly) {
    QWidget* control = studyInputs.value(key);
    {
        const QSignalBlocker quiet(quietly ? control : nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text);
            edit->home(false);
        } else if (auto* caption = qobject_cast<QLabel*>(control)) {
            caption->setText(text);
        }
    }
    if (!quietly)
        emit windowEvents->inputWritten(key);
}

void TForm1::checkInput(const QString& key) {
    if (auto check = exitHandlers.value(inputControls.value(key)))
        (this->*check)();
}

void TForm1::showStudy(const Study& study) {
    const StudyTexts texts = studyTexts(study, decimalSeparator());
    {
        // The unit switch's own defaults would overwrite the study's constants and altitude.
        const QSignalBlocker quiet(units);
        units->setChecked(study.metric);
    }
    showUnitCaptions(unitControls(), study.metric);
    showStudyTexts(studyInputs, texts);
    emit windowEvents->studyShown(study);
    showStudyMode(studyModeControls(), cmbCond->currentText());
    ResetOnInputChange();
}

Study TForm1::calculatedStudy() const {
    Study study = readStudyTexts(calculatedTexts, analysis->metric, decimalSeparator(), {});
    study.engine = engineName().toStdString();
    study.uncertainties = uncertainties();
    return study;
}

StudyWindow::CommandStates TForm1::commands() const {
    return {Button1->isEnabled(), Button2->isEnabled(), Button3->isEnabled(), Button4->isEnabled()};
}

bool TForm1::drawn() const {
    return Button3->isEnabled();
}

QWidget* TForm1::mainInputsGroup() {
    return GroupBox4;
}

QWidget* TForm1::designPointSheet() {
    return Image2;
}

NotebookPage TForm1::drawingPage() const {
    return NotebookPage(Notebook1->currentIndex());
}

QList<const QWidget*> TForm1::drawingAreas() const {
    return {Chart1, Chart2, Plot3D1};
}
