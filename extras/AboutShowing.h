#pragma once

class QWidget;
class TZantor;

// Shows the about window modally as a splash once the main window has painted itself for the
// first time, so that the splash comes up over the painted window, never over an empty frame;
// once the splash has gone the main window is the active one.
void showSplashAfterFirstPaint(QWidget* mainWindow, TZantor* about);

// Shows the about window beside the main window, or only brings it to the front when it is
// already shown.
void showAbout(TZantor* about);
