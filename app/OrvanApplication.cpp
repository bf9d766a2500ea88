/*
 * Sets up the application object: the constructor gives the name and version, then the skin, and
 * notify() wraps event delivery so that an exception ends in an error box.
 */
#include "app/OrvanApplication.h"

#include "app/Skin.h"

#include <exception>

void nameApplication(QCoreApplication& application) {
    application.setApplicationName(kApplicationTitle);
    application.setApplicationVersion(QStringLiteral("1.0"));
}

OrvanApplication::OrvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    nameApplication(*this);
    applySkin(*this);
}

bool OrvanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        showException(QString());
    }
    // After an exception the event counts as handled for whoever sent it.
    return true;
}
