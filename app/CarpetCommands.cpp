#include "app/TForm1.h"
#include "app/WidgetFactory.h"
#include "io/CarpetLines.h"
#include "io/Comparison.h"
#include "present/CarpetChart.h"
#include "present/SurfacePlot.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The surface page shows the 3D surface or, one click on the carpet glyph away, the carpet plot
// of the same study; the print, save and copy glyphs act on the picture shown.
void TForm1::buildCarpetCommands() {
    // The window's from the start, so that the help the window gives its controls reaches the
    // carpet before its first showing; the surface page takes it in when it is shown.
    Carpet = new CarpetChart(this);
    Carpet->setObjectName(QStringLiteral("Carpet"));
    Carpet->setAccessibleName(tr("Carpet plot"));
    Carpet->hide();
    CarpetToggle = makeGlyphButton(
        Plot3D1, "CarpetToggle", ":/assets/carpet.svg", {80, 4},
        tr("Carpet plot: fuel consumption S against specific thrust F/mo, a line for each of a "
           "few Mach numbers and bypass ratios (click again for the 3D surface)"));
    CarpetToggle->setAccessibleName(tr("Carpet plot"));
    CarpetToggle->setCheckable(true);

    // The reference's caption, as above the line charts, in the strip beside the glyphs.
    SurfaceReferenceCaption = new QLabel(Plot3D1);
    SurfaceReferenceCaption->setObjectName(QStringLiteral("SurfaceReferenceCaption"));
    SurfaceReferenceCaption->setAccessibleName(tr("Reference study"));
    SurfaceReferenceCaption->setGeometry(136, 6, 466, 18);
    SurfaceReferenceCaption->hide();
    showSurfaceTools();
}

bool TForm1::carpetShown() const {
    return Plot3D1->shownInstead() == Carpet;
}

void TForm1::CarpetToggleClick() {
    Plot3D1->showInstead(CarpetToggle->isChecked() ? Carpet : nullptr);
    if (carpetShown() && Button3->isEnabled() && studyMode() == StudyMode::Both)
        drawCarpet(*Carpet, state(), reference);
    showSurfaceTools();
    updateExportCommands();
}

// The glyphs say what they print, save and copy.
void TForm1::showSurfaceTools() {
    const bool carpet = carpetShown();
    PrintSurface->setToolTip(carpet ? tr("Print the carpet plot") : tr("Print the surface"));
    SaveSurface->setToolTip(carpet ? tr("Save the carpet plot as a picture or as its line data")
                                   : tr("Save the surface as a PNG picture or as its grid data"));
    CopySurface->setToolTip(carpet ? tr("Copy the carpet plot and its line data")
                                   : tr("Copy the surface and its grid data"));
    for (QToolButton* tool : {PrintSurface, SaveSurface, CopySurface})
        tool->setAccessibleDescription(tool->toolTip());
}

// The carpet's lines as data: with a reference drawn, its lines follow, each row led by the
// name of its study.
NumberTable TForm1::shownCarpet() {
    if (referenceShown())
        return carpetComparisonTable(state(), *reference);
    return carpetTable(state(), StudyMode::Both);
}
