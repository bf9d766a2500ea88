#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// A file name chosen in a save dialog and the filter chosen with it; an empty name when the
// user cancels.
struct SaveChoice {
    QString fileName;
    QString filter;
};

// The dialogs of the chart, export and study-file commands. The real dialogs are the default; a
// test puts its own answers in their place.
struct ChartDialogs {
    // Lets the user choose the printer and its settings; true when the user confirms.
    std::function<bool(QPrinter& printer, QWidget* parent)> confirmPrint;
    // Asks for the name of the file to save, offering `filters` with the first as the default.
    std::function<SaveChoice(QWidget* parent, const QStringList& filters)> askSaveFile;
    // Asks for the name of a file to open; empty when the user cancels.
    std::function<QString(QWidget* parent, const QStringList& filters)> askOpenFile;
};

ChartDialogs& chartDialogs();
