#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// What the design point's solvers offer to choose from, and how their commands stand on the
// "Result" page: shared by goal seek and the optimum, which see the same figures and inputs.

// The figures of the design point by name (kSensitivityFigures), and the inputs that enter them by
// their window captions (kSensitivityInputs), with the place of the bypass ratio among them.
QStringList designPointFigureNames();
QStringList designPointInputCaptions();
int bypassRatioInputIndex();

// A command of the "Result" page with its glyph (an SVG resource): on the page's context menu and
// as a glyph at `place` right of the result tables' tabs, named `name` and `name` + "Button".
QAction* resultPageCommand(QWidget* page, const char* name, const char* glyph, const QString& text,
                           const QPoint& place, const QString& spokenName);
