#pragma once

// The Qt graph that draws the surface: the window the plot's view shows. There is one per test
// window, made when the surface page is first shown.

#include "ResultsWindowDriver.h"

#include <Q3DSurface>
#include <QGuiApplication>

inline Q3DSurface* surfaceGraph() {
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* graph = qobject_cast<Q3DSurface*>(window))
            return graph;
    return nullptr;
}

// Draws the window's default study over both variables as a user does (mode "Both", Calculate,
// Draw) and returns the graph that shows it.
inline Q3DSurface* drawDefaultSurface(TForm1& window) {
    pickFromList(window, window.cmbCond, QStringLiteral("Both"));
    calculateAndDraw(window);
    return surfaceGraph();
}
