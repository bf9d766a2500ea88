#pragma once

#include <QApplication>
#include <QString>

// The application object: titled "Orvan Analysis", skinned before any window exists, and the
// one place where an exception that a handler lets escape is caught and shown, so that it never
// crosses Qt's event loop and the program goes on with the state the handler reached.
class OrvanApplication : public QApplication {
    Q_OBJECT

public:
    OrvanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

inline const QString kApplicationTitle = QStringLiteral("Orvan Analysis");

// The standard error box: a critical message box titled with the application title; a full
// stop is added when the message ends in a character that sorts after one.
void showException(const QString& message);
QString exceptionBoxText(const QString& message);
