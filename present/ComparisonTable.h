#pragma once

#include "results/NumberTable.h"

#include <QDialog>

#include <string>

class QTableWidget;

// A table of figures with the words that lead its rows, shown in a small window of its own:
// the design point of the study on screen beside a reference's, say. Figures read to six
// significant digits, as in the other tables of figures, with the user's decimal separator; cells
// are selected and copied as in the result tables (Ctrl+C, Ctrl+A, the context menu), a copy
// taking every figure to full precision.
class ComparisonTable : public QDialog {
    Q_OBJECT

public:
    explicit ComparisonTable(QWidget* parent = nullptr);

    void show(const QString& title, const NumberTable& table, const std::string& decimalSeparator);
    QTableWidget* cells() const { return view; }

private:
    void fitToCells();

    QTableWidget* view;
};
