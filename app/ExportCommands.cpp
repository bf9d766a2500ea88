#include "app/CarpetCommands.h"
#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "engine/StudyAxes.h"
#include "io/Comparison.h"
#include "io/CurveTable.h"
#include "io/DesignPointFigures.h"
#include "io/ResultExport.h"
#include "io/TabSeparated.h"
#include "present/CarpetChart.h"
#include "present/ChartDialogs.h"
#include "present/ChartTools.h"
#include "present/ComparisonTable.h"
#include "present/LineChart.h"
#include "present/SaveFile.h"
#include "present/SurfacePlot.h"
#include "present/TableCopy.h"
#include "widgets/LocaleText.h"
#include "widgets/SvgPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int kSurfaceToolStrip = 30; // pixels above the 3D view

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void TForm1::buildExportCommands() {
    CopyChart1 = makeGlyphButton(Chart1, "CopyChart1", ":/assets/copy.svg", {56, 8},
                                 tr("Copy the chart and its curve data"));
    CopyChart2 = makeGlyphButton(Chart2, "CopyChart2", ":/assets/copy.svg", {56, 8},
                                 tr("Copy the chart and its curve data"));
    // The surface's glyphs stand in a strip above the 3D view, in its upper left corner: the
    // view is a native window of its own, which would hide any widget laid over it.
    Plot3D1->layout()->setContentsMargins(0, kSurfaceToolStrip, 0, 0);
    PrintSurface = makeGlyphButton(Plot3D1, "PrintSurface", ":/assets/printer.svg", {8, 4},
                                   tr("Print the surface"));
    SaveSurface = makeGlyphButton(Plot3D1, "SaveSurface", ":/assets/floppy.svg", {32, 4},
                                  tr("Save the surface as a PNG picture or as its grid data"));
    CopySurface = makeGlyphButton(Plot3D1, "CopySurface", ":/assets/copy.svg", {56, 4},
                                  tr("Copy the surface and its grid data"));

    SaveResultsCsv = new QAction(tr("Save as CSV..."), this);
    SaveResultsCsv->setObjectName(QStringLiteral("SaveResultsCsv"));
    for (QTableWidget* table : {StringGrid1, StringGrid2, StringGrid3})
        offerTableCommands(table, SaveResultsCsv);

    CopyDesignPoint = new QAction(tr("Copy Design Point"), TabSheet4);
    CopyDesignPoint->setObjectName(QStringLiteral("CopyDesignPoint"));
    CopyDesignPoint->setShortcut(QKeySequence::Copy);
    CopyDesignPoint->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TabSheet4->addAction(CopyDesignPoint);
    CompareDesignPoint = new QAction(QIcon(QStringLiteral(":/assets/compare-design.svg")),
                                     tr("Compare the design point with the reference"), TabSheet4);
    CompareDesignPoint->setObjectName(QStringLiteral("CompareDesignPoint"));
    TabSheet4->addAction(CompareDesignPoint);
    // Right of the tables' tabs, while a reference is kept.
    CompareDesignPointButton =
        makeActionButton(TabSheet4, "CompareDesignPointButton", CompareDesignPoint, {362, 298});
    CompareDesignPointButton->setAccessibleName(tr("Compare the design point with the reference"));
    CompareDesignPointButton->hide();
    TabSheet4->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The symbol sheet takes the focus on a click, so that Ctrl+C over it copies the figures.
    Image2->setFocusPolicy(Qt::ClickFocus);
    Image2->setToolTip(tr("Right-click or Ctrl+C to copy the design point"));
}

void TForm1::updateExportCommands() {
    const bool results = Button2->isEnabled();
    SaveResultsCsv->setEnabled(results);
    CopyDesignPoint->setEnabled(results);
    CompareDesignPoint->setEnabled(results && reference && reference->metric() == state().metric);
    // A study with a single Mach number or bypass ratio shows a note, not a surface to export.
    const bool surface =
        Button3->isEnabled() && Notebook1->currentIndex() == int(NotebookPage::Surface) &&
        (carpet->shown() ? carpet->chart()->lineCount() > 0 : Plot3D1->data().spansASurface());
    for (QToolButton* button : {CopyChart1, CopyChart2})
        button->setEnabled(curvesShown());
    for (QToolButton* button : {PrintSurface, SaveSurface, CopySurface})
        button->setEnabled(surface);
}

StudyMode TForm1::studyMode() const {
    return studyModeFromText(cmbCond->currentText().toStdString());
}

