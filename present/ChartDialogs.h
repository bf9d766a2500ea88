#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The two dialogs of the chart tools. The real dialogs are the default; a test puts its own
// answers in their place.
struct ChartDialogs {
    // Lets the user choose the printer and its settings; true when the user confirms.
    std::function<bool(QPrinter& printer, QWidget* parent)> confirmPrint;
    // Asks for the name of the picture file; empty when the user cancels.
    std::function<QString(QWidget* parent)> askPictureFileName;
};

ChartDialogs& chartDialogs();
