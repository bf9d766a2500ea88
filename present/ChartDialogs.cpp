#include "present/ChartDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Qt's own file dialog, not the desktop's, so that the application's skin applies to it.
SaveChoice showSaveDialog(QWidget* parent, const QStringList& filters) {
    SaveChoice choice;
    choice.fileName = QFileDialog::getSaveFileName(
        parent, QString(), QString(), filters.join(QStringLiteral(";;")), &choice.filter,
        QFileDialog::DontUseNativeDialog);
    return choice;
}

QString showOpenDialog(QWidget* parent, const QStringList& filters) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        filters.join(QStringLiteral(";;")), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

} // namespace

ChartDialogs& chartDialogs() {
    static ChartDialogs dialogs{showPrintDialog, showSaveDialog, showOpenDialog};
    return dialogs;
}
