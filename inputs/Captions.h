#pragma once

#include <QString>

class QLabel;

// Writes a caption and sizes it to its text, as a caption that sizes itself does, so that a text
// longer than the one it replaces is not cut off. A caption placed left of the edit it names
// keeps clear of that edit: it moves left just as far as a longer text needs, and back to its
// place when a shorter text fits there again.
void setCaption(QLabel* label, const QString& text);
