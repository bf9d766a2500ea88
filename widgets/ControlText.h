#pragma once

#include <QString>

#include <optional>

class QWidget;

// The text a control of the window shows: an edit's text, a caption's, a combo box's current
// text; none for a control that shows no text (a check box) and for no control at all.
std::optional<QString> controlText(const QWidget* control);
