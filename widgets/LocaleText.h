#pragma once

#include <QLocale>
#include <QString>

#include <string>

// The user's decimal separator, as the engine's number texts take it.
inline std::string decimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

// A number text of the window written with a decimal point ("14.7"), in the user's form
// ("14,7" where the separator is a comma), so that every default reads back in any locale.
inline QString localNumber(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}
