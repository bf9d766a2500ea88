#pragma once

// The surface's graph in a test window, and the default study drawn on it.

#include "ResultsWindowDriver.h"
#include "support/SurfaceGraphWindow.h"

// Draws the window's default study over both variables as a user does (mode "Both", Calculate,
// Draw) and returns the graph that shows it.
inline Q3DSurface* drawDefaultSurface(TForm1& window) {
    pickFromList(window, window.cmbCond, QStringLiteral("Both"));
    calculateAndDraw(window);
    return surfaceGraph();
}
