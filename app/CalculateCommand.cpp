#include "app/TForm1.h"
#include "app/WindowInputSource.h"
#include "engine/Calculate.h"
#include "engine/StudyAxes.h"

#include <QCheckBox>

void TForm1::Button1Click() {
    calculate(state(), WindowInputSource(inputControls, units->isChecked()));
    sizeResultTables(resultPage(), pointCount(state().loop2count));
    setCommands({.showResult = true, .draw = true});
}
