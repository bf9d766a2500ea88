#include "app/OrvanApplication.h"

#include "app/Skin.h"

#include <exception>

OrvanApplication::OrvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
    setApplicationVersion(QStringLiteral("1.0"));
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
    return true;
}
