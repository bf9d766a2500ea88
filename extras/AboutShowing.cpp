#include "extras/AboutShowing.h"

#include "extras/TZantor.h"
#include "widgets/AfterFirstPaint.h"

#include <QPointer>

void showSplashAfterFirstPaint(QWidget* mainWindow, TZantor* about) {
    if (!about)
        return;
    afterFirstPaint(mainWindow, [splash = QPointer<TZantor>(about)] {
        if (splash)
            splash->exec();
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