bool TForm1::curvesShown() const {
    return Button3->isEnabled() && Notebook1->currentIndex() == int(NotebookPage::Default);
}

bool TForm1::referenceShown() const {
    return reference && referenceDrawn(*reference, cmbCond->currentText(), units->isChecked());
}

// The curves of a chart as data: with a reference drawn, its curves follow, each row led by the
// name of its study.
NumberTable TForm1::shownCurves(const QComboBox* quantityBox) {
    const std::string quantity = quantityBox->currentText().toStdString();
    if (referenceShown())
        return curveComparisonTable(state(), studyMode(), quantity, *reference);
    return curveTable(state(), studyMode(), quantity);
}

DataText TForm1::curveCsv(const QComboBox* quantityBox) {
    if (!curvesShown())
        return {};
    return [this, quantityBox] { return numberTableCsv(shownCurves(quantityBox)); };
}

void TForm1::CopyChart1Click() {
    copyChart(*Chart1, numberTableTabText(shownCurves(chart1y)));
}

void TForm1::CopyChart2Click() {
    copyChart(*Chart2, numberTableTabText(shownCurves(chart2y)));
}

void TForm1::PrintSurfaceClick() {
    if (carpet->shown())
        printChart(*carpet->chart(), this);
    else
        printSurface(*Plot3D1, this);
}

void TForm1::SaveSurfaceClick() {
    if (carpet->shown())
        saveChart(*carpet->chart(), this, [this] { return numberTableCsv(shownCarpet()); });
    else
        saveSurface(*Plot3D1, this, [this] {
            return numberTableCsv(surfaceTable(state(), chart3z->currentText().toStdString()));
        });
}

void TForm1::CopySurfaceClick() {
    if (carpet->shown())
        copyChart(*carpet->chart(), numberTableTabText(shownCarpet()));
    else
        copySurface(*Plot3D1, numberTableTabText(
                                  surfaceTable(state(), chart3z->currentText().toStdString())));
}

void TForm1::SaveResultsCsvClick() {
    const QString csv = QStringLiteral("CSV file (*.csv)");
    const SaveChoice choice =
        chartDialogs().askSaveFile(this, {csv, QStringLiteral("All files (*)")});
    if (choice.fileName.isEmpty())
        return;
    // With a reference of the same units and mode, its values at every row's point beside.
    const std::string text =
        numberTableCsv(referenceShown() ? sweepComparisonTable(state(), studyMode(), *reference)
                                        : sweepTable(state(), studyMode()));
    saveFileAtomically(choice.fileName, [&text](QIODevice& device) {
        return device.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}

// Symbol, value and unit of each figure, the values as the labels show them.
// The sixteen figures of both studies and their differences, in a window of their own.
void TForm1::CompareDesignPointClick() {
    if (!designComparison)
        designComparison = new ComparisonTable(this);
    designComparison->show(
        tr("Design point: the study and %1").arg(QString::fromStdString(reference->name())),
        designComparisonTable(state(), *reference), decimalSeparator());
}

void TForm1::CopyDesignPointClick() {
    // Beside a reference of the same units, both studies' figures and their differences.
    if (reference && reference->metric() == state().metric) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(numberTableTabText(designComparisonTable(state(), *reference))));
        return;
    }
    const ResultPage page = resultPage();
    QString text = QStringLiteral("Symbol\tValue\tUnit\n");
    for (std::size_t i = 0; i < kDesignPointFigures.size(); ++i) {
        const DesignPointFigure& figure = kDesignPointFigures[i];
        text += qtText(figure.symbol) + QLatin1Char('\t') + page.figureLabels[i]->text() +
                QLatin1Char('\t') + qtText(figure.unit.in(state().metric)) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}

// The glyphs say what they print, save and copy.
void TForm1::showSurfaceTools() {
    const bool carpetOnShow = carpet->shown();
    PrintSurface->setToolTip(carpetOnShow ? tr("Print the carpet plot") : tr("Print the surface"));
    SaveSurface->setToolTip(carpetOnShow
                                ? tr("Save the carpet plot as a picture or as its line data")
                                : tr("Save the surface as a PNG picture or as its grid data"));
    CopySurface->setToolTip(carpetOnShow ? tr("Copy the carpet plot and its line data")
                                         : tr("Copy the surface and its grid data"));
    for (QToolButton* tool : {PrintSurface, SaveSurface, CopySurface})
        tool->setAccessibleDescription(tool->toolTip());
}

NumberTable TForm1::shownCarpet() {
    return carpet->table(referenceShown() ? reference.get() : nullptr);
}
