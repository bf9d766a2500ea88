#pragma once

#include "widgets/ErrorBox.h"

#include <QFileInfo>
#include <QString>

// The main window's caption with no study file open: the program's title, set off by nine blanks.
inline const QString kWindowCaption = QStringLiteral("         ") + kApplicationTitle;

// The caption with a study file open, as desktop programs name their document: the file's name,
// marked "*" while the study differs from it, before the program's title.
inline QString studyWindowTitle(const QString& path, bool modified) {
    return QFileInfo(path).fileName() + (modified ? QStringLiteral("*") : QString()) +
           QStringLiteral(" — ") + kApplicationTitle;
}
