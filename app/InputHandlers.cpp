/*
 * Reacts to edits of the study's inputs: exit handlers check the one field just left, while
 * changes of mode, units or range go through ResetOnInputChange(), which withdraws what was
 * offered for the earlier inputs. The accessors at the end bundle the form's widgets for the free
 * functions that do the checking and captioning.
 */
#include "app/TForm1.h"
#include "app/WindowEvents.h"
#include "present/SurfacePlot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

// The reset comes first, so the earlier study is withdrawn before the ranges of the new mode are
// written.
void TForm1::cmbCondChange() {
    ResetOnInputChange();
    const QString mode = cmbCond->currentText();
    showStudyMode(studyModeControls(), mode);
    writeStudyModeRanges(studyModeControls(), mode);
    // The 3D view gets ready while the user goes on to Calculate and Draw.
    if (mode == QLatin1String("Both"))
        Plot3D1->prepare();
}

void TForm1::emoExit() {
    checkValueEdit(emo);
}

void TForm1::etoExit() {
    checkAltitudeEdit(eto, units->isChecked());
}

void TForm1::ealphaExit() {
    checkValueEdit(ealpha);
}

void TForm1::eettamExit() {
    checkValueEdit(eettam);
}

void TForm1::eettabExit() {
    checkValueEdit(eettab);
}

void TForm1::epdExit() {
    checkValueEdit(epd);
}

void TForm1::epnExit() {
    checkValueEdit(epn);
}

void TForm1::epfnExit() {
    checkValueEdit(epfn);
}

// The checks of minimum and maximum depend on the study mode; that of the step does not.
void TForm1::eloop1minExit() {
    checkRangeMinimumEdit(upperRangeRow(), cmbCond->currentText());
}

void TForm1::eloop1maxExit() {
    checkRangeMaximumEdit(upperRangeRow(), cmbCond->currentText(), this);
}

void TForm1::eloop1stepExit() {
    checkRangeStepEdit(upperRangeRow());
}

void TForm1::eloop2minExit() {
    checkRangeMinimumEdit(lowerRangeRow(), cmbCond->currentText());
}

void TForm1::eloop2maxExit() {
    checkRangeMaximumEdit(lowerRangeRow(), cmbCond->currentText(), this);
}

void TForm1::eloop2stepExit() {
    checkRangeStepEdit(lowerRangeRow());
}

// The reset comes last, so receivers of inputsChanged find captions and defaults already in the
// new units.
void TForm1::unitsClick() {
    const bool metric = units->isChecked();
    showUnitCaptions(unitControls(), metric);
    writeUnitDefaults(unitControls(), metric);
    emit windowEvents->unitsSwitched();
    ResetOnInputChange();
}

void TForm1::eloop1minChange() {
    ResetOnInputChange();
}

// Draw and Show Result are offered only for the inputs Calculate has seen.
void TForm1::ResetOnInputChange() {
    // Runs before setCommands() changes the command states, and only while the button could be
    // clicked by hand.
    if (Button3->isEnabled())
        Button3Click();
    setCommands({.showResult = false, .draw = false});
    markResultsOfEarlierStudy(resultPage());
    emit windowEvents->inputsChanged();
}

// Filled by position: two labels swapped here would still compile but show each other's captions.
StudyModeControls TForm1::studyModeControls() const {
    return {{Label4, Label5, Label23},
            {Label26, Label33, Label35},
            {eloop1min, eloop1max, eloop1step, eloop2min, eloop2max, eloop2step},
            Label37,
            Label43,
            chart1y,
            chart2y,
            chart3z};
}

UnitControls TForm1::unitControls() const {
    return {Label93, Label61, Label60, Label63, Label29, Label55, inputControls};
}

RangeRowEdits TForm1::upperRangeRow() const {
    return {RangeRow::Upper, eloop1min, eloop1max, eloop1step};
}

RangeRowEdits TForm1::lowerRangeRow() const {
    return {RangeRow::Lower, eloop2min, eloop2max, eloop2step};
}
