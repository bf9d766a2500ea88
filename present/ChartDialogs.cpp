#include "present/ChartDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace {

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The extension of a filter's first pattern ("PNG image (*.png)" gives "png"); none for "*".
QString filterSuffix(const QString& filter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return firstPattern.match(filter).captured(1);
}

// Qt's own file dialog, not the desktop's, so that the application's skin applies to it. The
// dialog itself adds the chosen filter's extension to a name typed without one, before it asks
// whether to replace a file of that name.
SaveChoice showSaveDialog(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(filterSuffix(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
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
