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
QString showSavePictureDialog(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QString(), QString(),
                                        QStringLiteral("Bitmaps (*.bmp);;All files (*)"), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

} // namespace

ChartDialogs& chartDialogs() {
    static ChartDialogs dialogs{showPrintDialog, showSavePictureDialog};
    return dialogs;
}
