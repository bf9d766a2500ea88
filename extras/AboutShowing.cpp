#include "extras/AboutShowing.h"

#include "extras/TZantor.h"
#include "widgets/AfterFirstPaint.h"

#include <QPointer>

void showSplashAfterFirstPaint(QWidget* mainWindow, TZantor* about) {
    if (!about)
        return;
    afterFirstPaint(mainWindow,
                    [splash = QPointer<TZantor>(about), window = QPointer<QWidget>(mainWindow)] {
                        if (splash)
                            splash->exec();
                        // The splash had the activation; without a window manager to hand it back,
                        // the main window would take no shortcut (Ctrl+O, F1) until the user
                        // clicked it.
                        if (window) {
                            window->raise();
                            window->activateWindow();
                        }
                    });
}

void showAbout(TZantor* about) {
    if (!about)
        return;
    if (about->isVisible()) {
        about->raise();
        about->activateWindow();
        return;
    }
    about->show();
}
