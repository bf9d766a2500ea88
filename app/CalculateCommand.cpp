#include "app/TForm1.h"
#include "app/WindowInputSource.h"
#include "engine/Calculate.h"
#include "engine/StudyAxes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A grid's row count as a string grid counts it: one header row and the body; any count below
// one behaves as one (the header alone).
void setGridRowCount(QTableWidget* grid, int rowCount) {
    grid->setRowCount(std::max(rowCount, 1) - 1);
}

} // namespace

void TForm1::Button1Click() {
    calculate(state(), WindowInputSource(inputControls, units->isChecked()));
    const int rows = pointCount(state().loop2count) + 1;
    for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3})
        setGridRowCount(grid, rows);
    Button4->setEnabled(true);
    Button2->setEnabled(true);
}
