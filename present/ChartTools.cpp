#include "app/TForm1.h"
#include "present/ChartDialogs.h"
#include "present/LineChart.h"
#include "present/SurfacePlot.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kSurfacePage = 1;

void printChart(LineChart& chart, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (chartDialogs().confirmPrint(printer, parent))
        chart.print(printer);
    chart.repaint();
}

void saveChart(LineChart& chart, QWidget* parent) {
    const QString fileName = chartDialogs().askPictureFileName(parent);
    if (!fileName.isEmpty())
        chart.saveBitmap(fileName);
    chart.repaint();
}

void freeCurves(LineChart& chart, std::array<QLineSeries*, kAxisCapacity>& curves) {
    for (QLineSeries*& curve : curves) {
        chart.freeCurve(curve);
        curve = nullptr;
    }
}

} // namespace

// Clear Charts. The page shown decides what is cleared: the surface on page "3D", the curves
// anywhere else. Every curve reference still held is freed, so none can outlive its drawing.
void TForm1::Button3Click() {
    if (Notebook1->currentIndex() == kSurfacePage) {
        Plot3D1->clear();
    } else {
        freeCurves(*Chart1, series1);
        freeCurves(*Chart2, series2);
    }
    Button3->setEnabled(false);
    Button4->setEnabled(true);
    Button1->setEnabled(true);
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
    saveChart(*Chart1, this);
}

void TForm1::SpeedButton3Click() {
    printChart(*Chart2, this);
}

void TForm1::SpeedButton4Click() {
    saveChart(*Chart2, this);
}
