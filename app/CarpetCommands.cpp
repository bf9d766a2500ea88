/*
 * Lets a carpet plot stand in the surface's place and switches between the two with a checkable
 * glyph. The surface's shownInstead is the one record of which of them is up: shown() asks it, and
 * both toggle and drawShown draw only on that answer. The carpet is made hidden in the
 * constructor, and the same widget serves for every later switch.
 */
#include "app/CarpetCommands.h"

#include "app/StudyWindow.h"
#include "app/WidgetFactory.h"
#include "present/CarpetChart.h"
#include "present/Drawing.h"
#include "present/SurfacePlot.h"
#include "widgets/HandlerGuard.h"

#include <QToolButton>

CarpetCommands::CarpetCommands(StudyWindow& window, QObject* parent)
    : QObject(parent), window(window) {
    // The window's from the start, so that the help the window gives its controls reaches the
    // carpet before its first showing; the surface page takes it in when it is shown.
    carpet = new CarpetChart(window.widget());
    carpet->setObjectName(QStringLiteral("Carpet"));
    carpet->setAccessibleName(tr("Carpet plot"));
    carpet->hide();
    toggleButton = makeGlyphButton(
        window.surface(), "CarpetToggle", ":/assets/carpet.svg", {80, 4},
        tr("Carpet plot: fuel consumption S against specific thrust F/mo, a line for each of a "
           "few Mach numbers and bypass ratios (click again for the 3D surface)"));
    toggleButton->setAccessibleName(tr("Carpet plot"));
    toggleButton->setCheckable(true);
    connect(toggleButton, &QToolButton::toggled, this,
            [this] { runHandler([this] { toggle(); }); });
}

bool CarpetCommands::shown() const {
    return window.surface()->shownInstead() == carpet;
}

void CarpetCommands::toggle() {
    window.surface()->showInstead(toggleButton->isChecked() ? carpet : nullptr);
    // Asked after showInstead, so it tells what the click has just brought up. The carpet is drawn
    // here because drawShown passes over it while it is hidden, so it may have missed the last
    // drawing.
    if (shown() && window.drawn() && window.studyMode() == StudyMode::Both)
        drawCarpet(*carpet, window.results(), window.drawnReference());
    emit shownChanged();
}

void CarpetCommands::drawShown() {
    if (shown())
        drawCarpet(*carpet, window.results(), window.drawnReference());
}

void CarpetCommands::clear() {
    carpet->clear();
}
