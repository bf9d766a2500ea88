#pragma once

#include <QString>

inline const QString kApplicationTitle = QStringLiteral("Orvan Analysis");

// The standard error box: a critical message box titled with the application title; a full
// stop is added when the message ends in a character that sorts after one.
void showException(const QString& message);
QString exceptionBoxText(const QString& message);
