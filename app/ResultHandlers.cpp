#include "app/TForm1.h"
#include "app/WindowEvents.h"
#include "present/ChartTools.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"
#include "widgets/LocaleText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

void TForm1::Button2Click() {
    showResults(resultPage(), state(), studyMode(), units->isChecked(), decimalSeparator());
    showPage(MainPage::Result);
}

void TForm1::Button4Click() {
    const QString mode = cmbCond->currentText();
    const auto beneath = drawnReference();
    if (mode == QLatin1String("Both")) {
        showNotebookPage(NotebookPage::Surface);
        drawSurface(*Plot3D1, chart3z->currentText(), state(), beneath);
        emit windowEvents->surfaceDrawn();
    } else {
        showNotebookPage(NotebookPage::Default);
        emit windowEvents->aboutToDrawCurves();
        const bool metric = units->isChecked();
        drawChart(*Chart1, series1, chart1y->currentText(), ChartPosition::Upper, mode, metric,
                  state(), beneath);
        drawChart(*Chart2, series2, chart2y->currentText(), ChartPosition::Lower, mode, metric,
                  state(), beneath);
    }
    setCommands({.calculate = false, .clearCharts = true, .draw = false});
    emit windowEvents->studyDrawn();
}

// Clear Charts. The page shown decides what is cleared: the surface on page "3D", the curves
// anywhere else. Every curve reference still held is freed, so none can outlive its drawing.
void TForm1::Button3Click() {
    if (Notebook1->currentIndex() == int(NotebookPage::Surface)) {
        Plot3D1->clear();
        emit windowEvents->surfaceCleared();
    } else {
        clearChart(*Chart1, series1);
        clearChart(*Chart2, series2);
    }
    setCommands({.calculate = true, .clearCharts = false, .draw = true});
}

// A new quantity in any of the three boxes redraws at once while a drawing is shown (Calculate
// disabled); otherwise the next Draw takes it.
void TForm1::chart1yChange() {
    if (Button1->isEnabled())
        return;
    if (Button3->isEnabled())
        Button3Click();
    Button4Click();
}

void TForm1::FormClose() {
    if (!Button3->isEnabled())
        return;
    try {
        Button3Click();
    } catch (...) {
        QCoreApplication::quit();
    }
}

void TForm1::SpeedButton1Click() {
    printChart(*Chart1, this);
}

void TForm1::SpeedButton2Click() {
    DataText curveCsv;
    emit windowEvents->curveDataRequested(0, curveCsv);
    saveChart(*Chart1, this, curveCsv);
}

void TForm1::SpeedButton3Click() {
    printChart(*Chart2, this);
}

void TForm1::SpeedButton4Click() {
    DataText curveCsv;
    emit windowEvents->curveDataRequested(1, curveCsv);
    saveChart(*Chart2, this, curveCsv);
}

ResultPage TForm1::resultPage() const {
    return {StringGrid1,
            StringGrid2,
            StringGrid3,
            {lpclr, ltawclr, lpchr, ltawchr, lpbr, ltawbr, lptr, ltawtr, lpfr, ltawfr, laor, lvor,
             ltawlmr, ltawrr, lpo9r, lpo19r},
            earlierStudyMark};
}
