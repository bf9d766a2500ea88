#pragma once

#include <QString>
#include <QWidget>

// Names a control as the tests and a screen reader's scripts find it, the words a screen reader
// says for it, and its tool tip.
inline void describeControl(QWidget* control, const char* name, const QString& spokenName,
                            const QString& toolTip) {
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(spokenName);
    control->setToolTip(toolTip);
}
