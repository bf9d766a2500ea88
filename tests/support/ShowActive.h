#pragma once

#include <QTest>
#include <QWidget>

#include <source_location>

// Makes the window the active one, so that it takes keystrokes and focus changes. There is no
// window manager under Xvfb: the window is activated by hand, also when a message box that has
// just closed hands the activation back late.
//
// A window that does not become active fails the running test at the caller's line: keys sent
// to it would go nowhere, and a row typing into it would pass without testing anything. The
// result tells the caller whether to go on (QVERIFY(activate(window)) stops the test function).
[[nodiscard]] inline bool activate(QWidget& window,
                                   std::source_location caller = std::source_location::current()) {
    if (!window.isActiveWindow())
        window.activateWindow();
    if (QTest::qWaitForWindowActive(&window))
        return true;
    QTest::qFail("the window did not become active", caller.file_name(),
                 static_cast<int>(caller.line()));
    return false;
}

// Shows the window and makes it the active one, failing the test as activate() does.
[[nodiscard]] inline bool
showActive(QWidget& window, std::source_location caller = std::source_location::current()) {
    window.show();
    return activate(window, caller);
}
