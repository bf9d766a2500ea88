/*
 * Shows an exception's text in a modal box and returns once the user closes it.
 */
#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

QString exceptionBoxText(const QString& message) {
    // "Bad value 3" gains a full stop; texts ending in "." or ")" stay unchanged.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, exceptionBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
