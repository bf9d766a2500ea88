#pragma once

#include <QTest>
#include <QWidget>

// Shows the window and makes it the active one, so that it takes keystrokes and focus changes.
// There is no window manager under Xvfb: the window is activated by hand.
inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
