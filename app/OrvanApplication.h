#pragma once

#include "widgets/ErrorBox.h"

#include <QApplication>

// The application object: titled "Orvan Analysis", skinned before any window exists, and the
// one place where an exception that a handler lets escape is caught and shown, so that it never
// crosses Qt's event loop and the program goes on with the state the handler reached.
class OrvanApplication : public QApplication {
    Q_OBJECT

public:
    OrvanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The name and version the application and its command line give.
void nameApplication(QCoreApplication& application);
