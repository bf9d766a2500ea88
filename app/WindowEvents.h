#pragma once

#include "present/ChartTools.h"
#include "study/Study.h"

#include <QObject>
#include <QString>

#include <optional>

// What happens in the window that its capabilities follow: the window's handlers say what
// happened, and each capability subscribes to what concerns it where the window makes it. Direct
// connections, run in the order they were made.
class WindowEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // --- The study's inputs ---
    // A text of the study's inputs changed, typed, picked or written by a command (the engine's
    // name and its stations change through the engine data and study commands, which say so
    // themselves).
    void studyTextsChanged();
    // An input changed, by the user or a command: the results of the inputs before are
    // withdrawn (a drawing cleared, Draw and Show Result no longer offered).
    void inputsChanged();
    // A command wrote an input's text as if typed (not quietly).
    void inputWritten(const QString& key);
    // A whole study stands in the inputs; the engine's name and the uncertainties it sets are
    // no control's, and follow.
    void studyShown(const Study& study);
    // The unit system switched: the captions and the defaults are the new system's.
    void unitsSwitched();

    // --- The commands and the drawing ---
    // The command states changed (StudyWindow::setCommands).
    void commandsChanged();
    // Draw is about to draw the curves of the line charts: what the curves wait for, so that
    // the axes are fitted once, is given now.
    void aboutToDrawCurves();
    // Draw laid the study over both variables onto the surface.
    void surfaceDrawn();
    // Draw drew the study: the drawing is on show, Clear Charts offered.
    void studyDrawn();
    // Clear Charts cleared the surface page.
    void surfaceCleared();

    // --- The window ---
    // The window painted for the first time.
    void firstPainted();
    // The user asks to close the window: a capability with something to lose asks its own
    // question and sets `mayClose`; left empty, the window asks for confirmation.
    void closeRequested(std::optional<bool>& mayClose);
    // The curve data of a line chart (0 upper, 1 lower) for its save dialog; left empty while
    // no curves are drawn.
    void curveDataRequested(int chart, DataText& data);
};
