#pragma once

#include "present/ChartDialogs.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

// Puts answers in place of the print and save dialogs for as long as it lives.
class DialogAnswers {
public:
    DialogAnswers() : saved(chartDialogs()) {}
    ~DialogAnswers() { chartDialogs() = saved; }

    // The print dialog is confirmed and the job goes into this PDF file.
    void printInto(const QString& pdf) {
        chartDialogs().confirmPrint = [this, pdf](QPrinter& printer, QWidget*) {
            ++printDialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }
    void cancelPrint() {
        chartDialogs().confirmPrint = [this](QPrinter&, QWidget*) {
            ++printDialogs;
            return false;
        };
    }
    // The save dialog answers with this name and filter (the first it offers when none is
    // given), and records the filters it offered.
    void saveAs(const QString& fileName, const QString& filter = QString()) {
        chartDialogs().askSaveFile = [this, fileName, filter](QWidget*,
                                                              const QStringList& offered) {
            filters = offered;
            return SaveChoice{fileName, filter.isEmpty() ? offered.first() : filter};
        };
    }

    QStringList filters;

    int printDialogs = 0;

private:
    ChartDialogs saved;
};
