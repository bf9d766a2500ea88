#pragma once

// The Qt graph that draws the surface: the window the plot's view shows. There is one per test
// window, made when the surface plot is first shown.

#include <Q3DSurface>
#include <QGuiApplication>

inline Q3DSurface* surfaceGraph() {
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* graph = qobject_cast<Q3DSurface*>(window))
            return graph;
    return nullptr;
}
