#include "app/TForm1.h"
#include "app/WindowInputSource.h"
#include "engine/Calculate.h"
#include "engine/StudyAxes.h"
#include "inputs/StudyControls.h"
#include "present/ChartWarmUp.h"
#include "present/LineChart.h"

#include <QCheckBox>
#include <QComboBox>

void TForm1::Button1Click() {
    calculate(state(), WindowInputSource(inputControls, units->isChecked()));
    calculatedTexts = shownStudyTexts(*this);
    sizeResultTables(resultPage(), pointCount(state().loop2count));
    setCommands({.showResult = true, .draw = true});
    if (cmbCond->currentText() != QLatin1String("Both"))
        warmUpLineCharts(2 * pointCount(state().loop1count), pointCount(state().loop2count),
                         Chart1->size());
}
