#pragma once

#include <QString>

class QApplication;

// The application-wide look, set once before any window exists: the Fusion style, a palette and
// a style sheet stored as resources under :/assets/skins/. Two skins are stored; "steel" is the
// one in use. Message boxes, the file dialog and the print dialog are Qt's own widgets, so they
// take the skin as well. A widget whose dynamic property `tag` is 9999 keeps the plain look.
inline constexpr int kUnskinnedTag = 9999;
inline const QString kActiveSkin = QStringLiteral("steel");
inline const QString kAdditionalSkin = QStringLiteral("graphite");

void applySkin(QApplication& application, const QString& skin = kActiveSkin);
