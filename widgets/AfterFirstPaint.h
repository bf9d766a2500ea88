#pragma once

#include <functional>

class QWidget;

// Runs `action` once, right after `window` has painted itself for the first time and that paint
// has reached the screen: for what the user need not wait for before seeing the window.
void afterFirstPaint(QWidget* window, std::function<void()> action);
